#include "game/time/NightLight.h"

#include "engine/core/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/vehicle/CarController.h"
#include "game/time/LightingManager.h"

namespace game {

bool NightLight::IsLit() const {
    if (whileEngineRuns && !whileEngineRuns->EngineRunning()) return false;
    const LightingManager* clock = LightingManager::Current();
    return !clock || !LightingManager::IsDayTime(clock->TimeOfDay);
}

void NightLight::OnEnable() {
    // The first frame sets the objects whatever they were, before anything is drawn.
    applied_ = false;
}

void NightLight::OnFrame() {
    Show(IsLit());
}

void NightLight::Show(bool lit) {
    // Only changes touch the objects.
    if (applied_ && lit == shown_) return;
    applied_ = true;
    shown_ = lit;
    for (const engine::Ref<engine::SceneObject>& object : nightObjs) {
        if (object) object->SetActive(lit);
    }
    for (const std::shared_ptr<engine::Material>& material : glowMaterials) {
        if (material) material->emission = lit ? glow : glm::vec3(0.0f);
    }
}

}  // namespace game
