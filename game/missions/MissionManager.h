#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "game/missions/Mission.h"

namespace game {

class MissionHandler;

// The story's fixed list of missions, and the one piece of progress that is kept: the number of
// the mission to play, the preference "CurrentMission". On its first frame it stops the clock
// and starts that mission; once every mission is done the world is in free play. Sits on the
// same object as its MissionHandler, which runs the chosen mission's tasks.
class MissionManager : public engine::Component {
public:
    static constexpr const char* CurrentMissionKey = "CurrentMission";

    std::vector<Mission> missions;
    // Shown once every mission is done.
    std::vector<engine::Ref<engine::SceneObject>> afterMissionCompleteEnableObjs;
    // On the same object; looked up on the first frame.
    engine::Ref<MissionHandler> missionHandler;

    // Mission `num`: its root is shown (those of earlier missions stay as they are) and its
    // tasks run from the first. From the mission count on, free play: every mission root is
    // hidden, the free-play objects shown and the clock started. A negative number is refused.
    void StartMission(int num);
    // While "CurrentMission" is below the mission count.
    [[nodiscard]] bool AllMissionsNotCompleted() const;
    // The stored number of the mission to play: 0 when absent, and when it is negative, which no
    // mission ever writes.
    [[nodiscard]] int StoredMission() const;
    [[nodiscard]] int MissionCount() const { return static_cast<int>(missions.size()); }

    // The gameplay scene's mission manager through the registry, or null.
    [[nodiscard]] static MissionManager* Current();

protected:
    void OnFirstFrame() override;

private:
    void EnterFreePlay();
    void SetClockRun(bool run);
};

}  // namespace game
