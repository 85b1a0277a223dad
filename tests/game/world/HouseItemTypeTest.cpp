#include <gtest/gtest.h>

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

}  // namespace
}  // namespace game
