#pragma once

namespace game {

// Every sound the game plays by name through the SoundCollection. The numbers are stored in
// scene data, so they never change.
enum class SoundId {
    Click = 0,
    WindowBreak = 1,
    WoodBreak = 2,
    PickObj = 3,
    TelephoneRinging = 4,
    DoorOpen = 5,
    MainMenuBG = 6,
    GamePlayDayBG = 7,
    GamePlaySuspenceBG = 8,
    Loading = 9,
    PoliceSciren = 10,
    Attack = 11,
    WindowRailing = 12,
    Jump = 13,
    CarBG = 14,
    PawnShopBG = 15,
    GamePlayNightBG = 16,
    DrawerOpen = 17,
    femaleDying = 18,
    maleDying = 19,
    femalePathBlock = 20,
    malePathBlock = 21,
    NPCsCaughtGirl = 22,
    NPCsCaughtBoy = 23,
    DropItem = 24,
    itemSell = 25,
    errorSound = 26,
};

}  // namespace game
