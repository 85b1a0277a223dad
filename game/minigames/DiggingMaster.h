#pragma once

#include <string_view>

#include <glm/glm.hpp>

#include "game/minigames/TerrainEditor.h"

namespace game {

// A square flat terrain of `terrainSize` units a side that the player digs round holes into:
// each press of the pointer on it removes every vertex within `holeRadius` of the point
// (measured across the ground) and every triangle that used one, so the hole's outline follows
// the grid. Its mesh object is "TerrainMesh".
class DiggingMaster : public TerrainEditor {
public:
    static constexpr std::string_view MeshName = "TerrainMesh";
    // Rim vertices lie from this fraction of `holeRadius` out to the radius.
    static constexpr float RimStart = 0.8f;

    float terrainSize = 10.0f;  // units
    float meshDetail = 1.0f;    // grid cells per unit
    float holeRadius = 1.0f;    // units, across the ground
    // Each rim vertex removed leaves this many points stepping from where it was towards the
    // hole's centre (the first where it was), which no triangle uses.
    int holeResolution = 4;

    // Cells along each side: terrainSize × meshDetail to the nearest whole number, halves to
    // the even one.
    [[nodiscard]] int CellsPerSide() const;

    // Digs around `point` (world space); false, and nothing changes, when no vertex lies inside
    // the radius.
    bool Dig(const glm::vec3& point);

protected:
    [[nodiscard]] std::string_view MeshObjectName() const override { return MeshName; }
    void GenerateGrid() override;
    // A press on the terrain digs where it lands.
    void Edit(const engine::Pointer& pointer) override;
};

}  // namespace game
