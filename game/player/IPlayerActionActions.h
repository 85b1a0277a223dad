#pragma once

namespace engine {
class CallbackContext;
}

namespace game {

// Receives every notice (started, performed, cancelled) of the "Player Action" actions once
// registered through PlayerControlls::PlayerActionActions::AddCallbacks.
class IPlayerActionActions {
public:
    virtual ~IPlayerActionActions() = default;
    virtual void OnB(const engine::CallbackContext& context) = 0;
    virtual void OnJump(const engine::CallbackContext& context) = 0;
    virtual void OnCrouch(const engine::CallbackContext& context) = 0;
    virtual void OnFlyingMode(const engine::CallbackContext& context) = 0;
    virtual void OnIntrectItemClick(const engine::CallbackContext& context) = 0;
    virtual void OnAttackInput(const engine::CallbackContext& context) = 0;
};

}  // namespace game
