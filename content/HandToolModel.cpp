#include "content/HandToolModel.h"

#include <memory>
#include <string>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "content/ItemModels.h"
#include "content/LightFitting.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "game/items/PlayerInventoryModelHandler.h"
#include "game/player/ToolCrowbar.h"
#include "game/player/ToolFlashLight.h"
#include "game/player/ToolLockPick.h"

namespace content {
namespace {

const glm::vec4 kBeam(1.0f, 0.95f, 0.75f, 0.06f);
// How tools sit in the fist: degrees their length is raised above the forearm (and a bar turned
// out to the right, clear of the middle of the view), and where along it the fist holds them (a
// share of the length from the back end).
constexpr float kBarRaise = 25.0f;
constexpr float kBarOutward = 40.0f;
constexpr float kToolRaise = 10.0f;
constexpr float kGripAlong = 0.25f;
// The flashlight's beam: a pale cone from the lens.
constexpr float kBeamLength = 6.0f;
constexpr float kBeamRadius = 1.2f;
// Its light: a narrow, bright cone that reaches across a room and a lawn.
const LightFitting kTorch{
    engine::LightType::Spot, {1.0f, 0.97f, 0.9f, 1.0f}, 3.5f, 20.0f, 42.0f, 24.0f};

engine::SceneObject& Child(engine::SceneObject& parent, const std::string& name,
                           const glm::vec3& localPosition) {
    engine::SceneObject& child = parent.GetScene().CreateObject(name, &parent.GetTransform());
    child.GetTransform().SetLocalPosition(localPosition);
    return child;
}

// Tools are modelled along +x, the working end at +x. In the hand the fist closes round the
// back third of that length: a bar stands up and forward, ready to swing down, with its hook
// towards what it will hit; anything else points ahead, its working end leading.
void HoldInTheFist(engine::SceneObject& model, bool upright) {
    auto* handler = model.GetComponent<game::PlayerInventoryModelHandler>();
    const engine::MeshRenderer* mesh = handler && handler->modelObj
                                           ? handler->modelObj->GetComponent<engine::MeshRenderer>()
                                           : nullptr;
    if (!mesh || !mesh->mesh) return;
    const engine::Bounds& bounds = mesh->mesh->GetBounds();
    const glm::vec3 up(0.0f, 1.0f, 0.0f);
    const glm::vec3 across(1.0f, 0.0f, 0.0f);
    // From the model's axes to the hand's (+z along the forearm, +y up): its length along the
    // forearm, a bar rolled over so its hook leads, then raised and turned out to the side.
    glm::quat turn = glm::angleAxis(glm::radians(-90.0f), up);
    if (upright) turn = turn * glm::angleAxis(glm::radians(180.0f), across);
    turn = glm::angleAxis(glm::radians(upright ? kBarOutward : 0.0f), up) *
           glm::angleAxis(glm::radians(-(upright ? kBarRaise : kToolRaise)), across) * turn;
    const glm::vec3 grip(bounds.Min().x + bounds.Size().x * kGripAlong, bounds.center.y,
                         bounds.center.z);
    handler->onPickedRot = turn;
    handler->onPickedPos = -(turn * grip);
}

void AddCrowbarTool(engine::SceneObject& model) {
    // The hooked end of the bar, where the blow lands.
    engine::SceneObject& tip = Child(model, "colliderTrans", {0.28f, 0.06f, 0.0f});
    model.AddComponent<game::ToolCrowbar>().colliderTrans = &tip;
}

void AddFlashLightTool(engine::SceneObject& model) {
    // The light sits at the lens and shines along the torch's axis (+x) until the tool turns it
    // to where the player looks.
    engine::SceneObject& light = Child(model, "lightObj", {0.095f, 0.025f, 0.0f});
    const glm::quat alongTorch(glm::radians(glm::vec3(0.0f, 90.0f, 0.0f)));
    light.GetTransform().SetLocalRotation(alongTorch);
    AddLight(light, kTorch);
    // A see-through glowing cone out of the lens along the light.
    engine::SceneObject& cone = Child(light, "beam", {0.0f, 0.0f, kBeamLength * 0.5f});
    cone.GetTransform().SetLocalRotation(glm::conjugate(alongTorch) *
                                         glm::quat(glm::radians(glm::vec3(0.0f, 0.0f, 90.0f))));
    auto material = std::make_shared<engine::Material>(kBeam);
    material->emission = glm::vec3(kBeam) * 0.6f;
    material->unlit = true;
    cone.AddComponent<engine::MeshRenderer>(
        std::make_shared<engine::Mesh>(engine::Primitives::Cone(kBeamRadius, kBeamLength, 16)),
        material);
    // Dark wherever the model shows outside the hand: on the floor, in a preview, in the boot.
    light.SetActive(false);
    model.AddComponent<game::ToolFlashLight>().lightObj = &light;
}

}  // namespace

engine::Template HandToolModel(game::HouseItemType type) {
    const engine::Template model = ItemModel(type);
    return engine::Template(model.Name(), [model, type](engine::SceneObject& root) {
        model.Build(root);
        HoldInTheFist(root, type == game::HouseItemType::Crowbar);
        if (type == game::HouseItemType::Crowbar) AddCrowbarTool(root);
        if (type == game::HouseItemType::FlashLight) AddFlashLightTool(root);
        if (type == game::HouseItemType::SimpleLockPick) root.AddComponent<game::ToolLockPick>();
    });
}

}  // namespace content
