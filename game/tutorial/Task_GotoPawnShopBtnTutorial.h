#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "game/missions/MissionTask.h"

namespace game {

// The travel lesson: once the location picker opens at Home, points at its Pawn Shop button.
class Task_GotoPawnShopBtnTutorial : public MissionTask {
public:
    bool IsTaskComplete = false;
    engine::Ref<engine::Button> gotoPawnShopBtn;

    engine::Routine ExecuteTask() override;
};

}  // namespace game
