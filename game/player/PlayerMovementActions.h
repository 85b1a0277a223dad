#pragma once

#include "engine/input/InputAction.h"
#include "engine/input/InputActionMap.h"

namespace game {

class IPlayerMovementActions;
class PlayerControlls;

// A lightweight view of the "Player Movement" map of a PlayerControlls; copies share the
// wrapper and its list of registered callback objects.
class PlayerMovementActions {
public:
    explicit PlayerMovementActions(PlayerControlls& wrapper) : m_Wrapper(&wrapper) {}

    [[nodiscard]] engine::InputAction& Movement() const;
    [[nodiscard]] engine::InputAction& Camera() const;
    [[nodiscard]] engine::InputActionMap& Get() const;
    void Enable() { Get().Enable(); }
    void Disable() { Get().Disable(); }
    [[nodiscard]] bool enabled() const { return Get().Enabled(); }

    // Subscribes the instance to started, performed and cancelled of every action of the map;
    // a null instance or one already registered is ignored. The instance must be removed
    // before it is destroyed.
    void AddCallbacks(IPlayerMovementActions* instance);
    // Unsubscribes a registered instance; anything else is ignored.
    void RemoveCallbacks(IPlayerMovementActions* instance);
    // Unsubscribes every registered instance, then adds this one (none: only the removal).
    void SetCallbacks(IPlayerMovementActions* instance);

private:
    void UnregisterCallbacks(IPlayerMovementActions* instance);

    PlayerControlls* m_Wrapper;
};

}  // namespace game
