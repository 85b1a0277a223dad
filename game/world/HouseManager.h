#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/items/HouseItemType.h"
#include "game/world/HouseHandler.h"

namespace game {

class Item;

// Every house of the City, reached by house number. Operations on one house take the first
// house with the number.
class HouseManager : public engine::Component {
public:
    std::vector<engine::Ref<HouseHandler>> houses;

    // Every house with the number.
    void SetPlayerHouseStatus(int houseID, bool status);
    void ResetAllHousesDoorsData();
    // The first item of that type still lying at its place, or null.
    [[nodiscard]] Item* GetHouseItem(int houseID, HouseItemType itemType) const;
    // Makes the house's items (hidden) before the player has been there.
    void InstantiateHouseItemWithoutTriger(int houseID);
    // Has the spawner make the house's residents, one per entry of its data, in order.
    void InstantiateHouseAIWithoutTriger(int houseID);

private:
    [[nodiscard]] HouseHandler* FirstHouse(int houseID) const;
};

}  // namespace game
