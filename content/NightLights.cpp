#include "content/NightLights.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "content/LightFitting.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/time/NightLight.h"
#include "game/world/HouseHandler.h"
#include "game/world/WindowHandler.h"

namespace content {
namespace {

using glm::vec3;
using glm::vec4;

// A sodium-warm cone, wide enough to pool across the lane and the sidewalk below.
const LightFitting kStreetLamp{
    engine::LightType::Spot, {1.0f, 0.82f, 0.55f, 1.0f}, 1.9f, 11.0f, 120.0f, 60.0f};
// Just under the lamp head, pointing straight down.
constexpr float kLampBelowHead = 0.1f;

// The glass of a lit window and the lamp in the room behind it.
const vec4 kLitGlass{0.95f, 0.82f, 0.55f, 0.55f};
const vec3 kLitGlassGlow{1.0f, 0.72f, 0.38f};
const LightFitting kRoomLamp{engine::LightType::Point, {1.0f, 0.78f, 0.5f, 1.0f}, 1.4f, 7.0f};
constexpr float kRoomLampInside = 0.6f;

// A warm bulb under a ceiling light, a dimmer one in the bedside lamp.
const LightFitting kCeilingBulb{engine::LightType::Point, {1.0f, 0.86f, 0.66f, 1.0f}, 1.3f, 7.0f};
const LightFitting kBedsideBulb{engine::LightType::Point, {1.0f, 0.8f, 0.55f, 1.0f}, 0.8f, 3.5f};
// Bulbs hang just below their fittings, so the fittings do not hide them from the room.
constexpr float kBulbBelow = 0.25f;

constexpr std::string_view kLampPrefix = "StreetLamp";

void LightStreetLamp(engine::Scene& scene, engine::SceneObject& post) {
    engine::Transform* head = post.GetTransform().Find("Light");
    if (!head) return;
    engine::SceneObject& cone = scene.CreateObject("LampLight", &post.GetTransform());
    cone.GetTransform().SetLocalPosition(head->LocalPosition() - vec3(0.0f, kLampBelowHead, 0.0f));
    cone.GetTransform().SetLocalEulerAngles({90.0f, 0.0f, 0.0f});
    AddLight(cone, kStreetLamp);
    post.AddComponent<game::NightLight>().nightObjs.emplace_back(&cone);
}

// The middle of what the house draws: its windows look away from it.
vec3 HouseMiddle(const engine::SceneObject& house) {
    vec3 low(1e9f), high(-1e9f);
    for (const engine::MeshRenderer* renderer :
         house.GetComponentsInChildren<engine::MeshRenderer>(true)) {
        const engine::Bounds bounds = renderer->WorldBounds();
        low = glm::min(low, bounds.Min());
        high = glm::max(high, bounds.Max());
    }
    return (low + high) * 0.5f;
}

// The window's panes take the lit glass (whose glow the night switch turns up) and a lamp
// stands in the room just behind it.
void LightWindow(engine::Scene& scene, game::WindowHandler& window, const vec3& houseMiddle,
                 const std::shared_ptr<engine::Material>& litGlass, game::NightLight& night) {
    for (const engine::Ref<engine::SceneObject>& pane : window.mirrorObjs) {
        if (engine::MeshRenderer* glass =
                pane ? pane->GetComponent<engine::MeshRenderer>() : nullptr)
            glass->material = litGlass;
    }
    const vec3 at = window.GetTransform().Position();
    vec3 inward = houseMiddle - at;
    inward.y = 0.0f;
    if (glm::length(inward) < 1e-3f) return;
    engine::SceneObject& lamp = scene.CreateObject("RoomLight", &window.GetTransform());
    lamp.GetTransform().SetPosition(at + glm::normalize(inward) * kRoomLampInside);
    AddLight(lamp, kRoomLamp);
    night.nightObjs.emplace_back(&lamp);
}

}  // namespace

void LightCityNights(engine::Scene& scene, engine::SceneObject& city) {
    if (const engine::Transform* life = city.GetTransform().Find("StreetLife")) {
        // A copy: lighting a lamp adds a child under the post, not beside it, but be safe.
        const std::vector<engine::Transform*> things = life->Children();
        for (engine::Transform* thing : things) {
            if (thing->Owner().Name().starts_with(kLampPrefix))
                LightStreetLamp(scene, thing->Owner());
        }
    }

    // The glass glows only at night; by day it is the same glass as the rest.
    auto litGlass = std::make_shared<engine::Material>(kLitGlass);
    engine::SceneObject& windows = scene.CreateObject("WindowLights", &city.GetTransform());
    auto& night = windows.AddComponent<game::NightLight>();
    night.glowMaterials.push_back(litGlass);
    night.glow = kLitGlassGlow;
    for (game::HouseHandler* house : city.GetComponentsInChildren<game::HouseHandler>(true)) {
        if (house->windows.empty() || !house->windows.front()) continue;
        LightWindow(scene, *house->windows.front(), HouseMiddle(house->Owner()), litGlass, night);
    }
}

void LightHomeNights(engine::Scene& scene, engine::SceneObject& home) {
    auto& night = home.AddComponent<game::NightLight>();
    const std::vector<engine::Transform*> things = home.GetTransform().Children();
    for (engine::Transform* thing : things) {
        const std::string& name = thing->Owner().Name();
        const bool ceiling = name == "CeilingLight";
        if (!ceiling && name != "LampShade") continue;
        engine::SceneObject& bulb = scene.CreateObject("Bulb", &home.GetTransform());
        bulb.GetTransform().SetLocalPosition(thing->LocalPosition() - vec3(0.0f, kBulbBelow, 0.0f));
        AddLight(bulb, ceiling ? kCeilingBulb : kBedsideBulb);
        night.nightObjs.emplace_back(&bulb);
    }
}

}  // namespace content
