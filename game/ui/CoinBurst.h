#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace engine {
class Transform;
}

namespace game {

// The display's coin burst for a payment: the coins spring out at `from` and fly to `to`; when
// the last one lands, `landed` runs and the burst hides. A burst still flying from an earlier
// payment starts over. Without the display's burst `landed` runs at once.
class CoinBurst {
public:
    static void Play(const engine::Transform* from, engine::Ref<engine::SceneObject> to,
                     std::function<void()> landed);
};

}  // namespace game
