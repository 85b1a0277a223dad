#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "game/items/HouseItemType.h"

namespace game {
namespace {

// Item names are what the saved game and the bag store, so each value must give its own name.
TEST(HouseItemType, EachValueIsNamedByItsEnumerator) {
    EXPECT_EQ(HouseItemTypeName(HouseItemType::TV), "TV");
    EXPECT_EQ(HouseItemTypeName(HouseItemType::Crowbar), "Crowbar");
    EXPECT_EQ(HouseItemTypeName(HouseItemType::SimpleLockPick), "SimpleLockPick");
    EXPECT_EQ(HouseItemTypeName(HouseItemType::Telephone), "Telephone");
    EXPECT_EQ(HouseItemTypeName(static_cast<HouseItemType>(38)), "");
    EXPECT_EQ(HouseItemTypeName(static_cast<HouseItemType>(-1)), "");
}

// What a name reads as where its catalogue record gives no shown name.
TEST(HouseItemType, ANameWithoutAShownNameIsSplitIntoWords) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {"", ""},
        {"A", "A"},
        {"TV", "TV"},
        {"FlashLight", "Flash Light"},
        {"CarLockPickGun", "Car Lock Pick Gun"},
        {"HackingPDA", "Hacking PDA"},
        {"NightVisionGoggles", "Night Vision Goggles"},
    };
    for (const auto& [joined, spaced] : cases) {
        EXPECT_EQ(SpacedItemName(joined), spaced) << joined;
    }
}

}  // namespace
}  // namespace game
