#include "content/TerrainDemoScenes.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "content/SceneBlocks.h"
#include "content/UiBuilder.h"
#include "engine/camera/Camera.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Light.h"
#include "engine/render/Texture.h"
#include "game/minigames/DiggingMaster.h"
#include "game/minigames/MeshDeformerDynamic.h"

namespace content {
namespace {

using glm::vec3;
using glm::vec4;

// Where the camera starts: above the near edge of the grid, looking down across it.
struct CameraStart {
    vec3 position;
    float pitch;  // degrees down
    float yaw;    // degrees about the vertical
};

// The sun comes in low from the side, so slopes and rims throw light and shade.
const vec3 kSideLight{25.0f, -60.0f, 0.0f};

// The grid texture: one tile per unit, a light field with a darker line along two edges.
constexpr int kTilePixels = 32;
constexpr int kTileLinePixels = 2;
const glm::u8vec4 kTileField{235, 228, 210, 255};
const glm::u8vec4 kTileLine{150, 140, 120, 255};

// The screen is laid out at 1920x1080; the hint sits along its top edge.
constexpr float kHintFontSize = 34.0f;
const vec4 kHintColor{0.08f, 0.1f, 0.14f, 1.0f};
const UiBuilder::Layout kHintLayout =
    UiBuilder::Layout::At({0.5f, 1.0f}, {0.0f, -45.0f}, {1800.0f, 60.0f});
constexpr const char* kFlyHint =
    "WASD or the arrows fly, Q and E sink and rise, the right button looks";

// Digging: a field of ten by ten units in cells of a quarter unit, so holes come out round.
constexpr float kDigTerrainSize = 10.0f;
constexpr float kDigMeshDetail = 4.0f;
constexpr float kDigHoleRadius = 1.0f;
constexpr int kDigHoleResolution = 4;
const CameraStart kDigCamera{{5.0f, 7.0f, -2.5f}, 40.0f, 0.0f};
const vec4 kSoilColor{0.62f, 0.5f, 0.33f, 1.0f};
// An open box under the field, seen through the holes, so they read as pits: a floor this deep
// and walls around the field's edges up to just below it.
constexpr float kPitDepth = 1.5f;
constexpr float kPitWall = 0.1f;
const vec4 kPitFloorColor{0.16f, 0.12f, 0.09f, 1.0f};
const vec4 kPitWallColor{0.3f, 0.22f, 0.14f, 1.0f};

// Denting: a sheet of forty unit cells a side, dents a few units wide that sink about a unit
// and a half per second held.
constexpr int kDentGridSize = 40;
constexpr float kDentRadius = 3.0f;
constexpr float kDentStrength = 0.04f;
constexpr float kDentShadeDepth = 1.0f;
const CameraStart kDentCamera{{20.0f, 22.0f, -6.0f}, 40.0f, 0.0f};
const vec4 kSheetColor{0.8f, 0.82f, 0.86f, 1.0f};
const vec4 kDentColor{0.25f, 0.35f, 0.6f, 1.0f};

std::shared_ptr<engine::Texture> GridTexture() {
    std::vector<std::uint8_t> pixels;
    pixels.reserve(static_cast<std::size_t>(kTilePixels) * kTilePixels * 4);
    for (int y = 0; y < kTilePixels; ++y) {
        for (int x = 0; x < kTilePixels; ++x) {
            const glm::u8vec4 color =
                x < kTileLinePixels || y < kTileLinePixels ? kTileLine : kTileField;
            pixels.insert(pixels.end(), {color.r, color.g, color.b, color.a});
        }
    }
    std::shared_ptr<engine::Texture> texture =
        engine::Texture::FromPixels(kTilePixels, kTilePixels, std::move(pixels));
    if (texture) texture->wrap = engine::TextureWrap::Repeat;
    return texture;
}

// The main camera, the sun and the hint: what both demos stand on. The editor's pitch and yaw
// start as the camera's, so the first look turns from where it faces.
void BuildStage(engine::Scene& scene, game::TerrainEditor& editor, const CameraStart& start,
                const std::string& hint) {
    engine::SceneObject& cameraObject = scene.CreateObject("Main Camera");
    cameraObject.SetTag("MainCamera");
    cameraObject.GetTransform().SetPosition(start.position);
    cameraObject.GetTransform().SetEulerAngles({start.pitch, start.yaw, 0.0f});
    cameraObject.AddComponent<engine::Camera>();
    editor.rotationX = start.pitch;
    editor.rotationY = start.yaw;

    engine::SceneObject& sun = scene.CreateObject("Directional Light");
    sun.GetTransform().SetEulerAngles(kSideLight);
    sun.AddComponent<engine::Light>();

    UiBuilder ui(scene);
    engine::SceneObject& canvas = ui.MakeCanvas("HintCanvas", 0);
    ui.Label("hintTxt", canvas, kHintLayout, hint + ". " + kFlyHint, kHintFontSize,
             engine::FontStyle::Normal, kHintColor);
    editor.surfaceTexture = GridTexture();
}

// Drawn only: rays pass through the holes and find nothing.
void BuildPit(engine::Scene& scene, float size) {
    engine::Transform& pit = scene.CreateObject("Underground").GetTransform();
    const float middle = size * 0.5f;
    const float wallHeight = kPitDepth - kPitWall;
    const float wallY = -kPitDepth + wallHeight * 0.5f;
    const float outside = size + 2.0f * kPitWall;
    VisualBlock(scene, "Floor", pit, {middle, -kPitDepth, middle}, {outside, kPitWall, outside},
                kPitFloorColor);
    VisualBlock(scene, "NearWall", pit, {middle, wallY, -kPitWall * 0.5f},
                {outside, wallHeight, kPitWall}, kPitWallColor);
    VisualBlock(scene, "FarWall", pit, {middle, wallY, size + kPitWall * 0.5f},
                {outside, wallHeight, kPitWall}, kPitWallColor);
    VisualBlock(scene, "LeftWall", pit, {-kPitWall * 0.5f, wallY, middle},
                {kPitWall, wallHeight, size}, kPitWallColor);
    VisualBlock(scene, "RightWall", pit, {size + kPitWall * 0.5f, wallY, middle},
                {kPitWall, wallHeight, size}, kPitWallColor);
}

}  // namespace

void BuildDigDemoScene(engine::Scene& scene) {
    auto& digging = scene.CreateObject("DiggingMaster").AddComponent<game::DiggingMaster>();
    digging.terrainSize = kDigTerrainSize;
    digging.meshDetail = kDigMeshDetail;
    digging.holeRadius = kDigHoleRadius;
    digging.holeResolution = kDigHoleResolution;
    digging.surfaceColor = kSoilColor;
    BuildStage(scene, digging, kDigCamera, "Click the ground to dig a hole");
    BuildPit(scene, kDigTerrainSize);
}

void BuildDentDemoScene(engine::Scene& scene) {
    auto& deformer =
        scene.CreateObject("MeshDeformerDynamic").AddComponent<game::MeshDeformerDynamic>();
    deformer.gridSize = kDentGridSize;
    deformer.deformRadius = kDentRadius;
    deformer.deformStrength = kDentStrength;
    deformer.surfaceColor = kSheetColor;
    deformer.deepColor = kDentColor;
    deformer.shadeDepth = kDentShadeDepth;
    BuildStage(scene, deformer, kDentCamera, "Hold the button on the sheet to press a dent");
}

}  // namespace content
