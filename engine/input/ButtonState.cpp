/*
 * Turns raw on/off changes into per-frame edges: repeats of the live state are dropped, and late
 * changes wait in pending flags until BeginFrame publishes them.
 */
#include "engine/input/ButtonState.h"

namespace engine {

void ButtonState::Set(bool down, bool applyNow) {
    if (down == live_) return;
    live_ = down;
    if (applyNow) {
        down_ = down;
        (down ? pressed_ : released_) = true;
    } else {
        (down ? pendingPress_ : pendingRelease_) = true;
    }
}

void ButtonState::BeginFrame() {
    down_ = live_;
    pressed_ = pendingPress_;
    released_ = pendingRelease_;
    pendingPress_ = false;
    pendingRelease_ = false;
}

}  // namespace engine
