#pragma once

#include "engine/core/Component.h"

namespace game {

// The registry's way into the pawn shop: the shopkeeper opens the sell screen through it.
class PawnShopManager : public engine::Component {
public:
    // The display opens the sell screen with the player's stacks and hides the controls.
    void OpenPawnShopInventoryPanel();
};

}  // namespace game
