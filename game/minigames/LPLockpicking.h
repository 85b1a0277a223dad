#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "game/frame/InventoryItem.h"

namespace engine {
class Animator;
class AudioClip;
class AudioSource;
class RectTransform;
class SceneObject;
}  // namespace engine

namespace game {

// The lock-pick mini-game on the lockpicking panel. The pointer's horizontal position sweeps the
// pick across a half circle; holding the rotate control turns the cylinder, which keeps turning
// only while the pick sits in a hidden sweet spot and otherwise jitters and springs back. Turned
// past `rotateToWin` the lock opens. Every attempt, opened or cancelled, uses up one lock pick.
class LPLockpicking : public engine::Component {
public:
    // Plays "Win" on success and "Deactivate" on a cancel.
    engine::Ref<engine::Animator> anim;
    // Their rotation about the screen normal, in degrees: the cylinder's is the progress, the
    // pick's (0 to 180) the aim.
    engine::Ref<engine::RectTransform> cylinder;
    engine::Ref<engine::RectTransform> lockpick;
    // The pick's drawing, shaken while the cylinder is forced.
    engine::Ref<engine::SceneObject> lockpickOrignalObj;
    float sweetspotRange = 20.0f;
    // The key that turns the cylinder where there is a keyboard.
    std::string rotateButton = "a";
    float rotateSpeed = 10.0f;
    float rotateToWin = 330.0f;
    engine::Ref<engine::AudioSource> audioSource;
    std::shared_ptr<const engine::AudioClip> rotateSound;
    std::shared_ptr<const engine::AudioClip> clickSound;
    std::shared_ptr<const engine::AudioClip> winSound;
    bool isRotating = false;
    bool inSweetspot = false;
    bool isUnlocked = false;
    float sweetspotAngle = 0.0f;
    engine::RoutineHandle updateActionCoro;
    engine::RoutineHandle deactivateCoro;
    std::shared_ptr<InventoryItem> currentItem;

    // Starts an attempt with this lock pick: a new sweet spot, the lock routine started anew.
    void Activate(std::shared_ptr<InventoryItem> item);
    // Bound to pressing and releasing the on-screen rotate control.
    void StartRotate();
    void StopRotate();
    // Ends the attempt: the pick is used up, and half a second later the panel hides.
    void Deactivate();

private:
    engine::Routine UpdateAction();
    engine::Routine DeactivateAfterDelay();
    // The pointer's horizontal position sets the pick's angle and whether it is in the spot.
    void UpdateAim();
    // One frame of the held control: the cylinder turns, and opens or is forced back.
    void Turn();
    // The cylinder eases a step back towards rest.
    void SpringBack();
    void Open();

    // Set once this attempt's pick has been taken from the bag.
    bool pickUsedUp_ = false;
};

}  // namespace game
