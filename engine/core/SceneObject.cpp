/*
 * Holds an object's layer, active state and components, and passes changes down through its
 * transform's children. Whether it is active in the hierarchy is cached and worked out from its
 * own flag and its parent's cached value. Changes are reported to the engine's lifecycle, except
 * while the object is being destroyed.
 */
#include "engine/core/SceneObject.h"

#include "engine/core/Engine.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace engine {

SceneObject::SceneObject(Scene& scene, std::string name)
    : scene_(&scene), name_(std::move(name)), transform_(*this) {}

SceneObject::~SceneObject() = default;

Engine& SceneObject::GetEngine() const {
    return scene_->GetEngine();
}

void SceneObject::SetLayer(int layer) {
    if (layer < 0 || layer >= Layers::kCount) {
        Log::Warning("Layer {} of '{}' is out of range", layer, name_);
        return;
    }
    layer_ = layer;
}

void SceneObject::SetLayerBelow(int layer) {
    SetLayer(layer);
    for (Transform* child : transform_.Children()) child->Owner().SetLayerBelow(layer);
}

void SceneObject::Attach(std::unique_ptr<Component> component) {
    Component& added = *component;
    // The owner is set before the lifecycle hears of the component.
    added.owner_ = this;
    components_.push_back(std::move(component));
    if (destroying_) return;
    GetEngine().GetLifecycle().OnComponentAdded(added);
}

void SceneObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    RefreshActiveInHierarchy();
}

void SceneObject::RefreshActiveInHierarchy() {
    const Transform* parent = transform_.Parent();
    const bool now = activeSelf_ && (!parent || parent->Owner().activeInHierarchy_);
    // With no change here the descendants cannot change either, so the walk stops: activating a
    // child of an inactive parent sets only `activeSelf_`.
    if (now == activeInHierarchy_ || destroying_) return;
    // Stored before the notices and the children's refresh, since both may read it.
    activeInHierarchy_ = now;
    Lifecycle& lifecycle = GetEngine().GetLifecycle();
    if (now) {
        lifecycle.OnObjectActivated(*this);
    } else {
        lifecycle.OnObjectDeactivated(*this);
        for (const auto& component : components_) component->StopAllRoutines();
    }
    // A notice above may have reparented or toggled things; walk the children as they are now.
    const std::vector<Transform*> children = transform_.Children();
    for (Transform* child : children) child->Owner().RefreshActiveInHierarchy();
}

void SceneObject::KeepAcrossSceneLoads() {
    // The whole tree moves, not just this object, so no parent is left behind in a scene that will
    // be unloaded.
    SceneObject& root = transform_.Root().Owner();
    Scene& persistent = GetEngine().Scenes().PersistentScene();
    if (root.scene_ == &persistent) return;
    root.scene_->MoveSubtreeTo(root, persistent);
}

void SceneObject::SetDestroying() {
    // From here on, Attach and RefreshActiveInHierarchy send no notices for this subtree.
    destroying_ = true;
    for (Transform* child : transform_.Children()) child->Owner().SetDestroying();
}

}  // namespace engine
