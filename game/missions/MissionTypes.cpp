/*
 * Fills the type registry with the mission types, tying each name string to a C++ class and to
 * pointers to its members. The fields shared by tasks are bound once on MissionTask; a concrete
 * task names that base as its second template argument and adds just its own. Scene data refers to
 * types, fields and methods by these strings, so changing one breaks the data that uses it, even
 * when the C++ member keeps its name. A new task type needs an entry here before data can name it.
 */
#include "game/missions/MissionTypes.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/TypeRegistry.h"
#include "game/missions/MissionHandler.h"
#include "game/missions/MissionManager.h"
#include "game/missions/Task_AutoGoHome.h"
#include "game/missions/Task_AutoGoPawnShop.h"
#include "game/missions/Task_BreakObject.h"
#include "game/missions/Task_CallPickup.h"
#include "game/missions/Task_CanvasStatusChange.h"
#include "game/missions/Task_ControlPanelStatusChanger.h"
#include "game/missions/Task_CurrentMissionFailWithTrigger.h"
#include "game/missions/Task_CurrentToolUnEquip.h"
#include "game/missions/Task_CutsceneStatusChanger.h"
#include "game/missions/Task_Delay.h"
#include "game/missions/Task_HouseDoorLockStatusChanger.h"
#include "game/missions/Task_HouseStatusAutoSet.h"
#include "game/missions/Task_ItemPickWithoutInstantiate.h"
#include "game/missions/Task_LocationIconEnableForMissionItem.h"
#include "game/missions/Task_LocationIconStatus.h"
#include "game/missions/Task_ObjectStatusChanger.h"
#include "game/missions/Task_ObjectsStatusChanger.h"
#include "game/missions/Task_OnToolEquipAction.h"
#include "game/missions/Task_PickupItem.h"
#include "game/missions/Task_PlayerPositionSet.h"
#include "game/missions/Task_ReachLocation.h"
#include "game/missions/Task_ScreenFade.h"
#include "game/missions/Task_SleepPnlCloseAction.h"
#include "game/missions/Task_TimeStatusChangeer.h"

namespace game {

void RegisterMissionTypes(engine::TypeRegistry& types) {
    // Registered with AddBase because ExecuteTask is pure virtual: no plain MissionTask can be
    // created, only the types derived from it.
    types.AddBase<MissionTask>("MissionTask")
        .Field("taskName", &MissionTask::taskName)
        .Field("hasStartingCutscene", &MissionTask::hasStartingCutscene)
        .Field("hasEndingCutscene", &MissionTask::hasEndingCutscene)
        .Field("startCutscene", &MissionTask::startCutscene)
        .Field("endCutscene", &MissionTask::endCutscene);
    // A record rather than a component: the manager holds its missions by value in a vector, and
    // the handler keeps its own copy of the one it runs.
    types.AddRecord<Mission>("Mission")
        .Field("missionName", &Mission::missionName)
        .Field("missionParentObj", &Mission::missionParentObj)
        .Field("tasks", &Mission::tasks);
    // Scene events and the harness may jump to a mission or start the current one afresh.
    types.Add<MissionManager>("MissionManager")
        .Field("missions", &MissionManager::missions)
        .Field("afterMissionCompleteEnableObjs", &MissionManager::afterMissionCompleteEnableObjs)
        .Methods({{"StartMission", &MissionManager::StartMission}});
    // No fields are bound, since currentMission and runMissionCoro are set when a run starts and
    // are not settings. RestartTask replays the handler's copy of the mission without reading the
    // stored number.
    types.Add<MissionHandler>("MissionHandler")
        .Methods({{"RestartTask", &MissionHandler::RestartTask}});

    // This task has no settings of its own; just the name and cut-scene fields of MissionTask can
    // be set on it.
    types.Add<Task_AutoGoHome, MissionTask>("Task_AutoGoHome");
    types.Add<Task_AutoGoPawnShop, MissionTask>("Task_AutoGoPawnShop");
    // The field refers to a scene object, not to a component; the task searches that object for
    // its breakable part when it runs.
    types.Add<Task_BreakObject, MissionTask>("Task_BreakObject")
        .Field("hitableObj", &Task_BreakObject::hitableObj);
    // The clip is a shared pointer to an audio asset, so its value kind is given explicitly,
    // unlike the other fields here. Setting callPicked to true in data makes the task go on
    // without waiting for the button.
    types.Add<Task_CallPickup, MissionTask>("Task_CallPickup")
        .Field("clip", &Task_CallPickup::clip, engine::ValueKind::Clip)
        .Field("description", &Task_CallPickup::description)
        .Field("callPicked", &Task_CallPickup::callPicked)
        .Methods({{"OnCallPicked", &Task_CallPickup::OnCallPicked}});
    // The flag defaults to false, so an entry that leaves it out hides the display.
    types.Add<Task_CanvasStatusChange, MissionTask>("Task_CanvasStatusChange")
        .Field("canvasStatus", &Task_CanvasStatusChange::canvasStatus);
    // The odd spelling of PlayerControlls is part of the data format. Left out, it is false and
    // hides the controls.
    types.Add<Task_ControlPanelStatusChanger, MissionTask>("Task_ControlPanelStatusChanger")
        .Field("PlayerControlls", &Task_ControlPanelStatusChanger::PlayerControlls);
    types.Add<Task_CurrentToolUnEquip, MissionTask>("Task_CurrentToolUnEquip");
    // startCutscene and endCutscene refer to scene objects, while cutscenePlayable refers to a
    // timeline director, because the task itself calls Play and reads the duration. With
    // cutsceneStatus left at false the task hides the cut-scene.
    types.Add<Task_CutsceneStatusChanger, MissionTask>("Task_CutsceneStatusChanger")
        .Field("cutscenePlayable", &Task_CutsceneStatusChanger::cutscenePlayable)
        .Field("cutsceneStatus", &Task_CutsceneStatusChanger::cutsceneStatus);
    // A value of 2.5 holds the mission for two and a half seconds; left out, the delay is 0.
    types.Add<Task_Delay, MissionTask>("Task_Delay").Field("totalDelay", &Task_Delay::totalDelay);
    // The field is `objs` here and `obj` in the next type, so changing just the type name in a
    // data entry does not turn one into the other.
    types.Add<Task_ObjectsStatusChanger, MissionTask>("Task_ObjectsStatusChanger")
        .Field("objs", &Task_ObjectsStatusChanger::objs)
        .Field("status", &Task_ObjectsStatusChanger::status);
    types.Add<Task_ObjectStatusChanger, MissionTask>("Task_ObjectStatusChanger")
        .Field("obj", &Task_ObjectStatusChanger::obj)
        .Field("status", &Task_ObjectStatusChanger::status);
    // This type and the next bind the same two field names with different meanings: here a true
    // status locks the doors, there it marks the player as inside.
    types.Add<Task_HouseDoorLockStatusChanger, MissionTask>("Task_HouseDoorLockStatusChanger")
        .Field("houseHandler", &Task_HouseDoorLockStatusChanger::houseHandler)
        .Field("status", &Task_HouseDoorLockStatusChanger::status);
    types.Add<Task_HouseStatusAutoSet, MissionTask>("Task_HouseStatusAutoSet")
        .Field("houseHandler", &Task_HouseStatusAutoSet::houseHandler)
        .Field("status", &Task_HouseStatusAutoSet::status);
    // ExecuteTask clears isFinished when it starts, so a value set in data does not shorten the
    // wait.
    types.Add<Task_ItemPickWithoutInstantiate, MissionTask>("Task_ItemPickWithoutInstantiate")
        .Field("item", &Task_ItemPickWithoutInstantiate::item)
        .Field("isFinished", &Task_ItemPickWithoutInstantiate::isFinished);
    types.Add<Task_LocationIconEnableForMissionItem, MissionTask>(
        "Task_LocationIconEnableForMissionItem");
    types.Add<Task_LocationIconStatus, MissionTask>("Task_LocationIconStatus")
        .Field("target", &Task_LocationIconStatus::target)
        .Field("locationIconStatus", &Task_LocationIconStatus::locationIconStatus);
    // Bound with Event instead of Field because the member is an event and not a plain value.
    types.Add<Task_OnToolEquipAction, MissionTask>("Task_OnToolEquipAction")
        .Event("toolEquipEvent", &Task_OnToolEquipAction::toolEquipEvent);
    types.Add<Task_PickupItem, MissionTask>("Task_PickupItem")
        .Field("placementTransform", &Task_PickupItem::placementTransform)
        .Field("houseItemType", &Task_PickupItem::houseItemType)
        .Field("instantiatedItem", &Task_PickupItem::instantiatedItem)
        .Field("isFinished", &Task_PickupItem::isFinished);
    types.Add<Task_PlayerPositionSet, MissionTask>("Task_PlayerPositionSet")
        .Field("playerType", &Task_PlayerPositionSet::playerType)
        .Field("playerPos", &Task_PlayerPositionSet::playerPos)
        .Field("beforeTransformConvertPlayer",
               &Task_PlayerPositionSet::beforeTransformConvertPlayer)
        .Field("afterTransformConvertPlayer", &Task_PlayerPositionSet::afterTransformConvertPlayer);
    types.Add<Task_ReachLocation, MissionTask>("Task_ReachLocation")
        .Field("isPlayerReached", &Task_ReachLocation::isPlayerReached);
    // These settings belong to the task alone. The mission-fail zone shares the static Fade
    // function but passes its own duration of 0.5 seconds.
    types.Add<Task_ScreenFade, MissionTask>("Task_ScreenFade")
        .Field("fadeDuration", &Task_ScreenFade::fadeDuration)
        .Field("fadeIn", &Task_ScreenFade::fadeIn);
    types.Add<Task_SleepPnlCloseAction, MissionTask>("Task_SleepPnlCloseAction")
        .Field("isSleepPnlClose", &Task_SleepPnlCloseAction::isSleepPnlClose);
    // The spelling "Changeer" is that of the class and its header, and data must use it exactly.
    types.Add<Task_TimeStatusChangeer, MissionTask>("Task_TimeStatusChangeer")
        .Field("status", &Task_TimeStatusChangeer::status);

    // Registered without the MissionTask base because it derives straight from Component. It
    // therefore has no taskName or cut-scene fields and cannot stand in a mission's task list. Its
    // fade length is a compile-time constant, so only the choice to fade is exposed.
    types.Add<Task_CurrentMissionFailWithTrigger>("Task_CurrentMissionFailWithTrigger")
        .Field("isFadeOut", &Task_CurrentMissionFailWithTrigger::isFadeOut)
        .Methods({{"ReloadScene", &Task_CurrentMissionFailWithTrigger::ReloadScene}});
}

}  // namespace game
