#pragma once

#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class CarController;
class Material;
class SceneObject;
}  // namespace engine

namespace game {

// Lamps that burn only at night: its objects (the lights) are shown and its materials glow from
// 19:00 until 05:00 by the scene's clock, and by day they are hidden and dull. A car's headlights
// also wait for the car's engine. Without a clock in the scene they stay lit.
class NightLight : public engine::Component {
public:
    // Shown while lit.
    std::vector<engine::Ref<engine::SceneObject>> nightObjs;
    // Glow while lit (their emission becomes `glow`) and not at all by day.
    std::vector<std::shared_ptr<engine::Material>> glowMaterials;
    glm::vec3 glow{0.0f};
    // When set, lit only while this car's engine runs.
    engine::Ref<engine::CarController> whileEngineRuns;

    [[nodiscard]] bool IsLit() const;

protected:
    void OnEnable() override;
    void OnFrame() override;

private:
    void Show(bool lit);

    bool shown_ = false;
    bool applied_ = false;
};

}  // namespace game
