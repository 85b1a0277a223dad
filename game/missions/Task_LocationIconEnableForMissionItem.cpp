/*
 * Reads the job number from the preferences, asks the board for that job's item and hands the
 * item's object to the display's location pointer. The analytics report goes out before the
 * lookups and does not depend on them.
 */
#include "game/missions/Task_LocationIconEnableForMissionItem.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Preferences.h"
#include "engine/routine/WaitForNextFrame.h"
#include "game/items/Item.h"
#include "game/missions/IRentAThugBoard.h"
#include "game/missions/MissionAnalytics.h"
#include "game/missions/MissionManager.h"
#include "game/ui/CanvasManager.h"

namespace game {
namespace {

constexpr const char* kRentAThugMissionKey = "RentAThugMission";

}  // namespace

engine::Routine Task_LocationIconEnableForMissionItem::ExecuteTask() {
    // The jobs count on from the story's missions.
    const MissionManager* missions = MissionManager::Current();
    MissionAnalytics::LevelStart(missions ? missions->MissionCount() : 0);
    const engine::Preferences* prefs = GetEngine().Systems().Get<engine::Preferences>();
    // Without preferences the job number is 0, the same value that is given as the default for the
    // key.
    const int job = prefs ? prefs->GetInt(kRentAThugMissionKey, 0) : 0;
    IRentAThugBoard* board = GetEngine().FindObjectOfType<IRentAThugBoard>(true);
    Item* item = board ? board->GetCurrentMissionCollectableItem(job) : nullptr;
    CanvasManager* canvas = CanvasManager::Current();
    // A missing board, item or display ends in the same warning, and the routine still finishes
    // after its one frame.
    if (item && canvas) {
        canvas->LocationIconStatus(true, &item->Owner());
    } else {
        engine::Log::Warning("No item of rent-a-thug job {} to point at", job);
    }
    co_await engine::WaitForNextFrame();
}

}  // namespace game
