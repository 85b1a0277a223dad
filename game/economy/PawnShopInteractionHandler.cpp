/*
 * Lets the pawnbroker speak a random line when he is looked at or when a sale calls for one, and
 * opens the sell screen when he is used. Each line sets the voice clip and the speech bubble
 * together, then a timed routine keeps the speaking flag up until the bubble is cleared. That flag
 * holds back greetings while a line runs, whereas the sale lines do not test it and replace the
 * current one.
 */
#include "game/economy/PawnShopInteractionHandler.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/platform/Preferences.h"
#include "engine/routine/WaitForSeconds.h"
#include "engine/routine/WaitUntil.h"
#include "game/economy/PawnShopManager.h"
#include "game/frame/GameManager.h"
#include "game/frame/LoadingController.h"
#include "game/frame/SingletonManager.h"
#include "game/ui/SettingPanelHandler.h"

namespace game {
namespace {

// The loading bar covers the screen: a line said now is neither seen nor heard in time.
bool LoadingShown() {
    const LoadingController* loading = LoadingController::Instance.Get();
    return loading && loading->loadingPnl && loading->loadingPnl->ActiveInHierarchy();
}

void ShowBubble(const std::string& text) {
    if (GameManager* manager = ProwlmereZo::InteractableZo::Manager())
        manager->PawnShopManDialougeStautus(text);
}

}  // namespace

void PawnShopInteractionHandler::OnIntraction() {
    engine::Log::Info("OnIntraction");
    const SingletonManager* registry = SingletonManager::Instance.Get();
    PawnShopManager* shop = registry ? registry->pawnShopManager.Get() : nullptr;
    if (!shop) {
        engine::Log::Warning("No pawn shop manager: the sell screen stays closed");
        return;
    }
    shop->OpenPawnShopInventoryPanel();
}

void PawnShopInteractionHandler::OnHovering(bool isHovering) {
    // Any hover change drops a greeting still waiting for the loading screen, so at most one is
    // pending.
    StopRoutine(greetCoro_);
    if (!isHovering || IsSoundPlay) return;
    if (LoadingShown()) {
        greetCoro_ = StartRoutine(GreetAfterLoading());
        return;
    }
    PlayLine(LookPawnShopSaler);
}

engine::Routine PawnShopInteractionHandler::GreetAfterLoading() {
    co_await engine::WaitUntil([] { return !LoadingShown(); });
    greetCoro_ = {};
    const GameManager* manager = Manager();
    // The player may have looked away or another line may have begun during loading, so both are
    // checked again before greeting.
    if (!IsSoundPlay && manager && manager->intractable.Get() == this) {
        PlayLine(LookPawnShopSaler);
    }
}

void PawnShopInteractionHandler::PlaySaleAnyThingClip() {
    PlayLine(SaleAnyting);
}

void PawnShopInteractionHandler::PlayNotSaleAnyThingClip() {
    PlayLine(NotSaleAnything);
}

void PawnShopInteractionHandler::PlayLine(const std::vector<PawnShopDialougesData>& lines) {
    if (lines.empty()) return;
    const PawnShopDialougesData& line =
        lines[static_cast<std::size_t>(GetRandom().Range(0, static_cast<int>(lines.size())))];
    if (source) {
        const engine::Preferences* prefs = GetEngine().Systems().Get<engine::Preferences>();
        // Read for each line, so a changed voice setting applies from the next one; full volume
        // when nothing is stored.
        source->SetVolume(prefs ? prefs->GetFloat(SettingPanelHandler::VoicesKey, 1.0f) : 1.0f);
        source->SetClip(line.dialougeClip);
        if (line.dialougeClip) source->Play();
    }
    ShowBubble(line.dialouge);
    // A line without a clip still gets time to be read.
    const float seconds =
        line.dialougeClip ? static_cast<float>(line.dialougeClip->Length()) : kSilentLineSeconds;
    PlaySound(seconds + kLineTail);
}

void PawnShopInteractionHandler::PlaySound(float duration) {
    // The old timer must end first, or it would clear the new line's bubble too early.
    StopRoutine(voicePlayCoro);
    voicePlayCoro = StartRoutine(WaitForLine(duration));
}

void PawnShopInteractionHandler::OnDisable() {
    if (!IsSoundPlay) return;
    // Does the clean-up that the end of WaitForLine would do; a flag left true would block every
    // later greeting.
    IsSoundPlay = false;
    voicePlayCoro = {};
    ShowBubble("");
}

engine::Routine PawnShopInteractionHandler::WaitForLine(float duration) {
    IsSoundPlay = true;
    co_await engine::WaitForSeconds(duration);
    IsSoundPlay = false;
    ShowBubble("");
    voicePlayCoro = {};
}

}  // namespace game
