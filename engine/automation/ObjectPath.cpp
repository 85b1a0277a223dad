#include "engine/automation/ObjectPath.h"

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"

namespace engine {

namespace {

bool EndsWith(const SceneObject& object, const std::vector<std::string_view>& names) {
    const Transform* t = &object.GetTransform();
    for (auto name = names.rbegin(); name != names.rend(); ++name, t = t->Parent()) {
        if (!t || t->Owner().Name() != *name) return false;
    }
    return true;
}

}  // namespace

std::string ObjectPath::Of(const SceneObject& object) {
    std::string path = object.Name();
    for (const Transform* t = object.GetTransform().Parent(); t; t = t->Parent()) {
        path = t->Owner().Name() + "/" + path;
    }
    return path;
}

SceneObject* ObjectPath::Find(Engine& engine, std::string_view path) {
    if (path.empty()) return nullptr;
    const std::vector<std::string_view> names = Transform::PathNames(path);
    SceneObject* found = nullptr;
    for (Scene* scene : {&engine.Scenes().ActiveScene(), &engine.Scenes().PersistentScene()}) {
        scene->ForEachObject([&](SceneObject& object) {
            if (EndsWith(object, names)) found = &object;
            return found == nullptr;
        });
        if (found) return found;
    }
    return nullptr;
}

}  // namespace engine
