/*
 * Looks up the day-night clock in the scene and passes it the flag. Without a clock it warns,
 * saying whether a start or a stop was wanted, and still takes its frame.
 */
#include "game/missions/Task_TimeStatusChangeer.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/routine/WaitForNextFrame.h"
#include "game/missions/IMissionClock.h"

namespace game {

engine::Routine Task_TimeStatusChangeer::ExecuteTask() {
    if (IMissionClock* clock = GetEngine().FindObjectOfType<IMissionClock>(true)) {
        clock->SetIsRun(status);
    } else {
        engine::Log::Warning("Task '{}': there is no day-night clock to {}", taskName,
                             status ? "start" : "stop");
    }
    co_await engine::WaitForNextFrame();
}

}  // namespace game
