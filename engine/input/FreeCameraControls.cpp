#include "engine/input/FreeCameraControls.h"

#include <string_view>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/InputActionAsset.h"
#include "engine/input/Mouse.h"

namespace engine {
namespace {

// Digital composites: a key is a whole step on its axis, and a diagonal is not shortened.
constexpr std::string_view kAssetJson = R"json({
  "name": "FreeCamera",
  "maps": [
    {
      "name": "Free Camera",
      "id": "free-camera",
      "actions": [
        {"name": "Move", "type": "Value", "id": "move", "expectedControlType": "Vector2"},
        {"name": "Rise", "type": "Button", "id": "rise", "expectedControlType": "Button"},
        {"name": "Sink", "type": "Button", "id": "sink", "expectedControlType": "Button"},
        {"name": "Look", "type": "PassThrough", "id": "look", "expectedControlType": "Vector2"},
        {"name": "LookHold", "type": "Button", "id": "look-hold", "expectedControlType": "Button"}
      ],
      "bindings": [
        {"name": "WASD", "path": "2DVector(mode=1)", "action": "Move", "isComposite": true},
        {"name": "up", "path": "<Keyboard>/w", "action": "Move", "isPartOfComposite": true},
        {"name": "down", "path": "<Keyboard>/s", "action": "Move", "isPartOfComposite": true},
        {"name": "left", "path": "<Keyboard>/a", "action": "Move", "isPartOfComposite": true},
        {"name": "right", "path": "<Keyboard>/d", "action": "Move", "isPartOfComposite": true},
        {"name": "Arrows", "path": "2DVector(mode=1)", "action": "Move", "isComposite": true},
        {"name": "up", "path": "<Keyboard>/upArrow", "action": "Move", "isPartOfComposite": true},
        {"name": "down", "path": "<Keyboard>/downArrow", "action": "Move", "isPartOfComposite": true},
        {"name": "left", "path": "<Keyboard>/leftArrow", "action": "Move", "isPartOfComposite": true},
        {"name": "right", "path": "<Keyboard>/rightArrow", "action": "Move", "isPartOfComposite": true},
        {"path": "<Gamepad>/leftStick", "action": "Move"},
        {"path": "<Keyboard>/e", "action": "Rise"},
        {"path": "<Gamepad>/rightShoulder", "action": "Rise"},
        {"path": "<Keyboard>/q", "action": "Sink"},
        {"path": "<Gamepad>/leftShoulder", "action": "Sink"},
        {"path": "<Mouse>/delta", "action": "Look"},
        {"path": "<Mouse>/rightButton", "action": "LookHold"}
      ]
    }
  ],
  "controlSchemes": []
})json";

}  // namespace

FreeCameraControls::FreeCameraControls() {
    Result<std::unique_ptr<InputActionAsset>> loaded =
        InputActionAsset::FromJson(kAssetJson, "FreeCamera");
    if (!loaded) {
        // Only a broken build gets here: the asset is part of the source.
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
