/*
 * Runs the loop the terrain editors share: fly the camera, then hand the pointer to the derived
 * class's `Edit`. The derived class changes `vertices` and `triangles`, which are the master copy,
 * and calls `UploadMesh` to pass them to the renderer's mesh and the collider. `PointerHit` casts
 * its ray against the physics world, so a later edit lands on the dented or dug surface only
 * because the collider is refreshed too.
 */
#include "game/minigames/TerrainEditor.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "engine/camera/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Pointer.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RaycastHit.h"
#include "engine/platform/ContentFolder.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/ui/Screen.h"

namespace game {
namespace {

constexpr float kMaxPitch = 90.0f;
// The free camera's input actions, in the input system's own format.
constexpr std::string_view kControlsFile = "input/FreeCamera.json";

// A file that can't be read fails with the reader's own error; otherwise the result is that of
// parsing it.
engine::Result<void> LoadControls(engine::FreeCameraControls& controls) {
    const engine::ContentFolder folder = engine::ContentFolder::Current();
    const engine::Result<std::string> text = folder.Read(kControlsFile);
    if (!text) return engine::Result<void>::Fail(text.Error());
    return controls.Load(*text, folder.PathOf(kControlsFile));
}

}  // namespace

// Loads into a throwaway set of controls, so it needs no editor and leaves a running one alone.
engine::Result<void> TerrainEditor::CheckControls() {
    engine::FreeCameraControls controls;
    return LoadControls(controls);
}

void TerrainEditor::OnCreate() {
    // The camera stays still rather than stopping the scene.
    if (const engine::Result<void> loaded = LoadControls(controls_); !loaded)
        engine::Log::Error("Free camera: {}", loaded.Error());
}

// Paired with the detach in `OnDisable`, so a disabled editor holds no attached controls.
void TerrainEditor::OnEnable() {
    controls_.Attach(GetEngine());
}

void TerrainEditor::OnDisable() {
    controls_.Detach();
}

void TerrainEditor::OnFirstFrame() {
    mainCamera = engine::Camera::Main(GetEngine());
    engine::SceneObject& object = GetScene().CreateObject(std::string(MeshObjectName()));
    mesh = std::make_shared<engine::Mesh>();
    std::shared_ptr<engine::Material> material;
    // Without the shader the material stays null, and the renderer is still added with it.
    if (const engine::Shader* standard = engine::Shader::Find("Standard")) {
        material = standard->NewMaterial();
        material->texture = surfaceTexture;
    }
    object.AddComponent<engine::MeshRenderer>(mesh, material);
    meshCollider = &object.AddComponent<engine::MeshCollider>();
    meshObject = &object;
    // The mesh and collider must exist by now, because `UploadMesh` skips whichever is missing.
    GenerateGrid();
    UploadMesh();
}

void TerrainEditor::OnFrame() {
    FlyCamera();
    if (const engine::Pointer* pointer = GetEngine().Systems().Get<engine::Pointer>()) {
        Edit(*pointer);
    }
}

void TerrainEditor::BuildGrid(int cells, float cellsPerUnit) {
    vertices.clear();
    triangles.clear();
    // Written as a negated comparison so that NaN is refused along with zero and negatives. The
    // lists are already empty here, so a refused grid leaves no old geometry behind.
    if (cells < 1 || !(cellsPerUnit > 0.0f)) {
        engine::Log::Warning("'{}' builds no {}: {} cells at {} per unit is no grid",
                             Owner().Name(), MeshObjectName(), cells, cellsPerUnit);
        return;
    }
    // A row of cells has one more vertex than cells: 10 cells give 11 a side, 121 vertices and 600
    // indices.
    const auto side = static_cast<std::uint32_t>(cells) + 1;
    vertices.reserve(static_cast<std::size_t>(side) * side);
    for (std::uint32_t i = 0; i < side; ++i) {
        for (std::uint32_t j = 0; j < side; ++j) {
            vertices.emplace_back(static_cast<float>(j) / cellsPerUnit, 0.0f,
                                  static_cast<float>(i) / cellsPerUnit);
        }
    }
    triangles.reserve(static_cast<std::size_t>(cells) * cells * 6);
    for (std::uint32_t i = 0; i + 1 < side; ++i) {
        for (std::uint32_t j = 0; j + 1 < side; ++j) {
            const std::uint32_t v = i * side + j;
            // With 11 vertices a side, the first cell gives (0, 11, 1) and (1, 11, 12). This
            // winding makes the normals point along +y; swapping two indices would turn the face
            // downwards.
            triangles.insert(triangles.end(), {v, v + side, v + 1, v + 1, v + side, v + side + 1});
        }
    }
}

void TerrainEditor::UploadMesh() {
    if (mesh) {
        std::vector<glm::vec2> uvs;
        std::vector<glm::vec4> colors;
        uvs.reserve(vertices.size());
        colors.reserve(vertices.size());
        for (const glm::vec3& v : vertices) {
            uvs.emplace_back(v.x, v.z);
            // With `shadeDepth` 1, a vertex at y = -0.25 is a quarter of the way to `deepColor`. A
            // depth of zero or less would break the division, so any vertex below the start then
            // takes the full deep colour.
            const float depth = shadeDepth > 0.0f ? std::clamp(-v.y / shadeDepth, 0.0f, 1.0f)
                                                  : (v.y < 0.0f ? 1.0f : 0.0f);
            colors.push_back(glm::mix(surfaceColor, deepColor, depth));
        }
        mesh->Clear();
        mesh->SetVertices(vertices);
        mesh->SetTriangles(triangles);
        mesh->SetUvs(std::move(uvs));
        mesh->SetColors(std::move(colors));
        // Normals and bounds are worked out from the lists just set, so these two calls come last.
        mesh->RecalculateNormals();
        mesh->RecalculateBounds();
    }
    if (meshCollider) meshCollider->SetMesh(vertices, triangles);
}

bool TerrainEditor::PointerHit(const engine::Pointer& pointer, engine::RaycastHit& hit) const {
    engine::PhysicsWorld* world = GetEngine().Systems().Get<engine::PhysicsWorld>();
    if (!mainCamera || !world) return false;
    // The pointer counts from the top-left corner, the camera from the bottom-left.
    const glm::vec2 screen = engine::Screen::SizeOf(GetEngine());
    // On a screen 1080 high, a pointer 200 from the top becomes 880 from the bottom.
    const glm::vec2 at{pointer.Position().x, screen.y - pointer.Position().y};
    const engine::Ray ray = mainCamera->ScreenPointToRay(at);
    return world->Raycast(ray.origin, ray.direction, engine::PhysicsWorld::kMaxRayDistance, hit);
}

void TerrainEditor::FlyCamera() {
    if (!mainCamera) return;
    engine::Transform& camera = mainCamera->GetTransform();
    // Movement is scaled by the frame time, at the default speed 0.1 units in a 0.02 second frame.
    // The look below is not, as it is already the distance the pointer moved.
    const float step = moveSpeed * GetTime().DeltaTime();
    camera.SetPosition(camera.Position() + camera.Right() * (controls_.Horizontal() * step) +
                       camera.Up() * (controls_.Rise() * step) +
                       camera.Forward() * (controls_.Vertical() * step));
    if (!controls_.IsLooking()) return;
    const glm::vec2 look = controls_.LookDelta();
    // Pitch stops at straight up and straight down so the view can't tip over backwards; yaw may
    // grow without limit.
    rotationX = std::clamp(rotationX - look.y * lookSpeed, -kMaxPitch, kMaxPitch);
    rotationY += look.x * lookSpeed;
    camera.SetLocalEulerAngles({rotationX, rotationY, 0.0f});
}

}  // namespace game
