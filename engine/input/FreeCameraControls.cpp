#include "engine/input/FreeCameraControls.h"

#include <string>
#include <string_view>

#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/InputActionAsset.h"
#include "engine/input/Mouse.h"
#include "engine/platform/ContentFolder.h"

namespace engine {
namespace {

// The asset in the content folder, in the input system's own format. Its composites are digital:
// a key is a whole step on its axis, and a diagonal is not shortened.
constexpr std::string_view kAssetFile = "input/FreeCamera.json";

}  // namespace

Result<std::unique_ptr<InputActionAsset>> FreeCameraControls::ReadAsset() {
    const ContentFolder folder = ContentFolder::Current();
    Result<std::string> text = folder.Read(kAssetFile);
    if (!text) return Result<std::unique_ptr<InputActionAsset>>::Fail(text.Error());
    Result<std::unique_ptr<InputActionAsset>> asset =
        InputActionAsset::FromJson(*text, folder.PathOf(kAssetFile));
    if (!asset) return asset;
    for (const char* action : {"Move", "Rise", "Sink", "Look", "LookHold"}) {
        if (!(*asset)->FindAction(action))
            return Result<std::unique_ptr<InputActionAsset>>::Fail(
                fmt::format("{}: there is no action \"{}\"", folder.PathOf(kAssetFile), action));
    }
    return asset;
}

Result<void> FreeCameraControls::CheckAsset() {
    Result<std::unique_ptr<InputActionAsset>> asset = ReadAsset();
    if (!asset) return Result<void>::Fail(asset.Error());
    return {};
}

FreeCameraControls::FreeCameraControls() {
    Result<std::unique_ptr<InputActionAsset>> loaded = ReadAsset();
    if (!loaded) {
        // The camera stays still rather than stopping the scene that uses it.
        Log::Error("Free camera: {}", loaded.Error());
        return;
    }
    asset_ = std::move(loaded).Value();
    move_ = asset_->FindAction("Move");
    rise_ = asset_->FindAction("Rise");
    sink_ = asset_->FindAction("Sink");
    look_ = asset_->FindAction("Look");
    lookHold_ = asset_->FindAction("LookHold");
}

FreeCameraControls::~FreeCameraControls() = default;

void FreeCameraControls::Attach(Engine& engine) {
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
    return look_ ? look_->ReadValue<glm::vec2>() / kPixelsPerLookUnit : glm::vec2(0.0f);
}

}  // namespace engine
