/*
 * Looks up the overlay and the location changer through the singleton registry for the button
 * lessons, answering a missing one with a warning that names the task.
 */
#include "game/tutorial/TutorialSteps.h"

#include "engine/core/Log.h"
#include "game/frame/GameManager.h"
#include "game/frame/SingletonManager.h"
#include "game/missions/MissionTask.h"
#include "game/ui/LocationChangerInteractable.h"

namespace game {

TutorialManager* TutorialSteps::Overlay(const MissionTask& task) {
    TutorialManager* overlay = TutorialManager::Current();
    if (!overlay)
        engine::Log::Warning("Task '{}': there is no tutorial overlay to point with",
                             task.taskName);
    return overlay;
}

std::shared_ptr<const bool> TutorialSteps::PickerOpened(
    const MissionTask& task, engine::Ref<LocationChangerInteractable> GameManager::*which) {
    // The changer's action shares ownership of this flag, so a use after the lesson has ended
    // still writes to live memory. With no changer nothing raises it and it stays false.
    const auto opened = std::make_shared<bool>(false);
    const SingletonManager* registry = SingletonManager::Instance.Get();
    const GameManager* game = registry ? registry->gameManager.Get() : nullptr;
    if (LocationChangerInteractable* changer = game ? (game->*which).Get() : nullptr)
        changer->OnInteractionAction = Sets(opened);
    else
        engine::Log::Warning("Task '{}': there is no location changer to wait for", task.taskName);
    return opened;
}

}  // namespace game
