#pragma once

namespace engine {

// One on/off control (a key, the pointer's press) as a frame sees it. A change made while the
// frame's input phase is open counts for that frame; a later one waits for the next frame, so
// every reader of a frame sees the same edges and a press and release between two frames still
// shows as both edges.
class ButtonState {
public:
    // `applyNow` while the input phase of the current frame is open.
    void Set(bool down, bool applyNow);
    // Takes the changes made since the previous frame's input phase closed.
    void BeginFrame();

    [[nodiscard]] bool IsDown() const { return down_; }
    [[nodiscard]] bool WasPressed() const { return pressed_; }
    [[nodiscard]] bool WasReleased() const { return released_; }

private:
    bool live_ = false;
    bool pendingPress_ = false;
    bool pendingRelease_ = false;
    bool down_ = false;
    bool pressed_ = false;
    bool released_ = false;
};

}  // namespace engine
