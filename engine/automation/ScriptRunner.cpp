/*
 * Plays a parsed script from a frame hook. RunSteps calls the current step's handler, and the
 * outcome decides whether the next step follows in the same frame, the hook returns until the next
 * frame, or the script stops for good. Detaching leaves the position and the state alone, so a
 * later Attach goes on with the same step.
 */
#include "engine/automation/ScriptRunner.h"

#include <fmt/format.h>

#include "engine/core/Log.h"

namespace engine {

ScriptRunner::ScriptRunner(Script script, const StepTable& steps)
    : script_(std::move(script)), steps_(steps) {}

ScriptRunner::~ScriptRunner() {
    Detach();
}

void ScriptRunner::Attach(Engine& engine) {
    // Attaching twice would otherwise leave two hooks calling RunSteps.
    Detach();
    engine_ = &engine;
    hook_ = engine.AddFrameHook(FramePhase::Input, [this] { RunSteps(); });
}

void ScriptRunner::Detach() {
    if (!engine_) return;
    engine_->RemoveFrameHook(hook_);
    engine_ = nullptr;
}

void ScriptRunner::RunSteps() {
    const Time& time = engine_->GetTime();
    while (state_ == State::Running) {
        if (next_ >= script_.Steps().size()) {
            state_ = State::Finished;
            return;
        }
        const ScriptStep& step = script_.Steps()[next_];
        // The start marks are taken once per step: a step begun in frame 10 and still waiting in
        // frame 12 is told it has run for 2 frames.
        if (!stepStarted_) {
            stepStarted_ = true;
            stepStartFrame_ = time.FrameCount();
            stepStartRealTime_ = time.RealTime();
        }
        StepContext context(*engine_, step, static_cast<int>(time.FrameCount() - stepStartFrame_),
                            time.RealTime() - stepStartRealTime_);
        // Looked up on each call, so a handler replaced while its step waits is used from the next
        // frame.
        const StepTable::Entry* entry = steps_.Find(step.action);
        const StepOutcome outcome =
            entry ? entry->handler(context) : context.Fail("the step is no longer known");
        switch (outcome) {
            case StepOutcome::Done:
                ++next_;
                stepStarted_ = false;
                break;
            case StepOutcome::Wait:
                return;
            case StepOutcome::EndScript:
                state_ = State::Finished;
                return;
            case StepOutcome::Failed:
                state_ = State::Failed;
                failure_ =
                    fmt::format("{}:{}: step \"{}\" could not be carried out: {}",
                                script_.FileName(), step.line, step.action, context.Failure());
                Log::Error("{}", failure_);
                return;
        }
    }
}

}  // namespace engine
