#pragma once

#include <functional>

namespace game {

// The display's hook on the sleep panel: `action` runs every time the panel closes, replacing
// the one set before. The display of the gameplay scene implements it; a mission task sets it.
class ISleepPanelHook {
public:
    virtual ~ISleepPanelHook() = default;

    virtual void AssignOnSleepPnlCloseAction(std::function<void()> action) = 0;
};

}  // namespace game
