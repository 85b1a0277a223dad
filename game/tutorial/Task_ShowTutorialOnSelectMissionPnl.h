#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "game/missions/MissionTask.h"

namespace game {

// The rent-a-thug lesson, run while the computer is open: the board'\''s tab, the first job'\''s
// accept button, then the back button; only the back button when the board lists no job, and that
// left out when the board has been closed meanwhile.
class Task_ShowTutorialOnSelectMissionPnl : public MissionTask {
public:
    engine::Ref<engine::Button> backBtn;
    // The rent-a-thug tab.
    engine::Ref<engine::Button> missionPnlBtn;
    bool IsButtonClick = false;

    engine::Routine ExecuteTask() override;
};

}  // namespace game
