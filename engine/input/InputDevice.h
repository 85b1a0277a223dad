#pragma once

#include "engine/core/Engine.h"

namespace engine {

// What the input devices share: they take the changes fed to them (by the window or the
// automation harness) at the start of each frame's input phase, so a change made before frame N
// or during its input phase is "this frame" during frame N only, whatever order the input hooks
// run in. Changes made after the input phase (by a component) belong to the next frame.
class InputDevice {
public:
    virtual ~InputDevice();
    InputDevice(const InputDevice&) = delete;
    InputDevice& operator=(const InputDevice&) = delete;

protected:
    InputDevice() = default;

    // Joins the frames of `engine`, leaving any engine joined before. The device must be
    // detached (or destroyed) before the engine is.
    void AttachHooks(Engine& engine);
    void DetachHooks();
    [[nodiscard]] Engine* AttachedEngine() const { return engine_; }
    // True from the device's Input hook of a frame until that frame's physics phase.
    [[nodiscard]] bool InputPhaseOpen() const { return inputPhaseOpen_; }

    virtual void BeginFrame() = 0;

private:
    Engine* engine_ = nullptr;
    Engine::HookId beginHook_ = 0;
    Engine::HookId closeHook_ = 0;
    bool inputPhaseOpen_ = false;
};

}  // namespace engine
