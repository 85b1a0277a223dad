/*
 * Reports the terrain mesh to automation snapshots, reading the editor's lists afresh for each
 * one.
 */
#include "game/minigames/TerrainAutomation.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/automation/SnapshotWriter.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "game/minigames/TerrainEditor.h"

namespace game {
namespace {

nlohmann::ordered_json TerrainField(engine::Engine& engine) {
    const TerrainEditor* editor = engine.FindObjectOfType<TerrainEditor>();
    // The editor makes its mesh object on its first frame, so the field is null until then.
    if (!editor || !editor->meshObject) return nullptr;
    // Starting from 0 keeps an empty list at 0.
    float lowest = 0.0f;
    for (const glm::vec3& vertex : editor->vertices) lowest = std::min(lowest, vertex.y);
    return {{"object", editor->meshObject->Name()},
            {"vertices", editor->vertices.size()},
            {"triangles", editor->triangles.size() / 3},
            {"lowest", lowest}};
}

}  // namespace

void RegisterTerrainAutomation(engine::Engine& engine, engine::SnapshotWriter& snapshots) {
    // The engine is captured by reference, so it must outlive the field.
    snapshots.AddField("terrain", [&engine] { return TerrainField(engine); });
}

}  // namespace game
