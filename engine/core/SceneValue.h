#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/MethodTable.h"
#include "engine/core/Template.h"

namespace engine {

class Component;
class SceneObject;
struct FieldInfo;

// A reference written in a scene file, kept as the way from the object that holds the field to
// the target, so a template's references land in each copy's own objects: `up` steps to parents
// (one step past a root reaches the level of the roots built with it), then child indices down.
struct ObjectLink {
    bool empty = true;
    int up = 0;
    std::vector<int> down;
    // The target's component at this index; -1 for the object itself.
    int component = -1;
    // Set for a reference to an object of the scene the file's objects are built in rather than
    // of the file itself: the object's path, looked up among all of that scene's objects when the
    // field is set (a component reference then takes the object's first fitting component).
    std::string scenePath;
    // Set instead for a reference to the first component of this registered type in that scene
    // (inactive objects too), wherever it is, else among the objects that survive scene loads:
    // a panel's link to the display that shows it.
    std::string sceneType;

    // While the file is read: the path as written and the file whose objects it names. Cleared
    // (context -1) once resolved.
    std::string path;
    int context = -1;
    int line = 0;

    [[nodiscard]] bool Pending() const { return context >= 0; }
};

// A component the code made that takes the place of one component of a template's root: the
// file's links to that component reach it.
struct StandIn {
    const SceneObject* root = nullptr;
    // The component's index among those the file gives the root.
    int index = -1;
    Component* component = nullptr;
};

// The objects a link is followed among: the holder, and the roots built together with it; for a
// link to the scene, the holder's scene.
struct LinkScope {
    SceneObject& holder;
    const std::vector<SceneObject*>& roots;
    const StandIn* standIn = nullptr;

    // Null, with a warning, for a scene link that matches no object of the holder's scene.
    [[nodiscard]] SceneObject* Object(const ObjectLink& link) const;
    [[nodiscard]] Component* ComponentOf(const ObjectLink& link) const;
    // The first component of a scene link's object that `fits` (`what` names the kind for the
    // warning when the object has none).
    [[nodiscard]] Component* SceneComponent(const ObjectLink& link,
                                            const std::function<bool(const Component&)>& fits,
                                            std::string_view what) const;

private:
    // Null, with a warning, when the holder's scene has no component of the link's type.
    [[nodiscard]] Component* OfSceneType(const ObjectLink& link) const;
};

// A scene-bound listener as written: the target component, the method and a fixed argument.
struct ListenerValue {
    ObjectLink target;
    std::string method;
    MethodArg argument;
};

struct SceneValue;
struct RecordEntry;
using SceneList = std::vector<SceneValue>;

struct RecordValue {
    std::vector<RecordEntry> fields;
};

// A value read from a scene file and converted to its field's type. Enumerators are held as
// ints, colours as vec4, sprites as their name, sounds, meshes and materials as the shared asset.
struct SceneValue {
    using Data =
        std::variant<bool, int, float, std::string, glm::vec2, glm::vec3, glm::vec4, ObjectLink,
                     Template, std::shared_ptr<void>, ListenerValue, SceneList, RecordValue>;
    Data data;
};

struct RecordEntry {
    const FieldInfo* field = nullptr;
    SceneValue value;
};

}  // namespace engine
