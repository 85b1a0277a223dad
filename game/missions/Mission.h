#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "game/missions/MissionTask.h"

namespace game {

// One mission of the story, as the scene lists it: its own part of the scene and its steps.
struct Mission {
    // The designer's label; the game does not read it.
    std::string missionName;
    // Root of the mission's own objects; activated when the mission starts.
    engine::Ref<engine::SceneObject> missionParentObj;
    // Run in this order.
    std::vector<engine::Ref<MissionTask>> tasks;
};

}  // namespace game
