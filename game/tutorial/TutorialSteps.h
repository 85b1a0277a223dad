#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "game/tutorial/TutorialManager.h"

namespace game {

class LocationChangerInteractable;
class MissionTask;

// What the button lessons share: callbacks that set a completion flag, the overlay reached
// through the registry, and the wait for a press of a location picker's button.
class TutorialSteps {
public:
    // Sets the task's flag, unless the task is gone by the time the button is pressed.
    template <class T>
    [[nodiscard]] static TutorialManager::Action Sets(T& task, bool T::*flag) {
        return [self = engine::Ref<T>(&task), flag] {
            if (T* owner = self.Get()) owner->*flag = true;
        };
    }
    // Sets a step flag of a running lesson.
    [[nodiscard]] static TutorialManager::Action Sets(const std::shared_ptr<bool>& flag) {
        return [flag] { *flag = true; };
    }

    // The registry's overlay; without one the task is told in the log, and its wait then never
    // ends, as for a missing button.
    [[nodiscard]] static TutorialManager* Overlay(const MissionTask& task);

    // Waits until the picker opens from `changer` (the action it runs once open is set to tell
    // this lesson, and stays set), then points at `destination` and waits for its press, which
    // runs `pressed`; it ends once `complete` is set.
    static engine::Routine PointAtDestination(MissionTask& task,
                                              engine::Ref<LocationChangerInteractable> changer,
                                              engine::Ref<engine::Button> destination,
                                              TutorialManager::Action pressed,
                                              const bool& complete);
};

}  // namespace game
