/*
 * Turns five named actions of an input asset into movement and look values for a free camera. Load
 * checks the asset and keeps raw pointers to its actions, Attach enables it on an engine, and the
 * getters read the actions on demand. Those pointers lead into asset_, so Load replaces them
 * together with it.
 */
#include "engine/input/FreeCameraControls.h"

#include <string_view>

#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "engine/input/InputActionAsset.h"
#include "engine/input/Mouse.h"

namespace engine {

Result<void> FreeCameraControls::Load(std::string_view assetJson, std::string_view source) {
    Result<std::unique_ptr<InputActionAsset>> asset = InputActionAsset::FromJson(assetJson, source);
    if (!asset) return Result<void>::Fail(asset.Error());
    for (const char* action : {"Move", "Rise", "Sink", "Look", "LookHold"}) {
        if (!(*asset)->FindAction(action))
            return Result<void>::Fail(fmt::format("{}: there is no action \"{}\"", source, action));
    }
    // Detach clears engine_, so the engine is remembered here for attaching the new asset. Detach
    // has to run before asset_ is replaced, because it disables and detaches the old one.
    Engine* attached = engine_;
    Detach();
    asset_ = std::move(asset).Value();
    move_ = asset_->FindAction("Move");
    rise_ = asset_->FindAction("Rise");
    sink_ = asset_->FindAction("Sink");
    look_ = asset_->FindAction("Look");
    lookHold_ = asset_->FindAction("LookHold");
    if (attached) Attach(*attached);
    return {};
}

FreeCameraControls::FreeCameraControls() = default;
FreeCameraControls::~FreeCameraControls() = default;

void FreeCameraControls::Attach(Engine& engine) {
    // Without an asset the engine is not remembered either, so a later Load does not attach by
    // itself.
    if (!asset_) return;
    engine_ = &engine;
    asset_->Attach(engine);
    asset_->Enable();
    if (Mouse* mouse = engine.Systems().Get<Mouse>()) mouse->SetLookAllowed(true);
}

void FreeCameraControls::Detach() {
    if (!asset_ || !engine_) return;
    if (Mouse* mouse = engine_->Systems().Get<Mouse>()) mouse->SetLookAllowed(false);
    asset_->Disable();
    asset_->Detach();
    engine_ = nullptr;
}

float FreeCameraControls::Horizontal() const {
    return move_ ? move_->ReadValue<glm::vec2>().x : 0.0f;
}

float FreeCameraControls::Vertical() const {
    return move_ ? move_->ReadValue<glm::vec2>().y : 0.0f;
}

float FreeCameraControls::Rise() const {
    if (rise_ && rise_->IsPressed()) return 1.0f;
    if (sink_ && sink_->IsPressed()) return -1.0f;
    return 0.0f;
}

bool FreeCameraControls::IsLooking() const {
    return lookHold_ && lookHold_->IsPressed();
}

glm::vec2 FreeCameraControls::LookDelta() const {
    // A look value of 25 pixels gives 2.5 units.
    return look_ ? look_->ReadValue<glm::vec2>() / kPixelsPerLookUnit : glm::vec2(0.0f);
}

}  // namespace engine
