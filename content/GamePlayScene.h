#pragma once

#include "engine/core/SceneManager.h"
#include "engine/core/Template.h"

namespace engine {
class Scene;
}

namespace content {

// "GamePlay": the registry and the managers it names, with the story's mission list placed in
// the scene when one is given.
void BuildGamePlayScene(engine::Scene& scene, const engine::Template& missions = {});

// "GamePlay" as the game loads it: the mission list read from missions/Missions.json each time,
// so a mission file that cannot be used refuses the load with its file, line and field.
engine::SceneManager::Reader GamePlaySceneReader();

}  // namespace content
