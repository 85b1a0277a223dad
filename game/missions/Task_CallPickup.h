#pragma once

#include <memory>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/UiEvent.h"
#include "game/missions/MissionTask.h"

namespace engine {
class AudioClip;
}

namespace game {

// An incoming phone call: the answer button shows and the player's phone rings until it is
// pressed; then the call panel shows `description` while `clip` plays, and the task ends without
// waiting for the clip.
class Task_CallPickup : public MissionTask {
public:
    std::shared_ptr<const engine::AudioClip> clip;
    std::string description;
    // Set once answered and never cleared: a second run of the task is answered at once.
    bool callPicked = false;

    engine::Routine ExecuteTask() override;
    // The answer button's listener: marks the call answered and removes itself.
    void OnCallPicked();

private:
    engine::Ref<engine::Button> ringing_;
    engine::UiEvent<>::ListenerId listener_ = 0;
};

}  // namespace game
