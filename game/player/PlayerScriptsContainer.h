#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/CharacterCollider.h"

namespace game {

class FPSControllerNewInputs;
class InteractableManager;
class PlayerAttack;
class PlayerInventory;

// The player's components, set in the player template; the registry exposes it as the player.
class PlayerScriptsContainer : public engine::Component {
public:
    engine::Ref<engine::CharacterCollider> characterController;
    engine::Ref<FPSControllerNewInputs> fpsController;
    engine::Ref<InteractableManager> interactableManager;
    engine::Ref<PlayerInventory> playerInventory;
    engine::Ref<PlayerAttack> playerAttack;
};

}  // namespace game
