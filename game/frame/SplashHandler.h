#pragma once

#include "engine/core/Component.h"

namespace game {

// The splash sequence: ten seconds of loading bar with two tips, then the main menu.
class SplashHandler : public engine::Component {
public:
    static constexpr float Duration = 10.0f;
    static constexpr const char* FirstTip = "TIP: Keep Silent and move forward.";
    static constexpr const char* SecondTip =
        "TIP: Watch out for neighbors, if you behave strangely - they will notice and call the "
        "police.";

protected:
    void OnFirstFrame() override;
};

}  // namespace game
