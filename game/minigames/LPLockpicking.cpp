#include "game/minigames/LPLockpicking.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <glm/gtc/quaternion.hpp>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Keyboard.h"
#include "engine/input/Pointer.h"
#include "engine/routine/WaitForNextFrame.h"
#include "engine/routine/WaitForSeconds.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "game/frame/PlayerLookup.h"
#include "game/items/PlayerInventory.h"
#include "game/ui/CanvasManager.h"

namespace game {
namespace {

// Seconds the panel stays up after an attempt ends, so the last sound and animation are seen.
constexpr float kCloseDelay = 0.5f;
// How fast a cylinder let go of springs back: the share of the way to rest per second.
constexpr float kSpringBackRate = 10.0f;
// The pick's drawing jumps within these local offsets while the cylinder is forced.
constexpr int kJitterMin = -3;
constexpr int kJitterMaxExclusive = 3;
// The pointer never takes the pick right to the ends of its half circle.
constexpr float kAimEdge = 0.01f;

// The angle (0 to 360) an element is turned about the screen normal.
float ScreenAngle(const engine::RectTransform& element) {
    return element.GetTransform().LocalEulerAngles().z;
}

}  // namespace

void LPLockpicking::Activate(std::shared_ptr<InventoryItem> item) {
    sweetspotAngle = static_cast<float>(GetRandom().Range(0, 180));
    currentItem = std::move(item);
    pickUsedUp_ = false;
    isUnlocked = false;
    isRotating = false;
    // A new attempt begun while the last one is still closing must not be hidden by it.
    StopRoutine(deactivateCoro);
    deactivateCoro = {};
    StopRoutine(updateActionCoro);
    updateActionCoro = StartRoutine(UpdateAction());
}

void LPLockpicking::StartRotate() {
    isRotating = true;
}

void LPLockpicking::StopRotate() {
    isRotating = false;
}

void LPLockpicking::Deactivate() {
    StopRoutine(deactivateCoro);
    deactivateCoro = StartRoutine(DeactivateAfterDelay());
}

engine::Routine LPLockpicking::UpdateAction() {
    while (!isUnlocked) {
        if (cylinder && lockpick) UpdateAim();
        // Where there is a keyboard the key alone says whether the cylinder turns.
        if (cylinder) {
            if (const auto* keyboard = GetEngine().Systems().Get<engine::Keyboard>())
                isRotating = keyboard->IsDown(rotateButton);
        }
        if (isRotating) {
            Turn();
        } else {
            SpringBack();
            if (lockpickOrignalObj) lockpickOrignalObj->GetTransform().SetLocalPosition({});
            if (audioSource) audioSource->Stop();
        }
        if (isUnlocked) break;
        co_await engine::WaitForNextFrame();
    }
}

void LPLockpicking::UpdateAim() {
    const auto* pointer = GetEngine().Systems().Get<engine::Pointer>();
    if (!pointer) return;
    const float width = engine::Screen::SizeOf(GetEngine()).x;
    const float share = std::clamp(pointer->Position().x / width, kAimEdge, 1.0f - kAimEdge);
    const float angle = std::clamp(180.0f * share, 0.0f, 180.0f);
    lockpick->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, angle});
    inSweetspot = std::abs(sweetspotAngle - angle) < sweetspotRange;
}

void LPLockpicking::Turn() {
    if (cylinder)
        cylinder->GetTransform().Rotate({0.0f, 0.0f, rotateSpeed * GetTime().DeltaTime()});
    if (inSweetspot) {
        if (audioSource && !audioSource->IsPlaying()) audioSource->PlayOneShot(rotateSound);
        if (cylinder && ScreenAngle(*cylinder) > rotateToWin) Open();
        return;
    }
    SpringBack();
    if (lockpickOrignalObj) {
        engine::Random& random = GetRandom();
        const int x = random.Range(kJitterMin, kJitterMaxExclusive);
        const int y = random.Range(kJitterMin, kJitterMaxExclusive);
        lockpickOrignalObj->GetTransform().SetLocalPosition(
            {static_cast<float>(x), static_cast<float>(y), 0.0f});
    }
    if (audioSource && !audioSource->IsPlaying()) audioSource->PlayOneShot(clickSound);
}

void LPLockpicking::SpringBack() {
    if (!cylinder) return;
    engine::Transform& transform = cylinder->GetTransform();
    const float share = std::min(1.0f, kSpringBackRate * GetTime().DeltaTime());
    transform.SetLocalRotation(
        glm::slerp(transform.LocalRotation(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f), share));
}

void LPLockpicking::Open() {
    isUnlocked = true;
    if (anim) anim->Play("Win");
    if (winSound && audioSource) {
        audioSource->Stop();
        audioSource->SetLoop(false);
        audioSource->PlayOneShot(winSound);
    }
    // The rotate control would otherwise keep the focus into the next screen.
    if (auto* events = GetEngine().Systems().Get<engine::EventSystem>())
        events->SetSelected(nullptr);
    if (CanvasManager* display = CanvasManager::Current()) {
        display->UnlockSuccessfulLvl1Door();
        return;
    }
    engine::Log::Warning("The lock opened with no display to open the door: the attempt ends");
    Deactivate();
}

engine::Routine LPLockpicking::DeactivateAfterDelay() {
    // One attempt uses up one pick, however often it is ended.
    if (currentItem && !pickUsedUp_) {
        pickUsedUp_ = true;
        if (PlayerInventory* bag = PlayerLookup::Bag()) {
            bag->RemoveSingleItemOnStorage(currentItem);
        } else {
            engine::Log::Warning("No bag to take the used lock pick from");
        }
    }
    co_await engine::WaitForSeconds(kCloseDelay);
    currentItem.reset();
    StopRoutine(updateActionCoro);
    Owner().SetActive(false);
}

}  // namespace game
