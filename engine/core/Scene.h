#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/SceneObject.h"

namespace engine {

class Engine;

// The objects of one loaded scene. Owns every object in it; roots keep their sibling order.
// Main thread only.
class Scene {
public:
    Scene(Engine& engine, std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    [[nodiscard]] const std::string& Name() const { return name_; }
    [[nodiscard]] Engine& GetEngine() const { return engine_; }

    // A new active object, a root unless a parent is given (the parent may be in another scene;
    // the object then joins the parent's scene).
    SceneObject& CreateObject(std::string name, Transform* parent = nullptr);

    [[nodiscard]] const std::vector<Transform*>& Roots() const { return roots_; }
    [[nodiscard]] std::size_t ObjectCount() const { return objects_.size(); }

    // Visits objects depth-first in sibling order; stops when `visit` returns false.
    // Inactive objects and their descendants are skipped unless `includeInactive`.
    void ForEachObject(const std::function<bool(SceneObject&)>& visit,
                       bool includeInactive = false) const;

    // The first active object with this name, depth-first.
    [[nodiscard]] SceneObject* Find(std::string_view name) const;
    // The first object, depth-first, whose own name and nearest ancestors' names end with
    // `path` (names joined by '/'): "Window1/pos1" is a `pos1` directly under a `Window1`.
    // Inactive objects count only with `includeInactive`.
    [[nodiscard]] SceneObject* FindPath(std::string_view path, bool includeInactive = false) const;
    [[nodiscard]] SceneObject* FindWithTag(std::string_view tag) const;
    [[nodiscard]] std::vector<SceneObject*> FindAllWithTag(std::string_view tag) const;

    template <class T>
    [[nodiscard]] T* FindObjectOfType(bool includeInactive = false) const {
        T* found = nullptr;
        ForEachObject(
            [&](SceneObject& object) {
                found = object.GetComponent<T>();
                return found == nullptr;
            },
            includeInactive);
        return found;
    }

    template <class T>
    [[nodiscard]] std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> found;
        ForEachObject(
            [&](SceneObject& object) {
                for (T* component : object.GetComponents<T>()) found.push_back(component);
                return true;
            },
            includeInactive);
        return found;
    }

private:
    friend class Engine;
    friend class SceneManager;
    friend class SceneObject;
    friend class Transform;

    void Adopt(std::unique_ptr<SceneObject> object);
    std::unique_ptr<SceneObject> Release(SceneObject& object);
    // Moves `root`'s subtree into `target`, keeping the objects alive.
    void MoveSubtreeTo(SceneObject& object, Scene& target);
    // Destroys every object with its notices; used when the scene is unloaded.
    void DestroyAll();

    Engine& engine_;
    std::string name_;
    std::vector<std::unique_ptr<SceneObject>> objects_;
    std::vector<Transform*> roots_;
};

}  // namespace engine
