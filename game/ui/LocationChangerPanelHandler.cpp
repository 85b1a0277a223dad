/*
 * Turns the game manager's current destination into two travel choices and carries out the one
 * pressed. The faces and journeys are fixed when EnableLocationPnl runs, not when a button is
 * pressed, so it has to run again after the location changes. A journey first asks the game
 * manager to travel and then has the canvas close the picker; closing without travelling
 * deactivates the panel here. Both managers are looked up anew for each action, and a missing one
 * only skips its own step.
 */
#include "game/ui/LocationChangerPanelHandler.h"

#include "engine/core/Log.h"
#include "game/audio/SoundCollection.h"
#include "game/frame/GameManager.h"
#include "game/frame/SingletonManager.h"
#include "game/services/AdRequests.h"
#include "game/ui/CanvasManager.h"

namespace game {
namespace {

using Journey = void (LocationChangerPanelHandler::*)();

GameManager* Manager() {
    const SingletonManager* registry = SingletonManager::Instance.Get();
    return registry ? registry->gameManager.Get() : nullptr;
}

CanvasManager* Canvas() {
    const SingletonManager* registry = SingletonManager::Instance.Get();
    return registry ? registry->canvasManager.Get() : nullptr;
}

}  // namespace

void LocationChangerPanelHandler::EnableLocationPnl() {
    // Cleared before anything can return early, so a picker without a known location keeps no
    // journey from an earlier opening. Without this, opening at Home and later in the City would
    // leave the first button with both GotoPawnShop and GotoHome.
    if (destinationBtn01) destinationBtn01->onClick.RemoveAllListeners();
    if (destinationBtn02) destinationBtn02->onClick.RemoveAllListeners();
    const GameManager* manager = Manager();
    if (!manager) {
        engine::Log::Warning("The location picker has no game manager to read the location from");
        return;
    }

    // The sprite points into this handler's own strings, so a face is only meant to live for this
    // call.
    struct Face {
        const std::string* sprite;
        const char* label;
        Journey journey;
    };
    Face first{};
    Face second{};
    switch (manager->playerDestination) {
        case PlayerDestination::Home:
            first = {&pawnShopSP, PawnShopLabel, &LocationChangerPanelHandler::GotoPawnShop};
            second = {&CitySP, CityLabel, &LocationChangerPanelHandler::GotoCity};
            break;
        case PlayerDestination::City:
            first = {&homeSP, HomeLabel, &LocationChangerPanelHandler::GotoHome};
            second = {&pawnShopSP, PawnShopLabel, &LocationChangerPanelHandler::GotoPawnShop};
            break;
        case PlayerDestination::PawnShop:
            first = {&homeSP, HomeLabel, &LocationChangerPanelHandler::GotoHome};
            second = {&CitySP, CityLabel, &LocationChangerPanelHandler::GotoCity};
            break;
        default:
            // No location to leave from: the buttons keep their faces and go nowhere.
            return;
    }

    // The listeners outlive this call, so they hold a Ref and test it at each press instead of
    // relying on a bare this. The journey is copied into them because the faces are locals.
    const engine::Ref<LocationChangerPanelHandler> self(this);
    const auto apply = [&self](const Face& face, const engine::Ref<engine::Image>& image,
                               const engine::Ref<engine::Text>& label,
                               const engine::Ref<engine::Button>& button) {
        if (image) image->sprite = *face.sprite;
        if (label) label->text = face.label;
        if (button) {
            button->onClick.AddListener([self, journey = face.journey] {
                if (self) (self.Get()->*journey)();
            });
        }
    };
    apply(first, destinationBtnImg01, destinationBtnTxt01, destinationBtn01);
    apply(second, destinationBtnImg02, destinationBtnTxt02, destinationBtn02);
}

void LocationChangerPanelHandler::GotoHome() {
    SoundCollection::PlayEffect(SoundId::Click);
    if (GameManager* manager = Manager()) manager->GotoPlayerHouseOnPnlAction();
    if (CanvasManager* canvas = Canvas()) canvas->CloseLocationChangerPnl();
}

void LocationChangerPanelHandler::GotoCity() {
    SoundCollection::PlayEffect(SoundId::Click);
    if (GameManager* manager = Manager()) manager->GotoCityOnPnlAction();
    if (CanvasManager* canvas = Canvas()) canvas->CloseLocationChangerPnl();
}

void LocationChangerPanelHandler::GotoPawnShop() {
    SoundCollection::PlayEffect(SoundId::Click);
    if (GameManager* manager = Manager()) manager->GotoPawnShopOnPnlAction();
    if (CanvasManager* canvas = Canvas()) canvas->CloseLocationChangerPnl();
}

void LocationChangerPanelHandler::CloseLocationPnl() {
    SoundCollection::PlayEffect(SoundId::Click);
    AdRequests::InterstitialWhenCool("Close_Location_Change_Panel");
    const GameManager* manager = Manager();
    CanvasManager* canvas = Canvas();
    // Home and the shop are left on foot: the player stands at the car's exit point.
    if (manager && canvas &&
        (manager->playerDestination == PlayerDestination::Home ||
         manager->playerDestination == PlayerDestination::PawnShop)) {
        canvas->SwitchToPlayer();
    }
    // Hides the panel even when a manager is missing. In the City the switch above is skipped, so
    // a driving player stays in the car.
    Owner().SetActive(false);
}

}  // namespace game
