#pragma once

#include <string_view>

#include <glm/glm.hpp>

#include "game/minigames/TerrainEditor.h"

namespace game {

// A flat grid of `gridSize` × `gridSize` unit cells that the pointer presses dents into: every
// frame it is held on the surface, the vertices inside an ellipse around the point sink a little
// further, most at the middle and not at all at the rim. The dents add up frame after frame
// whatever the frame time. Its mesh object is "DynamicMesh".
class MeshDeformerDynamic : public TerrainEditor {
public:
    static constexpr std::string_view MeshName = "DynamicMesh";
    // The dent's half-widths along x and z, as multiples of `deformRadius`.
    static constexpr float WidthAlongX = 1.5f;
    static constexpr float WidthAlongZ = 0.8f;

    int gridSize = 10;
    float deformRadius = 0.5f;    // units
    float deformStrength = 0.2f;  // units the middle sinks each frame

    // Presses one frame's dent around `point` (world space); false, and nothing changes, when
    // no vertex moved.
    bool Deform(const glm::vec3& point);

protected:
    [[nodiscard]] std::string_view MeshObjectName() const override { return MeshName; }
    void GenerateGrid() override;
    // While the pointer is held on the surface, a dent under it each frame.
    void Edit(const engine::Pointer& pointer) override;
};

}  // namespace game
