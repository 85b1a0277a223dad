#pragma once

#include <memory>
#include <string>

#include "game/items/HouseItemType.h"

namespace engine {
class AudioClip;
}

namespace game {

// One job of the rent-a-thug board: steal an item of `houseItemType` from house `houseNum`
// for `missionPrice` coins. The two calls ring when the job is accepted and when the item is
// taken; each shows its text while its clip plays.
struct RentAThugMission {
    // The house's picture on the job's row.
    std::string houseSP;
    std::string missionTitle;
    // Also the row's house-name text and the item icon the row shows.
    HouseItemType houseItemType = HouseItemType::TV;
    int missionPrice = 0;
    // The houses' own number.
    int houseNum = 0;
    std::string onMissionStartTxt;
    std::string onItemPickTxt;
    std::shared_ptr<const engine::AudioClip> onMissionStartClip;
    std::shared_ptr<const engine::AudioClip> onItemPickCallClip;
};

}  // namespace game
