/*
 * Runs a linear alpha fade on the display's image by waiting on a static routine that takes its
 * image, duration and direction as arguments. Without a display or a fade image the task warns and
 * ends at once.
 */
#include "game/missions/Task_ScreenFade.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/routine/WaitForNextFrame.h"
#include "game/ui/CanvasManager.h"

namespace game {
namespace {

void SetAlpha(engine::Image& image, float alpha) {
    image.color.a = alpha;
}

}  // namespace

engine::Routine Task_ScreenFade::ExecuteTask() {
    CanvasManager* canvas = CanvasManager::Current();
    if (!canvas || !canvas->fadeImg) {
        engine::Log::Warning("Task '{}': the display has no fade image", taskName);
        co_return;
    }
    co_await Fade(canvas->fadeImg, fadeDuration, fadeIn);
}

engine::Routine Task_ScreenFade::Fade(engine::Ref<engine::Image> image, float duration,
                                      bool toBlack) {
    if (!image) co_return;
    const float end = toBlack ? 1.0f : 0.0f;
    if (duration > 0.0f) {
        // The start is the opposite of the end. Half a second into a one-second fade to black, the
        // alpha is 0 + (1 - 0) * 0.5 = 0.5.
        const float start = 1.0f - end;
        SetAlpha(*image, start);
        image->Owner().SetActive(true);
        const engine::Time& time = image->GetTime();
        float elapsed = 0.0f;
        while (elapsed < duration) {
            elapsed += time.DeltaTime();
            // The image may go away while the routine waits for a frame, so the reference is
            // tested again before each use.
            if (!image) co_return;
            SetAlpha(*image, start + (end - start) * std::clamp(elapsed / duration, 0.0f, 1.0f));
            co_await engine::WaitForNextFrame();
        }
        if (!image) co_return;
    }
    SetAlpha(*image, end);
    image->Owner().SetActive(toBlack);
}

}  // namespace game
