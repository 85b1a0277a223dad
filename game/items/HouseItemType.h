#pragma once

#include <string>
#include <string_view>

namespace game {

// Every item the game knows. An item is named everywhere (bag, saved game, hand slots, car boot)
// by its enumerator name, so the names are data: never rename one.
enum class HouseItemType {
    TV = 0,
    Cash = 1,
    Painting01 = 2,
    Pot = 3,
    Radio = 4,
    SaucePan = 5,
    TeaPot = 6,
    Toaster = 7,
    Binoculars = 8,
    CarKeySignalCloner = 9,
    CarLockPickGun = 10,
    ClimbingGloves = 11,
    Crowbar = 12,
    FlashLight = 13,
    GlassKnife = 14,
    HackingLaptop = 15,
    HackingLaptopPro = 16,
    HackingPDA = 17,
    HackingTools = 18,
    JewelryTools = 19,
    LockPick = 20,
    MicroCamera = 21,
    MiniElectricLockPick = 22,
    NightVisionGoggles = 23,
    SafecrackingTools = 24,
    SimpleLockPick = 25,
    Candle = 26,
    Lantern = 27,
    Sigar = 28,
    Camera = 29,
    LCD = 30,
    Modem = 31,
    Painting02 = 32,
    Painting03 = 33,
    Painting04 = 34,
    Printer = 35,
    Receiver = 36,
    Telephone = 37,
};

// The item name: the enumerator's own name ("TV", "SimpleLockPick"); empty for a value outside
// the list.
[[nodiscard]] std::string_view HouseItemTypeName(HouseItemType type);

// A joined name split into words: a space before every capital that follows a small letter
// ("FlashLight" becomes "Flash Light", "HackingPDA" becomes "Hacking PDA"); what a name is shown
// as when its catalogue record gives no shown name.
[[nodiscard]] std::string SpacedItemName(std::string_view name);

}  // namespace game
