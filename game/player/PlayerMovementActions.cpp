/*
 * Gives access to the movement map's actions and keeps the wrapper's list of callback objects in
 * step with the subscriptions on those actions.
 */
#include "game/player/PlayerMovementActions.h"

#include <algorithm>

#include "game/player/IPlayerMovementActions.h"
#include "game/player/PlayerControlls.h"

namespace game {

engine::InputAction& PlayerMovementActions::Movement() const {
    return *m_Wrapper->m_PlayerMovement_Movement;
}

engine::InputAction& PlayerMovementActions::Camera() const {
    return *m_Wrapper->m_PlayerMovement_Camera;
}

engine::InputActionMap& PlayerMovementActions::Get() const {
    return *m_Wrapper->m_PlayerMovement;
}

void PlayerMovementActions::AddCallbacks(IPlayerMovementActions* instance) {
    auto& registered = m_Wrapper->m_PlayerMovementActionsCallbackInterfaces;
    // A second registration would subscribe the same methods again and deliver each notice twice.
    if (!instance || std::find(registered.begin(), registered.end(), instance) != registered.end())
        return;
    registered.push_back(instance);
    // These actions must match the list in UnregisterCallbacks, or a removed instance would still
    // be called.
    PlayerControlls::Subscribe<IPlayerMovementActions>(
        instance, {{&Movement(), &IPlayerMovementActions::OnMovement},
                   {&Camera(), &IPlayerMovementActions::OnCamera}});
}

void PlayerMovementActions::RemoveCallbacks(IPlayerMovementActions* instance) {
    auto& registered = m_Wrapper->m_PlayerMovementActionsCallbackInterfaces;
    const auto found = std::find(registered.begin(), registered.end(), instance);
    if (found == registered.end()) return;
    // Uses the iterator before anything else can change the list.
    registered.erase(found);
    UnregisterCallbacks(instance);
}

void PlayerMovementActions::SetCallbacks(IPlayerMovementActions* instance) {
    auto& registered = m_Wrapper->m_PlayerMovementActionsCallbackInterfaces;
    for (IPlayerMovementActions* old : registered) UnregisterCallbacks(old);
    // Emptied before AddCallbacks: an instance that was registered already would otherwise count
    // as a duplicate there and, just unsubscribed, receive nothing more.
    registered.clear();
    AddCallbacks(instance);
}

void PlayerMovementActions::UnregisterCallbacks(IPlayerMovementActions* instance) {
    PlayerControlls::Unsubscribe(instance, {&Movement(), &Camera()});
}

}  // namespace game
