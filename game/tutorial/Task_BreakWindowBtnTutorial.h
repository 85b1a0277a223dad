#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "game/missions/MissionTask.h"

namespace game {

// The window-breaking lesson: the hand button, the crowbar'\''s slot, the strip'\''s close
// (noticed, not pointed at), then the attack button; straight to the attack button when it already
// shows.
class Task_BreakWindowBtnTutorial : public MissionTask {
public:
    bool IsTaskComplete = false;
    engine::Ref<engine::Button> inHandInventoryBtn;
    engine::Ref<engine::Button> attackBtn;
    engine::Ref<engine::Button> slotBtn;
    engine::Ref<engine::Button> inventoryCloseBtn;

    engine::Routine ExecuteTask() override;
};

}  // namespace game
