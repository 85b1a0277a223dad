#pragma once

#include "game/missions/MissionTask.h"

namespace engine {
class Collider;
}

namespace game {

// Waits until the player has been inside this object's trigger volume, also before the task's
// turn came.
class Task_ReachLocation : public MissionTask {
public:
    // Set when the player enters the volume; never cleared.
    bool isPlayerReached = false;

    engine::Routine ExecuteTask() override;
    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
