#pragma once

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Notice.h"
#include "engine/core/Ref.h"

namespace game {

// Watches the hands' pick-up state: while it plays, the hands' layer 1 is fully on; when it ends
// the layer goes off again, unless the phone call pose ("Call") still needs it.
class ItemPickAnimationHandler : public engine::Component {
public:
    engine::Ref<engine::Animator> anim;
    std::string stateName = "Grab";
    int layer = 1;

    void OnStateEnter();
    void OnStateExit();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Ref<engine::Animator> listening_;
    engine::Notice<int, const std::string&>::ListenerId enterListener_ = 0;
    engine::Notice<int, const std::string&>::ListenerId leaveListener_ = 0;
};

}  // namespace game
