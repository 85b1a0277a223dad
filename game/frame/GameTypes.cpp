/*
 * Puts the game's C++ types into the engine's type registry, so that scene files can name a type,
 * set its fields and call its methods by string. RegisterGameTypes is the entry point: it first
 * makes the game's layers exist, then runs one helper per area of the game, and each helper adds
 * its entries to the same registry passed by reference. An entry pairs a string with a pointer to
 * a member, and nothing else is kept here. The compiler checks the pointers but not the strings,
 * so a renamed member fails to build while a changed string silently stops matching the files that
 * use it. Shared bases and the records that go with a component are entered ahead of the types
 * that follow them.
 */
#include "game/frame/GameTypes.h"

#include <string_view>
#include <utility>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/TimelineDirector.h"
#include "engine/audio/AudioSource.h"
#include "engine/camera/CameraBrain.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/OnScreenStick.h"
#include "engine/ui/ParticleBurst.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/vehicle/CarCamera.h"
#include "engine/vehicle/CarController.h"
#include "engine/vehicle/HoldButton.h"
#include "engine/vehicle/JoystickControl.h"
#include "engine/vehicle/SteeringWheelControl.h"
#include "game/audio/PlaySfx.h"
#include "game/audio/SoundCollection.h"
#include "game/economy/ComputerBlackBayPanelHandler.h"
#include "game/economy/ComputerInteractionHandler.h"
#include "game/economy/ComputerPanelHandler.h"
#include "game/economy/ComputerThiefToolItemUIHandler.h"
#include "game/economy/ComputerThiefToolPanelHandler.h"
#include "game/economy/PawnShopDialougesData.h"
#include "game/economy/PawnShopDoorHandler.h"
#include "game/economy/PawnShopInteractionHandler.h"
#include "game/economy/PawnShopItemUIHandler.h"
#include "game/economy/PawnShopManager.h"
#include "game/economy/PawnShopUIHandler.h"
#include "game/economy/RentAThugMission.h"
#include "game/economy/RentAThugMissionItemHandler.h"
#include "game/economy/RentAThugPnl.h"
#include "game/frame/CameraBlendEventHandler.h"
#include "game/frame/GameManager.h"
#include "game/frame/GlobalDataHandler.h"
#include "game/frame/LoadingController.h"
#include "game/frame/MainMenuController.h"
#include "game/frame/MainThreadQueue.h"
#include "game/frame/SingletonManager.h"
#include "game/frame/SplashHandler.h"
#include "game/frame/StorageManager.h"
#include "game/items/CarInteraction.h"
#include "game/items/CarInventory.h"
#include "game/items/CarMobileControls.h"
#include "game/items/CarStoreItemPos.h"
#include "game/items/HouseItemType.h"
#include "game/items/InHandInventoryHandlerNew.h"
#include "game/items/InventoryItemDragHandler.h"
#include "game/items/InventoryItemLayer.h"
#include "game/items/InventoryManager.h"
#include "game/items/Item.h"
#include "game/items/ItemDetailsCanvasHandler.h"
#include "game/items/ItemPickAnimationHandler.h"
#include "game/items/ItemsManager.h"
#include "game/items/PlayerInventory.h"
#include "game/items/PlayerInventoryItemUIHandler.h"
#include "game/items/PlayerInventoryUIHandler.h"
#include "game/items/RewardedCarInteraction.h"
#include "game/items/TempItemInitilizer.h"
#include "game/items/VehicleComponentsContainer.h"
#include "game/minigames/DiggingMaster.h"
#include "game/minigames/LPLockpicking.h"
#include "game/minigames/LPRotateButton.h"
#include "game/minigames/MeshDeformerDynamic.h"
#include "game/minigames/TerrainEditor.h"
#include "game/missions/MissionManager.h"
#include "game/missions/MissionTypes.h"
#include "game/npc/AIManager.h"
#include "game/npc/AISpawner.h"
#include "game/npc/NpcTypes.h"
#include "game/player/FPSAnimatorHandler.h"
#include "game/player/FPSControllerNewInputs.h"
#include "game/player/FPSUIDrag.h"
#include "game/player/PlayerAttack.h"
#include "game/player/PlayerScriptsContainer.h"
#include "game/services/AdCardsHandler.h"
#include "game/services/AdTimerScript.h"
#include "game/services/AdsHandler.h"
#include "game/services/AdsPackageGroup.h"
#include "game/services/AppAnalytics.h"
#include "game/services/AppOpen.h"
#include "game/services/BannerAd.h"
#include "game/services/BillboardAdsHandler.h"
#include "game/services/DisablAppOpenNative.h"
#include "game/services/FarwaterDataManager.h"
#include "game/services/GameAnalyticsManager.h"
#include "game/services/Interstitial.h"
#include "game/services/OnEventAd.h"
#include "game/services/Rewarded.h"
#include "game/services/RewardedInterstitial.h"
#include "game/services/SecondaryAdUnit.h"
#include "game/services/UnlockCharacterPanel.h"
#include "game/time/LightingManager.h"
#include "game/time/NightLight.h"
#include "game/time/SleepPanelHandler.h"
#include "game/time/SleepTriggerHandler.h"
#include "game/tutorial/TutorialManager.h"
#include "game/tutorial/TutorialTypes.h"
#include "game/ui/CanvasManager.h"
#include "game/ui/CityLocationChangerHandler.h"
#include "game/ui/LocationChangerInteractable.h"
#include "game/ui/LocationChangerPanelHandler.h"
#include "game/ui/PauseMenuHandler.h"
#include "game/ui/PlayerType.h"
#include "game/ui/SettingPanelHandler.h"
#include "game/world/BrokableWallsHandler.h"
#include "game/world/DoorHandler.h"
#include "game/world/HouseDoorPlayerStatusHandler.h"
#include "game/world/HouseHandler.h"
#include "game/world/HouseInteriorTriggerHandler.h"
#include "game/world/HouseItemDetailHandler.h"
#include "game/world/HouseManager.h"
#include "game/world/HouseWindowPlayerStatusHandler.h"
#include "game/world/InOutInteractable.h"
#include "game/world/InteractableFields.h"
#include "game/world/InteractableManager.h"
#include "game/world/InteractionLayer.h"
#include "game/world/WindowHandler.h"
#include "game/world/WorldCardView.h"

namespace game {
namespace {

// Enters the audio types in dependency order: the sound names, then the record that has a soundId
// field, then the collection. The helper has internal linkage, like the others in this namespace,
// so RegisterGameTypes is the way to reach it.
void RegisterAudioTypes(engine::TypeRegistry& types) {
    // The strings repeat the enumerators letter for letter, mixed case and odd spellings included,
    // because the string is what a file holds. The table is written by hand: a new SoundId needs
    // its own row, or it has no name in the registry. The numeric values are not written here, so
    // reordering the enumeration does not disturb this table.
    types.AddEnum<SoundId>("SoundId", {{"Click", SoundId::Click},
                                       {"WindowBreak", SoundId::WindowBreak},
                                       {"WoodBreak", SoundId::WoodBreak},
                                       {"PickObj", SoundId::PickObj},
                                       {"TelephoneRinging", SoundId::TelephoneRinging},
                                       {"DoorOpen", SoundId::DoorOpen},
                                       {"MainMenuBG", SoundId::MainMenuBG},
                                       {"GamePlayDayBG", SoundId::GamePlayDayBG},
                                       {"GamePlaySuspenceBG", SoundId::GamePlaySuspenceBG},
                                       {"Loading", SoundId::Loading},
                                       {"PoliceSciren", SoundId::PoliceSciren},
                                       {"Attack", SoundId::Attack},
                                       {"WindowRailing", SoundId::WindowRailing},
                                       {"Jump", SoundId::Jump},
                                       {"CarBG", SoundId::CarBG},
                                       {"PawnShopBG", SoundId::PawnShopBG},
                                       {"GamePlayNightBG", SoundId::GamePlayNightBG},
                                       {"DrawerOpen", SoundId::DrawerOpen},
                                       {"femaleDying", SoundId::femaleDying},
                                       {"maleDying", SoundId::maleDying},
                                       {"femalePathBlock", SoundId::femalePathBlock},
                                       {"malePathBlock", SoundId::malePathBlock},
                                       {"NPCsCaughtGirl", SoundId::NPCsCaughtGirl},
                                       {"NPCsCaughtBoy", SoundId::NPCsCaughtBoy},
                                       {"DropItem", SoundId::DropItem},
                                       {"itemSell", SoundId::itemSell},
                                       {"errorSound", SoundId::errorSound}});
    // The fade switches begin with a capital, unlike the other fields, and the strings follow the
    // members exactly. Tidying the case of a string alone would still compile and would cut off
    // the files that use the old form.
    types.Add<PlaySfx>("PlaySfx")
        .Field("source", &PlaySfx::source)
        .Field("defaultVolume", &PlaySfx::defaultVolume)
        .Field("minPitch", &PlaySfx::minPitch)
        .Field("maxPitch", &PlaySfx::maxPitch)
        .Field("fadeOutTime", &PlaySfx::fadeOutTime)
        .Field("fadeInTime", &PlaySfx::fadeInTime)
        .Field("playOnAwake", &PlaySfx::playOnAwake)
        .Field("UseInFadeEffect", &PlaySfx::UseInFadeEffect)
        .Field("UseOutFadeEffect", &PlaySfx::UseOutFadeEffect);
    // SoundItem is plain data inside other objects rather than a component, so it goes in through
    // AddRecord. The same split holds for the other AddRecord entries in this code.
    types.AddRecord<SoundItem>("SoundItem")
        .Field("soundId", &SoundItem::soundId)
        .Field("source", &SoundItem::source);
    // Here the registered name and the member differ: the name PlayEffect leads to
    // PlayEffectNamed. Anyone searching the code for the handler of a PlayEffect scene event has
    // to look for PlayEffectNamed, and anyone renaming that method must leave the string as it is.
    types.Add<SoundCollection>("SoundCollection")
        .Field("collection", &SoundCollection::collection)
        .Field("bgLoopSounds", &SoundCollection::bgLoopSounds)
        .Methods({{"PlayEffect", &SoundCollection::PlayEffectNamed}});
}

// Enters the types that start the game and tie its managers together. None of them names a
// registered base, so the entries in this helper can be moved among themselves without breaking a
// base-before-derived order.
void RegisterFrameTypes(engine::TypeRegistry& types) {
    // The names of fields and methods belong to the entry they are chained on, so a string such as
    // canvasManager or anim can appear under many types without meaning the same member.
    types.Add<LoadingController>("LoadingController")
        .Field("loadingPnl", &LoadingController::loadingPnl)
        .Field("loadingFillImg", &LoadingController::loadingFillImg)
        .Field("tipTxt", &LoadingController::tipTxt);
    // Entered by name alone. A scene can refer to the type, but this entry gives it no field to
    // set and no method to call. A new public member stays out of reach of scene files until it is
    // chained here.
    types.Add<MainThreadQueue>("MainThreadQueue");
    types.Add<SplashHandler>("SplashHandler");
    // These fields are the links from one object to the managers, cameras and vehicle of a scene.
    // A new manager that should be reachable this way needs both a member in the class and a line
    // here; with the member alone the code builds, but a scene has no name through which to set
    // it.
    types.Add<SingletonManager>("SingletonManager")
        .Field("gameManager", &SingletonManager::gameManager)
        .Field("canvasManager", &SingletonManager::canvasManager)
        .Field("storageManager", &SingletonManager::storageManager)
        .Field("inventoryManager", &SingletonManager::inventoryManager)
        .Field("itemsManager", &SingletonManager::itemsManager)
        .Field("houseManager", &SingletonManager::houseManager)
        .Field("pawnShopManager", &SingletonManager::pawnShopManager)
        .Field("missionManager", &SingletonManager::missionManager)
        .Field("aiManager", &SingletonManager::aiManager)
        .Field("aiSpawner", &SingletonManager::aiSpawner)
        .Field("adTimerScript", &SingletonManager::adTimerScript)
        .Field("vehicleCam", &SingletonManager::vehicleCam)
        .Field("mainVehicle", &SingletonManager::mainVehicle)
        .Field("cameraBlendEventHandler", &SingletonManager::cameraBlendEventHandler)
        .Field("mainCamBrain", &SingletonManager::mainCamBrain)
        .Field("lightingManager", &SingletonManager::lightingManager)
        .Field("tutorialManager", &SingletonManager::tutorialManager);
    // Nothing of this type is open to scene files beyond its name: no stored value can be preset
    // through a field, and no scene event can call into it through this entry.
    types.Add<StorageManager>("StorageManager");
    types.Add<CameraBlendEventHandler>("CameraBlendEventHandler")
        .Field("cameraBrain", &CameraBlendEventHandler::cameraBrain);
    // Only itemsTypeSP carries an explicit kind, Sprite; the other fields go in with the
    // registry's default handling for their member type. The misspelt strings, such as
    // HomeLocatoinChangerInteractable and OnIntrectionBtnPress, match the members and must change
    // together with them and with the files, or not at all. The travel methods come in two forms,
    // for example GotoCity and GotoCityOnPnlAction, and an event has to name the one it means.
    types.Add<GameManager>("GameManager")
        .Field("mainCamObj", &GameManager::mainCamObj)
        .Field("fpsUIDrag", &GameManager::fpsUIDrag)
        .Field("playerTemplate", &GameManager::playerTemplate)
        .Field("playerStartingTrans", &GameManager::playerStartingTrans)
        .Field("mainHouseObj", &GameManager::mainHouseObj)
        .Field("pawnShopObj", &GameManager::pawnShopObj)
        .Field("fullCityObj", &GameManager::fullCityObj)
        .Field("playerHousePos", &GameManager::playerHousePos)
        .Field("playerPawnShopPos", &GameManager::playerPawnShopPos)
        .Field("carHousePos", &GameManager::carHousePos)
        .Field("carPawnShopPos", &GameManager::carPawnShopPos)
        .Field("carCityPos", &GameManager::carCityPos)
        .Field("itemDetailsCanvasTemplate", &GameManager::itemDetailsCanvasTemplate)
        .Field("houseItemDetailsCanvasTemplate", &GameManager::houseItemDetailsCanvasTemplate)
        .Field("itemsTypeSP", &GameManager::itemsTypeSP, engine::ValueKind::Sprite)
        .Field("policeCutScene", &GameManager::policeCutScene)
        .Field("HomeLocatoinChangerInteractable", &GameManager::HomeLocatoinChangerInteractable)
        .Field("PawnShopLocatoinChangerInteractable",
               &GameManager::PawnShopLocatoinChangerInteractable)
        .Field("pawnShopInteractionHandler", &GameManager::pawnShopInteractionHandler)
        .Field("pawnShopManDialougeCanvasObj", &GameManager::pawnShopManDialougeCanvasObj)
        .Field("pawnShopManDialougeTxt", &GameManager::pawnShopManDialougeTxt)
        .Field("billboardAdsObj", &GameManager::billboardAdsObj)
        .Field("offerAdsObj", &GameManager::offerAdsObj)
        .Field("rewardedVehicles", &GameManager::rewardedVehicles)
        .Methods({{"OnIntrectionBtnPress", &GameManager::OnIntrectionBtnPress},
                  {"CrouchBtnAction", &GameManager::CrouchBtnAction},
                  {"InteractionBtnAction", &GameManager::InteractionBtnAction},
                  {"GotoPlayerHouse", &GameManager::GotoPlayerHouse},
                  {"GotoCity", &GameManager::GotoCity},
                  {"GotoPawnShop", &GameManager::GotoPawnShop},
                  {"GotoPlayerHouseOnPnlAction", &GameManager::GotoPlayerHouseOnPnlAction},
                  {"GotoCityOnPnlAction", &GameManager::GotoCityOnPnlAction},
                  {"GotoPawnShopOnPnlAction", &GameManager::GotoPawnShopOnPnlAction},
                  {"ResetRewardedVehicles", &GameManager::ResetRewardedVehicles},
                  {"PawnShopManDialougeStautus", &GameManager::PawnShopManDialougeStautus}});
    // The two panels are both open as fields, but the methods listed deal by name with the
    // no-internet case only. A scene event therefore has no entry here for showing or closing the
    // notification panel.
    types.Add<GlobalDataHandler>("GlobalDataHandler")
        .Field("NoInternetAvaible_panel", &GlobalDataHandler::NoInternetAvaible_panel)
        .Field("GameNotification_Panel", &GlobalDataHandler::GameNotification_Panel)
        .Field("NotificationHeading", &GlobalDataHandler::NotificationHeading)
        .Field("NotificationBody", &GlobalDataHandler::NotificationBody)
        .Methods({{"showNoInternetAvaible", &GlobalDataHandler::showNoInternetAvaible},
                  {"NoInternetClose", &GlobalDataHandler::NoInternetClose}});
    // The address behind privacyPolicyUrl is a field, so it is scene data and can change without a
    // rebuild. The name QuitApplicationBtnClic lacks its final letter in both the string and the
    // member, and a button bound to it depends on that spelling.
    types.Add<MainMenuController>("MainMenuController")
        .Field("totalCoinsTxt", &MainMenuController::totalCoinsTxt)
        .Field("privacyPolicyUrl", &MainMenuController::privacyPolicyUrl)
        .Field("settingPnlHandler", &MainMenuController::settingPnlHandler)
        .Methods({{"PlayBtnClick", &MainMenuController::PlayBtnClick},
                  {"OpenSettingPnl", &MainMenuController::OpenSettingPnl},
                  {"QuitApplicationBtnClic", &MainMenuController::QuitApplicationBtnClic},
                  {"PrivacyPolicyBtnClick", &MainMenuController::PrivacyPolicyBtnClick},
                  {"UpdateCoinTxt", &MainMenuController::UpdateCoinTxt}});
}

// Enters the player's components and the container that links them. The container follows the
// controller and attack types it has fields for, but InteractableManager and PlayerInventory come
// after it, so the order in this helper is not a strict dependency order.
void RegisterPlayerTypes(engine::TypeRegistry& types) {
    // The display's look-drag region; the player it turns is found when the player spawns.
    types.Add<FPSUIDrag>("FPSUIDrag");
    // The two footstep clips are tagged with the Clip kind while footstepAudioSource is not: the
    // first are audio assets, the second is a reference to the component that plays them. A
    // further clip field needs the same tag as leftClip and rightClip.
    types.Add<FPSControllerNewInputs>("FPSControllerNewInputs")
        .Field("lookSpeedX", &FPSControllerNewInputs::lookSpeedX)
        .Field("lookSpeedY", &FPSControllerNewInputs::lookSpeedY)
        .Field("footstepAudioSource", &FPSControllerNewInputs::footstepAudioSource)
        .Field("leftClip", &FPSControllerNewInputs::leftClip, engine::ValueKind::Clip)
        .Field("rightClip", &FPSControllerNewInputs::rightClip, engine::ValueKind::Clip)
        .Field("anim", &FPSControllerNewInputs::anim)
        .Field("virtualCam", &FPSControllerNewInputs::virtualCam)
        .Field("tpsModel", &FPSControllerNewInputs::tpsModel)
        .Field("fpsModel", &FPSControllerNewInputs::fpsModel)
        .Field("pickedItemHolder", &FPSControllerNewInputs::pickedItemHolder)
        .Field("fpsCameraChildPos", &FPSControllerNewInputs::fpsCameraChildPos)
        .Field("cellPhone", &FPSControllerNewInputs::cellPhone)
        .Methods({{"HandleCrouch", &FPSControllerNewInputs::HandleCrouch},
                  {"HandleInteractionInput", &FPSControllerNewInputs::HandleInteractionInput},
                  {"PlayerStatus", &FPSControllerNewInputs::PlayerStatus},
                  {"TriggerGrabAnim", &FPSControllerNewInputs::TriggerGrabAnim},
                  {"DropItem", &FPSControllerNewInputs::DropItem},
                  {"DropItemOnCar", &FPSControllerNewInputs::DropItemOnCar},
                  {"CrowbarAnimStatus", &FPSControllerNewInputs::CrowbarAnimStatus},
                  {"CallAnimStatus", &FPSControllerNewInputs::CallAnimStatus}});
    // This type and PlayerAttack both have a field called anim, as does the player controller.
    // Each is a separate member with its own value, so setting one of them in a scene does not
    // fill the others.
    types.Add<FPSAnimatorHandler>("FPSAnimatorHandler")
        .Field("anim", &FPSAnimatorHandler::anim)
        .Field("leftHandTarget", &FPSAnimatorHandler::leftHandTarget)
        .Field("rightHandTarget", &FPSAnimatorHandler::rightHandTarget);
    // The boxSize field keeps the size of the attack box in scene data, where it can be tuned
    // without a rebuild.
    types.Add<PlayerAttack>("PlayerAttack")
        .Field("anim", &PlayerAttack::anim)
        .Field("boxSize", &PlayerAttack::boxSize);
    // The container is a set of links to the player's other parts, which lets code holding the
    // container reach them without a search. No methods are entered, so scene events have to
    // address the parts themselves.
    types.Add<PlayerScriptsContainer>("PlayerScriptsContainer")
        .Field("characterController", &PlayerScriptsContainer::characterController)
        .Field("fpsController", &PlayerScriptsContainer::fpsController)
        .Field("interactableManager", &PlayerScriptsContainer::interactableManager)
        .Field("playerInventory", &PlayerScriptsContainer::playerInventory)
        .Field("playerAttack", &PlayerScriptsContainer::playerAttack);
    // The first fields have the same names as those of InteractableFields, but this type does not
    // name that base: they are its own members with their own values. The LayerMask kind makes the
    // registry treat intrectionLayer as a set of layers instead of a bare number. Since files
    // refer to layers by name, this field relies on RegisterGameTypes having asked for the layers
    // first.
    types.Add<InteractableManager>("InteractableManager")
        .Field("rayPointObj", &InteractableManager::rayPointObj)
        .Field("intrectionDistance", &InteractableManager::intrectionDistance)
        .Field("isUseTrigger", &InteractableManager::isUseTrigger)
        .Field("intrectionLayer", &InteractableManager::intrectionLayer,
               engine::ValueKind::LayerMask);
    // The limits on count and weight are scene data, so an upgrade or a balance change does not
    // need new code. CarInventory has a maxWeight of its own, which is set separately.
    types.Add<PlayerInventory>("PlayerInventory")
        .Field("maxCapacity", &PlayerInventory::maxCapacity)
        .Field("maxWeight", &PlayerInventory::maxWeight)
        .Field("itemIniPos", &PlayerInventory::itemIniPos)
        .Field("handTransform", &PlayerInventory::handTransform);
    // The layer field goes in without the LayerMask kind, unlike intrectionLayer on
    // InteractableManager. It sits beside the animator and a state name and is an ordinary value,
    // so it must not be given that kind to make the two look alike.
    types.Add<ItemPickAnimationHandler>("ItemPickAnimationHandler")
        .Field("anim", &ItemPickAnimationHandler::anim)
        .Field("stateName", &ItemPickAnimationHandler::stateName)
        .Field("layer", &ItemPickAnimationHandler::layer);
}

// Enters what the player meets in the world. It also holds the entry for InteractableFields, the
// base that the item, economy and UI helpers name later, which is why RegisterGameTypes runs this
// helper before them.
void RegisterWorldTypes(engine::TypeRegistry& types) {
    using ProwlmereZo::InteractableFields;
    // AddBase enters the fields once, and each type added with InteractableFields as its second
    // template argument builds on this entry instead of listing the three fields again. The entry
    // stands first in the helper because DoorHandler, WindowHandler and InOutInteractable below
    // refer to it. The string leaves out the namespace, so files use the short name.
    types.AddBase<InteractableFields>("InteractableFields")
        .Field("intrectionDistance", &InteractableFields::intrectionDistance)
        .Field("isUseTrigger", &InteractableFields::isUseTrigger)
        .Field("isHover", &InteractableFields::isHover);
    // The floating cards over what the player aims at.
    types.Add<HouseItemDetailHandler>("HouseItemDetailHandler")
        .Field("nameTxt", &HouseItemDetailHandler::nameTxt)
        .Field("unlockLvlTxt", &HouseItemDetailHandler::unlockLvlTxt)
        .Field("toolRequireTxt", &HouseItemDetailHandler::toolRequireTxt)
        .Field("unlockLvlImg", &HouseItemDetailHandler::unlockLvlImg)
        .Field("toolRequireImg", &HouseItemDetailHandler::toolRequireImg)
        .Field("unlockLvlObj", &HouseItemDetailHandler::unlockLvlObj)
        .Field("toolRequireObj", &HouseItemDetailHandler::toolRequireObj);
    // Scene events (the lockpicking panel's success, scripted scenes) swing and reset doors.
    types.Add<DoorHandler, InteractableFields>("DoorHandler")
        .Field("isLocked", &DoorHandler::isLocked)
        .Field("unlockingLvlRequire", &DoorHandler::unlockingLvlRequire)
        .Field("anim", &DoorHandler::anim)
        .Field("outline", &DoorHandler::outline)
        .Methods({{"DoorStatusChange", &DoorHandler::DoorStatusChange},
                  {"DoorDataReset", &DoorHandler::DoorDataReset}});
    // In contrast to DoorHandler, no methods are entered, so a scene event cannot open or reset a
    // window by name through this entry. The field is called outlines here and outline on the
    // door, so a value copied from one to the other in a scene file needs its key changed. The
    // strings pos1 and pos2 differ by a single character, and the compiler will not notice if they
    // are crossed.
    types.Add<WindowHandler, InteractableFields>("WindowHandler")
        .Field("isLocked", &WindowHandler::isLocked)
        .Field("anim", &WindowHandler::anim)
        .Field("mirrorObjs", &WindowHandler::mirrorObjs)
        .Field("breakedMirrorObjs", &WindowHandler::breakedMirrorObjs)
        .Field("pos1", &WindowHandler::pos1)
        .Field("windowCenter", &WindowHandler::windowCenter)
        .Field("pos2", &WindowHandler::pos2)
        .Field("detailsOffset", &WindowHandler::detailsOffset)
        .Field("detailsLift", &WindowHandler::detailsLift)
        .Field("outlines", &WindowHandler::outlines);
    // Separate types watch the player at doors and at windows, and each has a single link to its
    // own handler. The field names differ as well, doorHandler here and windowHandler on the next
    // type, so their scene entries are not interchangeable.
    types.Add<HouseDoorPlayerStatusHandler>("HouseDoorPlayerStatusHandler")
        .Field("doorHandler", &HouseDoorPlayerStatusHandler::doorHandler);
    types.Add<HouseWindowPlayerStatusHandler>("HouseWindowPlayerStatusHandler")
        .Field("windowHandler", &HouseWindowPlayerStatusHandler::windowHandler);
    // The bodies and the colliders of the broken parts are separate fields, so a scene has to fill
    // both for a wall. The spelling breaked is part of the names that files use.
    types.Add<BrokableWallsHandler>("BrokableWallsHandler")
        .Field("mainCollider", &BrokableWallsHandler::mainCollider)
        .Field("breakedPartsRigi", &BrokableWallsHandler::breakedPartsRigi)
        .Field("breakedPartsCol", &BrokableWallsHandler::breakedPartsCol);
    // The distance, trigger and hover fields come from the InteractableFields base, so only what
    // this type adds is listed. Repeating a base field here would give the same name two places of
    // origin.
    types.Add<InOutInteractable, InteractableFields>("InOutInteractable")
        .Field("anim", &InOutInteractable::anim)
        .Field("outline", &InOutInteractable::outline);
    // The trigger learns which house it belongs to from the scene and not from its place in the
    // hierarchy, as far as this entry goes. A copied trigger keeps the link of the house it was
    // copied from until currentHouse is changed.
    types.Add<HouseInteriorTriggerHandler>("HouseInteriorTriggerHandler")
        .Field("currentHouse", &HouseInteriorTriggerHandler::currentHouse);
    // A record that puts an item type together with its transforms, entered ahead of HouseHandler,
    // which has the pickableItemsPoses field. The names of the item types themselves are entered
    // later, by RegisterItemTypes, so all the helpers have to finish before a file that uses both
    // is read.
    types.AddRecord<HousePickableItemsPos>("HousePickableItemsPos")
        .Field("type", &HousePickableItemsPos::type)
        .Field("trans", &HousePickableItemsPos::trans)
        .Field("parentTrans", &HousePickableItemsPos::parentTrans);
    // The name alone is entered, so the contents of a card cannot be preset in a scene through
    // this type. The fields that hold a card's texts belong to the detail handlers.
    types.Add<WorldCardView>("WorldCardView");
    // A house takes part in what the manager does with its list only if the scene puts it in
    // houses. The houseNum of HouseHandler is a separate value, and this code does nothing to keep
    // the two in step.
    types.Add<HouseManager>("HouseManager").Field("houses", &HouseManager::houses);
    // Three fields hold separate lists of places for the house's characters: at windows, sitting
    // and lying down. They go in side by side under similar names, so check that string and
    // pointer agree when adding another; crossing two of them would still compile and would send
    // characters to the wrong spots.
    types.Add<HouseHandler>("HouseHandler")
        .Field("houseNum", &HouseHandler::houseNum)
        .Field("houseInteriorsObj", &HouseHandler::houseInteriorsObj)
        .Field("windows", &HouseHandler::windows)
        .Field("doors", &HouseHandler::doors)
        .Field("pickableItemsPoses", &HouseHandler::pickableItemsPoses)
        .Field("houseAIActivationData", &HouseHandler::houseAIActivationData)
        .Field("houseOutPos", &HouseHandler::houseOutPos)
        .Field("aiWindowsPoses", &HouseHandler::aiWindowsPoses)
        .Field("aiSitingPoses", &HouseHandler::aiSitingPoses)
        .Field("aiLaydownPoses", &HouseHandler::aiLaydownPoses);
}

// Enters the item names first, then the item, inventory and car types. Several of them build on
// InteractableFields, which RegisterWorldTypes has already entered by the time this helper runs.
void RegisterItemTypes(engine::TypeRegistry& types) {
    // Every item by its name, in the enumeration's own order.
    std::vector<std::pair<std::string_view, HouseItemType>> items;
    // Walks the values from 0 upwards and stops at the first one without a name, so no count of
    // items is kept here. With names for 0, 1 and 2 and an empty one for 3, the loop collects
    // three pairs. If 1 had no name, only 0 would be collected and 2 would be lost without any
    // error. The enumeration must therefore start at 0 and have no gaps, and HouseItemTypeName
    // must return an empty name for the value after the last.
    for (int value = 0; !HouseItemTypeName(static_cast<HouseItemType>(value)).empty(); ++value) {
        const auto type = static_cast<HouseItemType>(value);
        // The pair stores a view and not a copy of the text, so the characters that
        // HouseItemTypeName returns must outlive the vector. Names with static storage meet this;
        // a name built in a temporary string would leave the view dangling.
        items.emplace_back(HouseItemTypeName(type), type);
    }
    // Unlike the hand-written tables for SoundId, AdType and PlayerType, this one is taken from
    // HouseItemTypeName. Adding an item with its name there is enough, and nothing here has to
    // change. The drawback is that renaming an item in that function also changes the string that
    // scene files must use.
    types.AddEnum<HouseItemType>("HouseItemType", items);
    // The collider and the body are links a scene can set. The item's weight, price and similar
    // details are not fields here, since they belong to the catalogue and not to a single placed
    // object.
    types.Add<Item, ProwlmereZo::InteractableFields>("Item")
        .Field("objCollider", &Item::objCollider)
        .Field("rigi", &Item::rigi);
    // The catalogue's records come from the item file through a generator.
    types.Add<ItemsManager>("ItemsManager")
        .Field("itemTemplate", &ItemsManager::itemTemplate)
        .Field("inventoryItemsMeshContainer", &ItemsManager::inventoryItemsMeshContainer);
    // Entered without fields, so this type takes no limits or starting contents from a scene file.
    // Capacities are set on PlayerInventory and CarInventory instead.
    types.Add<InventoryManager>("InventoryManager");
    // The two fields, places and item names, are separate, and nothing in this entry ties their
    // lengths or their order together. Whoever edits one of them in a scene should check the other
    // as well.
    types.Add<TempItemInitilizer>("TempItemInitilizer")
        .Field("poses", &TempItemInitilizer::poses)
        .Field("itemsName", &TempItemInitilizer::itemsName);
    // Has a card layout similar to the inventory row, with name, weight, price and type picture,
    // but without a count, a slot picture or a method. It shows a single item and is not something
    // a scene event selects.
    types.Add<ItemDetailsCanvasHandler>("ItemDetailsCanvasHandler")
        .Field("nameTxt", &ItemDetailsCanvasHandler::nameTxt)
        .Field("weightTxt", &ItemDetailsCanvasHandler::weightTxt)
        .Field("priceTxt", &ItemDetailsCanvasHandler::priceTxt)
        .Field("typeImg", &ItemDetailsCanvasHandler::typeImg);
    // The mode buttons of the car panel are bound to these in the scene.
    types.Add<CarMobileControls>("CarMobileControls")
        .Field("gasButton", &CarMobileControls::gasButton)
        .Field("gradualGasButton", &CarMobileControls::gradualGasButton)
        .Field("brakeButton", &CarMobileControls::brakeButton)
        .Field("leftButton", &CarMobileControls::leftButton)
        .Field("rightButton", &CarMobileControls::rightButton)
        .Field("handbrakeButton", &CarMobileControls::handbrakeButton)
        .Field("NOSButton", &CarMobileControls::NOSButton)
        .Field("NOSButtonSteeringWheel", &CarMobileControls::NOSButtonSteeringWheel)
        .Field("useGradualThrottle", &CarMobileControls::useGradualThrottle)
        .Field("steeringWheel", &CarMobileControls::steeringWheel)
        .Field("joystick", &CarMobileControls::joystick)
        .Methods(
            {{"CheckMobileButtons", &CarMobileControls::CheckMobileButtons},
             {"TouchScreenControllsEnable", &CarMobileControls::TouchScreenControllsEnable},
             {"GyroControllsEnable", &CarMobileControls::GyroControllsEnable},
             {"JoystickControllsEnable", &CarMobileControls::JoystickControllsEnable},
             {"SteeringWheelControllsEnable", &CarMobileControls::SteeringWheelControllsEnable}});
    // AddItemToThisInventory is overloaded, so its bare address would be ambiguous in this list
    // and would not compile. The cast picks the overload that takes an int and returns void, and
    // that is the one a scene event reaches. If its signature changes, the cast has to change with
    // it. The sprite fields spell out the kind because the short name kSprite is declared further
    // down in this function.
    types.Add<InHandInventoryHandlerNew>("InHandInventoryHandlerNew")
        .Field("slotsSelectionImg", &InHandInventoryHandlerNew::slotsSelectionImg)
        .Field("slotsSelectionSP", &InHandInventoryHandlerNew::slotsSelectionSP,
               engine::ValueKind::Sprite)
        .Field("slotsUnSelectionSP", &InHandInventoryHandlerNew::slotsUnSelectionSP,
               engine::ValueKind::Sprite)
        .Field("slotsItemImg", &InHandInventoryHandlerNew::slotsItemImg)
        .Field("slotsBtn", &InHandInventoryHandlerNew::slotsBtn)
        .Field("slotsItemName", &InHandInventoryHandlerNew::slotsItemName)
        .Field("slotsItemSP", &InHandInventoryHandlerNew::slotsItemSP, engine::ValueKind::Sprite)
        .Field("captionTxt", &InHandInventoryHandlerNew::captionTxt)
        .Methods(
            {{"ShowInventory", &InHandInventoryHandlerNew::ShowInventory},
             {"HideInventory", &InHandInventoryHandlerNew::HideInventory},
             {"SelectHandItem", &InHandInventoryHandlerNew::SelectHandItem},
             {"AddItemToThisInventory", static_cast<void (InHandInventoryHandlerNew::*)(int)>(
                                            &InHandInventoryHandlerNew::AddItemToThisInventory)},
             {"ReplaceItemOnSlot", &InHandInventoryHandlerNew::ReplaceItemOnSlot}});
    // The single link says which inventory screen a dragged item reports to. It is set from
    // outside, so the handler can be moved to another object in the scene without a change in
    // code.
    types.Add<InventoryItemDragHandler>("InventoryItemDragHandler")
        .Field("uiHandler", &InventoryItemDragHandler::uiHandler);
    // This is the row that the inventory screen repeats for its items. SelectThisItem takes part
    // in the scene's event wiring, so a row made from the template can be wired to its own button
    // before any item is put in it.
    types.Add<PlayerInventoryItemUIHandler>("PlayerInventoryItemUIHandler")
        .Field("nameTxt", &PlayerInventoryItemUIHandler::nameTxt)
        .Field("countTxt", &PlayerInventoryItemUIHandler::countTxt)
        .Field("weightTxt", &PlayerInventoryItemUIHandler::weightTxt)
        .Field("priceTxt", &PlayerInventoryItemUIHandler::priceTxt)
        .Field("typeImg", &PlayerInventoryItemUIHandler::typeImg)
        .Field("slotImg", &PlayerInventoryItemUIHandler::slotImg)
        .Methods({{"SelectThisItem", &PlayerInventoryItemUIHandler::SelectThisItem}});
    // A local short name that keeps the long sprite lines below readable. It lives in this
    // function only, which is why the economy and UI helpers declare one of their own.
    constexpr auto kSprite = engine::ValueKind::Sprite;
    // There are three pairs of selected and unselected sprites, for the item buttons, the
    // selection buttons and the slot buttons, and their names differ by one word in the middle.
    // The compiler checks that a pointer exists but not that it belongs to the string beside it,
    // so compare both halves when editing. Leaving out kSprite on one of them would drop the
    // marking that the value is a picture.
    types.Add<PlayerInventoryUIHandler>("PlayerInventoryUIHandler")
        .Field("playerItemUITemplate", &PlayerInventoryUIHandler::playerItemUITemplate)
        .Field("totalWeightTxt", &PlayerInventoryUIHandler::totalWeightTxt)
        .Field("maxWeightTxt", &PlayerInventoryUIHandler::maxWeightTxt)
        .Field("itemPriceTxt", &PlayerInventoryUIHandler::itemPriceTxt)
        .Field("itemPriceTxtContainerObj", &PlayerInventoryUIHandler::itemPriceTxtContainerObj)
        .Field("itemNameTxt", &PlayerInventoryUIHandler::itemNameTxt)
        .Field("itemIconImg", &PlayerInventoryUIHandler::itemIconImg)
        .Field("dropBtn", &PlayerInventoryUIHandler::dropBtn)
        .Field("quickSlotBtn", &PlayerInventoryUIHandler::quickSlotBtn)
        .Field("handSlotTxt", &PlayerInventoryUIHandler::handSlotTxt)
        .Field("itemsContainerTrans", &PlayerInventoryUIHandler::itemsContainerTrans)
        .Field("inventoryItemsBtnImg", &PlayerInventoryUIHandler::inventoryItemsBtnImg)
        .Field("inventoryItemsBtnTxt", &PlayerInventoryUIHandler::inventoryItemsBtnTxt)
        .Field("inventorySelectionBtnsImg", &PlayerInventoryUIHandler::inventorySelectionBtnsImg)
        .Field("inventorySelectionBtnsTxt", &PlayerInventoryUIHandler::inventorySelectionBtnsTxt)
        .Field("inventoryItemBtnSelectionSP",
               &PlayerInventoryUIHandler::inventoryItemBtnSelectionSP, kSprite)
        .Field("inventoryItemBtnUnSelectionSP",
               &PlayerInventoryUIHandler::inventoryItemBtnUnSelectionSP, kSprite)
        .Field("inventorySelectionBtnSelectionSP",
               &PlayerInventoryUIHandler::inventorySelectionBtnSelectionSP, kSprite)
        .Field("inventorySelectionBtnUnSelectionSP",
               &PlayerInventoryUIHandler::inventorySelectionBtnUnSelectionSP, kSprite)
        .Field("inventorySlotBtnSelectionSP",
               &PlayerInventoryUIHandler::inventorySlotBtnSelectionSP, kSprite)
        .Field("inventorySlotBtnUnSelectionSP",
               &PlayerInventoryUIHandler::inventorySlotBtnUnSelectionSP, kSprite)
        .Field("itemsTypeSP", &PlayerInventoryUIHandler::itemsTypeSP, kSprite)
        .Methods({{"ClosePlayerInventory", &PlayerInventoryUIHandler::ClosePlayerInventory},
                  {"InventorySelectionBtnPressed",
                   &PlayerInventoryUIHandler::InventorySelectionBtnPressed},
                  {"InventoryItemBtnPressed", &PlayerInventoryUIHandler::InventoryItemBtnPressed},
                  {"DropSelectedItem", &PlayerInventoryUIHandler::DropSelectedItem},
                  {"QuickSlotBtnPressed", &PlayerInventoryUIHandler::QuickSlotBtnPressed}});
    using ProwlmereZo::InteractableFields;
    // The record wraps a single position. Because it is a named record and not a bare value, a
    // storage place can gain further fields later without a change to the way the existing pos key
    // is written.
    types.AddRecord<CarStoreItemPos>("CarStoreItemPos").Field("pos", &CarStoreItemPos::pos);
    // Builds on InteractableFields, so the car's storage is aimed at and triggered with the same
    // three settings as doors and items. The current weight appears only as a text to draw on and
    // not as a number, so a scene can set the limit but not a starting load.
    types.Add<CarInventory, InteractableFields>("CarInventory")
        .Field("maxWeight", &CarInventory::maxWeight)
        .Field("carStoreItemsContainer", &CarInventory::carStoreItemsContainer)
        .Field("carStorageItemPoses", &CarInventory::carStorageItemPoses)
        .Field("detailsCanvasObj", &CarInventory::detailsCanvasObj)
        .Field("totalFillImg", &CarInventory::totalFillImg)
        .Field("currentWeightTxt", &CarInventory::currentWeightTxt)
        .Field("totalWeightTxt", &CarInventory::totalWeightTxt);
    // Adds nothing to its base, but the entry is still needed: without it the component has no
    // name of its own, and a scene could not tell it from the other interactable types.
    types.Add<CarInteraction, InteractableFields>("CarInteraction");
    // Differs from CarInteraction in the one link it adds, mainVehicle. The base settings are
    // shared by name only; the two components hold separate values for distance and trigger.
    types.Add<RewardedCarInteraction, InteractableFields>("RewardedCarInteraction")
        .Field("mainVehicle", &RewardedCarInteraction::mainVehicle);
    // Scene events of the car (entering a trigger, a mission step) call these by name.
    types.Add<VehicleComponentsContainer>("VehicleComponentsContainer")
        .Field("vehicleController", &VehicleComponentsContainer::vehicleController)
        .Field("carInventory", &VehicleComponentsContainer::carInventory)
        .Field("distance", &VehicleComponentsContainer::distance)
        .Field("height", &VehicleComponentsContainer::height)
        .Field("pitchAngle", &VehicleComponentsContainer::pitchAngle)
        .Field("playerExitTrans", &VehicleComponentsContainer::playerExitTrans)
        .Methods({{"OnTransformCar", &VehicleComponentsContainer::OnTransformCar},
                  {"OnTransformPlayer", &VehicleComponentsContainer::OnTransformPlayer},
                  {"SetCameraValues", &VehicleComponentsContainer::SetCameraValues},
                  {"ResetStartingPos", &VehicleComponentsContainer::ResetStartingPos}});
}

// Enters the computer, pawn shop and hired-job types. The panels refer to row handlers and
// records, which are entered in the same helper, so the whole helper has to run before a file that
// uses any of the panels is read.
void RegisterEconomyTypes(engine::TypeRegistry& types) {
    using ProwlmereZo::InteractableFields;
    // The computer is an interactable like a door, so the distance and trigger settings come from
    // the base. Opening its screen is not listed as a method here; the panel types below have the
    // methods that buttons call.
    types.Add<ComputerInteractionHandler, InteractableFields>("ComputerInteractionHandler")
        .Field("outline", &ComputerInteractionHandler::outline);
    // Keeps a line of text and its voice clip in one record, so that the two cannot drift apart as
    // they could in two parallel lists. The spelling dialouge is part of the type name and of both
    // keys.
    types.AddRecord<PawnShopDialougesData>("PawnShopDialougesData")
        .Field("dialouge", &PawnShopDialougesData::dialouge)
        .Field("dialougeClip", &PawnShopDialougesData::dialougeClip, engine::ValueKind::Clip);
    // The three dialogue fields keep the spellings Saler and Anyting, and a scene file must use
    // them as they are. They let the shopkeeper's lines be changed in scene data without touching
    // code.
    types.Add<PawnShopInteractionHandler, InteractableFields>("PawnShopInteractionHandler")
        .Field("source", &PawnShopInteractionHandler::source)
        .Field("LookPawnShopSaler", &PawnShopInteractionHandler::LookPawnShopSaler)
        .Field("SaleAnyting", &PawnShopInteractionHandler::SaleAnyting)
        .Field("NotSaleAnything", &PawnShopInteractionHandler::NotSaleAnything);
    // Entered by name only. What the shop shows and what its buttons call is set up on
    // PawnShopUIHandler, so that is the type to extend when a scene needs a new setting for the
    // shop screen.
    types.Add<PawnShopManager>("PawnShopManager");
    constexpr auto kSprite = engine::ValueKind::Sprite;
    // Holds the menu buttons' pictures and the two sprites they switch between, but no methods. A
    // click on one of these buttons has no handler to bind to on this type through the registry.
    types.Add<ComputerBlackBayPanelHandler>("ComputerBlackBayPanelHandler")
        .Field("blackBayMenuBtnsImg", &ComputerBlackBayPanelHandler::blackBayMenuBtnsImg)
        .Field("blackBayMenuBtnSelectionSP",
               &ComputerBlackBayPanelHandler::blackBayMenuBtnSelectionSP, kSprite)
        .Field("blackBayMenuBtnUnSelectionSP",
               &ComputerBlackBayPanelHandler::blackBayMenuBtnUnSelectionSP, kSprite);
    // Only a selection sprite is entered for the panel buttons; there is no matching unselected
    // one, in contrast to the menu buttons of the panel above. The sub-panels are separate links,
    // with comingSoonPnl beside them, and each has to be filled in the scene.
    types.Add<ComputerPanelHandler>("ComputerPanelHandler")
        .Field("computerThiefToolPanelHandler",
               &ComputerPanelHandler::computerThiefToolPanelHandler)
        .Field("computerBlackBayPanelHandler", &ComputerPanelHandler::computerBlackBayPanelHandler)
        .Field("rentAThugPnl", &ComputerPanelHandler::rentAThugPnl)
        .Field("comingSoonPnl", &ComputerPanelHandler::comingSoonPnl)
        .Field("computerPanelBtns", &ComputerPanelHandler::computerPanelBtns)
        .Field("computerPanelBtnsTxt", &ComputerPanelHandler::computerPanelBtnsTxt)
        .Field("computerPanelBtnSelectionSP", &ComputerPanelHandler::computerPanelBtnSelectionSP,
               kSprite)
        .Methods({{"ClickOnPanelBtn", &ComputerPanelHandler::ClickOnPanelBtn},
                  {"RentAThugPnlEnableBtn", &ComputerPanelHandler::RentAThugPnlEnableBtn},
                  {"CloseComputerPanel", &ComputerPanelHandler::CloseComputerPanel}});
    // The row for a tool on sale has no count, weight or picture field, so it cannot be exchanged
    // with the pawn shop's row, although both offer SelectThisItem.
    types.Add<ComputerThiefToolItemUIHandler>("ComputerThiefToolItemUIHandler")
        .Field("nameTxt", &ComputerThiefToolItemUIHandler::nameTxt)
        .Field("priceTxt", &ComputerThiefToolItemUIHandler::priceTxt)
        .Methods({{"SelectThisItem", &ComputerThiefToolItemUIHandler::SelectThisItem}});
    // The template field has the string pawnShopItemUITemplate, the same as on PawnShopUIHandler,
    // although the rows belong to the tool shop. The two fields are separate members with separate
    // values, and correcting the word on one side would break the scenes that set it.
    types.Add<ComputerThiefToolPanelHandler>("ComputerThiefToolPanelHandler")
        .Field("pawnShopItemUITemplate", &ComputerThiefToolPanelHandler::pawnShopItemUITemplate)
        .Field("buyNowBtn", &ComputerThiefToolPanelHandler::buyNowBtn)
        .Field("itemNameTxt", &ComputerThiefToolPanelHandler::itemNameTxt)
        .Field("itemPriceTxt", &ComputerThiefToolPanelHandler::itemPriceTxt)
        .Field("itemStatusTxt", &ComputerThiefToolPanelHandler::itemStatusTxt)
        .Field("totalCoinsTxt", &ComputerThiefToolPanelHandler::totalCoinsTxt)
        .Field("itemIconImg", &ComputerThiefToolPanelHandler::itemIconImg)
        .Field("itemsContainerTrans", &ComputerThiefToolPanelHandler::itemsContainerTrans)
        .Methods(
            {{"BuyNow", &ComputerThiefToolPanelHandler::BuyNow},
             {"ShowSelectedItemDetails", &ComputerThiefToolPanelHandler::ShowSelectedItemDetails}});
    // The mission texts and clips come in pairs for two moments, the start of the job and the
    // picking up of the item. The names are not quite parallel: the text key is onItemPickTxt,
    // while the clip key is onItemPickCallClip. The job refers to a house by houseNum, which
    // HouseHandler has too, so renumbering houses means checking the missions as well.
    types
        .AddRecord<RentAThugMission>("RentAThugMission")
        // The picture of the scene's house, drawn as the board is built: a name the atlas does
        // not hold yet when the file is read.
        .Field("houseSP", &RentAThugMission::houseSP)
        .Field("missionTitle", &RentAThugMission::missionTitle)
        .Field("houseItemType", &RentAThugMission::houseItemType)
        .Field("missionPrice", &RentAThugMission::missionPrice)
        .Field("houseNum", &RentAThugMission::houseNum)
        .Field("onMissionStartTxt", &RentAThugMission::onMissionStartTxt)
        .Field("onItemPickTxt", &RentAThugMission::onItemPickTxt)
        .Field("onMissionStartClip", &RentAThugMission::onMissionStartClip, engine::ValueKind::Clip)
        .Field("onItemPickCallClip", &RentAThugMission::onItemPickCallClip,
               engine::ValueKind::Clip);
    // The list of jobs is a field, so jobs can be added, priced or reordered in scene data. The
    // two sprites carry the Sprite kind, in contrast to the houseSP of a mission, which is
    // resolved later. allMissionsDoneObj is a separate object for the case in which no job is
    // left, and a scene has to supply it.
    types.Add<RentAThugPnl>("RentAThugPnl")
        .Field("rentAThugMissions", &RentAThugPnl::rentAThugMissions)
        .Field("coinsTxt", &RentAThugPnl::coinsTxt)
        .Field("coinsPos", &RentAThugPnl::coinsPos)
        .Field("currentMissionSP", &RentAThugPnl::currentMissionSP, engine::ValueKind::Sprite)
        .Field("claimBtnSP", &RentAThugPnl::claimBtnSP, engine::ValueKind::Sprite)
        .Field("itemUITemplate", &RentAThugPnl::itemUITemplate)
        .Field("itemsContainerTrans", &RentAThugPnl::itemsContainerTrans)
        .Field("allMissionsDoneObj", &RentAThugPnl::allMissionsDoneObj)
        .Methods({{"EnablePanel", &RentAThugPnl::EnablePanel},
                  {"ClosePanel", &RentAThugPnl::ClosePanel}});
    // One button serves for both accepting a job and claiming its reward: there is one picture,
    // one button, one text and one method for the pair. A scene therefore binds
    // ClaimAcceptBtnAction once, and the choice between the two is left to the handler.
    types.Add<RentAThugMissionItemHandler>("RentAThugMissionItemHandler")
        .Field("missionPriceRect", &RentAThugMissionItemHandler::missionPriceRect)
        .Field("thisBGImg", &RentAThugMissionItemHandler::thisBGImg)
        .Field("houseImg", &RentAThugMissionItemHandler::houseImg)
        .Field("missionCompletedImg", &RentAThugMissionItemHandler::missionCompletedImg)
        .Field("claimAcceptBtnImg", &RentAThugMissionItemHandler::claimAcceptBtnImg)
        .Field("missionItemImg", &RentAThugMissionItemHandler::missionItemImg)
        .Field("claimAcceptBtn", &RentAThugMissionItemHandler::claimAcceptBtn)
        .Field("houseNameTxt", &RentAThugMissionItemHandler::houseNameTxt)
        .Field("claimAcceptBtnTxt", &RentAThugMissionItemHandler::claimAcceptBtnTxt)
        .Field("missionTitleTxt", &RentAThugMissionItemHandler::missionTitleTxt)
        .Field("missionPriceTxt", &RentAThugMissionItemHandler::missionPriceTxt)
        .Methods({{"ClaimAcceptBtnAction", &RentAThugMissionItemHandler::ClaimAcceptBtnAction}});
    // Offers the same two method names as DoorHandler, so scene events look alike for both, but it
    // is a type of its own. No lock or level field is entered, so a shop door cannot be given a
    // lock through scene data as a house door can.
    types.Add<PawnShopDoorHandler, InteractableFields>("PawnShopDoorHandler")
        .Field("anim", &PawnShopDoorHandler::anim)
        .Field("outline", &PawnShopDoorHandler::outline)
        .Methods({{"DoorStatusChange", &PawnShopDoorHandler::DoorStatusChange},
                  {"DoorDataReset", &PawnShopDoorHandler::DoorDataReset}});
    // Resembles the player's inventory row but leaves out the weight, which plays no part in the
    // list of things to sell. A prefab made for one row type does not fit the other without
    // removing or adding that text.
    types.Add<PawnShopItemUIHandler>("PawnShopItemUIHandler")
        .Field("nameTxt", &PawnShopItemUIHandler::nameTxt)
        .Field("countTxt", &PawnShopItemUIHandler::countTxt)
        .Field("priceTxt", &PawnShopItemUIHandler::priceTxt)
        .Field("typeImg", &PawnShopItemUIHandler::typeImg)
        .Field("slotImg", &PawnShopItemUIHandler::slotImg)
        .Methods({{"SelectThisItem", &PawnShopItemUIHandler::SelectThisItem}});
    // ShowSelectedItemDetails and SellSelectedItem are separate entries, so looking at an item and
    // selling it are two events for a scene to bind. ClosePlayerInventory has the same name here
    // as on PlayerInventoryUIHandler and CanvasManager; a binding has to point at the right
    // object, since the name alone does not say which screen closes.
    types.Add<PawnShopUIHandler>("PawnShopUIHandler")
        .Field("pawnShopItemUITemplate", &PawnShopUIHandler::pawnShopItemUITemplate)
        .Field("sellBtnRect", &PawnShopUIHandler::sellBtnRect)
        .Field("sellBtn", &PawnShopUIHandler::sellBtn)
        .Field("itemNameTxt", &PawnShopUIHandler::itemNameTxt)
        .Field("itemPriceTxt", &PawnShopUIHandler::itemPriceTxt)
        .Field("itemIconImg", &PawnShopUIHandler::itemIconImg)
        .Field("saleBtnTxt", &PawnShopUIHandler::saleBtnTxt)
        .Field("saleStatusTxt", &PawnShopUIHandler::saleStatusTxt)
        .Field("totalCoinsTxt", &PawnShopUIHandler::totalCoinsTxt)
        .Field("itemsContainerTrans", &PawnShopUIHandler::itemsContainerTrans)
        .Field("coinsPos", &PawnShopUIHandler::coinsPos)
        .Field("inventorySlotBtnSelectionSP", &PawnShopUIHandler::inventorySlotBtnSelectionSP,
               kSprite)
        .Field("inventorySlotBtnUnSelectionSP", &PawnShopUIHandler::inventorySlotBtnUnSelectionSP,
               kSprite)
        .Methods({{"SellSelectedItem", &PawnShopUIHandler::SellSelectedItem},
                  {"ClosePlayerInventory", &PawnShopUIHandler::ClosePlayerInventory},
                  {"ShowSelectedItemDetails", &PawnShopUIHandler::ShowSelectedItemDetails}});
}

// Enters the digging and lockpicking types. TerrainEditor comes first because both digging
// variants name it as their base.
void RegisterMinigameTypes(engine::TypeRegistry& types) {
    // The grid texture is a generated picture the scene file names through a generator.
    types.AddBase<TerrainEditor>("TerrainEditor")
        .Field("moveSpeed", &TerrainEditor::moveSpeed)
        .Field("lookSpeed", &TerrainEditor::lookSpeed)
        .Field("rotationX", &TerrainEditor::rotationX)
        .Field("rotationY", &TerrainEditor::rotationY)
        .Field("surfaceColor", &TerrainEditor::surfaceColor, engine::ValueKind::Colour)
        .Field("deepColor", &TerrainEditor::deepColor, engine::ValueKind::Colour)
        .Field("shadeDepth", &TerrainEditor::shadeDepth);
    // Takes movement, look and colour settings from TerrainEditor and lists only what is its own.
    // The colours are tagged with the Colour kind on the base, so nothing about them has to be
    // repeated here. Size, detail and hole resolution are separate values, and this entry does not
    // check that they suit each other.
    types.Add<DiggingMaster, TerrainEditor>("DiggingMaster")
        .Field("terrainSize", &DiggingMaster::terrainSize)
        .Field("meshDetail", &DiggingMaster::meshDetail)
        .Field("holeRadius", &DiggingMaster::holeRadius)
        .Field("holeResolution", &DiggingMaster::holeResolution);
    // The second variant on the same base. Its radius is called deformRadius and not holeRadius,
    // so switching an object from one type to the other means renaming its keys; only the fields
    // of TerrainEditor carry over unchanged.
    types.Add<MeshDeformerDynamic, TerrainEditor>("MeshDeformerDynamic")
        .Field("gridSize", &MeshDeformerDynamic::gridSize)
        .Field("deformRadius", &MeshDeformerDynamic::deformRadius)
        .Field("deformStrength", &MeshDeformerDynamic::deformStrength);
    // The three sounds are tagged as clips and audioSource is not, for it is the player and not a
    // sound. StartRotate and StopRotate form a pair for press and release: a control that binds
    // the first without the second would give the lock no signal that the turning has ended.
    // Difficulty lies in sweetspotRange, rotateSpeed and rotateToWin, which a scene can tune.
    types.Add<LPLockpicking>("LPLockpicking")
        .Field("anim", &LPLockpicking::anim)
        .Field("cylinder", &LPLockpicking::cylinder)
        .Field("lockpick", &LPLockpicking::lockpick)
        .Field("lockpickOrignalObj", &LPLockpicking::lockpickOrignalObj)
        .Field("sweetspotRange", &LPLockpicking::sweetspotRange)
        .Field("rotateButton", &LPLockpicking::rotateButton)
        .Field("rotateSpeed", &LPLockpicking::rotateSpeed)
        .Field("rotateToWin", &LPLockpicking::rotateToWin)
        .Field("audioSource", &LPLockpicking::audioSource)
        .Field("rotateSound", &LPLockpicking::rotateSound, engine::ValueKind::Clip)
        .Field("clickSound", &LPLockpicking::clickSound, engine::ValueKind::Clip)
        .Field("winSound", &LPLockpicking::winSound, engine::ValueKind::Clip)
        .Methods({{"StartRotate", &LPLockpicking::StartRotate},
                  {"StopRotate", &LPLockpicking::StopRotate},
                  {"Deactivate", &LPLockpicking::Deactivate}});
    // The touch screens' hold-to-turn control.
    types.Add<LPRotateButton>("LPRotateButton").Field("lock", &LPRotateButton::lock);
}

// Enters the analytics and advertising types. The formats of the secondary network come before
// AdsHandler, which has a field for each of them.
void RegisterServiceTypes(engine::TypeRegistry& types) {
    // This type and the three after it go in by name only. They can be placed in a scene, but it
    // cannot configure them through fields.
    types.Add<AdsPackageGroup>("AdsPackageGroup");
    types.Add<AppAnalytics>("AppAnalytics");
    types.Add<GameAnalyticsManager>("GameAnalyticsManager");
    types.Add<FarwaterDataManager>("FarwaterDataManager");
    // The secondary network's formats, each with its waterfall of ad units.
    types.AddBase<SecondaryAdUnit>("SecondaryAdUnit")
        .Field("adUnitIds", &SecondaryAdUnit::adUnitIds);
    // Interstitial and the four types after it add no fields: each takes adUnitIds from
    // SecondaryAdUnit and has its own value for it. They are still entered one by one, because
    // AdsHandler links to each format separately. A new format needs an entry here and a field on
    // AdsHandler.
    types.Add<Interstitial, SecondaryAdUnit>("Interstitial");
    types.Add<Rewarded, SecondaryAdUnit>("Rewarded");
    types.Add<RewardedInterstitial, SecondaryAdUnit>("RewardedInterstitial");
    types.Add<AppOpen, SecondaryAdUnit>("AppOpen");
    types.Add<BannerAd, SecondaryAdUnit>("BannerAd");
    // Two sets of settings stand side by side. The primary network is set up with a key and plain
    // unit ids on this type, while the secondary formats are links to other components that carry
    // their own ids. The sets do not match one to one: rewardedInterstitial has a link but no id
    // field beside the others.
    types.Add<AdsHandler>("AdsHandler")
        .Field("AdBg", &AdsHandler::AdBg)
        .Field("bannerBG", &AdsHandler::bannerBG)
        .Field("adCards", &AdsHandler::adCards)
        .Field("primaryNetworkKey", &AdsHandler::primaryNetworkKey)
        .Field("interstitialUnitId", &AdsHandler::interstitialUnitId)
        .Field("rewardedUnitId", &AdsHandler::rewardedUnitId)
        .Field("appOpenUnitId", &AdsHandler::appOpenUnitId)
        .Field("bannerUnitId", &AdsHandler::bannerUnitId)
        .Field("interstitial", &AdsHandler::interstitial)
        .Field("rewarded", &AdsHandler::rewarded)
        .Field("rewardedInterstitial", &AdsHandler::rewardedInterstitial)
        .Field("bannerAd", &AdsHandler::bannerAd)
        .Field("appOpen", &AdsHandler::appOpen);
    // The two times are separate numbers, and the registry gives no unit and no order between
    // them. The panel and the text must be set for the same screen, since they are linked
    // independently.
    types.Add<AdTimerScript>("AdTimerScript")
        .Field("defaultTime", &AdTimerScript::defaultTime)
        .Field("totalCoolTime", &AdTimerScript::totalCoolTime)
        .Field("adPanel", &AdTimerScript::adPanel)
        .Field("countdownText", &AdTimerScript::countdownText);
    // Three kinds of display share this type: the full card, the banner and the rectangular
    // banner. Each has its own click method, but only the card has a close method and a close
    // button, so a scene has nothing to bind for dismissing a banner. The names for the two
    // banners differ by the prefix rect, which makes them easy to cross when copying lines.
    types.Add<AdCardsHandler>("AdCardsHandler")
        .Field("adCardPnl", &AdCardsHandler::adCardPnl)
        .Field("adKindTxt", &AdCardsHandler::adKindTxt)
        .Field("adHeadlineTxt", &AdCardsHandler::adHeadlineTxt)
        .Field("adBodyTxt", &AdCardsHandler::adBodyTxt)
        .Field("adTimerTxt", &AdCardsHandler::adTimerTxt)
        .Field("adCloseBtn", &AdCardsHandler::adCloseBtn)
        .Field("bannerPnl", &AdCardsHandler::bannerPnl)
        .Field("bannerRect", &AdCardsHandler::bannerRect)
        .Field("bannerTxt", &AdCardsHandler::bannerTxt)
        .Field("rectBannerPnl", &AdCardsHandler::rectBannerPnl)
        .Field("rectBannerRect", &AdCardsHandler::rectBannerRect)
        .Field("rectBannerTxt", &AdCardsHandler::rectBannerTxt)
        .Methods({{"CloseAdCard", &AdCardsHandler::CloseAdCard},
                  {"ClickAdCard", &AdCardsHandler::ClickAdCard},
                  {"ClickBanner", &AdCardsHandler::ClickBanner},
                  {"ClickRectBanner", &AdCardsHandler::ClickRectBanner}});
    // The enumeration is nested in OnEventAd but is entered under the bare name AdType, so the
    // string does not show which class it belongs to. In a file, Int stands for the enumerator of
    // that name and not for a number type; it is an ordinary row in the table, like RectBanner.
    types.AddEnum<OnEventAd::AdType>(
        "AdType", {{"RectBanner", OnEventAd::AdType::RectBanner}, {"Int", OnEventAd::AdType::Int}});
    // The type field picks which of the two formats above an event asks for, which lets one
    // component serve both. The enumeration is entered just before, so its names are known by the
    // time this entry is made.
    types.Add<OnEventAd>("OnEventAd").Field("type", &OnEventAd::type);
    // The missing letter in DisablAppOpenNative is in the class, the header and the string alike.
    // Scenes that place the component depend on the string, so it should not be corrected on its
    // own.
    types.Add<DisablAppOpenNative>("DisablAppOpenNative");
    types.Add<BillboardAdsHandler>("BillboardAdsHandler");
    types.Add<UnlockCharacterPanel>("UnlockCharacterPanel")
        .Field("countdownText", &UnlockCharacterPanel::countdownText)
        .Methods({{"Nothanks", &UnlockCharacterPanel::Nothanks}});
}

// Enters the screens and the objects that open them. LocationChangerInteractable relies on the
// InteractableFields entry made by RegisterWorldTypes, which has run before this helper.
void RegisterUiTypes(engine::TypeRegistry& types) {
    // The base is written with its full namespace because this helper has no using declaration for
    // it. The type is an interactable object in the world, even though it is entered with the
    // screens it leads to.
    types
        .Add<LocationChangerInteractable, ProwlmereZo::InteractableFields>(
            "LocationChangerInteractable")
        .Field("outline", &LocationChangerInteractable::outline);
    // A hand-written table, so a third kind of player would need a row here as well as an
    // enumerator. Until then, files have no string for it.
    types.AddEnum<PlayerType>("PlayerType",
                              {{"Human", PlayerType::Human}, {"Car", PlayerType::Car}});
    types.Add<CityLocationChangerHandler>("CityLocationChangerHandler");
    constexpr auto kSprite = engine::ValueKind::Sprite;
    // Button pictures come in pressed and unpressed pairs, and the strings are not uniform: the
    // pressed crouch sprite is courchPressSP, its partner crouchUnPressSP. Both follow their
    // members, so a search for crouch misses the first. Most open and close methods come as pairs
    // for the same screen, and a scene should bind both halves. SwitchToCar and
    // SwitchToCarAfterRewarded are separate entries, so an event has to choose between them
    // explicitly.
    types.Add<CanvasManager>("CanvasManager")
        .Field("mainCanvasObj", &CanvasManager::mainCanvasObj)
        .Field("playerControlPnlCanvas", &CanvasManager::playerControlPnlCanvas)
        .Field("carControlPnl", &CanvasManager::carControlPnl)
        .Field("playerCarActiveObjPnl", &CanvasManager::playerCarActiveObjPnl)
        .Field("joystick", &CanvasManager::joystick)
        .Field("rewardedCarBtn", &CanvasManager::rewardedCarBtn)
        .Field("interactBtnAdIcon", &CanvasManager::interactBtnAdIcon)
        .Field("rewardedCarBtnAdIcon", &CanvasManager::rewardedCarBtnAdIcon)
        .Field("unlockCharacterPanel", &CanvasManager::unlockCharacterPanel)
        .Field("totalCoinsTxt", &CanvasManager::totalCoinsTxt)
        .Field("coinsPartilce", &CanvasManager::coinsPartilce)
        .Field("coinsPartilceRect", &CanvasManager::coinsPartilceRect)
        .Field("playerInventoryFillImg", &CanvasManager::playerInventoryFillImg)
        .Field("playerInventoryTotalCashTxt", &CanvasManager::playerInventoryTotalCashTxt)
        .Field("crouchBtnImg", &CanvasManager::crouchBtnImg)
        .Field("jumpBtnImg", &CanvasManager::jumpBtnImg)
        .Field("interactBtnImg", &CanvasManager::interactBtnImg)
        .Field("sprintBtnImg", &CanvasManager::sprintBtnImg)
        .Field("courchPressSP", &CanvasManager::courchPressSP, kSprite)
        .Field("crouchUnPressSP", &CanvasManager::crouchUnPressSP, kSprite)
        .Field("jumpPressSP", &CanvasManager::jumpPressSP, kSprite)
        .Field("jumpUnPressSP", &CanvasManager::jumpUnPressSP, kSprite)
        .Field("interactPressSP", &CanvasManager::interactPressSP, kSprite)
        .Field("interactUnPressSP", &CanvasManager::interactUnPressSP, kSprite)
        .Field("sprintPressSP", &CanvasManager::sprintPressSP, kSprite)
        .Field("sprintUnPressSP", &CanvasManager::sprintUnPressSP, kSprite)
        .Field("dropBtnObj", &CanvasManager::dropBtnObj)
        .Field("callPnl", &CanvasManager::callPnl)
        .Field("pickCallButton", &CanvasManager::pickCallButton)
        .Field("callPnlDescription", &CanvasManager::callPnlDescription)
        .Field("callPnlAudioSource", &CanvasManager::callPnlAudioSource)
        .Field("locationIconObj", &CanvasManager::locationIconObj)
        .Field("loadCheckpointPnl", &CanvasManager::loadCheckpointPnl)
        .Field("loadCheckpointBtn", &CanvasManager::loadCheckpointBtn)
        .Field("fadeImg", &CanvasManager::fadeImg)
        .Field("timeImgFill", &CanvasManager::timeImgFill)
        .Field("timeTxt", &CanvasManager::timeTxt)
        .Field("playerInventoryUIHandler", &CanvasManager::playerInventoryUIHandler)
        .Field("pawnShopUIHandler", &CanvasManager::pawnShopUIHandler)
        .Field("computerPanelHandler", &CanvasManager::computerPanelHandler)
        .Field("inHandInventoryHandler", &CanvasManager::inHandInventoryHandler)
        .Field("locationChangerPanelHandler", &CanvasManager::locationChangerPanelHandler)
        .Field("settingPnlHandler", &CanvasManager::settingPnlHandler)
        .Field("lpLockpicking", &CanvasManager::lpLockpicking)
        .Field("sleepPanelHandler", &CanvasManager::sleepPanelHandler)
        .Field("handInventoryImg", &CanvasManager::handInventoryImg)
        .Field("handInventoryPressSP", &CanvasManager::handInventoryPressSP, kSprite)
        .Field("handInventoryUnPressSP", &CanvasManager::handInventoryUnPressSP, kSprite)
        .Field("selectedToolBtnObj", &CanvasManager::selectedToolBtnObj)
        .Field("selectedToolImg", &CanvasManager::selectedToolImg)
        .Field("inventoryCam", &CanvasManager::inventoryCam)
        .Field("lightsObj", &CanvasManager::lightsObj)
        .Methods(
            {{"SwitchToCar", &CanvasManager::SwitchToCar},
             {"SwitchToCarAfterRewarded", &CanvasManager::SwitchToCarAfterRewarded},
             {"SwitchToPlayer", &CanvasManager::SwitchToPlayer},
             {"PlayerControllStatus", &CanvasManager::PlayerControllStatus},
             {"MainCanvasGroupStatus", &CanvasManager::MainCanvasGroupStatus},
             {"UpdateCoinTxt", &CanvasManager::UpdateCoinTxt},
             {"SetCrouchBtnState", &CanvasManager::SetCrouchBtnState},
             {"SetJumpBtnState", &CanvasManager::SetJumpBtnState},
             {"SetInteractBtnState", &CanvasManager::SetInteractBtnState},
             {"SetSprintBtnState", &CanvasManager::SetSprintBtnState},
             {"OnDropBtnPressed", &CanvasManager::OnDropBtnPressed},
             {"CloseCheckPointPnl", &CanvasManager::CloseCheckPointPnl},
             {"OpenCheckPointPnlAfterArrested", &CanvasManager::OpenCheckPointPnlAfterArrested},
             {"GotoMainMenu", &CanvasManager::GotoMainMenu},
             {"OpenPlayerInventory", &CanvasManager::OpenPlayerInventory},
             {"ClosePlayerInventory", &CanvasManager::ClosePlayerInventory},
             {"OpenPawnShopInventory", &CanvasManager::OpenPawnShopInventory},
             {"ClosePawnShopInventory", &CanvasManager::ClosePawnShopInventory},
             {"OpenInHandInventory", &CanvasManager::OpenInHandInventory},
             {"CloseInHandInventory", &CanvasManager::CloseInHandInventory},
             {"OnUnequipeTool", &CanvasManager::OnUnequipeTool},
             {"OnToolBtnPress", &CanvasManager::OnToolBtnPress},
             {"SetStartingTransformOfInventoryCam",
              &CanvasManager::SetStartingTransformOfInventoryCam},
             {"ResetInventoryCamTransform", &CanvasManager::ResetInventoryCamTransform},
             {"SetSelectedModel", &CanvasManager::SetSelectedModel},
             {"SetSelectedModelStatus", &CanvasManager::SetSelectedModelStatus},
             {"CancelUnlockDoorLvl1", &CanvasManager::CancelUnlockDoorLvl1},
             {"UnlockSuccessfulLvl1Door", &CanvasManager::UnlockSuccessfulLvl1Door},
             {"OpenLocationChangerPnl", &CanvasManager::OpenLocationChangerPnl},
             {"CloseLocationChangerPnl", &CanvasManager::CloseLocationChangerPnl},
             {"OpenSettingPnl", &CanvasManager::OpenSettingPnl},
             {"OpenSleepPnl", &CanvasManager::OpenSleepPnl},
             {"CloseSleepPnl", &CanvasManager::CloseSleepPnl}});
    // Offers two destination buttons for three places, with a sprite for each place, so the
    // pictures belong to the destinations and not to the buttons. The button fields are numbered
    // 01 and 02, and picture, text and button with the same number have to be set for the same
    // button. GotoCity and GotoPawnShop exist on GameManager too, so check which object a binding
    // points at.
    types.Add<LocationChangerPanelHandler>("LocationChangerPanelHandler")
        .Field("destinationBtnImg01", &LocationChangerPanelHandler::destinationBtnImg01)
        .Field("destinationBtnImg02", &LocationChangerPanelHandler::destinationBtnImg02)
        .Field("destinationBtnTxt01", &LocationChangerPanelHandler::destinationBtnTxt01)
        .Field("destinationBtnTxt02", &LocationChangerPanelHandler::destinationBtnTxt02)
        .Field("destinationBtn01", &LocationChangerPanelHandler::destinationBtn01)
        .Field("destinationBtn02", &LocationChangerPanelHandler::destinationBtn02)
        .Field("homeSP", &LocationChangerPanelHandler::homeSP, kSprite)
        .Field("CitySP", &LocationChangerPanelHandler::CitySP, kSprite)
        .Field("pawnShopSP", &LocationChangerPanelHandler::pawnShopSP, kSprite)
        .Methods({{"EnableLocationPnl", &LocationChangerPanelHandler::EnableLocationPnl},
                  {"GotoHome", &LocationChangerPanelHandler::GotoHome},
                  {"GotoCity", &LocationChangerPanelHandler::GotoCity},
                  {"GotoPawnShop", &LocationChangerPanelHandler::GotoPawnShop},
                  {"CloseLocationPnl", &LocationChangerPanelHandler::CloseLocationPnl}});
    // Each slider has a matching change method, but the names are not parallel throughout:
    // lookSensitivitySlider goes with OnLookSensitivityValueChange, without the word Slider.
    // Inverting the vertical look is a button with a text and not a slider, so its method is named
    // for a press. A new setting needs both its field and its method here.
    types.Add<SettingPanelHandler>("SettingPanelHandler")
        .Field("soundSlider", &SettingPanelHandler::soundSlider)
        .Field("musicSlider", &SettingPanelHandler::musicSlider)
        .Field("voicesSlider", &SettingPanelHandler::voicesSlider)
        .Field("lookSensitivitySlider", &SettingPanelHandler::lookSensitivitySlider)
        .Field("invertYTxt", &SettingPanelHandler::invertYTxt)
        .Methods(
            {{"EnableSettingPnl", &SettingPanelHandler::EnableSettingPnl},
             {"OnSoundSliderValueChange", &SettingPanelHandler::OnSoundSliderValueChange},
             {"OnMusicSliderValueChange", &SettingPanelHandler::OnMusicSliderValueChange},
             {"OnVoicesSliderValueChange", &SettingPanelHandler::OnVoicesSliderValueChange},
             {"OnLookSensitivityValueChange", &SettingPanelHandler::OnLookSensitivityValueChange},
             {"OnInvertYBtnPress", &SettingPanelHandler::OnInvertYBtnPress},
             {"CloseSettingPnl", &SettingPanelHandler::CloseSettingPnl}});
    // GotoMainMenu is also a method of CanvasManager, and OpenSettings leads to a screen that
    // other types open through OpenSettingPnl. The strings are near enough to be confused when a
    // button is bound, and a wrong one may still be a valid name on another object.
    types.Add<PauseMenuHandler>("PauseMenuHandler")
        .Field("pauseMenuPnl", &PauseMenuHandler::pauseMenuPnl)
        .Methods({{"OpenPauseMenu", &PauseMenuHandler::OpenPauseMenu},
                  {"ResumeGame", &PauseMenuHandler::ResumeGame},
                  {"OpenSettings", &PauseMenuHandler::OpenSettings},
                  {"GotoMainMenu", &PauseMenuHandler::GotoMainMenu},
                  {"QuitGame", &PauseMenuHandler::QuitGame}});
}

// Enters the clock, sleep and night lighting types. They name no base, so this helper does not
// depend on the entries of the others for that, and its place at the end of RegisterGameTypes is
// not forced by one.
void RegisterTimeTypes(engine::TypeRegistry& types) {
    // The preset comes from a generator; everything else a scene may set.
    types.Add<LightingManager>("LightingManager")
        .Field("IsRun", &LightingManager::IsRun)
        .Field("IsSpeedRun", &LightingManager::IsSpeedRun)
        .Field("DirectionalLight", &LightingManager::DirectionalLight)
        .Field("skyboxMaterial", &LightingManager::skyboxMaterial, engine::ValueKind::Material)
        .Field("LightIntensity", &LightingManager::LightIntensity)
        .Field("SpeedOfTime", &LightingManager::SpeedOfTime)
        .Field("TimeOfDay", &LightingManager::TimeOfDay)
        .Field("speedRunMultiplier", &LightingManager::speedRunMultiplier)
        .Field("canvasManager", &LightingManager::canvasManager)
        .Event("OnDayStart", &LightingManager::OnDayStart)
        .Event("OnNightStart", &LightingManager::OnNightStart)
        .Methods(
            {{"SetTimeValue", &LightingManager::SetTimeValue},
             {"SaveTimeValueOnServer", &LightingManager::SaveTimeValueOnServer},
             {"CheckAndTriggerInitialTimeEvent", &LightingManager::CheckAndTriggerInitialTimeEvent},
             {"PlayDayBG", &LightingManager::PlayDayBG},
             {"PlayNightBG", &LightingManager::PlayNightBG}});
    // The panel shows two times, the current one and the one to sleep until, in separate texts.
    // FastForwardingStatus is entered next to the open and close methods, so a scene event can
    // switch the fast run as a step of its own and must take care to end it again.
    types.Add<SleepPanelHandler>("SleepPanelHandler")
        .Field("currentTimeTxt", &SleepPanelHandler::currentTimeTxt)
        .Field("changerTimerTxt", &SleepPanelHandler::changerTimerTxt)
        .Field("sleepBtnTxt", &SleepPanelHandler::sleepBtnTxt)
        .Field("dayNightFillImg", &SleepPanelHandler::dayNightFillImg)
        .Field("cameraObj", &SleepPanelHandler::cameraObj)
        .Methods({{"OpenSleepPnl", &SleepPanelHandler::OpenSleepPnl},
                  {"ChangeTimerBtn", &SleepPanelHandler::ChangeTimerBtn},
                  {"FastForwardingStatus", &SleepPanelHandler::FastForwardingStatus},
                  {"CloseSleepPnl", &SleepPanelHandler::CloseSleepPnl}});
    // The first three fields have the same names as those of InteractableFields, but this type is
    // entered without a base and lists them itself. A field added to the base entry, or a string
    // changed there, does not reach this type and has to be repeated here by hand.
    types.Add<SleepTriggerHandler>("SleepTriggerHandler")
        .Field("intrectionDistance", &SleepTriggerHandler::intrectionDistance)
        .Field("isUseTrigger", &SleepTriggerHandler::isUseTrigger)
        .Field("isHover", &SleepTriggerHandler::isHover)
        .Field("outline", &SleepTriggerHandler::outline);
    // glowMaterials carries the Material kind, as skyboxMaterial does on LightingManager, while
    // nightObjs holds scene objects and needs no kind. whileEngineRuns lets the same component
    // serve a vehicle as well as a fixed lamp, so it should be looked at whenever the component is
    // copied from one to the other.
    types.Add<NightLight>("NightLight")
        .Field("nightObjs", &NightLight::nightObjs)
        .Field("glowMaterials", &NightLight::glowMaterials, engine::ValueKind::Material)
        .Field("glow", &NightLight::glow)
        .Field("whileEngineRuns", &NightLight::whileEngineRuns);
}

}  // namespace

// Has to run before the first scene file is read, since files refer to types, enumerators and
// layers by the names set up here. The registry is borrowed for the length of the call and filled
// in place; nothing is returned, so a caller gets no report of what was entered.
void RegisterGameTypes(engine::TypeRegistry& types) {
    // Scene files name the game's layers, so they exist before any file is read.
    static_cast<void>(InteractionLayer::Index());
    // Index is called for its effect, and the cast marks the returned number as dropped on
    // purpose. Without this line the inventory layer might not exist yet when a file names it.
    static_cast<void>(InventoryItemLayer::Index());
    RegisterAudioTypes(types);
    RegisterFrameTypes(types);
    RegisterPlayerTypes(types);
    // Must stay ahead of the item, economy and UI helpers, because they add types on top of
    // InteractableFields and its entry is made in here.
    RegisterWorldTypes(types);
    RegisterItemTypes(types);
    RegisterEconomyTypes(types);
    RegisterMinigameTypes(types);
    // Mission, tutorial and NPC types keep their lists in their own areas, behind MissionTypes.h,
    // TutorialTypes.h and NpcTypes.h. A new type of those kinds is added there and not in this
    // namespace. The calls come after the audio, world and item helpers, whose sound names, item
    // names and shared base are then already in the registry.
    RegisterMissionTypes(types);
    RegisterTutorialTypes(types);
    RegisterNpcTypes(types);
    RegisterServiceTypes(types);
    RegisterUiTypes(types);
    RegisterTimeTypes(types);
}

}  // namespace game
