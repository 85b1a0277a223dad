#pragma once

namespace game {

// What the missions need of the day-night clock: stopping it while story missions remain (and
// where a task says), starting it for free play. The clock of the gameplay scene implements it;
// missions find it among the scene's components and do without when there is none.
class IMissionClock {
public:
    virtual ~IMissionClock() = default;

    virtual void SetIsRun(bool run) = 0;
};

}  // namespace game
