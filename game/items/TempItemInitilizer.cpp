/*
 * Places random starter items once, a short delay after the first frame, and records in the
 * preferences that this was done. OnFirstFrame checks and sets the flag; the routine it starts
 * looks up the items manager only after the wait.
 */
#include "game/items/TempItemInitilizer.h"

#include <cstddef>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Preferences.h"
#include "engine/routine/WaitForSeconds.h"
#include "game/frame/SingletonManager.h"
#include "game/items/ItemsManager.h"

namespace game {
namespace {

constexpr const char* kFirstTimeKey = "FirstTimeIni";
// Lets the rest of the scene (the saved game's restore among it) settle first.
constexpr float kSeedDelay = 0.1f;

}  // namespace

void TempItemInitilizer::OnFirstFrame() {
    engine::Preferences* prefs = GetEngine().Systems().Get<engine::Preferences>();
    if (!prefs) {
        engine::Log::Warning("No preferences: the first-run items are not seeded");
        return;
    }
    if (prefs->GetInt(kFirstTimeKey, 0) != 0) return;
    StartRoutine(SeedAfterDelay());
    prefs->SetInt(kFirstTimeKey, 1);
}

engine::Routine TempItemInitilizer::SeedAfterDelay() {
    co_await engine::WaitForSeconds(kSeedDelay);
    const SingletonManager* registry = SingletonManager::Instance.Get();
    ItemsManager* items = registry ? registry->itemsManager.Get() : nullptr;
    if (!items || itemsName.empty()) {
        engine::Log::Warning(
            "No items manager or no item names: the first-run items are not seeded");
        co_return;
    }
    // The first pose stays empty.
    for (std::size_t index = poses.size(); index-- > 1;) {
        // Range leaves out its upper bound, so the pick is a valid index. With three poses the
        // loop visits 2, then 1; with one or none it does not run. An unset pose is skipped.
        const int pick = GetRandom().Range(0, static_cast<int>(itemsName.size()));
        if (poses[index]) items->GenerateEnvItemAfterPlayerDrop(*poses[index], itemsName[pick]);
    }
}

}  // namespace game
