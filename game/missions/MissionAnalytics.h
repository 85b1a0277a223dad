#pragma once

namespace game {

// The progression events the missions report to the game-analytics manager: each sets the level
// number, opens a new advert detail for "GamePlay" where a level begins, and sends the event.
// Nothing is reported when the run has no analytics manager.
class MissionAnalytics {
public:
    static void LevelStart(int level);
    // Also reports the adverts of the level so far.
    static void LevelComplete(int level);
    static void LevelFail(int level);
};

}  // namespace game
