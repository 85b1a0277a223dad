/*
 * Runs a swing as a routine that PerformAttack starts and that plays the sound and tests the hit
 * box between two waits. `isAttacking` turns away requests meanwhile, and `attackCoro` is the
 * handle by which ResetData cancels. Without a striking point from AssignData the swing plays out
 * but hits nothing.
 */
#include "game/player/PlayerAttack.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/routine/WaitForSeconds.h"
#include "game/audio/SoundCollection.h"
#include "game/world/IHitable.h"

namespace game {

void PlayerAttack::PerformAttack() {
    // Presses during a swing are dropped, not queued.
    if (isAttacking) return;
    // EndAttack and AssignData clear the flag without stopping the routine, so an older swing may
    // still be waiting here.
    if (attackCoro) StopRoutine(attackCoro);
    attackCoro = StartRoutine(Attack());
}

void PlayerAttack::AssignData(engine::Ref<engine::SceneObject> attackPointTrans) {
    attackPoint = attackPointTrans;
    isAttacking = false;
}

void PlayerAttack::ResetData() {
    attackPoint = nullptr;
    isAttacking = false;
    if (attackCoro) {
        StopRoutine(attackCoro);
        attackCoro = {};
    }
}

void PlayerAttack::EndAttack() {
    isAttacking = false;
}

engine::Routine PlayerAttack::Attack() {
    isAttacking = true;
    if (anim) anim->SetTrigger("CrowbarAttack");
    co_await engine::WaitForSeconds(WindUpSeconds);
    SoundCollection::PlayEffect(SoundId::Attack);
    Hit();
    // With the defaults the next swing can start about 0.1 + 0.5 = 0.6 seconds after the trigger.
    co_await engine::WaitForSeconds(attackDuration);
    isAttacking = false;
    attackCoro = {};
}

void PlayerAttack::Hit() {
    if (!attackPoint) return;
    engine::PhysicsWorld* world = GetEngine().Systems().Get<engine::PhysicsWorld>();
    if (!world) {
        engine::Log::Warning("No physics world: the crowbar hits nothing");
        return;
    }
    const engine::Transform& point = attackPoint->GetTransform();
    // The box is passed as half extents: a size of 1 reaches 0.5 to either side of the point.
    const auto colliders = world->OverlapBox(point.Position(), boxSize * 0.5f, point.Rotation());
    for (const engine::Ref<engine::Collider>& collider : colliders) {
        // A hit may destroy or deactivate what a later collider belongs to.
        if (!collider || &collider->Owner() == &Owner()) continue;
        if (IHitable* hitable = collider->Owner().GetComponent<IHitable>()) hitable->OnHit();
    }
}

}  // namespace game
