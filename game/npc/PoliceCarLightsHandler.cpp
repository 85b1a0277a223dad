/*
 * Alternates two light objects in an endless routine that OnEnable starts and OnDisable stops.
 */
#include "game/npc/PoliceCarLightsHandler.h"

#include "engine/routine/WaitForSeconds.h"

namespace game {
namespace {

void Show(const engine::Ref<engine::SceneObject>& light, bool on) {
    if (light) light->SetActive(on);
}

}  // namespace

void PoliceCarLightsHandler::OnEnable() {
    if (lightCoro) StopRoutine(lightCoro);
    lightCoro = StartRoutine(SwitchLights());
}

void PoliceCarLightsHandler::OnDisable() {
    if (lightCoro) StopRoutine(lightCoro);
    lightCoro = {};
}

engine::Routine PoliceCarLightsHandler::SwitchLights() {
    while (true) {
        Show(light01, true);
        Show(light02, false);
        // switchTime is read afresh at each wait, so a change applies from the next switch. At 0.1
        // a full cycle takes 0.2 seconds.
        co_await engine::WaitForSeconds(switchTime);
        Show(light01, false);
        Show(light02, true);
        co_await engine::WaitForSeconds(switchTime);
    }
}

}  // namespace game
