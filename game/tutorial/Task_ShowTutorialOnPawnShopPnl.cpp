/*
 * Walks the player through the panel with one flag, IsButtonClick, which a press sets and the code
 * clears before the next step. The list decides the route: a second row leads to row, sell and
 * back, otherwise only back is asked for. Both routes pause and then look again at whether the
 * panel is open before pointing at the back button.
 */
#include "game/tutorial/Task_ShowTutorialOnPawnShopPnl.h"

#include "engine/routine/WaitForNextFrame.h"
#include "engine/routine/WaitForSeconds.h"
#include "game/economy/PawnShopItemUIHandler.h"
#include "game/economy/PawnShopUIHandler.h"
#include "game/tutorial/TutorialSteps.h"
#include "game/ui/CanvasManager.h"

namespace game {
namespace {

PawnShopUIHandler* Panel() {
    const CanvasManager* canvas = CanvasManager::Current();
    return canvas ? canvas->pawnShopUIHandler.Get() : nullptr;
}

bool PanelOpen() {
    const PawnShopUIHandler* panel = Panel();
    // Active in the hierarchy, so a panel hidden through a parent counts as closed.
    return panel && panel->Owner().ActiveInHierarchy();
}

// The button of the list's second row, or null when there is none.
engine::Button* SecondRow() {
    const PawnShopUIHandler* panel = Panel();
    // Index 1 needs at least two entries, so a list of one gives null and takes the short route.
    if (!panel || panel->iniItems.size() < 2 || !panel->iniItems[1]) return nullptr;
    return panel->iniItems[1]->Owner().GetComponent<engine::Button>();
}

}  // namespace

engine::Routine Task_ShowTutorialOnPawnShopPnl::ExecuteTask() {
    TutorialManager* overlay = TutorialSteps::Overlay(*this);
    const auto pressed = TutorialSteps::Sets(*this, &Task_ShowTutorialOnPawnShopPnl::IsButtonClick);
    if (engine::Button* row = SecondRow()) {
        if (overlay) overlay->ShowTutorialForScrollRect(row, pressed);
        while (!IsButtonClick) co_await engine::WaitForNextFrame();
        // Left true, the flag would end the wait for the sell button at once.
        IsButtonClick = false;
        if (overlay) overlay->ShowTutorial(sellItemBtn.Get(), pressed);
        while (!IsButtonClick) co_await engine::WaitForNextFrame();
        IsButtonClick = false;
        co_await engine::WaitForSeconds(3.0f);
        // The player can close the panel during the three seconds; the lesson then ends here with
        // IsButtonClick false.
        if (!PanelOpen()) co_return;
        if (overlay) overlay->ShowTutorial(backBtn.Get(), pressed);
        while (!IsButtonClick) co_await engine::WaitForNextFrame();
        co_return;
    }
    co_await engine::WaitForSeconds(0.5f);
    // With the panel closed there is no back button to press, so the flag is set here to let the
    // loop below end.
    if (!PanelOpen())
        IsButtonClick = true;
    else if (overlay)
        overlay->ShowTutorial(backBtn.Get(), pressed);
    while (!IsButtonClick) co_await engine::WaitForNextFrame();
}

}  // namespace game
