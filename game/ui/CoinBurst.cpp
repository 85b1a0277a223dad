/*
 * Plays the display's one shared coin burst for a payment and holds the payment's callback back
 * until the coins have landed.
 */
#include "game/ui/CoinBurst.h"

#include <utility>

#include "engine/core/Transform.h"
#include "engine/ui/ParticleBurst.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/CanvasManager.h"

namespace game {

void CoinBurst::Play(const engine::Transform* from, engine::Ref<engine::SceneObject> to,
                     std::function<void()> landed) {
    CanvasManager* display = CanvasManager::Current();
    engine::ParticleBurst* burst = display ? display->coinsPartilce.Get() : nullptr;
    if (!burst) {
        if (landed) landed();
        return;
    }
    if (display->coinsPartilceRect && from)
        display->coinsPartilceRect->GetTransform().SetPosition(from->Position());
    burst->attractorTarget = std::move(to);
    const engine::Ref<engine::ParticleBurst> landing(burst);
    // The callback runs before the burst hides, and the Ref is tested again after it because the
    // callback may have removed the burst. Dropping the listeners here keeps this payment's
    // callback from running again at the next landing.
    burst->onAllArrived.AddListener([landing, landed = std::move(landed)] {
        if (landed) landed();
        if (!landing) return;
        landing->Owner().SetActive(false);
        landing->onAllArrived.RemoveAllListeners();
    });
    if (burst->Owner().ActiveSelf()) {
        burst->Play();
    } else {
        burst->Owner().SetActive(true);
    }
}

}  // namespace game
