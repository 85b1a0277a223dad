#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/UiEvent.h"
#include "engine/vehicle/CarController.h"

namespace game {

class CarInventory;

// What the game adds to a drivable car: its boot, where the player gets out, the follow
// camera's values for it, the get-in and get-out events and the pose it started in.
class VehicleComponentsContainer : public engine::Component {
public:
    // A borrowed car unlocked by a rewarded advertisement.
    bool IsRewardedWatched = false;
    engine::Ref<engine::CarController> vehicleController;
    engine::Ref<CarInventory> carInventory;
    // The follow camera's distance, height (metres) and pitch (degrees) for this car.
    float distance = 6.0f;
    float height = 2.0f;
    float pitchAngle = 10.0f;
    // Where the player stands after getting out.
    engine::Ref<engine::SceneObject> playerExitTrans;
    engine::UiEvent<> onTransformCarEvent;
    engine::UiEvent<> onTransformPlayerEvent;
    // The world pose on the first frame.
    glm::vec3 startingPos{0.0f};
    glm::quat startingRot{1.0f, 0.0f, 0.0f, 0.0f};

    void OnTransformCar();
    void OnTransformPlayer();
    // Gives the registry's follow camera this car's values.
    void SetCameraValues();
    // Back to the pose of the first frame.
    void ResetStartingPos();

protected:
    void OnFirstFrame() override;
};

}  // namespace game
