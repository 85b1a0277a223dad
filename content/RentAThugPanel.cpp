#include "content/RentAThugPanel.h"

#include <array>

#include "content/HousePictures.h"
#include "content/PlainFaces.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/scene/SceneReader.h"
#include "game/economy/RentAThugPnl.h"

namespace content {
namespace {

// A row's face, the current job's and the current job's button: plain squares, so the tint
// decides.
constexpr std::array<PlainFace, 3> kFaces{{
    {"rent_a_thug_row", {34, 40, 52, 255}},
    {"rent_a_thug_current", {52, 66, 94, 255}},
    {"rent_a_thug_claim", {242, 179, 51, 255}},
}};

}  // namespace

game::RentAThugPnl& BuildRentAThugPanel(engine::Scene& scene, engine::SceneObject& area) {
    engine::Engine& engine = scene.GetEngine();
    ProvidePlainFaces(engine, kFaces);
    ProvideHousePictures(engine, scene);
    const engine::Result<engine::Template> board =
        engine::SceneReader::TemplateFile(engine, kRentAThugJobsFile);
    if (!board) {
        // The file is checked when the scene is read; a board that still cannot be read is an
        // empty one.
        engine::Log::Error("{}", board.Error());
        engine::SceneObject& empty = scene.CreateObject("rentAThugPnl", &area.GetTransform());
        empty.SetActive(false);
        return empty.AddComponent<game::RentAThugPnl>();
    }
    engine::SceneObject& root = engine.Instantiate(*board, &area.GetTransform());
    if (auto* handler = root.GetComponent<game::RentAThugPnl>()) return *handler;
    engine::Log::Error("{}: the board's root has no RentAThugPnl", kRentAThugJobsFile);
    return root.AddComponent<game::RentAThugPnl>();
}

}  // namespace content
