/*
 * Asks for the tab first, then looks at the board to choose between two routes: accept and back
 * when there is a first job, or back alone. One flag, IsButtonClick, carries the presses from the
 * overlay to the routine, which polls it once a frame.
 */
#include "game/tutorial/Task_ShowTutorialOnSelectMissionPnl.h"

#include "engine/routine/WaitForNextFrame.h"
#include "engine/routine/WaitForSeconds.h"
#include "game/economy/ComputerPanelHandler.h"
#include "game/economy/RentAThugMissionItemHandler.h"
#include "game/economy/RentAThugPnl.h"
#include "game/tutorial/TutorialSteps.h"
#include "game/ui/CanvasManager.h"

namespace game {
namespace {

// Goes from canvas to computer to board; a gap at any step gives null, which FirstAccept reads as
// no job.
RentAThugPnl* Board() {
    const CanvasManager* canvas = CanvasManager::Current();
    const ComputerPanelHandler* computer = canvas ? canvas->computerPanelHandler.Get() : nullptr;
    return computer ? computer->rentAThugPnl.Get() : nullptr;
}

// The first job's accept button, or null when the board lists no job.
engine::Button* FirstAccept() {
    const RentAThugPnl* board = Board();
    if (!board || board->iniItems.empty() || !board->iniItems.front()) return nullptr;
    // An accept button that is not set gives null too, so such a job takes the same route as an
    // empty board.
    return board->iniItems.front()->claimAcceptBtn.Get();
}

}  // namespace

engine::Routine Task_ShowTutorialOnSelectMissionPnl::ExecuteTask() {
    TutorialManager* overlay = TutorialSteps::Overlay(*this);
    // The same callback serves the three steps, hence the clearing of the flag between them.
    const auto pressed =
        TutorialSteps::Sets(*this, &Task_ShowTutorialOnSelectMissionPnl::IsButtonClick);
    if (overlay) overlay->ShowTutorial(missionPnlBtn.Get(), pressed);
    while (!IsButtonClick) co_await engine::WaitForNextFrame();
    IsButtonClick = false;
    // The list is read half a second after the tab's press, not before it: the route depends on
    // what the board holds by then.
    co_await engine::WaitForSeconds(0.5f);

    if (engine::Button* accept = FirstAccept()) {
        if (overlay) overlay->ShowTutorial(accept, pressed);
        while (!IsButtonClick) co_await engine::WaitForNextFrame();
        IsButtonClick = false;
        if (overlay) overlay->ShowTutorial(backBtn.Get(), pressed);
        while (!IsButtonClick) co_await engine::WaitForNextFrame();
        co_return;
    }
    // Added to the pause above, this puts the check about one second after the tab's press (0.5 +
    // 0.5).
    co_await engine::WaitForSeconds(0.5f);
    const RentAThugPnl* board = Board();
    // A board that is gone or hidden has no back button to press; the flag set here ends the loop
    // below.
    if (!board || !board->Owner().ActiveInHierarchy())
        IsButtonClick = true;
    else if (overlay)
        overlay->ShowTutorial(backBtn.Get(), pressed);
    while (!IsButtonClick) co_await engine::WaitForNextFrame();
}

}  // namespace game
