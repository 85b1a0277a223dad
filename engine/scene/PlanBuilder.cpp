#include "engine/scene/PlanBuilder.h"

#include <algorithm>
#include <type_traits>
#include <variant>

#include "engine/core/Engine.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace engine {

void PlanBuilder::BuildScene(const ScenePlan& plan, Scene& scene) {
    Lifecycle& lifecycle = scene.GetEngine().GetLifecycle();
    for (const auto& [type, order] : plan.executionOrder)
        lifecycle.SetExecutionOrder(type->type, order);
    std::vector<SceneObject*> roots;
    roots.reserve(plan.roots.size());
    for (const ObjectPlan& root : plan.roots) {
        SceneObject& object = scene.CreateObject(root.name);
        roots.push_back(&object);
        Make(root, object);
    }
    for (std::size_t i = 0; i < roots.size(); ++i)
        SetFields(plan.roots[i], *roots[i], roots, LinkPass::Own);
    for (std::size_t i = 0; i < roots.size(); ++i) Generate(plan.roots[i], *roots[i]);
    for (std::size_t i = 0; i < roots.size(); ++i)
        SetFields(plan.roots[i], *roots[i], roots, LinkPass::Scene);
    for (std::size_t i = 0; i < roots.size(); ++i) SetActive(plan.roots[i], *roots[i]);
}

void PlanBuilder::BuildInto(const ObjectPlan& plan, SceneObject& root) {
    const std::vector<SceneObject*> roots{&root};
    Make(plan, root);
    SetFields(plan, root, roots, LinkPass::Own);
    Generate(plan, root);
    SetFields(plan, root, roots, LinkPass::Scene);
    SetActive(plan, root);
}

void PlanBuilder::Make(const ObjectPlan& plan, SceneObject& object) {
    object.SetTag(plan.tag);
    object.SetLayer(plan.layer);
    Transform& transform = object.GetTransform();
    transform.SetLocalPosition(plan.position);
    transform.SetLocalEulerAngles(plan.rotation);
    transform.SetLocalScale(plan.scale);
    for (const ComponentPlan& component : plan.components) component.type->create(object);
    for (const ObjectPlan& child : plan.children) {
        Make(child, object.GetScene().CreateObject(child.name, &transform));
    }
}

bool PlanBuilder::HasSceneLink(const SceneValue& value) {
    return std::visit(
        [](const auto& data) {
            using T = std::decay_t<decltype(data)>;
            if constexpr (std::is_same_v<T, ObjectLink>) {
                return !data.scenePath.empty();
            } else if constexpr (std::is_same_v<T, ListenerValue>) {
                return !data.target.scenePath.empty();
            } else if constexpr (std::is_same_v<T, SceneList>) {
                return std::any_of(data.begin(), data.end(), HasSceneLink);
            } else if constexpr (std::is_same_v<T, RecordValue>) {
                return std::any_of(
                    data.fields.begin(), data.fields.end(),
                    [](const RecordEntry& entry) { return HasSceneLink(entry.value); });
            } else {
                return false;
            }
        },
        value.data);
}

void PlanBuilder::SetFields(const ObjectPlan& plan, SceneObject& object,
                            const std::vector<SceneObject*>& roots, LinkPass pass) {
    const TypeRegistry& types = object.GetEngine().Types();
    const LinkScope scope{object, roots};
    for (std::size_t i = 0; i < plan.components.size(); ++i) {
        const ComponentPlan& component = plan.components[i];
        Component& target = *object.Components()[i];
        // Base types first, each field in its registered order.
        std::vector<const TypeInfo*> chain;
        for (const TypeInfo* t = component.type; t; t = types.BaseOf(*t)) chain.push_back(t);
        for (auto t = chain.rbegin(); t != chain.rend(); ++t) {
            void* part = (*t)->cast(target);
            for (const FieldInfo& field : (*t)->fields) {
                for (const FieldSetting& setting : component.fields) {
                    if (setting.field != &field) continue;
                    if (HasSceneLink(setting.value) == (pass == LinkPass::Scene))
                        field.apply(part, setting.value, &scope);
                }
            }
        }
    }
    const std::vector<Transform*>& children = object.GetTransform().Children();
    for (std::size_t i = 0; i < plan.children.size(); ++i) {
        SetFields(plan.children[i], children[i]->Owner(), roots, pass);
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
