/*
 * Switches an obstacle between one intact collider and a set of loose pieces. OnCreate records the
 * resting poses, OnHit releases the pieces and starts a timed routine, and that routine puts
 * everything back. Poses are matched to pieces by index, so the piece list must keep its order
 * after creation.
 */
#include "game/world/BrokableWallsHandler.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/routine/WaitForSeconds.h"
#include "game/audio/SoundCollection.h"

namespace game {

void BrokableWallsHandler::OnCreate() {
    brakedPartsDefaultPos.clear();
    breakedPartsDefaultRot.clear();
    // An empty entry still records a placeholder pose to keep the indexes aligned: if piece 1 of 0
    // to 2 is missing, piece 2 still finds its pose at index 2.
    for (const engine::Ref<engine::RigidBody>& piece : breakedPartsRigi) {
        const engine::Transform* pose = piece ? &piece->GetTransform() : nullptr;
        brakedPartsDefaultPos.push_back(pose ? pose->LocalPosition() : glm::vec3(0.0f));
        breakedPartsDefaultRot.push_back(pose ? pose->LocalRotation()
                                              : glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    }
}

void BrokableWallsHandler::OnHit() {
    engine::Log::Info("Target has been hit!");
    if (mainCollider) mainCollider->SetEnabled(false);
    for (const engine::Ref<engine::Collider>& collider : breakedPartsCol) {
        if (collider) collider->SetEnabled(true);
    }
    for (const engine::Ref<engine::RigidBody>& piece : breakedPartsRigi) {
        if (!piece) continue;
        piece->SetKinematic(false);
        piece->SetUseGravity(true);
    }
    isBreaked = true;
    SoundCollection::PlayEffect(SoundId::WoodBreak);
    // Every hit gets its own reset, even while an earlier one is still waiting.
    StartRoutine(ResetAfterDelay());
}

engine::Routine BrokableWallsHandler::ResetAfterDelay() {
    co_await engine::WaitForSeconds(ResetSeconds);
    // Pieces added after creation have no recorded pose and are left alone. The rotations grow
    // together with the positions, so this bound covers both.
    const std::size_t recorded = std::min(breakedPartsRigi.size(), brakedPartsDefaultPos.size());
    for (std::size_t i = 0; i < recorded; ++i) {
        engine::RigidBody* piece = breakedPartsRigi[i].Get();
        if (!piece) continue;
        // Made kinematic before being moved, so that the simulation no longer drives the piece
        // while its pose is restored.
        piece->SetKinematic(true);
        piece->SetUseGravity(false);
        piece->GetTransform().SetLocalPosition(brakedPartsDefaultPos[i]);
        piece->GetTransform().SetLocalRotation(breakedPartsDefaultRot[i]);
    }
    for (const engine::Ref<engine::Collider>& collider : breakedPartsCol) {
        if (collider) collider->SetEnabled(false);
    }
    if (mainCollider) mainCollider->SetEnabled(true);
    isBreaked = false;
}

}  // namespace game
