/*
 * Runs a timed loading bar as a frame-by-frame routine and releases a list of steps along the way.
 * Each step goes from the routine to a task-pool worker, whose body puts it on the main-thread
 * queue, so its action runs on the main thread when that queue is drained. A promise made for the
 * run carries the outcome back to the caller, and each step has a promise of its own that the
 * routine awaits at the end.
 */
#include "game/frame/LoadingController.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/platform/TaskPool.h"
#include "engine/routine/WaitForNextFrame.h"
#include "engine/routine/WaitUntil.h"
#include "game/frame/MainThreadQueue.h"
#include "game/frame/SingleInstance.h"

namespace game {

void LoadingController::OnCreate() {
    SingleInstance::Keep(Instance, *this);
}

engine::AsyncResult<void> LoadingController::LoadingValuesHandling(float duration,
                                                                   std::vector<StagedStep> steps) {
    engine::AsyncPromise<void> promise;
    // Taken before the promise moves into the routine, which owns both the promise and the steps
    // from then on.
    engine::AsyncResult<void> result = promise.Result();
    StartRoutine(Run(duration, std::move(steps), std::move(promise)));
    return result;
}

engine::Routine LoadingController::Run(float duration, std::vector<StagedStep> steps,
                                       engine::AsyncPromise<void> promise) {
    if (loadingPnl) loadingPnl->SetActive(true);
    const std::size_t count = steps.size();
    // Spaces the starts evenly and leaves a gap before the full bar: with 3 steps, indexes 0 to 2
    // give 0.25, 0.5 and 0.75.
    const auto threshold = [count](std::size_t index) {
        return static_cast<float>(index + 1) / static_cast<float>(count + 1);
    };
    std::vector<engine::AsyncResult<void>> started;
    started.reserve(count);

    float elapsed = 0.0f;
    // A duration of zero or less skips this loop, so the division below never sees zero.
    while (elapsed < duration) {
        elapsed += GetTime().DeltaTime();
        const float progress = std::clamp(elapsed / duration, 0.0f, 1.0f);
        if (loadingFillImg) loadingFillImg->SetFillAmount(progress);
        if (started.size() < count && progress >= threshold(started.size())) {
            started.push_back(StartStep(steps[started.size()]));
        }
        co_await engine::WaitForNextFrame();
    }
    // A short run can end before every step got its frame; the rest still start, so that the
    // run ends. Each start is followed by a frame, as above: the queue's drain in that frame
    // waits for the step's body, so the steps are done by the time they are looked at.
    while (started.size() < count) {
        started.push_back(StartStep(steps[started.size()]));
        co_await engine::WaitForNextFrame();
    }

    const auto allDone = [&started] {
        return std::all_of(started.begin(), started.end(),
                           [](const engine::AsyncResult<void>& step) { return step.IsDone(); });
    };
    if (!allDone()) co_await engine::WaitUntil(allDone);
    // Read in start order, so with several failures the earliest step's error is the one reported.
    for (const engine::AsyncResult<void>& step : started) {
        const engine::AsyncOutcome<void> outcome = co_await step;
        if (!outcome.Ok()) {
            engine::Log::Error("Loading stopped: {}", outcome.Error());
            promise.SetError(outcome.Error());
            co_return;
        }
    }
    if (loadingFillImg) loadingFillImg->SetFillAmount(1.0f);
    if (loadingPnl) loadingPnl->SetActive(false);
    promise.SetValue();
}

engine::AsyncResult<void> LoadingController::StartStep(StagedStep step) {
    // Shared so that the worker's copyable std::function and this method can both reach the one
    // promise.
    auto promise = std::make_shared<engine::AsyncPromise<void>>();
    engine::AsyncResult<void> result = promise->Result();
    engine::TaskPool* pool = GetEngine().Systems().Get<engine::TaskPool>();
    if (!pool) {
        promise->SetError("there is no task pool to run the loading step on");
        return result;
    }
    MainThreadQueue::RunOnWorker(*pool, [promise, step = std::move(step)] {
        if (!MainThreadQueue::Instance()) {
            promise->SetError(std::string(MainThreadQueue::MissingInstanceError));
            return;
        }
        MainThreadQueue::Enqueue(step);
        // Set after the enqueue, so a done step means its action is queued, not that the action
        // has run.
        promise->SetValue();
    });
    return result;
}

}  // namespace game
