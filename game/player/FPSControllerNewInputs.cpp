/*
 * Turns input into first-person movement, looking and item carrying. Input callbacks either store
 * movement and look values or run a single action; OnFrame then turns the view, builds the
 * horizontal velocity and moves the collider once. moveDirection carries the vertical speed from
 * frame to frame. The carrying state lives in the hands' handler and restricts speed, sprinting,
 * jumping and crouching. PickItem and the two drop methods share pickedItem and carriedLayers_,
 * which ReleaseHands clears at the end of a drop.
 */
#include "game/player/FPSControllerNewInputs.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/input/CallbackContext.h"
#include "engine/input/Keyboard.h"
#include "engine/input/Mouse.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RaycastHit.h"
#include "engine/platform/Preferences.h"
#include "engine/render/MeshRenderer.h"
#include "engine/routine/WaitForNextFrame.h"
#include "game/audio/PlaySfx.h"
#include "game/audio/SoundCollection.h"
#include "game/frame/EnvironmentIniItems.h"
#include "game/frame/GameManager.h"
#include "game/frame/PlayerLookup.h"
#include "game/frame/SingletonManager.h"
#include "game/frame/StorageManager.h"
#include "game/items/Item.h"
#include "game/ui/CanvasManager.h"
#include "game/ui/SettingPanelHandler.h"
#include "game/world/InteractableManager.h"

namespace game {
namespace {

const glm::vec3 kUp(0.0f, 1.0f, 0.0f);
// Room above the view needed to stand up, and the reach of the ground probes.
constexpr float kStandClearance = 1.0f;
constexpr float kSlopeProbe = 2.0f;
constexpr float kFootstepProbe = 3.0f;
// Slower than this (units per second, horizontally) the view does not bob.
constexpr float kBobThreshold = 0.1f;
// Compared with a squared length, so it stands for an input of 0.00001.
constexpr float kNoInput = 1e-10f;
constexpr int kCallLayer = 1;
// Toggles mouse-look on the desktop (holding the right button looks too).
constexpr const char* kMouseLookKey = "tab";
constexpr int kCrowbarLayer = 2;
// Positions tried, from where the item is held back to the player, for a clear place to drop it.
constexpr int kDropPullSteps = 8;

// The catalogue's effect for `id`, or null when there is no catalogue or no such effect.
PlaySfx* Sfx(SoundId id) {
    return SoundCollection::Instance ? SoundCollection::Instance->GetSfx(id) : nullptr;
}

// Without a physics world this reports a miss, so callers behave as if nothing were there:
// standing up is allowed and no slope slides.
bool CastRay(engine::Engine& engine, const glm::vec3& origin, const glm::vec3& direction,
             float distance, engine::RaycastHit& hit) {
    engine::PhysicsWorld* world = engine.Systems().Get<engine::PhysicsWorld>();
    return world && world->Raycast(origin, direction, distance, hit);
}

}  // namespace

void FPSControllerNewInputs::OnCreate() {
    if (SingletonManager::Instance && SingletonManager::Instance->gameManager) {
        playerCamera = SingletonManager::Instance->gameManager->mainCamObj;
    }
    interactableManager = GetComponent<InteractableManager>();
    characterController = GetComponent<engine::CharacterCollider>();
    // The head bob swings around this height, so it has to be read before the first bob moves the
    // camera.
    if (virtualCam) defaultYPos = virtualCam->GetTransform().LocalPosition().y;
    // The engine never captures the pointer, so there is no cursor to free here.
    if (isChildFPSModelOfCamera && fpsModel && fpsCameraChildPos) {
        engine::Transform& model = fpsModel->GetTransform();
        model.SetParent(&fpsCameraChildPos->GetTransform(), false);
        model.SetLocalPosition(glm::vec3(0.0f));
        model.SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    }
}

void FPSControllerNewInputs::OnEnable() {
    LoadLookSettings();
    // The actions are built and subscribed once; later enables only switch them on, so no callback
    // is registered twice. If construction throws, playerControlls stays null and the next enable
    // tries again.
    if (!playerControlls) {
        try {
            playerControlls = std::make_unique<PlayerControlls>();
        } catch (const std::invalid_argument& fault) {
            engine::Log::Error("The player on '{}' has no input actions: {}", Owner().Name(),
                               fault.what());
            return;
        }
        playerControlls->asset().Attach(GetEngine());
        SubscribeInputs();
    }
    // A pause set while the component was disabled still holds here; the input then comes back
    // through SetInputPaused(false).
    if (!inputPaused_) {
        playerControlls->Enable();
        AllowMouseLook(true);
    }
}

void FPSControllerNewInputs::OnDisable() {
    if (playerControlls) playerControlls->Disable();
    AllowMouseLook(false);
    // A transition cut short would leave the collider half way and block every later one.
    if (duringCrouchingAnimation) {
        StopRoutine(crouchRoutine_);
        FinishCrouchStand();
    }
}

void FPSControllerNewInputs::SubscribeInputs() {
    PlayerMovementActions movement = playerControlls->PlayerMovement();
    PlayerActionActions actions = playerControlls->PlayerAction();
    // Only performed is handled, so movementInput keeps its last value until the action reports
    // another or a change of pause clears it.
    movement.Movement().performed.Subscribe(
        [this](const engine::CallbackContext& context) {
            movementInput = context.ReadValue<glm::vec2>();
        },
        this);
    movement.Camera().performed.Subscribe(
        [this](const engine::CallbackContext& context) {
            // Kept apart because HandleLookInput uses the mouse value as a distance already moved
            // and the stick value as a rate to be multiplied by the frame time.
            const bool mouse = context.ControlPath().starts_with("<Mouse>");
            (mouse ? mouseLook_ : stickLook_) = context.ReadValue<glm::vec2>();
        },
        this);
    actions.Jump().performed.Subscribe(
        [this](const engine::CallbackContext&) {
            Jump();
            // The press is seen and heard even when there is nothing to jump from.
            if (CanvasManager* display = CanvasManager::Current()) display->SetJumpBtnState(true);
            if (PlaySfx* sound = Sfx(SoundId::Jump)) sound->Play(false);
        },
        this);
    actions.Jump().cancelled.Subscribe(
        [](const engine::CallbackContext&) {
            if (CanvasManager* display = CanvasManager::Current()) display->SetJumpBtnState(false);
        },
        this);
    actions.B().performed.Subscribe(
        [this](const engine::CallbackContext&) {
            ToggleSprint();
            if (CanvasManager* display = CanvasManager::Current())
                display->SetSprintBtnState(isSprinting);
        },
        this);
    actions.Crouch().performed.Subscribe([this](const engine::CallbackContext&) { HandleCrouch(); },
                                         this);
    actions.IntrectItemClick().performed.Subscribe(
        [this](const engine::CallbackContext&) {
            HandleInteractionInput();
            if (CanvasManager* display = CanvasManager::Current())
                display->SetInteractBtnState(true);
        },
        this);
    actions.IntrectItemClick().cancelled.Subscribe(
        [](const engine::CallbackContext&) {
            if (CanvasManager* display = CanvasManager::Current())
                display->SetInteractBtnState(false);
        },
        this);
}

void FPSControllerNewInputs::OnFrame() {
    // Gravity is held back along with the rest. moveDirection keeps its value, so a fall
    // interrupted here goes on at the same speed unless SetScriptedMove clears it.
    if (!CanMove() || inputPaused_) return;
    // Looking comes first because the movement directions are taken from the body's rotation; the
    // move comes last because it uses up the velocity built before it. In another order the player
    // would walk along the previous frame's heading.
    HandleLookInput();
    HandleMovementInput();
    if (canUseHeadbob) HandleHeadbob();
    if (useFootSteps) HandleFootsteps();
    if (interactableManager) interactableManager->IntractingHandle();
    ApplyFinalMovements();
}

void FPSControllerNewInputs::SetScriptedMove(bool running) {
    scriptedMove_ = running;
    // Clears the vertical speed too, so nothing gathered before or during the scripted move
    // carries over into the player's own control.
    if (!running) moveDirection = glm::vec3(0.0f);
}

bool FPSControllerNewInputs::IsGrounded() const {
    return characterController && characterController->IsGrounded();
}

bool FPSControllerNewInputs::IsCarrying() const {
    // Without a hands' handler the player does not count as carrying, even when pickedItem is set.
    return anim && anim->isItemPicked;
}

void FPSControllerNewInputs::HandleMovementInput() {
    float speed = walkSpeed;
    // Crouching wins over sprinting, and sprinting over carrying. The carrying speed is still
    // reached because PickItem ends a sprint and ToggleSprint refuses a new one while an item is
    // held.
    if (isCrouching) {
        speed = crouchSpeed;
    } else if (isSprinting) {
        speed = sprintSpeed;
    } else if (IsCarrying()) {
        speed = walkSpeed * onPickItemSpeedMultiplyer;
    }
    const engine::Transform& body = GetTransform();
    // Set aside and put back, because the assignment below replaces the whole vector and would
    // wipe out the jump or fall speed of earlier frames.
    const float vertical = moveDirection.y;
    moveDirection = (body.Forward() * movementInput.y + body.Right() * movementInput.x) * speed;
    moveDirection.y = vertical;

    // The sum, not the length: the arms swing only while sprinting somewhere.
    if (anim && anim->anim) {
        anim->anim->SetBool(
            "Walk", movementInput.x + movementInput.y != 0.0f && IsGrounded() && isSprinting);
    }
}

void FPSControllerNewInputs::HandleHeadbob() {
    if (!IsGrounded() || !virtualCam) return;
    if (std::abs(moveDirection.x) <= kBobThreshold && std::abs(moveDirection.z) <= kBobThreshold)
        return;
    const float speed = isCrouching ? crouchBobSpeed : isSprinting ? sprintBobSpeed : walkBobSpeed;
    const float amount = isCrouching   ? crouchBobAmount
                         : isSprinting ? sprintBobAmount
                                       : walkBobAmount;
    // The timer is a phase in radians. With a bob speed of 12, a frame of 0.02 s adds 0.24 and a
    // full swing takes about 0.52 s. It stands still while the player does, so the bob resumes
    // where it stopped.
    timer += GetTime().DeltaTime() * speed;
    engine::Transform& view = virtualCam->GetTransform();
    glm::vec3 local = view.LocalPosition();
    local.y = defaultYPos + std::sin(timer) * amount;
    view.SetLocalPosition(local);
}

void FPSControllerNewInputs::HandleFootsteps() {
    if (!IsGrounded() || glm::dot(movementInput, movementInput) < kNoInput) return;
    // Runs down only while the player walks on the ground, so stopping keeps the time left to the
    // next step.
    footstepTimer -= GetTime().DeltaTime();
    if (footstepTimer > 0.0f) return;

    engine::RaycastHit hit;
    if (playerCamera &&
        CastRay(GetEngine(), playerCamera->GetTransform().Position(), -kUp, kFootstepProbe, hit)) {
        // The flag tells which clip sounded last: true picks the right one now, and the flip below
        // picks the left one next time.
        const std::shared_ptr<const engine::AudioClip>& clip =
            isPlayLeftClip ? rightClip : leftClip;
        if (footstepAudioSource) footstepAudioSource->PlayOneShot(clip);
        isPlayLeftClip = !isPlayLeftClip;
    }
    // Set even when the probe hit nothing, so the ray is cast once per step and not on every
    // frame. With a base of 0.5 s and a crouch multiplier of 1.5, the next step comes after 0.75
    // s.
    footstepTimer = isCrouching   ? baseStepSpeed * crouchStepMultipler
                    : isSprinting ? baseStepSpeed * sprintStepMultipler
                                  : baseStepSpeed;
}

void FPSControllerNewInputs::ApplyFinalMovements() {
    if (!characterController) return;
    const float delta = GetTime().DeltaTime();
    // Gravity changes the speed here and Move turns that speed into a distance, which is why delta
    // is applied at both places.
    if (!IsGrounded()) moveDirection.y -= gravity * delta;
    if (WillSlideOnSlopes && IsSliding()) {
        // Flipping the normal's y turns a push off the surface into one outwards and down. A
        // normal of (0.6, 0.8, 0) with a slopeSpeed of 5 adds (3, -4, 0).
        moveDirection +=
            glm::vec3(hitPointNormal.x, -hitPointNormal.y, hitPointNormal.z) * slopeSpeed;
    }
    characterController->Move(moveDirection * delta);
}

bool FPSControllerNewInputs::IsSliding() {
    // Also false without a characterController, which is what allows the unchecked use of it at
    // the end.
    if (!IsGrounded()) return false;
    engine::RaycastHit hit;
    if (!CastRay(GetEngine(), GetTransform().Position(), -kUp, kSlopeProbe, hit)) return false;
    // Left behind for ApplyFinalMovements, which reads it right after this method returns true.
    hitPointNormal = hit.normal;
    // Rounding can take the dot product of two unit vectors just past 1, where acos gives NaN; the
    // clamp prevents that. A normal of (0.6, 0.8, 0) gives 0.8, about 36.9 degrees: it slides with
    // a limit of 30 but not with 45.
    const float cosine = std::clamp(glm::dot(hit.normal, kUp), -1.0f, 1.0f);
    return glm::degrees(std::acos(cosine)) > characterController->SlopeLimit();
}

void FPSControllerNewInputs::Jump() {
    if (!IsGrounded() || IsCarrying()) return;
    moveDirection.y = jumpForce;
    // A jump from a crouch also stands the player up. HandleCrouch needs the ground, so it is
    // called now, before the next move lifts the player off. With too little room overhead it
    // refuses, and the jump goes ahead crouched.
    if (isCrouching) HandleCrouch();
}

void FPSControllerNewInputs::ToggleSprint() {
    // While an item is carried the button ends a sprint but cannot start one.
    isSprinting = IsCarrying() ? false : !isSprinting;
}

void FPSControllerNewInputs::HandleCrouch() {
    if (duringCrouchingAnimation || !IsGrounded() || IsCarrying()) return;
    if (isCrouching && virtualCam) {
        engine::RaycastHit hit;
        if (CastRay(GetEngine(), virtualCam->GetTransform().Position(), kUp, kStandClearance, hit))
            return;
    }
    // The targets are members, not arguments of the routine, because OnDisable also finishes the
    // transition after stopping it. The flag goes up before the routine starts, since finishing is
    // what takes it down again.
    duringCrouchingAnimation = true;
    crouchTargetHeight_ = isCrouching ? standingHeight : crouchHeight;
    crouchTargetCenter_ = isCrouching ? StandingCenter : crouchingCenter;
    crouchRoutine_ = StartRoutine(CrouchStand());
}

engine::Routine FPSControllerNewInputs::CrouchStand() {
    // Used without a test because HandleCrouch gets this far only when IsGrounded found a
    // collider.
    const float startHeight = characterController->Height();
    const glm::vec3 startCenter = characterController->Centre();
    float elapsed = 0.0f;
    while (elapsed < timeToCrouch) {
        // Going from height 2 to 0.5 in 0.25 s, an elapsed time of 0.1 gives t = 0.4 and a height
        // of 1.4. t stays below 1, so the exact end values come from FinishCrouchStand. A
        // timeToCrouch of zero skips the loop and with it this division.
        const float t = elapsed / timeToCrouch;
        if (characterController) {
            characterController->SetHeight(startHeight + (crouchTargetHeight_ - startHeight) * t);
            characterController->SetCentre(startCenter + (crouchTargetCenter_ - startCenter) * t);
        }
        elapsed += GetTime().DeltaTime();
        co_await engine::WaitForNextFrame();
    }
    FinishCrouchStand();
}

void FPSControllerNewInputs::FinishCrouchStand() {
    if (characterController) {
        characterController->SetHeight(crouchTargetHeight_);
        characterController->SetCentre(crouchTargetCenter_);
    }
    duringCrouchingAnimation = false;
    // The stance flips only at the end, so speed, bob and footsteps follow the old one during the
    // transition. This is a toggle: a second call for the same transition would undo it.
    isCrouching = !isCrouching;
    if (CanvasManager* display = CanvasManager::Current()) display->SetCrouchBtnState(isCrouching);
    if (anim && anim->anim) anim->anim->SetFloat("Crouch", isCrouching ? 1.0f : 0.0f);
}

void FPSControllerNewInputs::HandleRotateLook(const engine::PointerEvent& event) {
    Turn(event.delta);
}

void FPSControllerNewInputs::HandleLookInput() {
    engine::Mouse* mouse = GetEngine().Systems().Get<engine::Mouse>();
    const engine::Keyboard* keyboard = GetEngine().Systems().Get<engine::Keyboard>();
    if (mouse && keyboard && keyboard->WasPressedThisFrame(kMouseLookKey)) mouse->ToggleLook();
    // A pass-through action keeps its last value while the mouse moves evenly, and reports the
    // return to zero when it stops.
    if (mouseLook_ != glm::vec2(0.0f)) Turn(mouseLook_);
    if (stickLook_ != glm::vec2(0.0f)) {
        // The stick is a rate: turn by its share of stickLookSpeed over this frame, in drag
        // units of this controller's look speeds.
        const float seconds = GetTime().DeltaTime();
        // Turn multiplies by the same look speeds, so the division cancels them and stickLookSpeed
        // remains in degrees per second. A half push at 120 over 0.02 s turns 1.2 degrees at
        // sensitivity 1. Neither look speed may be zero.
        Turn({stickLook_.x * stickLookSpeed * seconds / lookSpeedX,
              stickLook_.y * stickLookSpeed * seconds / lookSpeedY});
    }
}

void FPSControllerNewInputs::Turn(glm::vec2 delta) {
    delta *= lookSensitivity;
    if (invertLookY) delta.y = -delta.y;
    // A negative rotationX looks up, hence the negated upper limit. Pitch is kept as an absolute
    // angle for clamping, while yaw is added to the body, which stays upright so that walking
    // directions stay level.
    rotationX = std::clamp(rotationX - delta.y * lookSpeedY, -upperLookLimit, lowerLookLimit);
    ApplyPitch();
    GetTransform().Rotate(glm::vec3(0.0f, delta.x * lookSpeedX, 0.0f), engine::Space::Self);
}

void FPSControllerNewInputs::LoadLookSettings() {
    const engine::Preferences* prefs = GetEngine().Systems().Get<engine::Preferences>();
    if (!prefs) return;
    // Keys never saved give a sensitivity of 1 and no inversion. The clamp keeps a stored value
    // within the settings panel's own limits.
    lookSensitivity = std::clamp(prefs->GetFloat(SettingPanelHandler::LookSensitivityKey, 1.0f),
                                 SettingPanelHandler::MinLookSensitivity,
                                 SettingPanelHandler::MaxLookSensitivity);
    invertLookY = prefs->GetInt(SettingPanelHandler::InvertYKey, 0) != 0;
}

void FPSControllerNewInputs::SetInputPaused(bool paused) {
    if (inputPaused_ == paused) return;
    inputPaused_ = paused;
    // Cleared on pausing and on resuming: a key let go while the actions are off may go
    // unreported, and the old value would keep the player walking or turning.
    movementInput = mouseLook_ = stickLook_ = glm::vec2(0.0f);
    if (!playerControlls) return;
    if (paused) {
        playerControlls->Disable();
    } else if (IsActiveAndEnabled()) {
        // On a disabled component the actions stay off; OnEnable switches them on later, because
        // inputPaused_ is already false by then.
        playerControlls->Enable();
    }
    AllowMouseLook(!paused && IsActiveAndEnabled());
}

void FPSControllerNewInputs::AllowMouseLook(bool allowed) {
    if (engine::Mouse* mouse = GetEngine().Systems().Get<engine::Mouse>())
        mouse->SetLookAllowed(allowed);
}

void FPSControllerNewInputs::LookTowards(const glm::vec3& point) {
    const glm::vec3 eye =
        virtualCam ? virtualCam->GetTransform().Position() : GetTransform().Position();
    const glm::vec3 to = point - eye;
    const float flat = std::hypot(to.x, to.z);
    // Straight above or below there is no heading to turn to, so the body keeps its own and only
    // the pitch changes; a point at the eye itself changes nothing. An offset of (1, 0, 0) gives a
    // heading of 90 degrees.
    if (flat > 1e-5f) {
        GetTransform().SetRotation(glm::angleAxis(std::atan2(to.x, to.z), kUp));
    }
    if (flat > 1e-5f || std::abs(to.y) > 1e-5f) {
        // Three metres ahead and three up gives -45, the same sign convention as in Turn. Storing
        // it in rotationX lets the next look input carry on from here without a jump.
        rotationX =
            std::clamp(-glm::degrees(std::atan2(to.y, flat)), -upperLookLimit, lowerLookLimit);
        ApplyPitch();
    }
}

void FPSControllerNewInputs::ApplyPitch() {
    const glm::vec3 across(1.0f, 0.0f, 0.0f);
    if (virtualCam) {
        virtualCam->GetTransform().SetLocalRotation(
            glm::angleAxis(glm::radians(rotationX), across));
    }
    if (pickedItemHolder) {
        // The held item tilts by a share of the view's pitch: with carryPitchFollow at 0.5, a
        // pitch of 40 degrees tilts the holder by 20.
        pickedItemHolder->GetTransform().SetLocalRotation(
            glm::angleAxis(glm::radians(rotationX * carryPitchFollow), across));
    }
}

void FPSControllerNewInputs::HandleInteractionInput() {
    if (SingletonManager::Instance && SingletonManager::Instance->gameManager) {
        SingletonManager::Instance->gameManager->OnIntrectionBtnPress();
    }
}

void FPSControllerNewInputs::PlayerStatus(bool status) {
    Owner().SetActive(status);
}

void FPSControllerNewInputs::TriggerGrabAnim() {
    if (PlaySfx* sound = Sfx(SoundId::PickObj)) sound->Play(false);
    if (anim && anim->anim) anim->anim->SetTrigger("Grab");
}

void FPSControllerNewInputs::PickItem(Item& item) {
    if (isCrouching) return;
    // An item already in hand is not let go here: pickedItem and the layer record are simply
    // overwritten, so the caller has to drop the old item first.
    pickedItem = &item;
    engine::Transform& carried = item.GetTransform();
    if (pickedItemHolder) carried.SetParent(&pickedItemHolder->GetTransform(), false);
    const PlayerInventoryModelHandler* model = item.modelHandler.Get();
    carried.SetLocalPosition(model ? model->onPickedPos : glm::vec3(0.0f));
    carried.SetLocalRotation(model ? model->onPickedRot : glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    TakeLayers(item);
    // Has to follow the placing above, because the hand targets are worked out from the world
    // positions of the grips or the mesh as now held.
    PlaceHandTargets(item);

    if (anim) anim->isItemPicked = true;
    // The held item must neither collide with things nor be moved by physics against its holder.
    // Dropping reverses these settings.
    if (item.objCollider) item.objCollider->SetEnabled(false);
    if (item.rigi) {
        item.rigi->SetUseGravity(false);
        item.rigi->SetKinematic(true);
    }
    isSprinting = false;
    if (CanvasManager* display = CanvasManager::Current()) {
        display->SetSprintBtnState(false);
        display->DropBtnStatus(true);
    }
}

void FPSControllerNewInputs::PlaceHandTargets(const Item& item) {
    if (!anim) return;
    const PlayerInventoryModelHandler* model = item.modelHandler.Get();
    // A grip list that is not empty rules out the mesh fallback even where an entry is null; that
    // hand's target then stays where it was. A single grip places the left hand only.
    if (model && !model->handGripPoses.empty()) {
        const auto& grips = model->handGripPoses;
        if (anim->leftHandTarget && grips[0]) {
            anim->leftHandTarget->GetTransform().SetPosition(grips[0]->GetTransform().Position());
        }
        if (grips.size() > 1 && anim->rightHandTarget && grips[1]) {
            anim->rightHandTarget->GetTransform().SetPosition(grips[1]->GetTransform().Position());
        }
        return;
    }
    // No grips: the middles of the mesh's left and right sides, in its own space.
    if (!item.meshFilter) return;
    const auto* renderer = item.meshFilter->GetComponent<engine::MeshRenderer>();
    if (!renderer || !renderer->mesh) return;
    const engine::Bounds& bounds = renderer->mesh->GetBounds();
    const engine::Transform& mesh = item.meshFilter->GetTransform();
    const glm::vec3 centre = bounds.center;
    if (anim->leftHandTarget) {
        anim->leftHandTarget->GetTransform().SetPosition(
            mesh.TransformPoint({bounds.Min().x, centre.y, centre.z}));
    }
    if (anim->rightHandTarget) {
        anim->rightHandTarget->GetTransform().SetPosition(
            mesh.TransformPoint({bounds.Max().x, centre.y, centre.z}));
    }
}

void FPSControllerNewInputs::DropItem(bool isDataSaveOnStorage) {
    Item* item = pickedItem.Get();
    if (!item) return;
    LetGo(*item);
    // Detached with its world pose kept, then pulled clear, and only then handed back to physics
    // below, so the simulation does not take over an item still inside a wall.
    item->GetTransform().SetParent(nullptr, true);
    PullClearOfSolids(*item);
    if (isDataSaveOnStorage) SaveDroppedItem(*item);
    if (item->rigi) {
        item->rigi->SetKinematic(false);
        item->rigi->SetUseGravity(true);
    }
    ReleaseHands();
}

void FPSControllerNewInputs::PullClearOfSolids(Item& item) {
    engine::PhysicsWorld* world = GetEngine().Systems().Get<engine::PhysicsWorld>();
    if (!world || !item.objCollider) return;
    engine::Transform& placed = item.GetTransform();
    const glm::vec3 held = placed.Position();
    glm::vec3 towardsBody = GetTransform().Position() - held;
    // Only the horizontal part counts, so the item comes closer at the height it was held.
    towardsBody.y = 0.0f;
    const glm::vec3 halfExtents = 0.5f * item.objCollider->Size() * placed.LossyScale();
    const auto blocked = [&] {
        const glm::vec3 centre = placed.TransformPoint(item.objCollider->Centre());
        for (const engine::Ref<engine::Collider>& other :
             world->OverlapBox(centre, halfExtents, placed.Rotation(), engine::Layers::kAll,
                               engine::TriggerQuery::Ignore)) {
            if (!other) continue;
            const engine::Transform& owner = other->GetTransform();
            // The item's own colliders and the player's are no obstacles; without the first test
            // the item could block itself at each position.
            if (!owner.IsChildOf(placed) && !owner.IsChildOf(GetTransform())) return true;
        }
        return false;
    };
    // Back towards the player a step at a time until nothing solid is in the way: let go inside
    // a car or a wall, the item would be thrown out and lift the car.
    for (int step = 1; step <= kDropPullSteps && blocked(); ++step) {
        // Each step is measured from the held position: 0.8 m away, the item moves 0.1 m at a
        // time. The test runs before each move, so an item already clear is not moved, and the
        // eighth step, level with the player, is final whether clear or not.
        placed.SetPosition(held + towardsBody * (static_cast<float>(step) / kDropPullSteps));
    }
}

void FPSControllerNewInputs::DropItemOnCar() {
    Item* item = pickedItem.Get();
    if (!item) return;
    LetGo(*item);
    // The boot has already placed an item it took; anything else falls where it is.
    if (!item->itemStoreOnCar) item->GetTransform().SetParent(nullptr, true);
    ReleaseHands();
    if (CanvasManager* display = CanvasManager::Current()) display->DropBtnStatus(false);
}

// Leaves the kinematic flag alone; DropItem clears that itself once the item is clear of solids.
void FPSControllerNewInputs::LetGo(Item& item) {
    if (item.objCollider) item.objCollider->SetEnabled(true);
    if (item.rigi) item.rigi->SetUseGravity(true);
}

void FPSControllerNewInputs::SaveDroppedItem(const Item& item) {
    StorageManager* storage = PlayerLookup::Storage();
    if (!storage) {
        engine::Log::Warning("No storage manager: the dropped item '{}' is not saved",
                             item.itemUniqueID);
        return;
    }
    // Where the player stands: the item is put back there, not wherever it rolls to.
    EnvironmentIniItems record;
    record.uniqueID = item.itemUniqueID;
    // An item without itemData is still recorded under its unique id, with itemName left at its
    // default.
    if (item.itemData) record.itemName = HouseItemTypeName(item.itemData->houseItemType);
    record.lastPos = GetTransform().Position();
    record.lastRot = GetTransform().Rotation();
    storage->SetEnvItemData(record);
}

void FPSControllerNewInputs::TakeLayers(Item& item) {
    carriedLayers_.clear();
    if (!pickedItemHolder) return;
    const int layer = pickedItemHolder->Layer();
    std::vector<engine::Transform*> open{&item.GetTransform()};
    while (!open.empty()) {
        engine::Transform* next = open.back();
        open.pop_back();
        // The old layer is noted before it is overwritten. Objects are recorded one by one, so a
        // child detached while the item is held still gets its layer back.
        carriedLayers_.emplace_back(&next->Owner(), next->Owner().Layer());
        next->Owner().SetLayer(layer);
        for (engine::Transform* child : next->Children()) open.push_back(child);
    }
}

void FPSControllerNewInputs::ReleaseHands() {
    for (const auto& [object, layer] : carriedLayers_) {
        // Objects that are gone by now are skipped. Without a holder TakeLayers recorded nothing,
        // and nothing is restored.
        if (object) object->SetLayer(layer);
    }
    carriedLayers_.clear();
    // Done before the test of anim, so the item is forgotten even when there are no hands to
    // reset.
    pickedItem.Reset();
    if (!anim) return;
    for (const engine::Ref<engine::SceneObject>& target :
         {anim->leftHandTarget, anim->rightHandTarget}) {
        if (target) target->GetTransform().SetPosition(glm::vec3(0.0f));
    }
    anim->isItemPicked = false;
}

void FPSControllerNewInputs::CrowbarAnimStatus(bool status) {
    if (!anim || !anim->anim) return;
    anim->anim->SetBool("Crowbar", status);
    // The weight follows the flag, so the layer stops influencing the pose as soon as the status
    // is false.
    anim->anim->SetLayerWeight(kCrowbarLayer, status ? 1.0f : 0.0f);
}

void FPSControllerNewInputs::CallAnimStatus(bool status) {
    if (anim && anim->anim) {
        anim->anim->SetBool("Call", status);
        anim->anim->SetLayerWeight(kCallLayer, status ? 1.0f : 0.0f);
    }
    // The phone and the ringing follow the status even when there is no animator.
    if (cellPhone) cellPhone->SetActive(status);
    if (PlaySfx* ring = Sfx(SoundId::TelephoneRinging)) {
        if (status) {
            ring->Play(false);
        } else {
            ring->Stop();
        }
    }
}

}  // namespace game
