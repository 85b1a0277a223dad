#include "content/ContentScenes.h"

#include "engine/core/SceneManager.h"
#include "engine/scene/SceneReader.h"
#include "game/minigames/TerrainEditor.h"
#include "game/player/PlayerControlls.h"

namespace content {

void RegisterContentScenes(engine::SceneManager& scenes) {
    // "Splash": the splash sequence, and the loading bar, main-thread queue, global panels and
    // sound catalogue that stay for the rest of the run.
    scenes.RegisterSceneReader("Splash", engine::SceneReader::FileScene("scenes/Splash.json"));
    // "MainMenu": the coin total and the play, quit and privacy-policy buttons.
    scenes.RegisterSceneReader("MainMenu", engine::SceneReader::FileScene("scenes/MainMenu.json"));
    // "GamePlay": the world, its managers, the display with its panels and the mission list. The
    // screens' theme draws the game's icons into the sprite atlas as the files are read; the
    // houses' pictures join them as the job board is built.
    scenes.RegisterSceneReader("GamePlay", engine::SceneReader::FileScene("scenes/GamePlay.json"));
    // The two terrain scenes that stand on their own: digging holes and pressing dents.
    scenes.RegisterSceneReader("DigDemo", engine::SceneReader::FileScene("scenes/DigDemo.json"));
    scenes.RegisterSceneReader("DentDemo", engine::SceneReader::FileScene("scenes/DentDemo.json"));
    // Nothing but a clock and a camera position: the harness and engine benchmarks run here.
    scenes.RegisterScene("Empty", [](engine::Scene& scene) { scene.CreateObject("Main Camera"); });
    // The player's and the demos' free camera's input actions are read when they appear; a
    // broken file is found at start-up all the same.
    scenes.AddContentCheck(game::PlayerControlls::CheckAsset);
    scenes.AddContentCheck(game::TerrainEditor::CheckControls);
}

}  // namespace content
