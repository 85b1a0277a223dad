/*
 * Keeps enabled lights in a shared roster, which Main searches for an engine's sun; the destructor
 * also removes the light, so no entry outlives it.
 */
#include "engine/render/Light.h"

namespace engine {

Light::~Light() {
    ComponentRoster<Light>::Remove(*this);
}

Light* Light::Main(Engine& engine) {
    for (Light* light : ComponentRoster<Light>::All()) {
        if (&light->GetEngine() == &engine && light->type == LightType::Directional) return light;
    }
    return nullptr;
}

void Light::OnEnable() {
    ComponentRoster<Light>::Add(*this);
}

void Light::OnDisable() {
    ComponentRoster<Light>::Remove(*this);
}

}  // namespace engine
