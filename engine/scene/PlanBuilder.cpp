/*
 * Turns checked plans into live objects. Both entry points walk the plan tree once, creating
 * objects and noting each next to the plan node it came from, and then run the remaining steps
 * over that flat list. The list holds plain pointers into the plan, so the plan must stay
 * unchanged until the build ends. Field values are matched to components by their place in the
 * plan, which requires that components stay in creation order on the object.
 */
#include "engine/scene/PlanBuilder.h"

#include <algorithm>
#include <type_traits>
#include <typeindex>
#include <variant>

#include "engine/core/Engine.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace engine {

void PlanBuilder::BuildScene(const ScenePlan& plan, Scene& scene) {
    Lifecycle& lifecycle = scene.GetEngine().GetLifecycle();
    // Set before the plan's objects exist, so the components created below already come under
    // these orders.
    for (const auto& [type, order] : plan.executionOrder)
        lifecycle.SetExecutionOrder(type->type, order);
    std::vector<SceneObject*> roots;
    roots.reserve(plan.roots.size());
    Built built;
    for (const ObjectPlan& root : plan.roots) {
        SceneObject& object = scene.CreateObject(root.name);
        roots.push_back(&object);
        Make(root, object, nullptr, built);
    }
    // Waits for the last root, since a field of the first one may refer to it.
    Finish(built, roots, nullptr);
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
    Built built;
    Make(plan, root, used, built);
    Finish(built, roots, used);
}

void PlanBuilder::Make(const ObjectPlan& plan, SceneObject& object, const StandIn* standIn,
                       Built& built) {
    // Added before the children, so the list has parents first; Finish walks it backwards to reach
    // children first.
    built.emplace_back(&plan, &object);
    object.SetTag(plan.tag);
    object.SetLayer(plan.layer);
    Transform& transform = object.GetTransform();
    transform.SetLocalPosition(plan.position);
    transform.SetLocalEulerAngles(plan.rotation);
    transform.SetLocalScale(plan.scale);
    for (std::size_t i = 0; i < plan.components.size(); ++i) {
        if (!standIn || &object != standIn->root || static_cast<int>(i) != standIn->index)
            plan.components[i].type->create(object);
    }
    for (const ObjectPlan& child : plan.children) {
        Make(child, object.GetScene().CreateObject(child.name, &transform), standIn, built);
    }
}

// Looks through lists and records too. One scene link anywhere inside moves the whole value to the
// later pass: a list of three links with one into the scene is applied once, after the generators.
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
                            const std::vector<SceneObject*>& roots, const StandIn* standIn,
                            LinkPass pass) {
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
                // The outer loop runs over the registered fields, so the order in the file has no
                // effect.
                for (const FieldSetting& setting : component.fields) {
                    if (setting.field != &field) continue;
                    // Equal on exactly one of the two passes, so a setting is applied once.
                    if (HasSceneLink(setting.value) == (pass == LinkPass::Scene))
                        field.apply(part, setting.value, &scope);
                }
            }
        }
    }
}

void PlanBuilder::Finish(const Built& built, const std::vector<SceneObject*>& roots,
                         const StandIn* standIn) {
    for (const auto& [plan, object] : built)
        SetFields(*plan, *object, roots, standIn, LinkPass::Own);
    // Parents first; the generated parts come after the object's own children.
    for (const auto& [plan, object] : built) {
        if (plan->generate) plan->generate(*object);
    }
    for (const auto& [plan, object] : built)
        SetFields(*plan, *object, roots, standIn, LinkPass::Scene);
    // Children before their parents.
    for (auto entry = built.rbegin(); entry != built.rend(); ++entry) {
        // Left until now so that fields and generators worked on objects not yet switched off
        // here.
        if (!entry->first->active) entry->second->SetActive(false);
    }
}

}  // namespace engine
