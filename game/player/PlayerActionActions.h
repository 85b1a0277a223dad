#pragma once

#include "engine/input/InputAction.h"
#include "engine/input/InputActionMap.h"

namespace game {

class IPlayerActionActions;
class PlayerControlls;

// A lightweight view of the "Player Action" map of a PlayerControlls; copies share the wrapper
// and its list of registered callback objects.
class PlayerActionActions {
public:
    explicit PlayerActionActions(PlayerControlls& wrapper) : m_Wrapper(&wrapper) {}

    [[nodiscard]] engine::InputAction& B() const;
    [[nodiscard]] engine::InputAction& Jump() const;
    [[nodiscard]] engine::InputAction& Crouch() const;
    [[nodiscard]] engine::InputAction& FlyingMode() const;
    [[nodiscard]] engine::InputAction& IntrectItemClick() const;
    [[nodiscard]] engine::InputAction& AttackInput() const;
    [[nodiscard]] engine::InputActionMap& Get() const;
    void Enable() { Get().Enable(); }
    void Disable() { Get().Disable(); }
    [[nodiscard]] bool enabled() const { return Get().Enabled(); }

    // Subscribes the instance to started, performed and cancelled of every action of the map;
    // a null instance or one already registered is ignored. The instance must be removed
    // before it is destroyed.
    void AddCallbacks(IPlayerActionActions* instance);
    // Unsubscribes a registered instance; anything else is ignored.
    void RemoveCallbacks(IPlayerActionActions* instance);
    // Unsubscribes every registered instance, then adds this one (none: only the removal).
    void SetCallbacks(IPlayerActionActions* instance);

private:
    void UnregisterCallbacks(IPlayerActionActions* instance);

    PlayerControlls* m_Wrapper;
};

}  // namespace game
