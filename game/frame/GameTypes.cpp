#include "game/frame/GameTypes.h"

#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/TypeRegistry.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/vehicle/CarController.h"
#include "game/audio/PlaySfx.h"
#include "game/audio/SoundCollection.h"
#include "game/economy/ComputerPanelHandler.h"
#include "game/economy/ComputerThiefToolItemUIHandler.h"
#include "game/economy/ComputerThiefToolPanelHandler.h"
#include "game/economy/PawnShopDoorHandler.h"
#include "game/economy/PawnShopItemUIHandler.h"
#include "game/economy/PawnShopUIHandler.h"
#include "game/frame/GameManager.h"
#include "game/frame/GlobalDataHandler.h"
#include "game/frame/LoadingController.h"
#include "game/frame/MainMenuController.h"
#include "game/frame/MainThreadQueue.h"
#include "game/frame/SplashHandler.h"
#include "game/items/CarMobileControls.h"
#include "game/items/HouseItemType.h"
#include "game/items/InHandInventoryHandlerNew.h"
#include "game/items/InventoryItemLayer.h"
#include "game/items/PlayerInventoryItemUIHandler.h"
#include "game/items/PlayerInventoryUIHandler.h"
#include "game/items/VehicleComponentsContainer.h"
#include "game/minigames/LPLockpicking.h"
#include "game/missions/MissionTypes.h"
#include "game/npc/PoliceCarLightsHandler.h"
#include "game/player/FPSControllerNewInputs.h"
#include "game/services/AdCardsHandler.h"
#include "game/services/DisablAppOpenNative.h"
#include "game/services/OnEventAd.h"
#include "game/services/UnlockCharacterPanel.h"
#include "game/time/LightingManager.h"
#include "game/time/NightLight.h"
#include "game/time/SleepPanelHandler.h"
#include "game/time/SleepTriggerHandler.h"
#include "game/ui/CanvasManager.h"
#include "game/ui/LocationChangerPanelHandler.h"
#include "game/ui/PauseMenuHandler.h"
#include "game/ui/PlayerType.h"
#include "game/ui/SettingPanelHandler.h"
#include "game/world/DoorHandler.h"
#include "game/world/InteractionLayer.h"

namespace game {
namespace {

void RegisterAudioTypes(engine::TypeRegistry& types) {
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
    types.AddRecord<SoundItem>("SoundItem")
        .Field("soundId", &SoundItem::soundId)
        .Field("source", &SoundItem::source);
    types.Add<SoundCollection>("SoundCollection")
        .Field("collection", &SoundCollection::collection)
        .Field("bgLoopSounds", &SoundCollection::bgLoopSounds);
}

void RegisterFrameTypes(engine::TypeRegistry& types) {
    types.Add<LoadingController>("LoadingController")
        .Field("loadingPnl", &LoadingController::loadingPnl)
        .Field("loadingFillImg", &LoadingController::loadingFillImg)
        .Field("tipTxt", &LoadingController::tipTxt);
    types.Add<MainThreadQueue>("MainThreadQueue");
    types.Add<SplashHandler>("SplashHandler");
    types.Add<GameManager>("GameManager")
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
    types.Add<GlobalDataHandler>("GlobalDataHandler")
        .Field("NoInternetAvaible_panel", &GlobalDataHandler::NoInternetAvaible_panel)
        .Field("GameNotification_Panel", &GlobalDataHandler::GameNotification_Panel)
        .Field("NotificationHeading", &GlobalDataHandler::NotificationHeading)
        .Field("NotificationBody", &GlobalDataHandler::NotificationBody)
        .Methods({{"showNoInternetAvaible", &GlobalDataHandler::showNoInternetAvaible},
                  {"NoInternetClose", &GlobalDataHandler::NoInternetClose}});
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

void RegisterPlayerTypes(engine::TypeRegistry& types) {
    types.Add<FPSControllerNewInputs>("FPSControllerNewInputs")
        .Methods({{"HandleCrouch", &FPSControllerNewInputs::HandleCrouch},
                  {"HandleInteractionInput", &FPSControllerNewInputs::HandleInteractionInput},
                  {"PlayerStatus", &FPSControllerNewInputs::PlayerStatus},
                  {"TriggerGrabAnim", &FPSControllerNewInputs::TriggerGrabAnim},
                  {"DropItem", &FPSControllerNewInputs::DropItem},
                  {"DropItemOnCar", &FPSControllerNewInputs::DropItemOnCar},
                  {"CrowbarAnimStatus", &FPSControllerNewInputs::CrowbarAnimStatus},
                  {"CallAnimStatus", &FPSControllerNewInputs::CallAnimStatus}});
}

void RegisterWorldTypes(engine::TypeRegistry& types) {
    // Scene events (the lockpicking panel's success, scripted scenes) swing and reset doors.
    types.Add<DoorHandler>("DoorHandler")
        .Methods({{"DoorStatusChange", &DoorHandler::DoorStatusChange},
                  {"DoorDataReset", &DoorHandler::DoorDataReset}});
}

void RegisterItemTypes(engine::TypeRegistry& types) {
    // Every item by its name, in the enumeration's own order.
    std::vector<std::pair<std::string_view, HouseItemType>> items;
    for (int value = 0; !HouseItemTypeName(static_cast<HouseItemType>(value)).empty(); ++value) {
        const auto type = static_cast<HouseItemType>(value);
        items.emplace_back(HouseItemTypeName(type), type);
    }
    types.AddEnum<HouseItemType>("HouseItemType", items);
    // The mode buttons of the car panel are bound to these in the scene.
    types.Add<CarMobileControls>("CarMobileControls")
        .Methods(
            {{"CheckMobileButtons", &CarMobileControls::CheckMobileButtons},
             {"TouchScreenControllsEnable", &CarMobileControls::TouchScreenControllsEnable},
             {"GyroControllsEnable", &CarMobileControls::GyroControllsEnable},
             {"JoystickControllsEnable", &CarMobileControls::JoystickControllsEnable},
             {"SteeringWheelControllsEnable", &CarMobileControls::SteeringWheelControllsEnable}});
    types.Add<InHandInventoryHandlerNew>("InHandInventoryHandlerNew")
        .Methods(
            {{"ShowInventory", &InHandInventoryHandlerNew::ShowInventory},
             {"HideInventory", &InHandInventoryHandlerNew::HideInventory},
             {"SelectHandItem", &InHandInventoryHandlerNew::SelectHandItem},
             {"AddItemToThisInventory", static_cast<void (InHandInventoryHandlerNew::*)(int)>(
                                            &InHandInventoryHandlerNew::AddItemToThisInventory)},
             {"ReplaceItemOnSlot", &InHandInventoryHandlerNew::ReplaceItemOnSlot}});
    types.Add<PlayerInventoryItemUIHandler>("PlayerInventoryItemUIHandler")
        .Methods({{"SelectThisItem", &PlayerInventoryItemUIHandler::SelectThisItem}});
    types.Add<PlayerInventoryUIHandler>("PlayerInventoryUIHandler")
        .Methods({{"ClosePlayerInventory", &PlayerInventoryUIHandler::ClosePlayerInventory},
                  {"InventorySelectionBtnPressed",
                   &PlayerInventoryUIHandler::InventorySelectionBtnPressed},
                  {"InventoryItemBtnPressed", &PlayerInventoryUIHandler::InventoryItemBtnPressed},
                  {"DropSelectedItem", &PlayerInventoryUIHandler::DropSelectedItem},
                  {"QuickSlotBtnPressed", &PlayerInventoryUIHandler::QuickSlotBtnPressed}});
    // Scene events of the car (entering a trigger, a mission step) call these by name.
    types.Add<VehicleComponentsContainer>("VehicleComponentsContainer")
        .Methods({{"OnTransformCar", &VehicleComponentsContainer::OnTransformCar},
                  {"OnTransformPlayer", &VehicleComponentsContainer::OnTransformPlayer},
                  {"SetCameraValues", &VehicleComponentsContainer::SetCameraValues},
                  {"ResetStartingPos", &VehicleComponentsContainer::ResetStartingPos}});
}

void RegisterEconomyTypes(engine::TypeRegistry& types) {
    types.Add<ComputerPanelHandler>("ComputerPanelHandler")
        .Methods({{"ClickOnPanelBtn", &ComputerPanelHandler::ClickOnPanelBtn},
                  {"RentAThugPnlEnableBtn", &ComputerPanelHandler::RentAThugPnlEnableBtn},
                  {"CloseComputerPanel", &ComputerPanelHandler::CloseComputerPanel}});
    types.Add<ComputerThiefToolItemUIHandler>("ComputerThiefToolItemUIHandler")
        .Methods({{"SelectThisItem", &ComputerThiefToolItemUIHandler::SelectThisItem}});
    types.Add<ComputerThiefToolPanelHandler>("ComputerThiefToolPanelHandler")
        .Methods(
            {{"BuyNow", &ComputerThiefToolPanelHandler::BuyNow},
             {"ShowSelectedItemDetails", &ComputerThiefToolPanelHandler::ShowSelectedItemDetails}});
    types.Add<PawnShopDoorHandler>("PawnShopDoorHandler")
        .Methods({{"DoorStatusChange", &PawnShopDoorHandler::DoorStatusChange},
                  {"DoorDataReset", &PawnShopDoorHandler::DoorDataReset}});
    types.Add<PawnShopItemUIHandler>("PawnShopItemUIHandler")
        .Methods({{"SelectThisItem", &PawnShopItemUIHandler::SelectThisItem}});
    types.Add<PawnShopUIHandler>("PawnShopUIHandler")
        .Methods({{"SellSelectedItem", &PawnShopUIHandler::SellSelectedItem},
                  {"ClosePlayerInventory", &PawnShopUIHandler::ClosePlayerInventory},
                  {"ShowSelectedItemDetails", &PawnShopUIHandler::ShowSelectedItemDetails}});
}

void RegisterMinigameTypes(engine::TypeRegistry& types) {
    types.Add<LPLockpicking>("LPLockpicking")
        .Methods({{"StartRotate", &LPLockpicking::StartRotate},
                  {"StopRotate", &LPLockpicking::StopRotate},
                  {"Deactivate", &LPLockpicking::Deactivate}});
}

void RegisterServiceTypes(engine::TypeRegistry& types) {
    types.Add<AdCardsHandler>("AdCardsHandler")
        .Methods({{"CloseAdCard", &AdCardsHandler::CloseAdCard},
                  {"ClickAdCard", &AdCardsHandler::ClickAdCard},
                  {"ClickBanner", &AdCardsHandler::ClickBanner},
                  {"ClickRectBanner", &AdCardsHandler::ClickRectBanner}});
    types.AddEnum<OnEventAd::AdType>(
        "AdType", {{"RectBanner", OnEventAd::AdType::RectBanner}, {"Int", OnEventAd::AdType::Int}});
    types.Add<OnEventAd>("OnEventAd").Field("type", &OnEventAd::type);
    types.Add<DisablAppOpenNative>("DisablAppOpenNative");
    types.Add<UnlockCharacterPanel>("UnlockCharacterPanel")
        .Methods({{"Nothanks", &UnlockCharacterPanel::Nothanks}});
}

void RegisterUiTypes(engine::TypeRegistry& types) {
    types.AddEnum<PlayerType>("PlayerType",
                              {{"Human", PlayerType::Human}, {"Car", PlayerType::Car}});
    types.Add<CanvasManager>("CanvasManager")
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
    types.Add<LocationChangerPanelHandler>("LocationChangerPanelHandler")
        .Methods({{"EnableLocationPnl", &LocationChangerPanelHandler::EnableLocationPnl},
                  {"GotoHome", &LocationChangerPanelHandler::GotoHome},
                  {"GotoCity", &LocationChangerPanelHandler::GotoCity},
                  {"GotoPawnShop", &LocationChangerPanelHandler::GotoPawnShop},
                  {"CloseLocationPnl", &LocationChangerPanelHandler::CloseLocationPnl}});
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
    types.Add<PauseMenuHandler>("PauseMenuHandler")
        .Methods({{"OpenPauseMenu", &PauseMenuHandler::OpenPauseMenu},
                  {"ResumeGame", &PauseMenuHandler::ResumeGame},
                  {"OpenSettings", &PauseMenuHandler::OpenSettings},
                  {"GotoMainMenu", &PauseMenuHandler::GotoMainMenu},
                  {"QuitGame", &PauseMenuHandler::QuitGame}});
}

void RegisterTimeTypes(engine::TypeRegistry& types) {
    // The preset is a data asset built by code for now; everything else a scene may set.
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
    types.Add<SleepTriggerHandler>("SleepTriggerHandler")
        .Field("intrectionDistance", &SleepTriggerHandler::intrectionDistance)
        .Field("isUseTrigger", &SleepTriggerHandler::isUseTrigger)
        .Field("isHover", &SleepTriggerHandler::isHover)
        .Field("outline", &SleepTriggerHandler::outline);
    types.Add<NightLight>("NightLight")
        .Field("nightObjs", &NightLight::nightObjs)
        .Field("glowMaterials", &NightLight::glowMaterials, engine::ValueKind::Material)
        .Field("glow", &NightLight::glow)
        .Field("whileEngineRuns", &NightLight::whileEngineRuns);
}

void RegisterNpcTypes(engine::TypeRegistry& types) {
    types.Add<PoliceCarLightsHandler>("PoliceCarLightsHandler")
        .Field("switchTime", &PoliceCarLightsHandler::switchTime)
        .Field("light01", &PoliceCarLightsHandler::light01)
        .Field("light02", &PoliceCarLightsHandler::light02);
}

}  // namespace

void RegisterGameTypes(engine::TypeRegistry& types) {
    // Scene files name the game's layers, so they exist before any file is read.
    static_cast<void>(InteractionLayer::Index());
    static_cast<void>(InventoryItemLayer::Index());
    RegisterAudioTypes(types);
    RegisterFrameTypes(types);
    RegisterPlayerTypes(types);
    RegisterWorldTypes(types);
    RegisterItemTypes(types);
    RegisterEconomyTypes(types);
    RegisterMinigameTypes(types);
    RegisterMissionTypes(types);
    RegisterServiceTypes(types);
    RegisterUiTypes(types);
    RegisterTimeTypes(types);
    RegisterNpcTypes(types);
}

}  // namespace game
