/*
 * Holds the data of one scene node and the typed lookups over its components. AddComponent builds
 * a component and hands it to Attach; the object owns what its component list holds. The lookups
 * scan that list with dynamic_cast, so a base class finds its derived components, and pass over
 * those that are dead or being destroyed. The child and parent searches follow the links in
 * Transform and repeat the single-object lookup on each object reached. The pointers returned do
 * not own anything.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace engine {

class Engine;
class Scene;

// A named node of a scene: one transform, a tag, a layer, an active flag and its components.
// Created through Scene::CreateObject or a template; destroyed through Engine::Destroy.
class SceneObject final : public Object {
public:
    SceneObject(Scene& scene, std::string name);
    ~SceneObject() override;

    [[nodiscard]] const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    [[nodiscard]] const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    [[nodiscard]] bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    // A layer index in [0, 31]; see Layers.
    [[nodiscard]] int Layer() const { return layer_; }
    void SetLayer(int layer);
    // This object and everything below it, however deep.
    void SetLayerBelow(int layer);

    [[nodiscard]] bool ActiveSelf() const { return activeSelf_; }
    [[nodiscard]] bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    [[nodiscard]] Transform& GetTransform() { return transform_; }
    [[nodiscard]] const Transform& GetTransform() const { return transform_; }
    [[nodiscard]] Scene& GetScene() const { return *scene_; }
    [[nodiscard]] Engine& GetEngine() const;

    // Keeps this object's whole hierarchy (from its root) alive across scene loads.
    void KeepAcrossSceneLoads();
    // True once Engine::Destroy was called on this object or an ancestor.
    [[nodiscard]] bool IsDestroying() const { return destroying_; }

    template <class T, class... Args>
    T& AddComponent(Args&&... args);

    template <class T>
    [[nodiscard]] T* GetComponent() const;
    template <class T>
    [[nodiscard]] std::vector<T*> GetComponents() const;
    // Searches this object, then its descendants depth-first.
    template <class T>
    [[nodiscard]] T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    [[nodiscard]] std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // Searches this object, then its ancestors.
    template <class T>
    [[nodiscard]] T* GetComponentInParent() const;

    // Unfiltered, in contrast to GetComponent: entries that are no longer alive can still be in
    // the list, so code walking it has to check IsAlive itself where that matters.
    [[nodiscard]] const std::vector<std::unique_ptr<Component>>& Components() const {
        return components_;
    }

private:
    friend class Engine;
    friend class Lifecycle;
    friend class Scene;
    friend class Transform;

    void Attach(std::unique_ptr<Component> component);
    void RefreshActiveInHierarchy();
    void SetDestroying();

    Scene* scene_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    // Stored rather than worked out on read. Transform::SetParent has it refreshed once the new
    // parent is set, since the parent's state can change it.
    bool activeInHierarchy_ = true;
    bool destroying_ = false;
    std::size_t sceneIndex_ = 0;  // position in the owning scene's object table
    Transform transform_;
    // Declared after transform_, so destroyed before it: a component's destructor can still reach
    // the transform.
    std::vector<std::unique_ptr<Component>> components_;
};

template <class T, class... Args>
T& SceneObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component type");
    // The constructor receives only the given arguments, not this object, because Attach runs
    // afterwards.
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    // Taken before the move, which leaves the pointer empty. The component stays at its heap
    // address, so the reference holds even when the list grows.
    T& result = *component;
    Attach(std::move(component));
    return result;
}

template <class T>
T* SceneObject::GetComponent() const {
    for (const auto& component : components_) {
        if (component->IsAlive() && !component->destroying_) {
            if (T* cast = dynamic_cast<T*>(component.get())) return cast;
        }
    }
    return nullptr;
}

template <class T>
std::vector<T*> SceneObject::GetComponents() const {
    std::vector<T*> result;
    for (const auto& component : components_) {
        if (component->IsAlive() && !component->destroying_) {
            if (T* cast = dynamic_cast<T*>(component.get())) result.push_back(cast);
        }
    }
    return result;
}

// An object that is inactive in the hierarchy ends the search of its whole branch unless
// includeInactive is set, and that goes for the starting object too.
template <class T>
T* SceneObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* own = GetComponent<T>()) return own;
    for (const Transform* child : transform_.Children()) {
        if (T* found = child->Owner().GetComponentInChildren<T>(includeInactive)) return found;
    }
    return nullptr;
}

// An object's own components come before those of its children: with A on the root, B on its first
// child, C below that child and D on the second child, the result is A, B, C, D.
template <class T>
std::vector<T*> SceneObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> result;
    if (!includeInactive && !activeInHierarchy_) return result;
    for (T* own : GetComponents<T>()) result.push_back(own);
    for (const Transform* child : transform_.Children()) {
        for (T* found : child->Owner().GetComponentsInChildren<T>(includeInactive))
            result.push_back(found);
    }
    return result;
}

// Defined here because the body needs the complete SceneObject. It reads owner_, so the component
// must already belong to an object.
template <class T>
T* Component::GetComponent() const {
    return owner_->GetComponent<T>();
}

// Has no active filter: an inactive object or ancestor is searched like the others.
template <class T>
T* SceneObject::GetComponentInParent() const {
    for (const Transform* t = &transform_; t; t = t->Parent()) {
        if (T* found = t->Owner().GetComponent<T>()) return found;
    }
    return nullptr;
}

}  // namespace engine
