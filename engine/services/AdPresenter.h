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
    // Takes a card of `network` away without a close by the player (a banner being hidden). Card
    // ids are the network's own, so two networks may use the same one.
    virtual void Dismiss(const AdNetwork& network, int cardId) = 0;
};

}  // namespace engine
