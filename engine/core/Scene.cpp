/*
 * Owns a scene's objects in one unordered array and walks them through a separate list of root
 * transforms. Adopt and Release keep each object's stored index equal to its place in the array.
 * The searches share one depth-first walk whose visitor can end it early. Moving a subtree hands
 * its ownership to another scene without destroying anything.
 */
#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace engine {

Scene::Scene(Engine& engine, std::string name) : engine_(engine), name_(std::move(name)) {}

Scene::~Scene() {
    DestroyAll();
}

SceneObject& Scene::CreateObject(std::string name, Transform* parent) {
    auto owned = std::make_unique<SceneObject>(*this, std::move(name));
    SceneObject& object = *owned;
    Adopt(std::move(owned));
    roots_.push_back(&object.GetTransform());
    // The object already belongs to this scene and its roots when SetParent runs, which matters if
    // the parent is in another scene.
    if (parent) object.GetTransform().SetParent(parent, false);
    return object;
}

void Scene::Adopt(std::unique_ptr<SceneObject> object) {
    object->scene_ = this;
    object->sceneIndex_ = objects_.size();
    objects_.push_back(std::move(object));
}

std::unique_ptr<SceneObject> Scene::Release(SceneObject& object) {
    // Swap with the last entry so removal stays O(1).
    const std::size_t index = object.sceneIndex_;
    std::unique_ptr<SceneObject> owned = std::move(objects_[index]);
    // Removing index 1 of 4 moves entry 3 into its place. The last entry must skip this: its
    // pointer was just moved out, so the index update would go through null.
    if (index + 1 != objects_.size()) {
        objects_[index] = std::move(objects_.back());
        objects_[index]->sceneIndex_ = index;
    }
    objects_.pop_back();
    return owned;
}

void Scene::MoveSubtreeTo(SceneObject& object, Scene& target) {
    if (&target == this) return;
    Transform::HierarchyChanged();
    // Only an object without a parent is in a root list; the descendants change owner but not
    // their place in the tree.
    if (!object.GetTransform().Parent()) {
        std::erase(roots_, &object.GetTransform());
        target.roots_.push_back(&object.GetTransform());
    }
    std::vector<SceneObject*> stack{&object};
    while (!stack.empty()) {
        SceneObject* current = stack.back();
        stack.pop_back();
        // Only the owning pointer moves, so `current` stays valid for reading its children.
        target.Adopt(Release(*current));
        for (Transform* child : current->GetTransform().Children())
            stack.push_back(&child->Owner());
    }
}

// Each round takes the last root afresh, so the loop relies on destruction removing it from
// `roots_`.
void Scene::DestroyAll() {
    while (!roots_.empty()) engine_.DestroyObjectNow(roots_.back()->Owner());
    // Objects are only ever owned through the root lists' subtrees, so nothing is left.
    objects_.clear();
}

void Scene::ForEachObject(const std::function<bool(SceneObject&)>& visit,
                          bool includeInactive) const {
    // Pushed in reverse so the first root is popped first: roots A, B go in as B, A, and A's
    // children are visited before B. The stack holds plain pointers, so `visit` must not destroy
    // objects still to come.
    std::vector<Transform*> stack(roots_.rbegin(), roots_.rend());
    while (!stack.empty()) {
        Transform* current = stack.back();
        stack.pop_back();
        SceneObject& object = current->Owner();
        if (!includeInactive && !object.ActiveInHierarchy()) continue;
        if (!visit(object)) return;
        const auto& children = current->Children();
        for (auto it = children.rbegin(); it != children.rend(); ++it) stack.push_back(*it);
    }
}

SceneObject* Scene::Find(std::string_view name) const {
    SceneObject* found = nullptr;
    ForEachObject([&](SceneObject& object) {
        if (object.Name() == name) found = &object;
        return found == nullptr;
    });
    return found;
}

SceneObject* Scene::FindPath(std::string_view path, bool includeInactive) const {
    if (path.empty()) return nullptr;
    const std::vector<std::string_view> names = Transform::PathNames(path);
    const auto endsWithPath = [&names](const SceneObject& object) {
        const Transform* t = &object.GetTransform();
        // Compares from the last name upwards: "Menu/Icon" tests the object for Icon, then its
        // parent for Menu. A root named Icon fails, having no parent; ancestors above Menu are not
        // looked at.
        for (auto name = names.rbegin(); name != names.rend(); ++name, t = t->Parent()) {
            if (!t || t->Owner().Name() != *name) return false;
        }
        return true;
    };
    SceneObject* found = nullptr;
    ForEachObject(
        [&](SceneObject& object) {
            if (endsWithPath(object)) found = &object;
            return found == nullptr;
        },
        includeInactive);
    return found;
}

SceneObject* Scene::FindWithTag(std::string_view tag) const {
    SceneObject* found = nullptr;
    ForEachObject([&](SceneObject& object) {
        if (object.CompareTag(tag)) found = &object;
        return found == nullptr;
    });
    return found;
}

std::vector<SceneObject*> Scene::FindAllWithTag(std::string_view tag) const {
    std::vector<SceneObject*> found;
    ForEachObject([&](SceneObject& object) {
        if (object.CompareTag(tag)) found.push_back(&object);
        return true;
    });
    return found;
}

}  // namespace engine
