#pragma once

#include "game/missions/MissionTask.h"

namespace game {

// Points the display's location pointer at the item of the rent-a-thug job under way (the
// preference "RentAThugMission"), reporting the job as a level begun; one frame.
class Task_LocationIconEnableForMissionItem : public MissionTask {
public:
    engine::Routine ExecuteTask() override;
};

}  // namespace game
