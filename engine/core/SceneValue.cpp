/*
 * Follows a reference written in a scene file to the live object or component it names. Object
 * picks one of three routes: a search by component type, a path in the holder's scene, or steps up
 * and down the hierarchy from the holder. ComponentOf and SceneComponent build on it, the first
 * choosing by index and the second by a test. A link that cannot be followed gives null, and the
 * scene routes also log a warning.
 */
#include "engine/core/SceneValue.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

Component* LinkScope::OfSceneType(const ObjectLink& link) const {
    Engine& engine = holder.GetEngine();
    const TypeInfo* type = engine.Types().Find(link.sceneType);
    Component* found = nullptr;
    const auto search = [&](const Scene& scene) {
        scene.ForEachObject(
            [&](SceneObject& object) {
                for (const auto& component : object.Components()) {
                    if (component->IsAlive() && type->cast(*component)) {
                        found = component.get();
                        break;
                    }
                }
                return found == nullptr;
            },
            true);
    };
    // The objects that survive scene loads come last, as for a script's targets.
    if (type) search(holder.GetScene());
    // A holder that lives in the persistent scene has had it searched above, so it is not walked
    // twice.
    if (type && !found && &holder.GetScene() != &engine.Scenes().PersistentScene())
        search(engine.Scenes().PersistentScene());
    // An unregistered type name skips both searches and ends here too.
    if (!found)
        Log::Warning("'{}': the scene '{}' has no {}; the reference is empty", holder.Name(),
                     holder.GetScene().Name(), link.sceneType);
    return found;
}

SceneObject* LinkScope::Object(const ObjectLink& link) const {
    if (link.empty) return nullptr;
    if (!link.sceneType.empty()) {
        Component* component = OfSceneType(link);
        return component ? &component->Owner() : nullptr;
    }
    if (!link.scenePath.empty()) {
        SceneObject* found = holder.GetScene().FindPath(link.scenePath, true);
        if (!found)
            Log::Warning("'{}': no object of the scene '{}' matches \"{}\"; the reference is empty",
                         holder.Name(), holder.GetScene().Name(), link.scenePath);
        return found;
    }
    // Example: a holder directly under its root, with up = 2 and down = {1, 0}. The first step
    // reaches the root; the second finds no parent and is the last, so 1 picks roots[1], and the
    // loop below takes that root's child 0.
    const Transform* at = &holder.GetTransform();
    std::size_t first = 0;
    for (int step = 0; step < link.up; ++step) {
        if (at->Parent()) {
            at = at->Parent();
            continue;
        }
        // Past the holder's root: the next index picks one of the roots built with it.
        if (step + 1 != link.up || link.down.empty()) return nullptr;
        const int root = link.down.front();
        if (root < 0 || static_cast<std::size_t>(root) >= roots.size()) return nullptr;
        at = &roots[static_cast<std::size_t>(root)]->GetTransform();
        first = 1;
    }
    for (std::size_t i = first; i < link.down.size(); ++i) {
        // A negative index turns into a huge unsigned one, for which Child returns null.
        at = at->Child(static_cast<std::size_t>(link.down[i]));
        if (!at) return nullptr;
    }
    return &at->Owner();
}

Component* LinkScope::ComponentOf(const ObjectLink& link) const {
    // Taken directly, since Object would give only the owner and lose which component matched.
    if (!link.empty && !link.sceneType.empty()) return OfSceneType(link);
    SceneObject* object = Object(link);
    if (!object || link.component < 0) return nullptr;
    int at = link.component;
    // The stand-in is not among the root's own components, which follow it one place earlier.
    if (standIn && object == standIn->root && at >= standIn->index) {
        if (at == standIn->index) return standIn->component;
        --at;
    }
    const auto& components = object->Components();
    const auto index = static_cast<std::size_t>(at);
    return index < components.size() ? components[index].get() : nullptr;
}

Component* LinkScope::SceneComponent(const ObjectLink& link,
                                     const std::function<bool(const Component&)>& fits,
                                     std::string_view what) const {
    SceneObject* object = Object(link);
    // No second message: for a scene link Object has already warned.
    if (!object) return nullptr;
    for (const auto& component : object->Components()) {
        if (component->IsAlive() && fits(*component)) return component.get();
    }
    Log::Warning("'{}': the scene's \"{}\" has no {}; the reference is empty", holder.Name(),
                 link.scenePath, what);
    return nullptr;
}

}  // namespace engine
