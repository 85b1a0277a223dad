#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "engine/automation/ScriptStep.h"

namespace engine {

class Engine;

// What a step handler returns each time it is called.
enum class StepOutcome {
    Done,       // the step is over; the next one runs in the same frame
    Wait,       // call the handler again next frame
    EndScript,  // the step is over and so is the script
    Failed,     // the step could not be carried out; see StepContext::Fail
};

// What a step handler gets: the engine (its systems carry the devices, preferences and the
// snapshot output), the step, and how long the step has been running. A handler keeps no state
// of its own between calls; the time it has been running is enough.
class StepContext {
public:
    StepContext(Engine& engine, const ScriptStep& step, int framesRunning,
                double realSecondsRunning)
        : engine_(engine),
          step_(step),
          framesRunning_(framesRunning),
          realSecondsRunning_(realSecondsRunning) {}

    [[nodiscard]] Engine& GetEngine() const { return engine_; }
    [[nodiscard]] const ScriptStep& Step() const { return step_; }
    [[nodiscard]] const nlohmann::json& Fields() const { return step_.fields; }
    // Frames begun since the step's first call: 0 during that call, 1 in the next frame...
    [[nodiscard]] int FramesRunning() const { return framesRunning_; }
    // Real (unscaled) seconds since the step's first call.
    [[nodiscard]] double RealSecondsRunning() const { return realSecondsRunning_; }

    // Records why the step could not be carried out; return its result from the handler.
    StepOutcome Fail(std::string why) {
        failure_ = std::move(why);
        return StepOutcome::Failed;
    }
    [[nodiscard]] const std::string& Failure() const { return failure_; }

private:
    Engine& engine_;
    const ScriptStep& step_;
    int framesRunning_;
    double realSecondsRunning_;
    std::string failure_;
};

}  // namespace engine
