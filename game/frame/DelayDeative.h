#pragma once

#include "engine/core/Component.h"
#include "engine/routine/Routine.h"

namespace game {

// Hides its object `DelayTime` real seconds after each time it is shown, paused game or not.
class DelayDeative : public engine::Component {
public:
    float DelayTime = 2.0f;

protected:
    void OnEnable() override;

private:
    engine::Routine DeactivateLater();
};

}  // namespace game
