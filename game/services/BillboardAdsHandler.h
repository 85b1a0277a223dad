#pragma once

#include <functional>

#include "engine/camera/Camera.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

// The in-world ad network's billboards under this object: once given the camera and initialised,
// a tap on the screen that lands on one of their colliders counts as a click on the advert.
class BillboardAdsHandler : public engine::Component {
public:
    // Metres a tap reaches into the world.
    static constexpr float TapReach = 200.0f;

    void Initialize(engine::Ref<engine::Camera> camera, std::function<void()> onClick);
    [[nodiscard]] bool IsInitialized() const { return static_cast<bool>(camera_); }

protected:
    void OnFrame() override;

private:
    engine::Ref<engine::Camera> camera_;
    std::function<void()> onClick_;
};

}  // namespace game
