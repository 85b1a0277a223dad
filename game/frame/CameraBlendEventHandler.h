#pragma once

#include "engine/camera/CameraBrain.h"
#include "engine/core/Component.h"
#include "engine/core/Notice.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"

namespace engine {
class VirtualCamera;
}

namespace game {

// While the view blends from one virtual camera to another (into or out of a car, a close-up)
// the player's first-person arms would float in mid-air: the player's third-person body is
// shown instead until the blend is over. An instant cut swaps nothing.
class CameraBlendEventHandler : public engine::Component {
public:
    // The camera brain; found in the scene at creation when not set.
    engine::Ref<engine::CameraBrain> cameraBrain;
    // The running swap routine; none when no blend is under way.
    engine::RoutineHandle OnCameraBlendingCoro;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void OnCameraActivated(engine::VirtualCamera* from, engine::VirtualCamera* to);
    engine::Routine ShowBodyDuringBlend(float duration);
    // Shows the body (true) or the arms (false) of the player, when there is one.
    static void ShowBody(bool body);

    engine::Notice<engine::VirtualCamera*, engine::VirtualCamera*>::ListenerId listener_ = 0;
};

}  // namespace game
