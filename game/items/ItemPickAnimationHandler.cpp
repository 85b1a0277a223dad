/*
 * Raises an animator layer to full weight when the named state is entered and may drop it to zero
 * on leaving, through listeners that live from OnEnable to OnDisable.
 */
#include "game/items/ItemPickAnimationHandler.h"

namespace game {
namespace {

// The phone call pose also lives on the layer and keeps it on.
constexpr const char* kCallParameter = "Call";

}  // namespace

void ItemPickAnimationHandler::OnEnable() {
    if (!anim) return;
    // Keeps the animator that was subscribed to, so OnDisable removes the listeners from that one
    // even if `anim` has been changed since.
    listening_ = anim;
    enterListener_ = anim->stateEntered.Add([this](int, const std::string& state) {
        if (state == stateName) OnStateEnter();
    });
    leaveListener_ = anim->stateLeft.Add([this](int, const std::string& state) {
        if (state == stateName) OnStateExit();
    });
}

void ItemPickAnimationHandler::OnDisable() {
    if (listening_) {
        listening_->stateEntered.Remove(enterListener_);
        listening_->stateLeft.Remove(leaveListener_);
    }
    listening_.Reset();
}

void ItemPickAnimationHandler::OnStateEnter() {
    if (anim) anim->SetLayerWeight(layer, 1.0f);
}

void ItemPickAnimationHandler::OnStateExit() {
    if (anim && !anim->GetBool(kCallParameter)) anim->SetLayerWeight(layer, 0.0f);
}

}  // namespace game
