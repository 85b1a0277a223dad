/*
 * Collects mouse input as it arrives and presents it as per-frame values. Motion and wheel steps
 * go straight into the current frame's totals while the input phase is open, and otherwise into
 * live totals that BeginFrame publishes and clears. Motion is dropped unless the mouse is
 * captured, which depends on the look flags and the right button's state.
 */
#include "engine/input/Mouse.h"

#include "engine/core/Log.h"

namespace engine {

Mouse::~Mouse() {
    Detach();
}

void Mouse::Attach(Engine& engine) {
    Detach();
    AttachHooks(engine);
    engine.Systems().Add(*this);
}

void Mouse::Detach() {
    Engine* engine = AttachedEngine();
    if (!engine) return;
    // Another Mouse may have been registered since; only this one's own entry is removed.
    if (engine->Systems().Get<Mouse>() == this) engine->Systems().Remove<Mouse>();
    DetachHooks();
}

void Mouse::AddMotion(const glm::vec2& pixels) {
    if (!Captured()) return;
    if (InputPhaseOpen()) {
        delta_ += pixels;
    } else {
        liveDelta_ += pixels;
    }
}

void Mouse::AddScroll(const glm::vec2& steps) {
    if (InputPhaseOpen()) {
        scroll_ += steps;
    } else {
        liveScroll_ += steps;
    }
}

void Mouse::SetButton(std::string_view name, bool down) {
    if (name.empty()) {
        Log::Warning("Mouse: a button needs a name; ignored");
        return;
    }
    auto found = buttons_.find(name);
    if (found == buttons_.end()) found = buttons_.emplace(std::string(name), ButtonState{}).first;
    found->second.Set(down, InputPhaseOpen());
}

bool Mouse::IsDown(std::string_view name) const {
    const auto found = buttons_.find(name);
    return found != buttons_.end() && found->second.IsDown();
}

bool Mouse::WasPressedThisFrame(std::string_view name) const {
    const auto found = buttons_.find(name);
    return found != buttons_.end() && found->second.WasPressed();
}

bool Mouse::WasReleasedThisFrame(std::string_view name) const {
    const auto found = buttons_.find(name);
    return found != buttons_.end() && found->second.WasReleased();
}

void Mouse::SetLookAllowed(bool allowed) {
    lookAllowed_ = allowed;
    // Looking starts afresh next time: a toggle left on must not grab the cursor out of a menu.
    if (!allowed) lookToggled_ = false;
}

bool Mouse::Captured() const {
    return lookAllowed_ && (lookToggled_ || IsDown("rightButton"));
}

void Mouse::BeginFrame() {
    delta_ = liveDelta_;
    scroll_ = liveScroll_;
    // Without this reset the same motion would count again next frame: 3 and 4 pixels fed between
    // frames give a delta of 7 once, then 0.
    liveDelta_ = glm::vec2(0.0f);
    liveScroll_ = glm::vec2(0.0f);
    for (auto& [name, button] : buttons_) button.BeginFrame();
}

}  // namespace engine
