#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace game {

class RentAThugPnl;

// One job's row on the rent-a-thug board: the house's picture, the item's icon and name, the
// title and the reward, and the button that accepts the job and later claims its reward. Made
// from the board's row template each time the board opens.
class RentAThugMissionItemHandler : public engine::Component {
public:
    // The job's index on the board.
    int missionNum = 0;
    int missionCoins = 0;
    // The reward's coins burst from here.
    engine::Ref<engine::RectTransform> missionPriceRect;
    engine::Ref<engine::Image> thisBGImg;
    engine::Ref<engine::Image> houseImg;
    // Shown once the reward is claimed.
    engine::Ref<engine::Image> missionCompletedImg;
    engine::Ref<engine::Image> claimAcceptBtnImg;
    engine::Ref<engine::Image> missionItemImg;
    engine::Ref<engine::Button> claimAcceptBtn;
    engine::Ref<engine::Text> houseNameTxt;
    engine::Ref<engine::Text> claimAcceptBtnTxt;
    engine::Ref<engine::Text> missionTitleTxt;
    engine::Ref<engine::Text> missionPriceTxt;
    bool isAccept = false;
    bool isClaimed = false;
    // The board that made the row; set by it.
    engine::Ref<RentAThugPnl> board;

    void SetValues(const std::string& HouseSP, const std::string& missionItemSP,
                   const std::string& houseName, const std::string& missionTitle, int missionPrice,
                   int mission);
    // Bound to the row's button. Only the current job's row reacts: the first press accepts the
    // job; once its item is taken, the next claims the reward.
    void ClaimAcceptBtnAction();

private:
    void Accept(RentAThugPnl& owner);
    void Claim(RentAThugPnl& owner);
    // The reward's coins fly from the price to the board's counter, which shows the new total
    // when the last one lands.
    void BurstCoins(RentAThugPnl& owner) const;
};

}  // namespace game
