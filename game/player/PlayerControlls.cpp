/*
 * Loads the input asset's JSON, resolves each map and action by name once, and keeps plain
 * pointers to them for the typed views. The constructors funnel into the private one, where a
 * failed load or lookup surfaces as an exception. The asset owns what the cached pointers refer
 * to, so they are usable only until Dispose.
 */
#include "game/player/PlayerControlls.h"

#include <stdexcept>
#include <utility>

#include "engine/platform/ContentFolder.h"

namespace game {
namespace {

// The asset in the content folder: its own format, as the input system reads it.
constexpr std::string_view kAssetFile = "input/PlayerControlls.json";

}  // namespace

// The temporary string from AssetJson outlives the delegated constructor call, so the view of it
// stays valid during parsing.
PlayerControlls::PlayerControlls()
    : PlayerControlls(AssetJson(), engine::ContentFolder::Current().PathOf(kAssetFile)) {}

PlayerControlls::PlayerControlls(std::string_view assetJson)
    : PlayerControlls(assetJson, "PlayerControlls") {}

PlayerControlls::PlayerControlls(std::string_view assetJson, std::string_view source) {
    engine::Result<std::unique_ptr<engine::InputActionAsset>> loaded =
        engine::InputActionAsset::FromJson(assetJson, source);
    if (!loaded) throw std::invalid_argument(loaded.Error());
    asset_ = std::move(loaded).Value();

    // Passing true makes a missing name throw here, so the returned map can be dereferenced on the
    // next line without a null check.
    m_PlayerMovement = asset_->FindActionMap("Player Movement", true);
    m_PlayerMovement_Movement = m_PlayerMovement->FindAction("Movement", true);
    m_PlayerMovement_Camera = m_PlayerMovement->FindAction("Camera", true);

    m_PlayerAction = asset_->FindActionMap("Player Action", true);
    m_PlayerAction_B = m_PlayerAction->FindAction("B", true);
    m_PlayerAction_Jump = m_PlayerAction->FindAction("Jump", true);
    m_PlayerAction_Crouch = m_PlayerAction->FindAction("Crouch", true);
    m_PlayerAction_FlyingMode = m_PlayerAction->FindAction("FlyingMode", true);
    m_PlayerAction_IntrectItemClick = m_PlayerAction->FindAction("IntrectItemClick", true);
    m_PlayerAction_AttackInput = m_PlayerAction->FindAction("AttackInput", true);
}

PlayerControlls::~PlayerControlls() = default;

std::string PlayerControlls::AssetJson() {
    engine::Result<std::string> text = engine::ContentFolder::Current().Read(kAssetFile);
    if (!text) throw std::invalid_argument(text.Error());
    return std::move(*text);
}

// Builds a complete wrapper and discards it, so the check covers the same reading, parsing and
// lookups as real use. Only std::invalid_argument becomes a failed result; other exceptions pass
// through.
engine::Result<void> PlayerControlls::CheckAsset() {
    try {
        PlayerControlls controls;
    } catch (const std::invalid_argument& fault) {
        return engine::Result<void>::Fail(fault.what());
    }
    return {};
}

// Clears the lists and borrowed pointers before the asset they point into goes away. Repeating the
// call is harmless, but asset() then dereferences null.
void PlayerControlls::Dispose() {
    m_PlayerMovementActionsCallbackInterfaces.clear();
    m_PlayerActionActionsCallbackInterfaces.clear();
    m_PlayerMovement = nullptr;
    m_PlayerMovement_Movement = nullptr;
    m_PlayerMovement_Camera = nullptr;
    m_PlayerAction = nullptr;
    m_PlayerAction_B = nullptr;
    m_PlayerAction_Jump = nullptr;
    m_PlayerAction_Crouch = nullptr;
    m_PlayerAction_FlyingMode = nullptr;
    m_PlayerAction_IntrectItemClick = nullptr;
    m_PlayerAction_AttackInput = nullptr;
    asset_.reset();
}

// The owner must be the same interface pointer Subscribe was given, since matching is by address.
// For the two movement actions this makes six removals, three per action.
void PlayerControlls::Unsubscribe(const void* owner,
                                  const std::vector<engine::InputAction*>& actions) {
    for (engine::InputAction* action : actions) {
        action->started.UnsubscribeAll(owner);
        action->performed.UnsubscribeAll(owner);
        action->cancelled.UnsubscribeAll(owner);
    }
}

}  // namespace game
