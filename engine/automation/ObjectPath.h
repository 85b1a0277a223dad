#pragma once

#include <string>
#include <string_view>

namespace engine {

class Engine;
class SceneObject;

// Names scene objects the way scripts and snapshots do: object names joined by '/'.
class ObjectPath {
public:
    // From the object's scene root down to it, e.g. "HUD/SellPanel/sellBtn".
    [[nodiscard]] static std::string Of(const SceneObject& object);
    // The first active object, depth-first in scene order (objects kept across loads last),
    // whose own name and nearest ancestors' names end with `path`: "Window1/pos1" is the
    // `pos1` directly under the first active `Window1`. Null when none matches.
    [[nodiscard]] static SceneObject* Find(Engine& engine, std::string_view path);
};

}  // namespace engine
