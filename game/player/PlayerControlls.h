#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Result.h"
#include "engine/input/InputActionAsset.h"
#include "game/player/PlayerActionActions.h"
#include "game/player/PlayerMovementActions.h"

namespace game {

class IPlayerActionActions;
class IPlayerMovementActions;

// The player's input actions: the "PlayerControlls" asset read from the content folder, its
// maps "Player Movement" (Movement, Camera) and "Player Action" (B, Jump, Crouch, FlyingMode,
// IntrectItemClick, AttackInput), typed views over each map and callback interfaces.
// Join an engine's frames with asset().Attach(engine) so the actions are evaluated.
class PlayerControlls {
public:
    // From the asset file in the content folder.
    PlayerControlls();
    // From another asset text. An asset that cannot be read, or that lacks one of the maps or
    // actions above, throws std::invalid_argument with the input system's message: a wrapper
    // is complete from construction on, never missing an action at first use. Construction
    // code that must not throw into a frame catches it.
    explicit PlayerControlls(std::string_view assetJson);
    ~PlayerControlls();
    PlayerControlls(const PlayerControlls&) = delete;
    PlayerControlls& operator=(const PlayerControlls&) = delete;

    // The asset file's text; throws std::invalid_argument naming the file when it cannot be
    // read.
    [[nodiscard]] static std::string AssetJson();
    // Whether the asset file makes a complete wrapper, and the input system's message if not.
    [[nodiscard]] static engine::Result<void> CheckAsset();

    // Destroys the asset; the wrapper and its views are not to be used afterwards.
    void Dispose();

    [[nodiscard]] engine::InputActionAsset& asset() const { return *asset_; }

    [[nodiscard]] const std::optional<engine::InputBinding>& bindingMask() const {
        return asset_->BindingMask();
    }
    void SetBindingMask(std::optional<engine::InputBinding> mask) {
        asset_->SetBindingMask(std::move(mask));
    }
    [[nodiscard]] const std::optional<std::vector<std::string>>& devices() const {
        return asset_->Devices();
    }
    void SetDevices(std::optional<std::vector<std::string>> devices) {
        asset_->SetDevices(std::move(devices));
    }
    [[nodiscard]] const std::vector<engine::InputControlScheme>& controlSchemes() const {
        return asset_->ControlSchemes();
    }
    [[nodiscard]] bool Contains(const engine::InputAction& action) const {
        return asset_->Contains(action);
    }
    // Every action of both maps, in the asset's order.
    [[nodiscard]] std::vector<engine::InputAction*> Actions() const { return asset_->Actions(); }
    void Enable() { asset_->Enable(); }
    void Disable() { asset_->Disable(); }
    [[nodiscard]] const std::vector<engine::InputBinding>& bindings() const {
        return asset_->Bindings();
    }
    [[nodiscard]] engine::InputAction* FindAction(std::string_view nameOrId,
                                                  bool throwIfNotFound = false) const {
        return asset_->FindAction(nameOrId, throwIfNotFound);
    }
    [[nodiscard]] int FindBinding(const engine::InputBinding& mask,
                                  engine::InputAction*& action) const {
        return asset_->FindBinding(mask, action);
    }

    [[nodiscard]] PlayerMovementActions PlayerMovement() { return PlayerMovementActions(*this); }
    [[nodiscard]] PlayerActionActions PlayerAction() { return PlayerActionActions(*this); }

private:
    friend class PlayerActionActions;
    friend class PlayerMovementActions;

    // `source` names the asset in messages.
    PlayerControlls(std::string_view assetJson, std::string_view source);

    template <class Interface>
    struct Route {
        engine::InputAction* action;
        void (Interface::*method)(const engine::CallbackContext&);
    };
    // Subscribes the instance's method for each action to its three notices, under the
    // instance as owner.
    template <class Interface>
    static void Subscribe(Interface* instance, const std::vector<Route<Interface>>& routes);
    // Takes every callback the owner subscribed off the actions' three notices.
    static void Unsubscribe(const void* owner, const std::vector<engine::InputAction*>& actions);

    std::unique_ptr<engine::InputActionAsset> asset_;

    engine::InputActionMap* m_PlayerMovement = nullptr;
    std::vector<IPlayerMovementActions*> m_PlayerMovementActionsCallbackInterfaces;
    engine::InputAction* m_PlayerMovement_Movement = nullptr;
    engine::InputAction* m_PlayerMovement_Camera = nullptr;

    engine::InputActionMap* m_PlayerAction = nullptr;
    std::vector<IPlayerActionActions*> m_PlayerActionActionsCallbackInterfaces;
    engine::InputAction* m_PlayerAction_B = nullptr;
    engine::InputAction* m_PlayerAction_Jump = nullptr;
    engine::InputAction* m_PlayerAction_Crouch = nullptr;
    engine::InputAction* m_PlayerAction_FlyingMode = nullptr;
    engine::InputAction* m_PlayerAction_IntrectItemClick = nullptr;
    engine::InputAction* m_PlayerAction_AttackInput = nullptr;
};

template <class Interface>
void PlayerControlls::Subscribe(Interface* instance, const std::vector<Route<Interface>>& routes) {
    for (const Route<Interface>& route : routes) {
        const auto call = [instance, method = route.method](const engine::CallbackContext& c) {
            (instance->*method)(c);
        };
        route.action->started.Subscribe(call, instance);
        route.action->performed.Subscribe(call, instance);
        route.action->cancelled.Subscribe(call, instance);
    }
}

}  // namespace game
