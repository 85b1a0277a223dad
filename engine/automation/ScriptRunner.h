#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/automation/Script.h"
#include "engine/automation/StepTable.h"
#include "engine/core/Engine.h"

namespace engine {

// Plays a script's steps from an Input-phase frame hook, so what a step feeds the input devices
// reaches the components in the same frame. Steps follow each other within a frame until one
// waits; a step that fails stops the script with the reason logged as "<file>:<line>: ...".
// Main thread only.
class ScriptRunner {
public:
    enum class State { Running, Finished, Failed };

    // `steps` must be the table the script was parsed with and outlive the runner.
    ScriptRunner(Script script, const StepTable& steps);
    ~ScriptRunner();
    ScriptRunner(const ScriptRunner&) = delete;
    ScriptRunner& operator=(const ScriptRunner&) = delete;

    // Starts playing in `engine`'s next frame. The runner must be detached (or destroyed)
    // before the engine is.
    void Attach(Engine& engine);
    void Detach();

    [[nodiscard]] State GetState() const { return state_; }
    // Empty unless the state is Failed.
    [[nodiscard]] const std::string& Failure() const { return failure_; }

private:
    void RunSteps();

    Script script_;
    const StepTable& steps_;
    Engine* engine_ = nullptr;
    Engine::HookId hook_ = 0;
    State state_ = State::Running;
    std::string failure_;
    std::size_t next_ = 0;
    bool stepStarted_ = false;
    std::uint64_t stepStartFrame_ = 0;
    double stepStartRealTime_ = 0.0;
};

}  // namespace engine
