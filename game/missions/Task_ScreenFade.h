#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "game/missions/MissionTask.h"

namespace game {

// Fades the display's full-screen fade image to black (`fadeIn`) or from black over
// `fadeDuration` seconds of game time, changing only its alpha; a fade from black ends with the
// image hidden. A duration of 0 or less sets the end at once.
class Task_ScreenFade : public MissionTask {
public:
    float fadeDuration = 1.0f;
    bool fadeIn = true;

    engine::Routine ExecuteTask() override;

    // The fade itself, on any image: each frame the elapsed time grows by the frame's delta and
    // the alpha follows it, from 0 to 1 for a fade to black, 1 to 0 otherwise; then the end alpha
    // and the image shown for a fade to black, hidden otherwise.
    static engine::Routine Fade(engine::Ref<engine::Image> image, float duration, bool toBlack);
};

}  // namespace game
