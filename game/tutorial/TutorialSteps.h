#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "game/tutorial/TutorialManager.h"

namespace game {

class GameManager;
class LocationChangerInteractable;
class MissionTask;

// What the button lessons share: callbacks that set a completion flag, the overlay reached
// through the registry, and the notice that a location picker opened.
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

    // The flag of a use of the location changer the game manager keeps in `which` that opened
    // the picker: the changer's action is set to raise it, and stays set.
    [[nodiscard]] static std::shared_ptr<const bool> PickerOpened(
        const MissionTask& task, engine::Ref<LocationChangerInteractable> GameManager::*which);
};

}  // namespace game
