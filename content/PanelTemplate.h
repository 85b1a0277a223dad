#pragma once

#include <string>
#include <string_view>

#include "engine/core/SceneObject.h"

namespace content {

// Instantiates the template file `file` (relative to the content folder) under `parent`. The
// files are checked at start-up; one that still cannot be read is logged and stands as an empty
// object named `name`, so the code around it carries on.
engine::SceneObject& InstantiatePanel(engine::SceneObject& parent, std::string_view file,
                                      const std::string& name);

// The root's T, which the panel's file gives it (a bare one on the empty stand-in of a file
// that could not be read).
template <class T>
T& PanelHandler(engine::SceneObject& root) {
    if (T* handler = root.GetComponent<T>()) return *handler;
    return root.AddComponent<T>();
}

}  // namespace content
