#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"

namespace game {

// The flashing bar of a police car: light01 and light02 take turns, switchTime each, from
// light01, for as long as the component is enabled on an active car.
class PoliceCarLightsHandler : public engine::Component {
public:
    // Seconds each light stays on.
    float switchTime = 0.1f;
    engine::Ref<engine::SceneObject> light01;
    engine::Ref<engine::SceneObject> light02;
    engine::RoutineHandle lightCoro;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine SwitchLights();
};

}  // namespace game
