/*
 * Turns live input into script lines. Open hooks Record to the end of each frame; Record gathers
 * the frame's key and pointer changes, writes a wait for the real time since the last recorded
 * event, then the steps. Close removes the hook and ends the script. A non-null engine_ marks an
 * open recording, so the engine must outlive it.
 */
#include "engine/automation/SessionRecorder.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Keyboard.h"
#include "engine/input/Mouse.h"
#include "engine/input/Pointer.h"

namespace engine {

SessionRecorder::~SessionRecorder() {
    Close();
}

bool SessionRecorder::Open(Engine& engine, const std::string& path) {
    // Finishes a recording still in progress, so its hook is removed before hook_ and out_ are
    // reused.
    Close();
    out_.open(path, std::ios::out | std::ios::trunc);
    if (!out_) {
        Log::Error("The recording \"{}\" cannot be written", path);
        return false;
    }
    engine_ = &engine;
    // The first wait counts from here, which keeps the pause before the first input in the replay.
    lastEventTime_ = engine.GetTime().RealTime();
    hook_ = engine.AddFrameHook(FramePhase::FrameEnd, [this] { Record(); });
    Write(R"(# A recorded session; replay it with: prowl --script FILE)");
    return true;
}

void SessionRecorder::Close() {
    if (!engine_) return;
    engine_->RemoveFrameHook(hook_);
    Write(nlohmann::json{{"do", "quit"}}.dump());
    out_.close();
    engine_ = nullptr;
}

void SessionRecorder::Write(const std::string& line) {
    out_ << line << '\n';
    out_.flush();  // a session that ends in a crash still leaves a script up to that point
}

void SessionRecorder::Record() {
    std::vector<nlohmann::json> steps;
    if (const Keyboard* keyboard = engine_->Systems().Get<Keyboard>()) {
        for (const std::string& key : keyboard->KeysChangedThisFrame()) {
            const bool down = keyboard->IsDown(key);
            // A tap within one frame shows both edges; replay it in the order it must have had.
            if (keyboard->WasPressedThisFrame(key) && keyboard->WasReleasedThisFrame(key)) {
                // A key that ends the frame up gets down true here, then down false below.
                steps.push_back({{"do", "key"}, {"key", key}, {"down", !down}});
            }
            steps.push_back({{"do", "key"}, {"key", key}, {"down", down}});
        }
    }
    if (const Pointer* pointer = engine_->Systems().Get<Pointer>()) {
        const glm::vec2 at = pointer->Position();
        const Mouse* mouse = engine_->Systems().Get<Mouse>();
        const bool edge = pointer->WasPressedThisFrame() || pointer->WasReleasedThisFrame();
        const bool rightEdge = mouse && (mouse->WasPressedThisFrame("rightButton") ||
                                         mouse->WasReleasedThisFrame("rightButton"));
        const bool rightDown = mouse && mouse->IsDown("rightButton");
        const bool held = pointer->IsDown() || rightDown;
        // Moves with nothing pressed do nothing in the game; they are left out.
        if (edge || rightEdge || (held && at != lastPointer_)) {
            nlohmann::json step{
                {"do", "pointer"}, {"x", std::round(at.x)}, {"y", std::round(at.y)}};
            // Button fields appear only when that button changed; a plain drag step carries just
            // the position.
            if (edge) step["down"] = pointer->IsDown();
            if (rightEdge) step["right"] = rightDown;
            steps.push_back(std::move(step));
            // Keeps the unrounded position, so while a button is held even a move of less than a
            // pixel counts as a change.
            lastPointer_ = at;
        }
    }
    // Idle frames leave lastEventTime_ alone, so the next wait covers all of them.
    if (steps.empty()) return;
    const double now = engine_->GetTime().RealTime();
    // Rounds to whole milliseconds: 0.0164 s becomes 0.016, while 0.0004 s becomes 0 and gets no
    // wait line.
    const double waited = std::round((now - lastEventTime_) * 1000.0) / 1000.0;
    if (waited > 0.0) Write(nlohmann::json{{"do", "wait"}, {"seconds", waited}}.dump());
    lastEventTime_ = now;
    for (const nlohmann::json& step : steps) Write(step.dump());
}

}  // namespace engine
