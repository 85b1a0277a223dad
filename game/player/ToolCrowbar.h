#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "game/player/IToolAction.h"

namespace game {

// The crowbar in the hand: equipping it gives the player's attack its striking point and puts
// the hands in the crowbar pose; using it swings.
class ToolCrowbar : public engine::Component, public IToolAction {
public:
    // The striking end of the crowbar.
    engine::Ref<engine::SceneObject> colliderTrans;

    void OnEquip() override;
    void OnUnEquip() override;
    void Execute() override;
};

}  // namespace game
