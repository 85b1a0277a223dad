/*
 * Describes the tutorial overlay and the button lessons to the engine's type registry, tying each
 * type name and field name to a C++ type and a member pointer. The lessons name MissionTask as
 * their base, while the overlay is added without one. The strings are the names mission files use,
 * so renaming a C++ member is harmless as long as its string stays the same, while changing a
 * string breaks the files that use it.
 */
#include "game/tutorial/TutorialTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/missions/MissionTask.h"
#include "game/tutorial/Task_AnimatorStatusChangerOnButton.h"
#include "game/tutorial/Task_BreakWindowBtnTutorial.h"
#include "game/tutorial/Task_CrouchBtnTutorialEnable.h"
#include "game/tutorial/Task_GotoHomeOnPawnShopBtnTutorial.h"
#include "game/tutorial/Task_GotoPawnShopBtnTutorial.h"
#include "game/tutorial/Task_ShowTutorialOnButton.h"
#include "game/tutorial/Task_ShowTutorialOnPawnShopPnl.h"
#include "game/tutorial/Task_ShowTutorialOnSelectMissionPnl.h"
#include "game/tutorial/Task_WaitUntilButtonPressed.h"
#include "game/tutorial/TutorialManager.h"

namespace game {

// A new lesson needs its header included above and an Add chain here naming MissionTask as its
// base.
void RegisterTutorialTypes(engine::TypeRegistry& types) {
    // Just the two members that are set from outside are registered. The saved listeners, parents,
    // sibling indexes and the copy button are run-time state that the manager fills itself, so
    // they have no place here.
    types.Add<TutorialManager>("TutorialManager")
        .Field("blackTransparentImage", &TutorialManager::blackTransparentImage)
        .Field("animController", &TutorialManager::animController, engine::ValueKind::Controller);

    // The flag is registered beside the button it belongs to, under the member's exact spelling.
    types.Add<Task_ShowTutorialOnButton, MissionTask>("Task_ShowTutorialOnButton")
        .Field("btn", &Task_ShowTutorialOnButton::btn)
        .Field("IsButtonClick", &Task_ShowTutorialOnButton::IsButtonClick);
    // Repeats the field names of the type above without a clash, because each Field call belongs
    // to the Add it is chained to.
    types.Add<Task_WaitUntilButtonPressed, MissionTask>("Task_WaitUntilButtonPressed")
        .Field("btn", &Task_WaitUntilButtonPressed::btn)
        .Field("IsButtonClick", &Task_WaitUntilButtonPressed::IsButtonClick);
    // Unlike the other lessons here, this one registers neither IsButtonClick nor IsTaskComplete.
    types.Add<Task_AnimatorStatusChangerOnButton, MissionTask>("Task_AnimatorStatusChangerOnButton")
        .Field("status", &Task_AnimatorStatusChangerOnButton::status)
        .Field("btns", &Task_AnimatorStatusChangerOnButton::btns)
        .Field("anims", &Task_AnimatorStatusChangerOnButton::anims)
        .Field("triggerKey", &Task_AnimatorStatusChangerOnButton::triggerKey);
    // Each button of this lesson has a field of its own, so a mission file fills them by name and
    // not by position.
    types.Add<Task_BreakWindowBtnTutorial, MissionTask>("Task_BreakWindowBtnTutorial")
        .Field("IsTaskComplete", &Task_BreakWindowBtnTutorial::IsTaskComplete)
        .Field("inHandInventoryBtn", &Task_BreakWindowBtnTutorial::inHandInventoryBtn)
        .Field("attackBtn", &Task_BreakWindowBtnTutorial::attackBtn)
        .Field("slotBtn", &Task_BreakWindowBtnTutorial::slotBtn)
        .Field("inventoryCloseBtn", &Task_BreakWindowBtnTutorial::inventoryCloseBtn);
    types.Add<Task_CrouchBtnTutorialEnable, MissionTask>("Task_CrouchBtnTutorialEnable")
        .Field("IsTaskComplete", &Task_CrouchBtnTutorialEnable::IsTaskComplete)
        .Field("actualBtn", &Task_CrouchBtnTutorialEnable::actualBtn)
        .Field("dummyBtn", &Task_CrouchBtnTutorialEnable::dummyBtn);
    types.Add<Task_GotoPawnShopBtnTutorial, MissionTask>("Task_GotoPawnShopBtnTutorial")
        .Field("IsTaskComplete", &Task_GotoPawnShopBtnTutorial::IsTaskComplete)
        .Field("gotoPawnShopBtn", &Task_GotoPawnShopBtnTutorial::gotoPawnShopBtn);
    types.Add<Task_GotoHomeOnPawnShopBtnTutorial, MissionTask>("Task_GotoHomeOnPawnShopBtnTutorial")
        .Field("IsTaskComplete", &Task_GotoHomeOnPawnShopBtnTutorial::IsTaskComplete)
        .Field("gotoHomeBtn", &Task_GotoHomeOnPawnShopBtnTutorial::gotoHomeBtn);
    types.Add<Task_ShowTutorialOnPawnShopPnl, MissionTask>("Task_ShowTutorialOnPawnShopPnl")
        .Field("backBtn", &Task_ShowTutorialOnPawnShopPnl::backBtn)
        .Field("sellItemBtn", &Task_ShowTutorialOnPawnShopPnl::sellItemBtn)
        .Field("IsButtonClick", &Task_ShowTutorialOnPawnShopPnl::IsButtonClick);
    types
        .Add<Task_ShowTutorialOnSelectMissionPnl, MissionTask>(
            "Task_ShowTutorialOnSelectMissionPnl")
        .Field("backBtn", &Task_ShowTutorialOnSelectMissionPnl::backBtn)
        .Field("missionPnlBtn", &Task_ShowTutorialOnSelectMissionPnl::missionPnlBtn)
        .Field("IsButtonClick", &Task_ShowTutorialOnSelectMissionPnl::IsButtonClick);
}

}  // namespace game
