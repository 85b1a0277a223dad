#include "content/ContentScenes.h"

#include "content/GamePlayScene.h"
#include "content/TerrainDemoScenes.h"
#include "engine/core/SceneManager.h"
#include "engine/scene/SceneReader.h"
#include "game/player/PlayerControlls.h"

namespace content {

void RegisterContentScenes(engine::SceneManager& scenes) {
    // "Splash": the splash sequence, and the loading bar, main-thread queue, global panels and
    // sound catalogue that stay for the rest of the run.
    scenes.RegisterSceneReader("Splash", engine::SceneReader::FileScene("scenes/Splash.json"));
    // "MainMenu": the coin total and the play, quit and privacy-policy buttons.
    scenes.RegisterSceneReader("MainMenu", engine::SceneReader::FileScene("scenes/MainMenu.json"));
    // "GamePlay": the world built in code with the mission list read from its file.
    scenes.RegisterSceneReader("GamePlay", GamePlaySceneReader());
    scenes.RegisterScene("DigDemo", BuildDigDemoScene);
    scenes.RegisterScene("DentDemo", BuildDentDemoScene);
    // Nothing but a clock and a camera position: the harness and engine benchmarks run here.
    scenes.RegisterScene("Empty", [](engine::Scene& scene) { scene.CreateObject("Main Camera"); });
    // The player's input actions are read when the game scene's player appears; a broken file
    // is found at start-up all the same.
    scenes.AddContentCheck(game::PlayerControlls::CheckAsset);
}

}  // namespace content
