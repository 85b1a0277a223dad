/*
 * Looks item names up in a table by enumerator value and splits joined names into words, keeping
 * no state between calls.
 */
#include "game/items/HouseItemType.h"

#include <cctype>

#include <cstddef>
#include <iterator>

namespace game {
namespace {

// In enumerator order, so a value indexes its name.
constexpr std::string_view kNames[] = {
    "TV",
    "Cash",
    "Painting01",
    "Pot",
    "Radio",
    "SaucePan",
    "TeaPot",
    "Toaster",
    "Binoculars",
    "CarKeySignalCloner",
    "CarLockPickGun",
    "ClimbingGloves",
    "Crowbar",
    "FlashLight",
    "GlassKnife",
    "HackingLaptop",
    "HackingLaptopPro",
    "HackingPDA",
    "HackingTools",
    "JewelryTools",
    "LockPick",
    "MicroCamera",
    "MiniElectricLockPick",
    "NightVisionGoggles",
    "SafecrackingTools",
    "SimpleLockPick",
    "Candle",
    "Lantern",
    "Sigar",
    "Camera",
    "LCD",
    "Modem",
    "Painting02",
    "Painting03",
    "Painting04",
    "Printer",
    "Receiver",
    "Telephone",
};
// Telephone is 37, so the table must hold 38 names. Only the count is checked, not the order, and
// an enumerator added after Telephone has to take its place here.
static_assert(std::size(kNames) == static_cast<std::size_t>(HouseItemType::Telephone) + 1,
              "one name for every item");

}  // namespace

std::string_view HouseItemTypeName(HouseItemType type) {
    const auto index = static_cast<std::size_t>(type);
    // The cast turns a negative value into a huge index, so one comparison covers both ends.
    return index < std::size(kNames) ? kNames[index] : std::string_view();
}

std::string SpacedItemName(std::string_view name) {
    std::string spaced;
    spaced.reserve(name.size() + name.size() / 2);
    for (std::size_t i = 0; i < name.size(); ++i) {
        const auto current = static_cast<unsigned char>(name[i]);
        // Digits have no case, so "Painting01" stays whole. The unsigned char casts matter because
        // isupper and islower are undefined for negative values.
        if (i > 0 && std::isupper(current) &&
            std::islower(static_cast<unsigned char>(name[i - 1]))) {
            spaced.push_back(' ');
        }
        spaced.push_back(name[i]);
    }
    return spaced;
}

}  // namespace game
