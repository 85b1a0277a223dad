/*
 * Turns a scene object into a path by climbing its parent chain to the root, and a path back into
 * an object by asking the active scene first and the persistent scene second.
 */
#include "engine/automation/ObjectPath.h"

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"

namespace engine {

std::string ObjectPath::Of(const SceneObject& object) {
    std::string path = object.Name();
    for (const Transform* t = object.GetTransform().Parent(); t; t = t->Parent()) {
        path = t->Owner().Name() + "/" + path;
    }
    return path;
}

SceneObject* ObjectPath::Find(Engine& engine, std::string_view path) {
    for (Scene* scene : {&engine.Scenes().ActiveScene(), &engine.Scenes().PersistentScene()}) {
        if (SceneObject* found = scene->FindPath(path)) return found;
    }
    return nullptr;
}

}  // namespace engine
