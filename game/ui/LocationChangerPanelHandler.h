#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

// The location picker: two buttons for the two locations other than the current one, each
// starting the journey there under the loading bar, and a close button.
class LocationChangerPanelHandler : public engine::Component {
public:
    static constexpr const char* HomeLabel = "Home";
    static constexpr const char* CityLabel = "Greenview ST";
    static constexpr const char* PawnShopLabel = "Pawn Shop";

    engine::Ref<engine::Image> destinationBtnImg01;
    engine::Ref<engine::Image> destinationBtnImg02;
    engine::Ref<engine::Text> destinationBtnTxt01;
    engine::Ref<engine::Text> destinationBtnTxt02;
    engine::Ref<engine::Button> destinationBtn01;
    engine::Ref<engine::Button> destinationBtn02;
    // Pictures of the three locations.
    std::string homeSP;
    std::string CitySP;
    std::string pawnShopSP;

    // Gives the two buttons their faces and journeys for the game manager's current location;
    // their earlier run-time listeners go, the scene-bound ones stay.
    void EnableLocationPnl();
    // Start the journey and close the picker.
    void GotoHome();
    void GotoCity();
    void GotoPawnShop();
    // Closes without travelling; at home and at the pawn shop the player ends up on foot.
    void CloseLocationPnl();
};

}  // namespace game
