#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Result.h"
#include "engine/input/FreeCameraControls.h"

namespace engine {
class Camera;
class Mesh;
class MeshCollider;
class Pointer;
class SceneObject;
class Texture;
struct RaycastHit;
}  // namespace engine

namespace game {

// What the two terrain-editing mini-games share. On its first frame an editor takes the main
// camera and builds its own scene object at the origin with a mesh, a renderer using a new
// "Standard" material and a mesh collider, generates its flat grid and uploads it. Every frame it
// flies the camera with the free-camera controls (the horizontal and vertical axes move it along
// its own right and forward, E and Q up and down its own up axis, and the pointer turns it while
// the right mouse button is held), then lets the pointer edit the grid. A missing camera or
// physics world leaves the pointer with nothing to hit.
class TerrainEditor : public engine::Component {
public:
    float moveSpeed = 5.0f;  // units per second
    // Degrees per unit of pointer movement (see FreeCameraControls::kPixelsPerLookUnit).
    float lookSpeed = 2.0f;
    std::shared_ptr<engine::Mesh> mesh;
    engine::Ref<engine::MeshCollider> meshCollider;
    engine::Ref<engine::SceneObject> meshObject;
    // In the mesh object's space.
    std::vector<glm::vec3> vertices;
    // Three indices into `vertices` per triangle.
    std::vector<std::uint32_t> triangles;
    engine::Ref<engine::Camera> mainCamera;
    // The free camera's pitch and yaw in degrees; the camera takes them on the first look, so a
    // scene that places its camera turned gives the same angles here.
    float rotationX = 0.0f;
    float rotationY = 0.0f;

    // How the surface looks. The texture repeats once per unit across the ground; vertices
    // pressed below the starting height shade from `surfaceColor` to `deepColor`, all the way at
    // `shadeDepth` units down.
    std::shared_ptr<engine::Texture> surfaceTexture;
    glm::vec4 surfaceColor{1.0f};
    glm::vec4 deepColor{0.35f, 0.22f, 0.12f, 1.0f};
    float shadeDepth = 1.0f;

    // Gives the mesh the current lists (normals, shading and bounds recomputed) and the collider
    // the same triangles.
    void UploadMesh();

    // Whether the free camera's input file (input/FreeCamera.json in the content folder) makes
    // working controls, and why not.
    [[nodiscard]] static engine::Result<void> CheckControls();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFirstFrame() override;
    void OnFrame() override;

    [[nodiscard]] virtual std::string_view MeshObjectName() const = 0;
    // Fills `vertices` and `triangles` with the flat grid.
    virtual void GenerateGrid() = 0;
    // This frame's work with the pointer, once the camera has moved.
    virtual void Edit(const engine::Pointer& pointer) = 0;

    // `cells` × `cells` square cells of 1 / `cellsPerUnit` units, row by row from the origin
    // along +x, rows along +z; each cell two triangles facing up.
    void BuildGrid(int cells, float cellsPerUnit);
    // The nearest collider under the pointer, seen from the main camera.
    [[nodiscard]] bool PointerHit(const engine::Pointer& pointer, engine::RaycastHit& hit) const;

private:
    void FlyCamera();

    engine::FreeCameraControls controls_;
};

}  // namespace game
