#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "game/missions/MissionTask.h"

namespace game {

// The way back: once the location picker opens at the Pawn Shop, points at its Home button.
class Task_GotoHomeOnPawnShopBtnTutorial : public MissionTask {
public:
    bool IsTaskComplete = false;
    engine::Ref<engine::Button> gotoHomeBtn;

    engine::Routine ExecuteTask() override;
};

}  // namespace game
