#pragma once

#include <string>

namespace game {

// The interstitials the game's screens ask for as they close, named by placement.
class AdRequests {
public:
    // Only when the gameplay scene's ad timer says the cool time is over; the attempt then
    // starts a new cool time, whether or not an advert was ready.
    static void InterstitialWhenCool(const std::string& placement);
    // Without asking any timer (the main menu has none).
    static void Interstitial(const std::string& placement);
    // The placement the next advert is reported under.
    static void SetPlacement(const std::string& placement);
};

}  // namespace game
