#pragma once

namespace engine {
class CallbackContext;
}

namespace game {

// Receives every notice (started, performed, cancelled) of the "Player Movement" actions once
// registered through PlayerControlls::PlayerMovementActions::AddCallbacks.
class IPlayerMovementActions {
public:
    virtual ~IPlayerMovementActions() = default;
    virtual void OnMovement(const engine::CallbackContext& context) = 0;
    virtual void OnCamera(const engine::CallbackContext& context) = 0;
};

}  // namespace game
