#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerDownHandler.h"
#include "engine/ui/PointerUpHandler.h"

namespace game {

class LPLockpicking;

// The lockpicking panel's on-screen ROTATE control: the cylinder turns from the press to the
// release, which also comes when the panel hides under a finger.
class LPRotateButton : public engine::Component,
                       public engine::PointerDownHandler,
                       public engine::PointerUpHandler {
public:
    engine::Ref<LPLockpicking> lock;

    void OnPointerDown(engine::PointerEvent& event) override;
    void OnPointerUp(engine::PointerEvent& event) override;

protected:
    void OnDisable() override;

private:
    void Release();

    bool held_ = false;
};

}  // namespace game
