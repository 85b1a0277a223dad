/*
 * Shows and hides the no-internet panel and fills the notification panel; each panel or label is
 * tested before use, so an unset one is skipped without stopping the rest.
 */
#include "game/frame/GlobalDataHandler.h"

#include "game/audio/SoundCollection.h"
#include "game/frame/SingleInstance.h"

namespace game {
void GlobalDataHandler::OnCreate() {
    SingleInstance::Keep(Instance, *this);
}

void GlobalDataHandler::showNoInternetAvaible() {
    if (NoInternetAvaible_panel) NoInternetAvaible_panel->SetActive(true);
}

void GlobalDataHandler::NoInternetClose() {
    // A button, so it clicks like every other.
    SoundCollection::PlayEffect(SoundId::Click);
    // The click has already been requested by now, so it doesn't depend on the panel being set.
    if (NoInternetAvaible_panel) NoInternetAvaible_panel->SetActive(false);
}

void GlobalDataHandler::ShowNotfication(const std::string& heading, const std::string& body) {
    if (NotificationHeading) NotificationHeading->text = heading;
    if (NotificationBody) NotificationBody->text = body;
    // Activated last, so the panel never opens with the previous message; a call while it is open
    // just replaces the text.
    if (GameNotification_Panel) GameNotification_Panel->SetActive(true);
}

}  // namespace game
