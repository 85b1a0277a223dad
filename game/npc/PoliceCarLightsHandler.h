#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"

namespace engine {
class SceneObject;
}

namespace game {

// The two lights on a police car's roof, on by turns for as long as the car is shown.
class PoliceCarLightsHandler : public engine::Component {
public:
    // Seconds (scaled) each light stays on.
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
