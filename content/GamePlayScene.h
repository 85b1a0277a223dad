#pragma once

#include "engine/core/SceneManager.h"
#include "engine/core/Template.h"

namespace engine {
class Scene;
}

namespace content {

// What the gameplay scene takes from files; each may be left unset.
struct GamePlayFiles {
    // The story's mission list, placed in the scene.
    engine::Template missions;
    // The arrest cut-scene, held by the game manager.
    engine::Template policeCutScene;
    // The characters of the police pool and of the houses.
    engine::Template officer;
    engine::Template resident;
};

// "GamePlay": the registry and the managers it names, with what the files give placed in it.
void BuildGamePlayScene(engine::Scene& scene, const GamePlayFiles& files = {});

// "GamePlay" as the game loads it: the mission list (missions/Missions.json), the arrest
// cut-scene and the character templates read each time, so a file that cannot be used refuses
// the load with its file, line and field.
engine::SceneManager::Reader GamePlaySceneReader();

}  // namespace content
