/*
 * Has the items manager put out an item, hangs a callback on it and then polls, once a frame, the
 * flag which that callback sets. With no place, no items manager or no item made, the routine ends
 * at once, since nothing could ever set the flag.
 */
#include "game/missions/Task_PickupItem.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/routine/WaitForNextFrame.h"
#include "game/frame/SingletonManager.h"
#include "game/items/ItemsManager.h"

namespace game {

engine::Routine Task_PickupItem::ExecuteTask() {
    // Cleared on each run, so that a pick-up from an earlier run does not end the new wait at
    // once.
    isFinished = false;
    const SingletonManager* registry = SingletonManager::Instance.Get();
    ItemsManager* items = registry ? registry->itemsManager.Get() : nullptr;
    if (!placementTransform || !items) {
        engine::Log::Warning("Task '{}': no place or no items manager; no item is put out",
                             taskName);
        co_return;
    }
    const glm::vec3 at = placementTransform->GetTransform().Position();
    engine::Log::Info("Instantiating item at: ({:.2f}, {:.2f}, {:.2f})", at.x, at.y, at.z);
    instantiatedItem = items->GenerateEnvItemOnHouse(*placementTransform, houseItemType);
    if (!instantiatedItem) co_return;  // the catalogues lack it, as the items manager has said
    instantiatedItem->AssignOnPickedItemAction([self = engine::Ref<Task_PickupItem>(this)] {
        if (self) self->OnTaskComplete();
    });
    engine::Log::Info("Moving to item: {}", instantiatedItem->Owner().Name());
    while (!isFinished) co_await engine::WaitForNextFrame();
}

void Task_PickupItem::OnTaskComplete() {
    isFinished = true;
}

}  // namespace game
