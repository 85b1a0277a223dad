#include "game/tutorial/TutorialSteps.h"

#include "engine/core/Log.h"
#include "engine/routine/WaitForNextFrame.h"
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

engine::Routine TutorialSteps::PointAtDestination(MissionTask& task,
                                                  engine::Ref<LocationChangerInteractable> changer,
                                                  engine::Ref<engine::Button> destination,
                                                  TutorialManager::Action pressed,
                                                  const bool& complete) {
    const auto opened = std::make_shared<bool>(false);
    if (changer)
        changer->OnInteractionAction = Sets(opened);
    else
        engine::Log::Warning("Task '{}': there is no location changer to wait for", task.taskName);
    while (!*opened) co_await engine::WaitForNextFrame();

    if (TutorialManager* overlay = Overlay(task)) {
        overlay->ShowTutorial(destination.Get(), std::move(pressed));
    }
    while (!complete) co_await engine::WaitForNextFrame();
}

}  // namespace game
