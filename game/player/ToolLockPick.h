#pragma once

#include "engine/core/Component.h"
#include "game/player/IToolAction.h"

namespace game {

// The lock pick in the hand: its use button works the lock of the door the player aims at,
// as the use button on a locked door does; anything else refuses with a sound.
class ToolLockPick : public engine::Component, public IToolAction {
public:
    void OnEquip() override;
    void OnUnEquip() override;
    void Execute() override;
};

}  // namespace game
