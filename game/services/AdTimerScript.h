#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Text.h"

namespace game {

// Paces the adverts of the gameplay scene: the cool time after each attempt, and the timed ad
// break every `defaultTime` seconds of play with its "Ad Break In: 3, 2, 1" countdown. Times are
// the game clock's (scaled) seconds.
class AdTimerScript : public engine::Component {
public:
    // Seconds of play between ad breaks, and the least seconds after an advert before the next
    // paced one (the remote settings replace both).
    float defaultTime = 90.0f;
    float currentTime = 0.0f;
    bool isTimerRunning = true;
    float totalCoolTime = 30.0f;
    float currentCoolTime = 0.0f;
    // Game clock of the last attempt; 0 until the first.
    double lastAdTime = 0.0;
    // The ad-break panel and its countdown text.
    engine::Ref<engine::SceneObject> adPanel;
    engine::Ref<engine::Text> countdownText;

    // True when the cool time is over.
    [[nodiscard]] bool CanShowAd();
    // An advert was attempted now, shown or not: the cool time starts again.
    void OnAdWatched();
    void ResetTimer();

protected:
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    void UpdateCoolTime();
    engine::Routine AdBreakCountdown();
};

}  // namespace game
