/*
 * Remembers a car's pose from its first frame, fires its get-in and get-out events, and copies its
 * camera settings to the shared follow camera on request.
 */
#include "game/items/VehicleComponentsContainer.h"

#include "engine/core/Transform.h"
#include "engine/vehicle/CarCamera.h"
#include "game/frame/SingletonManager.h"

namespace game {
void VehicleComponentsContainer::OnFirstFrame() {
    // ResetStartingPos returns to this pose; called before this has run, it would put the car at
    // the world origin without rotation.
    const engine::Transform& pose = GetTransform();
    startingPos = pose.Position();
    startingRot = pose.Rotation();
}

void VehicleComponentsContainer::OnTransformCar() {
    onTransformCarEvent.Invoke();
}

void VehicleComponentsContainer::OnTransformPlayer() {
    onTransformPlayerEvent.Invoke();
}

void VehicleComponentsContainer::SetCameraValues() {
    const SingletonManager* registry = SingletonManager::Instance.Get();
    engine::CarCamera* camera = registry ? registry->vehicleCam.Get() : nullptr;
    if (!camera) return;
    camera->distance = distance;
    camera->height = height;
    camera->pitchAngle = pitchAngle;
}

void VehicleComponentsContainer::ResetStartingPos() {
    // A moved body's transform teleports it at the next physics step.
    GetTransform().SetPositionAndRotation(startingPos, startingRot);
}

}  // namespace game
