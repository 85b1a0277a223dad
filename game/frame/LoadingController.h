#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/AsyncPromise.h"
#include "engine/routine/AsyncResult.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

// The loading screen that covers scene changes and journeys. Kept across scene loads, so a run
// that loads another scene goes on filling on top of it. The first one created is the instance;
// later copies remove themselves.
class LoadingController : public engine::Component {
public:
    // The work of one staged step: the action its body hands to the main-thread queue from a
    // task-pool worker. It runs on the main thread in the frame after the bar passes the step's
    // threshold.
    using StagedStep = std::function<void()>;

    static inline engine::Ref<LoadingController> Instance;

    // The loading screen, shown while a run lasts.
    engine::Ref<engine::SceneObject> loadingPnl;
    // The bar: its fill amount follows the run from 0 to 1.
    engine::Ref<engine::Image> loadingFillImg;
    // A line for loading tips.
    engine::Ref<engine::Text> tipTxt;

    // Shows the loading screen and fills the bar over `duration` scaled seconds. Of n steps the
    // i-th (from 1) starts once the bar reaches i / (n + 1), at most one step a frame; steps the
    // duration left unstarted start after it, still one a frame. The result completes once the
    // bar is full, every step's body has run and the screen is hidden, or with the first step's
    // error, which leaves the screen as it was.
    engine::AsyncResult<void> LoadingValuesHandling(float duration, std::vector<StagedStep> steps);

protected:
    void OnCreate() override;

private:
    engine::Routine Run(float duration, std::vector<StagedStep> steps,
                        engine::AsyncPromise<void> promise);
    // Hands the step's body to a task-pool worker; the result tells when the body has run.
    engine::AsyncResult<void> StartStep(StagedStep step);
};

}  // namespace game
