#pragma once

#include "engine/services/AdCard.h"

namespace engine {

class AdNetwork;

// Draws a network's adverts: the game's own screens. The presenter tells `network` when the card
// was clicked, earned its reward and closed (AdNetwork::Report...). Main thread only.
class AdPresenter {
public:
    virtual ~AdPresenter() = default;

    // Shows the card; false when it cannot be shown now.
    virtual bool Present(const AdCard& card, AdNetwork& network) = 0;
    // Takes a card away without a close by the player (a banner being hidden).
    virtual void Dismiss(int cardId) = 0;
};

}  // namespace engine
