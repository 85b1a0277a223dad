#include "content/GamePlayScene.h"

#include "content/RentAThugPanel.h"
#include "engine/scene/SceneReader.h"

namespace content {

engine::SceneManager::Reader GamePlaySceneReader() {
    return [read = engine::SceneReader::FileScene("scenes/GamePlay.json")](
               engine::Engine& engine) -> engine::Result<engine::SceneManager::Builder> {
        engine::Result<engine::SceneManager::Builder> scene = read(engine);
        if (!scene) return scene;
        // The computer's job board reads its file as the scene is built; a broken one is found
        // here all the same.
        if (const auto jobs = engine::SceneReader::TemplateFile(engine, kRentAThugJobsFile); !jobs)
            return engine::Result<engine::SceneManager::Builder>::Fail(jobs.Error());
        return scene;
    };
}

}  // namespace content
