#pragma once

#include <memory>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/camera/Camera.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/CharacterCollider.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "engine/ui/PointerEvent.h"
#include "game/player/FPSAnimatorHandler.h"
#include "game/player/PlayerControlls.h"

namespace game {

class InteractableManager;
class Item;

// The first-person controller: walking, sprinting, crouching, jumping, gravity, sliding down
// slopes too steep to stand on, head-bob, footsteps, touch-drag look and the hands' animation
// parameters. Input arrives through its own PlayerControlls and the display's buttons.
//
// Every frame, while CanMove(): mouse and stick look, movement input, head-bob, footsteps, the
// aiming focus, then the collider's move. The mouse looks while captured (see engine::Mouse): the
// controller allows that while it is enabled and not paused, and Tab toggles it. A scripted move
// (the climb through a window, a cut-scene placing the player) drives the player's root directly;
// it calls SetScriptedMove(true) first so the controller holds still until SetScriptedMove(false)
// instead of pulling the player back with gravity and collisions.
class FPSControllerNewInputs : public engine::Component {
public:
    // Settings; the player template may override any of them.
    bool canUseHeadbob = true;
    bool WillSlideOnSlopes = true;
    bool useFootSteps = true;
    // At creation the first-person model moves under `fpsCameraChildPos`.
    bool isChildFPSModelOfCamera = true;

    float walkSpeed = 3.0f;  // units per second
    float sprintSpeed = 6.0f;
    float crouchSpeed = 1.5f;
    float slopeSpeed = 8.0f;
    float onPickItemSpeedMultiplyer = 0.7f;
    bool isSprinting = false;

    float lookSpeedX = 2.0f;  // degrees per unit of drag (and per pixel of mouse-look)
    float lookSpeedY = 2.0f;
    // Degrees per second a gamepad's right stick turns the view at full tilt.
    float stickLookSpeed = 150.0f;
    // From the preferences (see LoadLookSettings): a factor on every way of looking, and whether
    // moving up looks down.
    float lookSensitivity = 1.0f;
    bool invertLookY = false;
    float upperLookLimit = 80.0f;  // degrees
    float lowerLookLimit = 80.0f;
    // The share of the view's pitch that `pickedItemHolder` tips by: a carried thing is lowered
    // a little as the player looks down and raised a little as they look up.
    float carryPitchFollow = 0.5f;

    float jumpForce = 8.0f;  // units per second
    float gravity = 30.0f;   // units per second squared

    float crouchHeight = 0.5f;
    float standingHeight = 2.0f;
    float timeToCrouch = 0.25f;  // seconds
    glm::vec3 crouchingCenter{0.0f, 0.5f, 0.0f};
    glm::vec3 StandingCenter{0.0f};
    bool isCrouching = false;
    bool duringCrouchingAnimation = false;

    float walkBobSpeed = 14.0f;
    float walkBobAmount = 0.05f;
    float sprintBobSpeed = 18.0f;
    float sprintBobAmount = 0.1f;
    float crouchBobSpeed = 8.0f;
    float crouchBobAmount = 0.025f;
    // The virtual camera's local height at creation.
    float defaultYPos = 0.0f;
    float timer = 0.0f;

    float baseStepSpeed = 0.5f;  // seconds between steps
    float crouchStepMultipler = 1.5f;
    float sprintStepMultipler = 0.6f;
    engine::Ref<engine::AudioSource> footstepAudioSource;
    std::shared_ptr<const engine::AudioClip> leftClip;
    std::shared_ptr<const engine::AudioClip> rightClip;
    float footstepTimer = 0.0f;
    // False: the next step plays `leftClip`.
    bool isPlayLeftClip = false;

    // The ground normal of the last slope test.
    glm::vec3 hitPointNormal{0.0f};

    engine::Ref<FPSAnimatorHandler> anim;
    engine::Ref<engine::VirtualCamera> virtualCam;
    engine::Ref<engine::SceneObject> tpsModel;
    engine::Ref<engine::SceneObject> fpsModel;
    engine::Ref<engine::SceneObject> pickedItemHolder;
    // The large item carried in both hands, or none.
    engine::Ref<Item> pickedItem;
    engine::Ref<engine::SceneObject> fpsCameraChildPos;
    engine::Ref<engine::SceneObject> cellPhone;

    // Found at creation.
    engine::Ref<engine::Camera> playerCamera;
    engine::Ref<InteractableManager> interactableManager;
    engine::Ref<engine::CharacterCollider> characterController;

    glm::vec3 moveDirection{0.0f};  // units per second
    float rotationX = 0.0f;         // pitch, degrees; positive looks down
    // Made when the controller is first enabled.
    std::unique_ptr<PlayerControlls> playerControlls;
    // The last value of the "Movement" action.
    glm::vec2 movementInput{0.0f};

    [[nodiscard]] bool CanMove() const { return !scriptedMove_; }
    // While a scripted move runs the controller does nothing each frame; when it ends the
    // velocity from before it is dropped, so the player does not go on falling or jumping.
    void SetScriptedMove(bool running);

    // Turns by a drag's delta: the body about its vertical axis, the view up and down within
    // the look limits.
    void HandleRotateLook(const engine::PointerEvent& event);
    // Reads the look sensitivity and invert-Y preferences (the settings panel calls it when they
    // change).
    void LoadLookSettings();
    // While paused the player takes no input at all and the mouse is not captured.
    void SetInputPaused(bool paused);
    [[nodiscard]] bool InputPaused() const { return inputPaused_; }
    // Starts crouching or standing up when grounded, not carrying and not already changing;
    // standing up needs room above the head.
    void HandleCrouch();
    // Uses whatever the player aims at.
    void HandleInteractionInput();
    // Shows or hides the whole player (entering and leaving cars).
    void PlayerStatus(bool status);
    void TriggerGrabAnim();
    // Starts carrying a large item in both hands (ignored while crouched): it goes under
    // `pickedItemHolder` at its carried pose, the hands take hold, sprinting stops.
    void PickItem(Item& item);
    // Lets go of the carried item where it is; with `isDataSaveOnStorage` the saved game
    // remembers it at the player's pose.
    void DropItem(bool isDataSaveOnStorage);
    // Lets go of the carried item because the car's boot has taken it.
    void DropItemOnCar();
    // The crowbar pose of the hands, on or off.
    void CrowbarAnimStatus(bool status);
    // The phone call pose of the hands, with the phone shown, on or off.
    void CallAnimStatus(bool status);
    // Turns the body and the view so the view faces `point`, within the look limits.
    void LookTowards(const glm::vec3& point);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

private:
    void SubscribeInputs();
    // Mouse-look and the right stick, from the "Camera" action; Tab toggles mouse-look.
    void HandleLookInput();
    // Turns by `delta` in drag units (x right, y up), as a drag would.
    void Turn(glm::vec2 delta);
    // Whether the mouse may be captured for looking now.
    void AllowMouseLook(bool allowed);
    void HandleMovementInput();
    void HandleHeadbob();
    void HandleFootsteps();
    void ApplyFinalMovements();
    // When grounded on ground steeper than the slope limit; keeps the ground normal.
    [[nodiscard]] bool IsSliding();
    [[nodiscard]] bool IsGrounded() const;
    [[nodiscard]] bool IsCarrying() const;
    void Jump();
    void ToggleSprint();
    void ApplyPitch();
    engine::Routine CrouchStand();
    void FinishCrouchStand();
    // The hands reach for the item's grips, or for the sides of its mesh.
    void PlaceHandTargets(const Item& item);
    // Collider and gravity back on, as every way of letting go starts.
    static void LetGo(Item& item);
    // Moves a just-released item back towards the player until it overlaps nothing solid.
    void PullClearOfSolids(Item& item);
    void SaveDroppedItem(const Item& item);
    // Nothing carried any more: hand targets to the origin, the carrying state off, the item's
    // objects back on their own layers.
    void ReleaseHands();
    // Moves the carried item's objects onto the holder's layer (drawn with the arms), keeping
    // their own for when it is let go.
    void TakeLayers(Item& item);

    bool scriptedMove_ = false;
    bool inputPaused_ = false;
    // The latest "Camera" values from the mouse (this frame's motion) and from the stick (a
    // rate), kept apart so one source settling does not stop the other.
    glm::vec2 mouseLook_{0.0f};
    glm::vec2 stickLook_{0.0f};
    std::vector<std::pair<engine::Ref<engine::SceneObject>, int>> carriedLayers_;
    engine::RoutineHandle crouchRoutine_;
    float crouchTargetHeight_ = 0.0f;
    glm::vec3 crouchTargetCenter_{0.0f};
};

}  // namespace game
