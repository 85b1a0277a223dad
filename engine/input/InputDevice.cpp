/*
 * Joins the device to an engine with two hooks: the Input hook runs BeginFrame and then opens the
 * phase, and the Physics hook closes it. Both capture `this`, so they must be removed before the
 * device dies.
 */
#include "engine/input/InputDevice.h"

namespace engine {

InputDevice::~InputDevice() {
    DetachHooks();
}

void InputDevice::AttachHooks(Engine& engine) {
    DetachHooks();
    engine_ = &engine;
    beginHook_ = engine.AddFrameHook(FramePhase::Input, [this] {
        BeginFrame();
        inputPhaseOpen_ = true;
    });
    closeHook_ = engine.AddFrameHook(FramePhase::Physics, [this] { inputPhaseOpen_ = false; });
}

void InputDevice::DetachHooks() {
    if (!engine_) return;
    engine_->RemoveFrameHook(beginHook_);
    engine_->RemoveFrameHook(closeHook_);
    engine_ = nullptr;
    inputPhaseOpen_ = false;
}

}  // namespace engine
