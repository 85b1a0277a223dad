#pragma once

#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace game {

// Sits on the root of an item's model template and says how the model is placed wherever it
// shows: in the hands, under its details card, in the inventory preview and in the car boot.
// Every value is set by the template.
class PlayerInventoryModelHandler : public engine::Component {
public:
    // The child that carries the mesh (sizes the world item's collider).
    engine::Ref<engine::SceneObject> modelObj;
    // Local pose while held in the hand or carried.
    glm::vec3 onPickedPos{0.0f};
    glm::quat onPickedRot{1.0f, 0.0f, 0.0f, 0.0f};
    // Added to the details card's place above the item.
    glm::vec3 detailsCanvasOffset{0.0f};
    // Local scale of the inventory preview copy.
    glm::vec3 defaultSizeOnInventory{1.0f};
    // Extra rotation and the local scale in the car boot.
    glm::quat placementRotOfCar{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 placementScaleOfCar{1.0f};
    // Where the hands hold a carried item: the left-hand grip first, then the right-hand one.
    std::vector<engine::Ref<engine::SceneObject>> handGripPoses;
};

}  // namespace game
