/*
 * Looks up the map's actions in the wrapper and has PlayerControlls subscribe or unsubscribe
 * callback objects to them. The wrapper's list of registered objects is shared by every copy of
 * this view and decides whether adding or removing does anything. An object belongs in that list
 * exactly as long as it is subscribed, so the two are changed together.
 */
#include "game/player/PlayerActionActions.h"

#include <algorithm>

#include "game/player/IPlayerActionActions.h"
#include "game/player/PlayerControlls.h"

namespace game {

engine::InputAction& PlayerActionActions::B() const {
    return *m_Wrapper->m_PlayerAction_B;
}

engine::InputAction& PlayerActionActions::Jump() const {
    return *m_Wrapper->m_PlayerAction_Jump;
}

engine::InputAction& PlayerActionActions::Crouch() const {
    return *m_Wrapper->m_PlayerAction_Crouch;
}

engine::InputAction& PlayerActionActions::FlyingMode() const {
    return *m_Wrapper->m_PlayerAction_FlyingMode;
}

engine::InputAction& PlayerActionActions::IntrectItemClick() const {
    return *m_Wrapper->m_PlayerAction_IntrectItemClick;
}

engine::InputAction& PlayerActionActions::AttackInput() const {
    return *m_Wrapper->m_PlayerAction_AttackInput;
}

engine::InputActionMap& PlayerActionActions::Get() const {
    return *m_Wrapper->m_PlayerAction;
}

void PlayerActionActions::AddCallbacks(IPlayerActionActions* instance) {
    auto& registered = m_Wrapper->m_PlayerActionActionsCallbackInterfaces;
    // A repeated instance would get a second entry, of which RemoveCallbacks erases just one.
    if (!instance || std::find(registered.begin(), registered.end(), instance) != registered.end())
        return;
    registered.push_back(instance);
    PlayerControlls::Subscribe<IPlayerActionActions>(
        instance, {{&B(), &IPlayerActionActions::OnB},
                   {&Jump(), &IPlayerActionActions::OnJump},
                   {&Crouch(), &IPlayerActionActions::OnCrouch},
                   {&FlyingMode(), &IPlayerActionActions::OnFlyingMode},
                   {&IntrectItemClick(), &IPlayerActionActions::OnIntrectItemClick},
                   {&AttackInput(), &IPlayerActionActions::OnAttackInput}});
}

void PlayerActionActions::RemoveCallbacks(IPlayerActionActions* instance) {
    auto& registered = m_Wrapper->m_PlayerActionActionsCallbackInterfaces;
    const auto found = std::find(registered.begin(), registered.end(), instance);
    if (found == registered.end()) return;
    registered.erase(found);
    UnregisterCallbacks(instance);
}

void PlayerActionActions::SetCallbacks(IPlayerActionActions* instance) {
    auto& registered = m_Wrapper->m_PlayerActionActionsCallbackInterfaces;
    // UnregisterCallbacks leaves the list alone; RemoveCallbacks would erase from it during the
    // loop.
    for (IPlayerActionActions* old : registered) UnregisterCallbacks(old);
    // Emptied before adding, or an instance that was registered already would pass for a duplicate
    // and stay unsubscribed.
    registered.clear();
    AddCallbacks(instance);
}

void PlayerActionActions::UnregisterCallbacks(IPlayerActionActions* instance) {
    // Must name the same actions as AddCallbacks: one left out would stay subscribed after the
    // removal.
    PlayerControlls::Unsubscribe(
        instance, {&B(), &Jump(), &Crouch(), &FlyingMode(), &IntrectItemClick(), &AttackInput()});
}

}  // namespace game
