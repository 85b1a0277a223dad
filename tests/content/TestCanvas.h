#pragma once

#include <string>

#include <glm/glm.hpp>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace test {

// A screen-overlay canvas `name`, a root of `scene` at the screens' reference resolution, for a
// panel's template to be placed on.
inline engine::SceneObject& MakeCanvas(engine::Scene& scene, const std::string& name,
                                       int sortOrder = 0) {
    engine::SceneObject& root = scene.CreateObject(name);
    root.AddComponent<engine::RectTransform>();
    auto& canvas = root.AddComponent<engine::Canvas>();
    canvas.referenceResolution = {1920.0f, 1080.0f};
    canvas.sortOrder = sortOrder;
    return root;
}

// An element `name` covering `parent`.
inline engine::SceneObject& FillingElement(engine::SceneObject& parent, const std::string& name) {
    engine::SceneObject& element = parent.GetScene().CreateObject(name, &parent.GetTransform());
    auto& rect = element.AddComponent<engine::RectTransform>();
    rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rect.SetSizeDelta({0.0f, 0.0f});
    return element;
}

}  // namespace test
