#include "content/ContentScenes.h"

#include "content/GamePlayScene.h"
#include "content/MainMenuScene.h"
#include "content/SplashScene.h"
#include "content/TerrainDemoScenes.h"
#include "engine/core/SceneManager.h"

namespace content {

void RegisterContentScenes(engine::SceneManager& scenes) {
    scenes.RegisterScene("Splash", BuildSplashScene);
    scenes.RegisterScene("MainMenu", BuildMainMenuScene);
    scenes.RegisterScene("GamePlay", BuildGamePlayScene);
    scenes.RegisterScene("DigDemo", BuildDigDemoScene);
    scenes.RegisterScene("DentDemo", BuildDentDemoScene);
    // Nothing but a clock and a camera position: the harness and engine benchmarks run here.
    scenes.RegisterScene("Empty", [](engine::Scene& scene) { scene.CreateObject("Main Camera"); });
}

}  // namespace content
