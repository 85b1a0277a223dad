#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/DragHandler.h"
#include "engine/ui/PointerDownHandler.h"
#include "engine/ui/PointerUpHandler.h"

namespace engine {

class OnScreenStick;

// A stretch of screen that works `stick` wherever a touch begins on it: the stick's value is the
// drag's offset from where the touch began. Put it behind the controls that share the stretch
// (earlier in the hierarchy): a touch that begins on one of them is theirs, and dragging it on
// across the stretch does not work the stick.
class OnScreenStickZone : public Component,
                          public PointerDownHandler,
                          public DragHandler,
                          public PointerUpHandler {
public:
    Ref<OnScreenStick> stick;

    void OnPointerDown(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;
};

}  // namespace engine
