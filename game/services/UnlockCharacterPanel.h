#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvent.h"

namespace game {

// Offers a reward for the secondary network's rewarded advert. Each time it is shown it counts
// "Ads Starting in 5 sec" down to 1, a second of real time each, then shows the advert, whose
// reward runs `rewardAction`, and hides itself. "No thanks" hides it with no advert.
class UnlockCharacterPanel : public engine::Component {
public:
    static constexpr int CountFrom = 5;

    engine::Ref<engine::Text> countdownText;
    // Seconds left before the advert.
    int count = CountFrom;
    // Runs on the main thread once the player has earned the advert's reward (scene-bound
    // listeners and those the offering code adds).
    engine::UiEvent<> rewardAction;

    // Whether an advert is loaded for the panel to show.
    [[nodiscard]] static bool IsAdAvailable();
    // The decline button.
    void Nothanks();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine Countdown();
    void ResetAndHide();
};

}  // namespace game
