/*
 * Registers a snapshot field whose function looks up the current clock when it is called, so no
 * clock or display pointer is held from one snapshot to the next.
 */
#include "game/time/TimeAutomation.h"

#include <nlohmann/json.hpp>

#include "engine/automation/SnapshotWriter.h"
#include "engine/ui/Text.h"
#include "game/time/LightingManager.h"
#include "game/ui/CanvasManager.h"

namespace game {
namespace {

nlohmann::ordered_json ClockField() {
    const LightingManager* clock = LightingManager::Current();
    if (!clock) return nullptr;
    const CanvasManager* display = clock->canvasManager.Get();
    // A clock without a display, or a display without its text, gives null for `text` alone; the
    // other three entries are still filled.
    const engine::Text* text = display ? display->timeTxt.Get() : nullptr;
    return {{"time", clock->TimeOfDay},
            {"isRun", clock->IsRun},
            {"isSpeedRun", clock->IsSpeedRun},
            {"text", text ? nlohmann::ordered_json(text->text) : nullptr}};
}

}  // namespace

void RegisterTimeAutomation(engine::SnapshotWriter& snapshots) {
    snapshots.AddField("clock", [] { return ClockField(); });
}

}  // namespace game
