#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace game {

// Where and how one resident of a house lives, set in the scene.
struct HouseAIActivationData {
    bool isBoy = true;
    // Walks between points inside the house.
    bool isMoveOnHouse = false;
    bool isSitOnPlace = false;
    bool isStandOnPlace = false;
    // Length of the resident's sight ray, metres.
    float playerDetectRange = 8.0f;
    // Height of the sight ray above the resident's feet, metres.
    float playerDetectHeight = 1.6f;
    engine::Ref<engine::SceneObject> sitingPlaceTrans;
    // Also where a walking resident starts.
    engine::Ref<engine::SceneObject> standingPlaceTras;
    std::vector<engine::Ref<engine::SceneObject>> allStandingPoses;
};

}  // namespace game
