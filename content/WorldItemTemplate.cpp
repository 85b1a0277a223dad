/*
 * Describes a world item as a recipe that gives a root object its layer, collider, body and Item.
 */
#include "content/WorldItemTemplate.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "game/items/Item.h"
#include "game/world/InteractionLayer.h"

namespace content {
namespace {

constexpr float kMass = 4.0f;   // kilograms
constexpr float kReach = 3.0f;  // metres

}  // namespace

engine::Template WorldItemTemplate() {
    // The lambda captures nothing, so the template does not depend on anything local to this call.
    return engine::Template("WorldItem", [](engine::SceneObject& root) {
        root.SetLayer(game::InteractionLayer::Index());
        auto& collider = root.AddComponent<engine::BoxCollider>();
        auto& body = root.AddComponent<engine::RigidBody>();
        body.SetMass(kMass);
        auto& item = root.AddComponent<game::Item>();
        item.intrectionDistance = kReach;
        item.isUseTrigger = false;
        item.isHover = true;
        // The collider and body must exist before this point, because the item is wired to the
        // very components added to the same root.
        item.objCollider = &collider;
        item.rigi = &body;
    });
}

}  // namespace content
