#pragma once

#include "engine/core/Component.h"

namespace game {

// The City's travel trigger: the player reaching it opens the location picker.
class CityLocationChangerHandler : public engine::Component {
protected:
    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
