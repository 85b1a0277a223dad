#include "game/npc/PoliceCarLightsHandler.h"

#include "engine/core/SceneObject.h"
#include "engine/routine/WaitForSeconds.h"

namespace game {
namespace {

void Show(const engine::Ref<engine::SceneObject>& light, bool shown) {
    if (light) light->SetActive(shown);
}

}  // namespace

void PoliceCarLightsHandler::OnEnable() {
    StopRoutine(lightCoro);
    lightCoro = StartRoutine(SwitchLights());
}

void PoliceCarLightsHandler::OnDisable() {
    StopRoutine(lightCoro);
    lightCoro = {};
}

engine::Routine PoliceCarLightsHandler::SwitchLights() {
    while (true) {
        Show(light01, true);
        Show(light02, false);
        co_await engine::WaitForSeconds(switchTime);
        Show(light01, false);
        Show(light02, true);
        co_await engine::WaitForSeconds(switchTime);
    }
}

}  // namespace game
