/*
 * Shifts positions along once a frame: live_ is the latest one fed in, position_ what the frame
 * reads, previous_ where the last frame ended. Moving x from 10 to 14 between frames gives a delta
 * of 4, then 0.
 */
#include "engine/input/Pointer.h"

namespace engine {

Pointer::~Pointer() {
    Detach();
}

void Pointer::Attach(Engine& engine) {
    Detach();
    AttachHooks(engine);
    engine.Systems().Add(*this);
}

void Pointer::Detach() {
    Engine* engine = AttachedEngine();
    if (!engine) return;
    if (engine->Systems().Get<Pointer>() == this) engine->Systems().Remove<Pointer>();
    DetachHooks();
}

void Pointer::SetPosition(float x, float y) {
    live_ = {x, y};
    if (!hasPosition_) {
        hasPosition_ = true;
        position_ = previous_ = live_;
    } else if (InputPhaseOpen()) {
        position_ = live_;
    }
}

void Pointer::SetDown(bool down) {
    button_.Set(down, InputPhaseOpen());
}

void Pointer::BeginFrame() {
    previous_ = position_;
    position_ = live_;
    button_.BeginFrame();
}

}  // namespace engine
