#include "engine/scene/PlanBuilder.h"

#include <typeindex>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace engine {

void PlanBuilder::BuildScene(const ScenePlan& plan, Scene& scene) {
    std::vector<SceneObject*> roots;
    roots.reserve(plan.roots.size());
    for (const ObjectPlan& root : plan.roots) {
        SceneObject& object = scene.CreateObject(root.name);
        roots.push_back(&object);
        Make(root, object, nullptr);
    }
    for (std::size_t i = 0; i < roots.size(); ++i)
        SetFields(plan.roots[i], *roots[i], roots, nullptr);
    for (std::size_t i = 0; i < roots.size(); ++i) Generate(plan.roots[i], *roots[i]);
    for (std::size_t i = 0; i < roots.size(); ++i) SetActive(plan.roots[i], *roots[i]);
}

void PlanBuilder::BuildInto(const ObjectPlan& plan, SceneObject& root, Component* standIn) {
    const std::vector<SceneObject*> roots{&root};
    StandIn place;
    if (standIn) {
        for (std::size_t i = 0; place.index < 0 && i < plan.components.size(); ++i) {
            if (plan.components[i].type->type == std::type_index(typeid(*standIn)))
                place = {&root, static_cast<int>(i), standIn};
        }
        if (place.index < 0)
            Log::Warning("'{}' has no component of the type of its stand-in; it keeps its own",
                         plan.name);
    }
    const StandIn* used = place.index >= 0 ? &place : nullptr;
    Make(plan, root, used);
    SetFields(plan, root, roots, used);
    Generate(plan, root);
    SetActive(plan, root);
}

void PlanBuilder::Make(const ObjectPlan& plan, SceneObject& object, const StandIn* standIn) {
    object.SetTag(plan.tag);
    object.SetLayer(plan.layer);
    Transform& transform = object.GetTransform();
    transform.SetLocalPosition(plan.position);
    transform.SetLocalEulerAngles(plan.rotation);
    transform.SetLocalScale(plan.scale);
    for (std::size_t i = 0; i < plan.components.size(); ++i) {
        if (!standIn || static_cast<int>(i) != standIn->index)
            plan.components[i].type->create(object);
    }
    for (const ObjectPlan& child : plan.children) {
        Make(child, object.GetScene().CreateObject(child.name, &transform), nullptr);
    }
}

void PlanBuilder::SetFields(const ObjectPlan& plan, SceneObject& object,
                            const std::vector<SceneObject*>& roots, const StandIn* standIn) {
    const TypeRegistry& types = object.GetEngine().Types();
    const LinkScope scope{object, roots, standIn};
    // The root's components after a stand-in come one place earlier, as it was not made.
    const int skipped = standIn && standIn->root == &object ? standIn->index : -1;
    for (std::size_t i = 0; i < plan.components.size(); ++i) {
        const ComponentPlan& component = plan.components[i];
        const int at = static_cast<int>(i);
        Component& target = skipped < 0 || at < skipped ? *object.Components()[i]
                            : at == skipped             ? *standIn->component
                                                        : *object.Components()[i - 1];
        // Base types first, each field in its registered order.
        std::vector<const TypeInfo*> chain;
        for (const TypeInfo* t = component.type; t; t = types.BaseOf(*t)) chain.push_back(t);
        for (auto t = chain.rbegin(); t != chain.rend(); ++t) {
            void* part = (*t)->cast(target);
            for (const FieldInfo& field : (*t)->fields) {
                for (const FieldSetting& setting : component.fields) {
                    if (setting.field == &field) field.apply(part, setting.value, &scope);
                }
            }
        }
    }
    const std::vector<Transform*>& children = object.GetTransform().Children();
    for (std::size_t i = 0; i < plan.children.size(); ++i) {
        SetFields(plan.children[i], children[i]->Owner(), roots, standIn);
    }
}

void PlanBuilder::Generate(const ObjectPlan& plan, SceneObject& object) {
    // Parent first; the generated parts come after the object's own children.
    if (plan.generate) plan.generate(object);
    const std::vector<Transform*>& children = object.GetTransform().Children();
    for (std::size_t i = 0; i < plan.children.size(); ++i)
        Generate(plan.children[i], children[i]->Owner());
}

void PlanBuilder::SetActive(const ObjectPlan& plan, SceneObject& object) {
    const std::vector<Transform*>& children = object.GetTransform().Children();
    for (std::size_t i = 0; i < plan.children.size(); ++i)
        SetActive(plan.children[i], children[i]->Owner());
    if (!plan.active) object.SetActive(false);
}

}  // namespace engine
