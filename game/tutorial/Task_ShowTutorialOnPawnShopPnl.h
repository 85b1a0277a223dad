#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "game/missions/MissionTask.h"

namespace game {

// The selling lesson, run while the pawn shop'\''s panel is open: a row of the list, the sell
// button, then the back button; with one row or none only the back button. The back button is
// left out when the player has closed the panel meanwhile.
class Task_ShowTutorialOnPawnShopPnl : public MissionTask {
public:
    engine::Ref<engine::Button> backBtn;
    engine::Ref<engine::Button> sellItemBtn;
    bool IsButtonClick = false;

    engine::Routine ExecuteTask() override;
};

}  // namespace game
