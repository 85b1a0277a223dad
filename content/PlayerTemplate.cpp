#include "content/PlayerTemplate.h"

#include <string>
#include <utility>

#include <glm/gtc/matrix_transform.hpp>

#include "content/GroundLevels.h"
#include "content/ItemModels.h"
#include "content/LightFitting.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundFolder.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/CharacterCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "game/items/ItemPickAnimationHandler.h"
#include "game/items/PlayerInventory.h"
#include "game/items/PlayerInventoryModelHandler.h"
#include "game/player/FPSAnimatorHandler.h"
#include "game/player/FPSControllerNewInputs.h"
#include "game/player/PlayerAttack.h"
#include "game/player/PlayerScriptsContainer.h"
#include "game/player/ToolCrowbar.h"
#include "game/player/ToolFlashLight.h"
#include "game/player/ToolLockPick.h"
#include "game/world/InteractableManager.h"
#include "game/world/InteractionLayer.h"

namespace content {
namespace {

using engine::AnimatorCondition;
using engine::AnimatorMotion;
using engine::Ease;
using engine::MotionProperty;
using engine::MotionWrap;

// The body's origin is the middle of the standing capsule, one metre above the feet.
constexpr float kRadius = 0.4f;
constexpr float kEyeHeight = kPlayerEyeHeight;
// Touch drags are in screen pixels; a full-width swipe turns the view about a half turn.
constexpr float kLookSpeed = 0.15f;

const glm::vec3 kArmsRest(0.0f, -0.26f, 0.27f);
// Where a carried thing hangs from: at the chest, so one held at its carried pose sits low in
// front of the body, its top in the lower part of the view.
const glm::vec3 kCarryPivot(0.0f, kEyeHeight - 0.45f, 0.05f);
const glm::vec4 kSleeve(0.16f, 0.2f, 0.27f, 1.0f);
const glm::vec4 kSkin(0.86f, 0.66f, 0.52f, 1.0f);
const glm::vec4 kJacket(0.2f, 0.24f, 0.3f, 1.0f);
const glm::vec4 kPhone(0.08f, 0.08f, 0.1f, 1.0f);
const glm::vec4 kBeam(1.0f, 0.95f, 0.75f, 0.06f);
// The crowbar's blow reaches about half a metre around its hooked end.
const glm::vec3 kAttackBox(1.0f, 1.0f, 1.0f);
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

// Paths from the object that carries the animator, "FPSModel". They have to match the names given
// in BuildArms.
constexpr const char* kArms = "Arms";
constexpr const char* kLeftArm = "Arms/LeftArm";
constexpr const char* kRightArm = "Arms/RightArm";

// Creates an object in the parent's own scene, under the parent. Only the position is set here; a
// caller that needs a turn sets it on the result.
engine::SceneObject& Child(engine::SceneObject& parent, const std::string& name,
                           const glm::vec3& localPosition = glm::vec3(0.0f)) {
    engine::SceneObject& child = parent.GetScene().CreateObject(name, &parent.GetTransform());
    child.GetTransform().SetLocalPosition(localPosition);
    return child;
}

// Single-coloured parts keep white vertices and take their colour from the material; parts of
// several colours keep theirs in the vertices under a white material.
void Draw(engine::SceneObject& object, engine::Mesh mesh,
          const glm::vec4& color = glm::vec4(1.0f)) {
    // Each call makes a mesh and a material of its own, so recolouring one part leaves the others
    // alone.
    object.AddComponent<engine::MeshRenderer>(std::make_shared<engine::Mesh>(std::move(mesh)),
                                              std::make_shared<engine::Material>(color));
}

// A forearm from the object's origin forward along +Z, turned `inward` degrees towards the
// middle of the view, with the hand at its end.
engine::Mesh ArmMesh(float inward) {
    // A positive turn about y swings +z towards +x. The left arm stands at x = -0.3 and so needs
    // +15 degrees to point at the middle, the right arm at x = 0.3 needs -15.
    const glm::mat4 turned =
        glm::rotate(glm::mat4(1.0f), glm::radians(inward), glm::vec3(0.0f, 1.0f, 0.0f));
    engine::Mesh arm;
    // Read the matrices from the inside out: the quarter turn about x lays the capsule's y axis
    // along z, the shift moves it forward, and the inward turn comes last, about the arm's origin.
    arm.Append(engine::Primitives::Capsule(0.045f, 0.42f, 12, 6, kSleeve),
               glm::rotate(glm::translate(turned, glm::vec3(0.0f, 0.0f, 0.19f)),
                           glm::radians(90.0f), glm::vec3(1.0f, 0.0f, 0.0f)));
    arm.Append(engine::Primitives::Sphere(0.05f, 12, 6, kSkin),
               glm::translate(turned, glm::vec3(0.0f, 0.0f, 0.42f)));
    return arm;
}

// Fills in a motion with in-out easing. The duration is that of one leg, so a PingPong motion of
// 0.3 seconds needs 0.6 to get there and back.
AnimatorMotion Motion(const char* target, MotionProperty property, const glm::vec3& from,
                      const glm::vec3& to, float duration, MotionWrap wrap = MotionWrap::Once,
                      bool fromCurrent = false) {
    AnimatorMotion motion;
    motion.target = target;
    motion.property = property;
    motion.from = from;
    motion.to = to;
    motion.duration = duration;
    motion.ease = Ease::InOut;
    motion.wrap = wrap;
    motion.fromCurrent = fromCurrent;
    return motion;
}

// Eases the target back to `to` from wherever it is.
AnimatorMotion Settle(const char* target, MotionProperty property, const glm::vec3& to,
                      float duration = 0.2f) {
    // `to` also fills the place of `from`, as the start is taken from the target's current pose.
    return Motion(target, property, to, to, duration, MotionWrap::Once, true);
}

// Returns "FPSModel", the object that holds the animator and its handlers, not the "Arms" child.
// BuildPlayer relies on that for its component lookups and for its paths, which begin at "Arms".
engine::SceneObject& BuildArms(engine::SceneObject& root) {
    engine::SceneObject& model = Child(root, "FPSModel");
    engine::SceneObject& arms = Child(model, kArms, kArmsRest);
    engine::SceneObject& left = Child(arms, "LeftArm", {-0.3f, 0.0f, -0.05f});
    Draw(left, ArmMesh(15.0f));
    engine::SceneObject& right = Child(arms, "RightArm", {0.3f, 0.0f, -0.05f});
    Draw(right, ArmMesh(-15.0f));
    // The held item's model goes here, at the right hand, turned in with the forearm.
    engine::SceneObject& hand = Child(right, "handTransform", {-0.11f, 0.0f, 0.41f});
    // ArmMesh turns the vertices, not the object, so the hand has to repeat the -15 degrees
    // itself. Its offset is the turned end of the forearm: -0.42 * sin 15 is about -0.11, and 0.42
    // * cos 15 about 0.41.
    hand.GetTransform().SetLocalRotation(glm::quat(glm::radians(glm::vec3(0.0f, -15.0f, 0.0f))));

    // A child of the left arm, so the "Call" state's turn of that arm carries the phone along.
    engine::SceneObject& phone = Child(left, "cellPhone", {0.14f, 0.06f, 0.4f});
    Draw(phone, engine::Primitives::Box({0.07f, 0.14f, 0.015f}), kPhone);
    phone.SetActive(false);

    // The animator comes first because both handlers below keep a pointer to it.
    auto& animator = model.AddComponent<engine::Animator>(HandsAnimatorController());
    auto& handler = model.AddComponent<game::FPSAnimatorHandler>();
    handler.anim = &animator;
    // Raises layer 1 while the pick-up state plays.
    model.AddComponent<game::ItemPickAnimationHandler>().anim = &animator;
    handler.leftHandTarget = &Child(model, "leftHandTarget");
    handler.rightHandTarget = &Child(model, "rightHandTarget");
    return model;
}

// Drawn parts only, with no colliders: in physics the capsule on the root stands for the player.
// The offsets count from the middle of that capsule, which puts the head's centre at 0.62, just
// under the eye height of 0.7.
engine::SceneObject& BuildBody(engine::SceneObject& root) {
    engine::SceneObject& body = Child(root, "TPSModel");
    engine::SceneObject& torso = Child(body, "Torso", {0.0f, -0.25f, 0.0f});
    Draw(torso, engine::Primitives::Capsule(0.3f, 1.4f, 16, 8), kJacket);
    engine::SceneObject& head = Child(body, "Head", {0.0f, 0.62f, 0.0f});
    Draw(head, engine::Primitives::Sphere(0.17f, 16, 8), kSkin);
    // Seen only while the view blends between cameras.
    body.SetActive(false);
    return body;
}

void BuildPlayer(engine::SceneObject& root,
                 const std::shared_ptr<const engine::AudioClip>& leftStep,
                 const std::shared_ptr<const engine::AudioClip>& rightStep) {
    root.SetTag("Player");
    auto& capsule = root.AddComponent<engine::CharacterCollider>();
    capsule.SetRadius(kRadius);
    capsule.SetHeight(2.0f);

    engine::SceneObject& view = Child(root, "FPSCamera", {0.0f, kEyeHeight, 0.0f});
    auto& virtualCam = view.AddComponent<engine::VirtualCamera>();
    engine::SceneObject& modelPos = Child(view, "fpsCameraChildPos");
    // A carried thing is held in front of the chest and tips only part way with the look (see
    // carryPitchFollow), so it stays low in the view instead of covering its middle.
    engine::SceneObject& holder = Child(root, "pickedItemHolder", kCarryPivot);
    engine::SceneObject& rayPoint = Child(view, "rayPointObj");

    engine::SceneObject& arms = BuildArms(root);
    // Drawn over the world with their own near plane, so they never sink into a wall.
    arms.SetLayerBelow(engine::Layers::kFirstPerson);
    holder.SetLayer(engine::Layers::kFirstPerson);
    engine::SceneObject& body = BuildBody(root);

    engine::SceneObject& steps = Child(root, "footstepAudioSource");
    auto& stepSource = steps.AddComponent<engine::AudioSource>();
    stepSource.SetVolume(0.6f);

    auto& interaction = root.AddComponent<game::InteractableManager>();
    interaction.rayPointObj = &rayPoint;
    interaction.intrectionLayer = game::InteractionLayer::AimMask();

    auto& controller = root.AddComponent<game::FPSControllerNewInputs>();
    controller.lookSpeedX = kLookSpeed;
    controller.lookSpeedY = kLookSpeed;
    controller.virtualCam = &virtualCam;
    controller.anim = arms.GetComponent<game::FPSAnimatorHandler>();
    controller.fpsModel = &arms;
    controller.tpsModel = &body;
    controller.fpsCameraChildPos = &modelPos;
    controller.pickedItemHolder = &holder;
    controller.cellPhone = arms.GetTransform().Find("Arms/LeftArm/cellPhone")->Owner();
    controller.footstepAudioSource = &stepSource;
    controller.leftClip = leftStep;
    controller.rightClip = rightStep;

    auto& attack = root.AddComponent<game::PlayerAttack>();
    attack.anim = arms.GetComponent<engine::Animator>();
    attack.boxSize = kAttackBox;

    auto& inventory = root.AddComponent<game::PlayerInventory>();
    inventory.handTransform = arms.GetTransform().Find("Arms/RightArm/handTransform")->Owner();
    // Items dropped from the inventory screen land just in front of the player's feet.
    inventory.itemIniPos = &Child(root, "itemIniPos", {0.0f, 0.2f, 0.8f});

    auto& scripts = root.AddComponent<game::PlayerScriptsContainer>();
    scripts.characterController = &capsule;
    scripts.fpsController = &controller;
    scripts.interactableManager = &interaction;
    scripts.playerInventory = &inventory;
    scripts.playerAttack = &attack;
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

// Expects the crowbar's model to be built on `model` already; the offset is in that model's own
// space.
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

// The clips are read once per call, not once per player built; the builder's captured pointers
// keep them alive for as long as the template exists.
engine::Template PlayerTemplate() {
    std::shared_ptr<const engine::AudioClip> leftStep = engine::LoadGeneratedSound("footstep_1");
    std::shared_ptr<const engine::AudioClip> rightStep = engine::LoadGeneratedSound("footstep_2");
    return engine::Template("Player", [leftStep, rightStep](engine::SceneObject& root) {
        BuildPlayer(root, leftStep, rightStep);
    });
}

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

// Builds a new description on each call. Layers are numbered in the order they are added, and
// other code addresses them by number, so the phone call has to stay second and the crowbar third.
std::shared_ptr<const engine::AnimatorController> HandsAnimatorController() {
    using P = engine::AnimatorParameterType;
    constexpr MotionProperty kPos = MotionProperty::Position;
    constexpr MotionProperty kRot = MotionProperty::Rotation;
    const glm::vec3 zero(0.0f);

    auto hands = std::make_shared<engine::AnimatorController>("Hands");
    hands->AddParameter("Walk", P::Bool);
    hands->AddParameter("Crouch", P::Float);
    hands->AddParameter("Grab", P::Trigger);
    hands->AddParameter("Crowbar", P::Bool);
    hands->AddParameter("Call", P::Bool);
    hands->AddParameter("CrowbarAttack", P::Trigger);

    // Every base state moves all three targets, so whichever state follows puts the arms back.
    const int base = hands->AddLayer("Base Layer");
    // A slow breath: one centimetre down in 1.6 seconds and back up in another 1.6.
    hands->AddState(base, {"Idle",
                           {Motion(kArms, kPos, kArmsRest, kArmsRest + glm::vec3(0, -0.01f, 0),
                                   1.6f, MotionWrap::PingPong),
                            Settle(kArms, kRot, zero), Settle(kLeftArm, kRot, zero),
                            Settle(kRightArm, kRot, zero)}});
    // The forearms swing in opposite directions, one at -10 degrees while the other is at 10. The
    // roll of "Arms" takes 0.6 seconds a leg against their 0.3, so one full roll spans two full
    // arm swings.
    hands->AddState(
        base, {"Walk",
               {Motion(kArms, kPos, kArmsRest, kArmsRest + glm::vec3(0, -0.025f, 0), 0.3f,
                       MotionWrap::PingPong),
                Motion(kArms, kRot, {0, 0, -2.5f}, {0, 0, 2.5f}, 0.6f, MotionWrap::PingPong),
                Motion(kLeftArm, kRot, {-10, 0, 0}, {10, 0, 0}, 0.3f, MotionWrap::PingPong),
                Motion(kRightArm, kRot, {10, 0, 0}, {-10, 0, 0}, 0.3f, MotionWrap::PingPong)}});
    // Lowers the arms by 0.04 and draws them back by 0.03, to a resting place of (0, -0.30, 0.24).
    hands->AddState(base, {"Crouched",
                           {Settle(kArms, kPos, kArmsRest + glm::vec3(0, -0.04f, -0.03f), 0.25f),
                            Settle(kArms, kRot, zero), Settle(kLeftArm, kRot, zero),
                            Settle(kRightArm, kRot, zero)}});
    // Reaches out and back: one swing out and one back, then idle again.
    hands->AddState(base,
                    {"Grab",
                     {Motion(kRightArm, kRot, zero, {-40, -10, 0}, 0.18f, MotionWrap::PingPong),
                      Settle(kArms, kPos, kArmsRest, 0.1f), Settle(kArms, kRot, zero),
                      Settle(kLeftArm, kRot, zero)}});
    // With no `from` state this can start from idle, walking or crouching alike.
    hands->AddTransition(base, {.to = "Grab", .conditions = {AnimatorCondition::Trigger("Grab")}});
    // An exit time of 2 is the two legs of the swing. It returns to "Idle" even if the player is
    // walking; the "Walk" transition then takes over from there.
    hands->AddTransition(base, {.from = "Grab", .to = "Idle", .exitTime = 2.0f});
    hands->AddTransition(
        base, {.from = "Idle", .to = "Walk", .conditions = {AnimatorCondition::IsTrue("Walk")}});
    hands->AddTransition(
        base, {.from = "Walk", .to = "Idle", .conditions = {AnimatorCondition::IsFalse("Walk")}});
    // Crouching is entered from "Idle" only, so a walking player passes through "Idle" first. A
    // value of exactly 0.5 meets neither this test nor the one for leaving, and the state stays as
    // it is.
    hands->AddTransition(base, {.from = "Idle",
                                .to = "Crouched",
                                .conditions = {AnimatorCondition::Greater("Crouch", 0.5)}});
    hands->AddTransition(
        base,
        {.from = "Crouched", .to = "Idle", .conditions = {AnimatorCondition::Less("Crouch", 0.5)}});
    // Walking wins over crouching: this fires even while "Crouch" is still above 0.5.
    hands->AddTransition(
        base,
        {.from = "Crouched", .to = "Walk", .conditions = {AnimatorCondition::IsTrue("Walk")}});

    // The phone at the ear, over whatever the base layer does.
    const int call = hands->AddLayer("Call", 0.0f);
    // An empty state moves nothing, so without a call the left arm is left to the base layer.
    hands->AddState(call, {"NoCall", {}});
    // A negative turn about x lifts the forward-pointing forearm, here by 75 degrees to bring the
    // phone up.
    hands->AddState(call, {"Call", {Settle(kLeftArm, kRot, {-75, 30, 0}, 0.35f)}});
    hands->AddTransition(
        call, {.from = "NoCall", .to = "Call", .conditions = {AnimatorCondition::IsTrue("Call")}});
    hands->AddTransition(
        call, {.from = "Call", .to = "NoCall", .conditions = {AnimatorCondition::IsFalse("Call")}});

    // The crowbar held ready in the right hand.
    const int crowbar = hands->AddLayer("Crowbar", 0.0f);
    hands->AddState(crowbar, {"NoCrowbar", {}});
    // This pose is also where the swing below starts, so the two must be changed together or the
    // arm jumps as the blow begins.
    hands->AddState(crowbar, {"Crowbar", {Settle(kRightArm, kRot, {-20, -15, 0}, 0.25f)}});
    hands->AddTransition(crowbar, {.from = "NoCrowbar",
                                   .to = "Crowbar",
                                   .conditions = {AnimatorCondition::IsTrue("Crowbar")}});
    hands->AddTransition(crowbar, {.from = "Crowbar",
                                   .to = "NoCrowbar",
                                   .conditions = {AnimatorCondition::IsFalse("Crowbar")}});
    // One swing down and back up again, then the ready pose.
    hands->AddState(
        crowbar,
        {"CrowbarAttack",
         {Motion(kRightArm, kRot, {-20, -15, 0}, {35, 10, 0}, 0.15f, MotionWrap::PingPong)}});
    // Leads out of "Crowbar" only, so there is no swing without the crowbar held ready.
    hands->AddTransition(crowbar, {.from = "Crowbar",
                                   .to = "CrowbarAttack",
                                   .conditions = {AnimatorCondition::Trigger("CrowbarAttack")}});
    // Two legs of 0.15 seconds, 0.3 in all. If "Crowbar" turned false during the swing, the arm
    // still finishes it and leaves through the ready state.
    hands->AddTransition(crowbar, {.from = "CrowbarAttack", .to = "Crowbar", .exitTime = 2.0f});
    return hands;
}

}  // namespace content
