#include "content/PawnShopBuilder.h"

#include <array>
#include <cmath>
#include <memory>
#include <string>

#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "content/DetailCards.h"
#include "content/GroundLevels.h"
#include "content/SceneBlocks.h"
#include "content/UiBuilder.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundFolder.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Outline.h"
#include "engine/render/Primitives.h"
#include "game/economy/PawnShopDialougesData.h"
#include "game/economy/PawnShopDoorHandler.h"
#include "game/economy/PawnShopInteractionHandler.h"
#include "game/economy/PawnShopManager.h"
#include "game/ui/LocationChangerInteractable.h"
#include "game/world/InteractionLayer.h"

namespace content {
namespace {

using engine::Mesh;
using engine::Primitives;
using glm::vec3;
using glm::vec4;

// The shop room: x from -7 to 7, z from -4 (the front, towards the car park) to 6, walls 3.6 m
// high on a floor 10 cm above the ground. The counter runs across the room at z 2.4.
constexpr float kFloorTop = 0.1f;
constexpr float kWallHeight = 3.6f;
constexpr float kWallMid = kFloorTop + kWallHeight * 0.5f;
constexpr float kWallTop = kFloorTop + kWallHeight;
constexpr float kFrontZ = -3.9f;
// The entrance: 1.4 m wide, 2.3 m high.
constexpr float kEntranceHalfWidth = 0.7f;
constexpr float kEntranceTop = kFloorTop + 2.3f;
constexpr float kCounterZ = 2.4f;
// The shopkeeper stands close behind it, so his hands rest on its back edge.
constexpr float kKeeperZ = kCounterZ + 0.75f;
constexpr float kParkTop = 0.06f;
constexpr float kPlotHalf = 30.0f;
// How far the door swings open, degrees.
constexpr float kDoorOpenAngle = 95.0f;

const vec4 kGrass{0.36f, 0.5f, 0.3f, 1.0f};
const vec4 kHedge{0.18f, 0.36f, 0.18f, 1.0f};
const vec4 kAsphalt{0.2f, 0.2f, 0.22f, 1.0f};
const vec4 kParkAsphalt{0.27f, 0.27f, 0.29f, 1.0f};
const vec4 kPavement{0.63f, 0.61f, 0.57f, 1.0f};
const vec4 kPaint{0.93f, 0.93f, 0.88f, 1.0f};
const vec4 kBrick{0.62f, 0.33f, 0.25f, 1.0f};
const vec4 kInnerWall{0.84f, 0.8f, 0.68f, 1.0f};
const vec4 kTiles{0.5f, 0.47f, 0.42f, 1.0f};
const vec4 kRoof{0.25f, 0.24f, 0.26f, 1.0f};
const vec4 kCeiling{0.9f, 0.89f, 0.85f, 1.0f};
const vec4 kDarkFrame{0.16f, 0.16f, 0.18f, 1.0f};
const vec4 kGlass{0.5f, 0.68f, 0.8f, 1.0f};
const vec4 kSignRed{0.55f, 0.1f, 0.1f, 1.0f};
const vec4 kGold{0.88f, 0.68f, 0.2f, 1.0f};
const vec4 kWood{0.5f, 0.33f, 0.19f, 1.0f};
const vec4 kLightWood{0.72f, 0.55f, 0.36f, 1.0f};
const vec4 kDoorGreen{0.2f, 0.38f, 0.3f, 1.0f};
const vec4 kSteel{0.7f, 0.72f, 0.75f, 1.0f};
const vec4 kBlack{0.08f, 0.08f, 0.09f, 1.0f};
const vec4 kDisplay{0.3f, 0.9f, 0.45f, 1.0f};
const vec4 kLampLight{1.0f, 0.95f, 0.82f, 1.0f};
const vec4 kHighlight{1.0f, 0.85f, 0.2f, 1.0f};
const vec4 kParchment{0.93f, 0.87f, 0.7f, 1.0f};
const vec4 kMapRoad{0.55f, 0.55f, 0.58f, 1.0f};
const vec4 kCityPin{0.2f, 0.4f, 0.85f, 1.0f};
const vec4 kHomePin{0.2f, 0.7f, 0.3f, 1.0f};
// The shopkeeper.
const vec4 kSkin{0.86f, 0.67f, 0.52f, 1.0f};
const vec4 kHair{0.22f, 0.16f, 0.12f, 1.0f};
const vec4 kShirt{0.78f, 0.74f, 0.62f, 1.0f};
const vec4 kVest{0.3f, 0.26f, 0.38f, 1.0f};
const vec4 kTrousers{0.22f, 0.22f, 0.26f, 1.0f};
const vec4 kShoes{0.12f, 0.09f, 0.07f, 1.0f};
// What the shelves hold, in turn.
const std::array<vec4, 7> kGoods{vec4{0.75f, 0.2f, 0.15f, 1.0f}, vec4{0.15f, 0.15f, 0.18f, 1.0f},
                                 vec4{0.85f, 0.7f, 0.3f, 1.0f},  vec4{0.25f, 0.45f, 0.7f, 1.0f},
                                 vec4{0.7f, 0.72f, 0.75f, 1.0f}, vec4{0.35f, 0.55f, 0.3f, 1.0f},
                                 vec4{0.55f, 0.35f, 0.2f, 1.0f}};

glm::mat4 At(const vec3& position) {
    return glm::translate(glm::mat4(1.0f), position);
}

void Glow(engine::SceneObject& block) {
    block.GetComponent<engine::MeshRenderer>()->material->unlit = true;
}

// Vertex-coloured meshes draw with a white material.
void Draw(engine::SceneObject& object, Mesh mesh) {
    object.AddComponent<engine::MeshRenderer>(std::make_shared<Mesh>(std::move(mesh)),
                                              std::make_shared<engine::Material>(vec4(1.0f)));
}

void BuildPlot(engine::Scene& scene, engine::Transform& shop) {
    SolidBlock(scene, "PawnShopGround", shop, {0.0f, -0.5f, 0.0f},
               {kPlotHalf * 2.0f, 1.0f, kPlotHalf * 2.0f}, kGrass);
    const float edge = kPlotHalf - 0.75f;
    for (const float side : {-1.0f, 1.0f}) {
        SolidBlock(scene, "Hedge", shop, {0.0f, 1.1f, side * edge}, {kPlotHalf * 2.0f, 2.2f, 1.5f},
                   kHedge);
        SolidBlock(scene, "Hedge", shop, {side * edge, 1.1f, 0.0f}, {1.5f, 2.2f, kPlotHalf * 2.0f},
                   kHedge);
    }
    SolidBlock(scene, "PawnShopStreet", shop, {0.0f, kRoadTop - kSlabDepth * 0.5f, -22.0f},
               {kPlotHalf * 2.0f, kSlabDepth, 8.0f}, kAsphalt);
    SolidBlock(scene, "PawnShopSideWalk", shop, {0.0f, kWalkTop - kSlabDepth * 0.5f, -16.5f},
               {kPlotHalf * 2.0f, kSlabDepth, 3.0f}, kPavement);
    engine::SceneObject& park =
        SolidBlock(scene, "PawnShopParking", shop, {0.0f, kParkTop - kSlabDepth * 0.5f, -10.0f},
                   {32.0f, kSlabDepth, 10.0f}, kParkAsphalt);
    // Bay lines on the car park's top.
    for (const float x : {-11.5f, -6.5f, 6.5f, 11.5f}) {
        VisualBlock(scene, "BayLine", park.GetTransform(),
                    {x, kSlabDepth * 0.5f + kPaintThickness * 0.5f, 0.5f},
                    {0.12f, kPaintThickness, 5.0f}, kPaint);
    }
}

void BuildRoom(engine::Scene& scene, engine::Transform& shop) {
    SolidBlock(scene, "PawnShopFloor", shop, {0.0f, kFloorTop - kSlabDepth * 0.5f, 1.0f},
               {14.0f, kSlabDepth, 10.0f}, kTiles);
    SolidBlock(scene, "BackWall", shop, {0.0f, kWallMid, 5.9f}, {14.0f, kWallHeight, 0.2f},
               kInnerWall);
    SolidBlock(scene, "WestWall", shop, {-6.9f, kWallMid, 1.0f}, {0.2f, kWallHeight, 9.6f},
               kInnerWall);
    SolidBlock(scene, "EastWall", shop, {6.9f, kWallMid, 1.0f}, {0.2f, kWallHeight, 9.6f},
               kInnerWall);
    const float pieceWidth = 7.0f - kEntranceHalfWidth;
    for (const float side : {-1.0f, 1.0f}) {
        SolidBlock(scene, "FrontWall", shop,
                   {side * (kEntranceHalfWidth + pieceWidth * 0.5f), kWallMid, kFrontZ},
                   {pieceWidth, kWallHeight, 0.2f}, kBrick);
        // Shop windows either side of the entrance, proud of both faces of the wall and the
        // glass well proud of its frame, so they stay apart in the depth buffer from afar.
        VisualBlock(scene, "ShopWindowFrame", shop, {side * 3.7f, 1.55f, kFrontZ},
                    {4.2f, 1.8f, 0.23f}, kDarkFrame);
        VisualBlock(scene, "ShopWindow", shop, {side * 3.7f, 1.55f, kFrontZ}, {4.0f, 1.6f, 0.27f},
                    kGlass);
    }
    SolidBlock(scene, "FrontLintel", shop, {0.0f, (kEntranceTop + kWallTop) * 0.5f, kFrontZ},
               {kEntranceHalfWidth * 2.0f, kWallTop - kEntranceTop, 0.2f}, kBrick);
    VisualBlock(scene, "Roof", shop, {0.0f, kWallTop + 0.15f, 1.0f}, {14.8f, 0.3f, 10.8f}, kRoof);
    VisualBlock(scene, "Ceiling", shop, {0.0f, kWallTop - 0.02f, 1.0f}, {13.6f, 0.04f, 9.6f},
                kCeiling);
    for (const float x : {-4.0f, 0.0f, 4.0f}) {
        Glow(VisualBlock(scene, "CeilingLight", shop, {x, kWallTop - 0.03f, 1.0f},
                         {1.2f, 0.05f, 0.4f}, kLampLight));
    }

    // The sign over the entrance and, at its corner, the three golden balls of a pawnbroker.
    VisualBlock(scene, "ShopSign", shop, {0.0f, 3.15f, kFrontZ - 0.2f}, {6.0f, 0.9f, 0.15f},
                kSignRed);
    for (const float y : {2.85f, 3.45f}) {
        VisualBlock(scene, "SignTrim", shop, {0.0f, y, kFrontZ - 0.285f}, {5.6f, 0.08f, 0.02f},
                    kGold);
    }
    VisualBlock(scene, "BallsBracket", shop, {6.0f, 3.0f, kFrontZ - 0.5f}, {0.06f, 0.06f, 0.8f},
                kDarkFrame);
    Mesh balls;
    for (const vec3& at :
         {vec3(-0.18f, 0.0f, 0.0f), vec3(0.18f, 0.0f, 0.0f), vec3(0.0f, -0.31f, 0.0f)})
        balls.Append(Primitives::Sphere(0.16f, 12, 8, kGold), At(at));
    balls.Append(Primitives::Box({0.02f, 0.3f, 0.02f}, kDarkFrame), At({0.0f, 0.12f, 0.0f}));
    engine::SceneObject& hanging = scene.CreateObject("PawnBalls", &shop);
    hanging.GetTransform().SetLocalPosition({6.0f, 2.67f, kFrontZ - 0.85f});
    Draw(hanging, std::move(balls));
}

// A shelf unit 2.2 m wide standing on its origin, with goods of `first` colour on, in turn.
Mesh ShelfMesh(std::size_t first) {
    Mesh mesh;
    for (const float x : {-1.07f, 1.07f})
        mesh.Append(Primitives::Box({0.06f, 2.4f, 0.5f}, kWood), At({x, 1.2f, 0.0f}));
    std::size_t n = first;
    for (const float y : {0.1f, 0.75f, 1.4f, 2.05f}) {
        mesh.Append(Primitives::Box({2.2f, 0.04f, 0.5f}, kWood), At({0.0f, y, 0.0f}));
        if (y > 2.0f) break;  // the top board holds nothing
        for (float x = -0.8f; x < 0.9f; x += 0.5f) {
            const float height = 0.18f + 0.08f * static_cast<float>(n % 4);
            mesh.Append(Primitives::Box({0.36f, height, 0.34f}, kGoods[n % kGoods.size()]),
                        At({x, y + 0.02f + height * 0.5f, 0.0f}));
            ++n;
        }
    }
    return mesh;
}

// The counter with its glass front and the till, the shelves behind it and the displays along
// the side walls.
void BuildFittings(engine::Scene& scene, engine::Transform& shop) {
    engine::SceneObject& counter = SolidBlock(
        scene, "Counter", shop, {0.0f, kFloorTop + 0.5f, kCounterZ}, {8.0f, 1.0f, 0.7f}, kWood);
    engine::Transform& body = counter.GetTransform();
    VisualBlock(scene, "CounterTop", body, {0.0f, 0.53f, 0.0f}, {8.2f, 0.06f, 0.85f}, kLightWood);
    VisualBlock(scene, "Showcase", body, {0.0f, 0.1f, -0.36f}, {7.6f, 0.5f, 0.02f}, kGlass);
    VisualBlock(scene, "Till", body, {2.5f, 0.685f, 0.05f}, {0.4f, 0.25f, 0.35f}, kBlack);
    Glow(VisualBlock(scene, "TillDisplay", body, {2.5f, 0.86f, 0.1f}, {0.3f, 0.12f, 0.04f},
                     kDisplay));

    std::size_t goods = 0;
    for (const float x : {-4.5f, 0.0f, 4.5f}) {
        engine::SceneObject& shelf = scene.CreateObject("Shelf", &shop);
        shelf.GetTransform().SetLocalPosition({x, kFloorTop, 5.5f});
        Draw(shelf, ShelfMesh(goods));
        goods += 3;
        auto& collider = shelf.AddComponent<engine::BoxCollider>();
        collider.SetSize({2.2f, 2.4f, 0.5f});
        collider.SetCentre({0.0f, 1.2f, 0.0f});
    }

    // A table of electronics by the west wall, a guitar stand and a safe by the east wall.
    engine::SceneObject& table = SolidBlock(
        scene, "DisplayTable", shop, {-6.2f, kFloorTop + 0.4f, 0.0f}, {1.0f, 0.8f, 3.0f}, kWood);
    VisualBlock(scene, "Tv", table.GetTransform(), {0.0f, 0.75f, -0.7f}, {0.35f, 0.7f, 1.0f},
                kBlack);
    VisualBlock(scene, "Speaker", table.GetTransform(), {0.0f, 0.6f, 0.7f}, {0.4f, 0.4f, 0.4f},
                kGoods[1]);
    VisualBlock(scene, "Radio", table.GetTransform(), {0.0f, 0.52f, 1.2f}, {0.3f, 0.24f, 0.4f},
                kGoods[0]);
    engine::SceneObject& guitar = scene.CreateObject("Guitar", &shop);
    guitar.GetTransform().SetLocalPosition({6.5f, kFloorTop, -1.0f});
    guitar.GetTransform().SetLocalEulerAngles({0.0f, 0.0f, 8.0f});
    VisualBlock(scene, "Body", guitar.GetTransform(), {0.0f, 0.4f, 0.0f}, {0.12f, 0.55f, 0.42f},
                kGoods[6]);
    VisualBlock(scene, "Neck", guitar.GetTransform(), {0.0f, 0.95f, 0.0f}, {0.05f, 0.7f, 0.07f},
                kWood);
    SolidBlock(scene, "Safe", shop, {6.3f, kFloorTop + 0.5f, 1.0f}, {0.9f, 1.0f, 0.9f}, kSteel);
}

// Stands behind the counter facing the entrance; his vest makes him the owner. The head is a
// drawing of its own, the part a customer looks at across the counter.
Mesh ShopKeeperMesh() {
    Mesh mesh;
    const auto part = [&](const Mesh& piece, const vec3& at) { mesh.Append(piece, At(at)); };
    for (const float x : {-0.1f, 0.1f}) {
        part(Primitives::Box({0.16f, 0.85f, 0.18f}, kTrousers), {x, 0.425f, 0.0f});
        part(Primitives::Box({0.16f, 0.08f, 0.26f}, kShoes), {x, 0.04f, 0.04f});
    }
    part(Primitives::Box({0.46f, 0.64f, 0.26f}, kShirt), {0.0f, 1.17f, 0.0f});
    part(Primitives::Box({0.47f, 0.5f, 0.27f}, kVest), {0.0f, 1.1f, 0.0f});
    part(Primitives::Sphere(0.2f, 12, 8, kVest), {0.0f, 1.0f, 0.08f});
    for (const float x : {-0.29f, 0.29f}) {
        part(Primitives::Box({0.12f, 0.36f, 0.14f}, kShirt), {x, 1.3f, 0.0f});
        // Forearms forward, resting on the counter.
        part(Primitives::Box({0.11f, 0.11f, 0.36f}, kShirt), {x * 0.88f, 1.1f, 0.17f});
        part(Primitives::Sphere(0.065f, 10, 6, kSkin), {x * 0.8f, 1.1f, 0.38f});
    }
    part(Primitives::Cylinder(0.07f, 0.12f, 10, kSkin), {0.0f, 1.54f, 0.0f});
    return mesh;
}

// His glasses and moustache, in the same space as the body.
Mesh ShopKeeperHeadMesh() {
    Mesh mesh;
    const auto part = [&](const Mesh& piece, const vec3& at) { mesh.Append(piece, At(at)); };
    part(Primitives::Sphere(0.16f, 14, 10, kSkin), {0.0f, 1.7f, 0.0f});
    part(Primitives::Sphere(0.163f, 14, 10, kHair), {0.0f, 1.75f, -0.035f});
    part(Primitives::Box({0.04f, 0.06f, 0.05f}, kSkin), {0.0f, 1.68f, 0.165f});
    for (const float x : {-0.06f, 0.06f})
        part(Primitives::Box({0.07f, 0.05f, 0.02f}, kBlack), {x, 1.72f, 0.155f});
    part(Primitives::Box({0.26f, 0.015f, 0.015f}, kBlack), {0.0f, 1.735f, 0.165f});
    part(Primitives::Box({0.13f, 0.03f, 0.03f}, kHair), {0.0f, 1.64f, 0.155f});
    return mesh;
}

// One spoken line: its words and the clip the build speaks them into (none when the sound
// folder lacks it: the bubble then shows the words alone).
game::PawnShopDialougesData Line(const std::string& words, const std::string& clip) {
    return {words, engine::LoadGeneratedSound(clip)};
}

// A pawnbroker who asks no questions: a greeting when the player looks his way, and a word when
// the sell screen closes, after a sale or without one.
void GiveLines(game::PawnShopInteractionHandler& keeper) {
    keeper.LookPawnShopSaler = {
        Line("Welcome, friend. Whatever you've got, I'm buying.", "voice_shop_greet_1"),
        Line("Ah, a customer. No names, no questions.", "voice_shop_greet_2"),
        Line("Come in. Let's see what you found tonight.", "voice_shop_greet_3")};
    keeper.SaleAnyting = {Line("Pleasure doing business. Come back any time.", "voice_shop_sold_1"),
                          Line("Good haul. And I never saw you.", "voice_shop_sold_2")};
    keeper.NotSaleAnything = {
        Line("Nothing today? My door is always open.", "voice_shop_nosale_1"),
        Line("No deal? Bring me something shiny next time.", "voice_shop_nosale_2")};
}

// What the shopkeeper says, in a card over his head that reads from the shop floor; hidden
// while he is silent.
void BuildSpeechBubble(engine::Scene& scene, engine::SceneObject& keeper) {
    UiBuilder ui(scene);
    engine::SceneObject& bubble =
        scene.CreateObject("pawnShopManDialougeCanvasObj", &keeper.GetTransform());
    engine::SceneObject& face = MakeWorldCard(bubble, ui, {1200.0f, 250.0f});
    // Placed once the card has its rectangle, which would otherwise put it back at the origin.
    bubble.GetTransform().SetLocalPosition({0.0f, 2.35f, 0.0f});
    engine::Text& line = ui.Label("pawnShopManDialougeTxt", face, UiBuilder::Layout::Fill(16.0f),
                                  "", 84.0f, engine::FontStyle::Bold);
    line.wrap = true;
    bubble.SetActive(false);
}

void BuildShopKeeper(engine::Scene& scene, engine::Transform& shop) {
    engine::SceneObject& keeper = scene.CreateObject("ShopKeeper", &shop);
    keeper.GetTransform().SetLocalPosition({0.6f, kFloorTop, kKeeperZ});
    keeper.GetTransform().SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
    keeper.SetLayer(game::InteractionLayer::Index());
    auto& collider = keeper.AddComponent<engine::BoxCollider>();
    collider.SetSize({0.7f, 1.85f, 0.5f});
    collider.SetCentre({0.0f, 0.925f, 0.0f});
    Draw(scene.CreateObject("Figure", &keeper.GetTransform()), ShopKeeperMesh());
    Draw(scene.CreateObject("Head", &keeper.GetTransform()), ShopKeeperHeadMesh());
    auto& voice = keeper.AddComponent<engine::AudioSource>();
    auto& handler = keeper.AddComponent<game::PawnShopInteractionHandler>();
    // He is reached across the counter, from where the player comes in.
    handler.intrectionDistance = 6.0f;
    handler.source = &voice;
    GiveLines(handler);
    BuildSpeechBubble(scene, keeper);
}

// Swings the door about its hinge: "in" and "out" open it to either side, "defaultAnim" closes
// it from wherever it is.
std::shared_ptr<const engine::AnimatorController> DoorSwing() {
    auto door = std::make_shared<engine::AnimatorController>("PawnShopDoor");
    const int layer = door->AddLayer("Base Layer");
    const std::array<std::pair<const char*, float>, 3> states{
        {{"defaultAnim", 0.0f}, {"in", kDoorOpenAngle}, {"out", -kDoorOpenAngle}}};
    for (const auto& [name, yaw] : states) {
        door->AddParameter(name, engine::AnimatorParameterType::Trigger);
        engine::AnimatorMotion swing;
        swing.property = engine::MotionProperty::Rotation;
        swing.from = swing.to = {0.0f, yaw, 0.0f};
        swing.fromCurrent = true;
        swing.duration = 0.6f;
        swing.ease = engine::Ease::InOut;
        door->AddState(layer, {name, {swing}});
        door->AddTransition(layer,
                            {.to = name, .conditions = {engine::AnimatorCondition::Trigger(name)}});
    }
    return door;
}

// Hinged on the west jamb; the leaf reaches east across the entrance. With the shop behind the
// door's forward, "in" (the player inside) swings the leaf out and "out" swings it in.
void BuildDoor(engine::Scene& scene, engine::Transform& shop) {
    constexpr vec3 kLeaf{kEntranceHalfWidth * 2.0f - 0.02f, 2.28f, 0.06f};
    engine::SceneObject& door = scene.CreateObject("PawnShopDoor", &shop);
    door.GetTransform().SetLocalPosition({-kEntranceHalfWidth, kFloorTop, kFrontZ});
    door.SetLayer(game::InteractionLayer::Index());
    const vec3 middle{kLeaf.x * 0.5f, kLeaf.y * 0.5f, 0.0f};
    auto& collider = door.AddComponent<engine::BoxCollider>();
    collider.SetSize(kLeaf);
    collider.SetCentre(middle);
    auto& outline = door.AddComponent<engine::Outline>(kHighlight);
    outline.SetEnabled(false);
    auto& handler = door.AddComponent<game::PawnShopDoorHandler>();
    handler.outline = &outline;
    handler.anim = &door.AddComponent<engine::Animator>(DoorSwing());
    engine::Transform& hinge = door.GetTransform();
    VisualBlock(scene, "Leaf", hinge, middle, kLeaf, kDoorGreen);
    VisualBlock(scene, "DoorPane", hinge, middle + vec3(0.0f, 0.35f, 0.0f),
                {kLeaf.x - 0.5f, 0.9f, kLeaf.z + 0.01f}, kGlass);
    VisualBlock(scene, "Handle", hinge, {kLeaf.x - 0.12f, 1.05f, 0.0f}, {0.04f, 0.04f, 0.16f},
                kSteel);
}

// A map on a slanted stand by the entrance, facing into the shop.
void BuildMapStand(engine::Scene& scene, engine::Transform& shop) {
    engine::SceneObject& stand = scene.CreateObject("PawnShopLocationPicker", &shop);
    stand.GetTransform().SetLocalPosition({-4.2f, kFloorTop, -1.6f});
    stand.GetTransform().SetLocalEulerAngles({0.0f, -90.0f, 0.0f});
    stand.SetLayer(game::InteractionLayer::Index());
    auto& collider = stand.AddComponent<engine::BoxCollider>();
    collider.SetSize({0.95f, 1.5f, 0.6f});
    collider.SetCentre({0.0f, 0.75f, 0.05f});
    auto& outline = stand.AddComponent<engine::Outline>(kHighlight);
    outline.SetEnabled(false);
    stand.AddComponent<game::LocationChangerInteractable>().outline = &outline;
    engine::Transform& frame = stand.GetTransform();
    VisualBlock(scene, "Foot", frame, {0.0f, 0.02f, 0.1f}, {0.5f, 0.04f, 0.5f}, kDarkFrame);
    VisualBlock(scene, "Post", frame, {0.0f, 0.56f, 0.1f}, {0.08f, 1.04f, 0.08f}, kDarkFrame);
    // Tilted back, away from the reader who stands on the board's -z side.
    engine::SceneObject& board = VisualBlock(scene, "Board", frame, {0.0f, 1.18f, 0.0f},
                                             {0.9f, 0.65f, 0.05f}, kDarkFrame, {30.0f, 0.0f, 0.0f});
    engine::Transform& face = board.GetTransform();
    VisualBlock(scene, "Paper", face, {0.0f, 0.0f, -0.03f}, {0.82f, 0.57f, 0.02f}, kParchment);
    VisualBlock(scene, "Street", face, {0.0f, -0.05f, -0.042f}, {0.75f, 0.035f, 0.005f}, kMapRoad);
    VisualBlock(scene, "Street", face, {0.15f, 0.0f, -0.042f}, {0.035f, 0.5f, 0.005f}, kMapRoad);
    VisualBlock(scene, "CityPin", face, {-0.25f, 0.12f, -0.046f}, {0.07f, 0.07f, 0.01f}, kCityPin);
    VisualBlock(scene, "HomePin", face, {0.28f, -0.17f, -0.046f}, {0.07f, 0.07f, 0.01f}, kHomePin);
}

}  // namespace

engine::SceneObject& BuildPawnShop(engine::Scene& scene, const glm::vec3& origin) {
    engine::SceneObject& root = scene.CreateObject("PawnShop");
    root.GetTransform().SetPosition(origin);
    engine::Transform& shop = root.GetTransform();
    BuildPlot(scene, shop);
    BuildRoom(scene, shop);
    BuildFittings(scene, shop);
    BuildShopKeeper(scene, shop);
    BuildDoor(scene, shop);
    BuildMapStand(scene, shop);
    scene.CreateObject("pawnShopManager", &shop).AddComponent<game::PawnShopManager>();

    // The car waits in a bay of the car park, nose to the shop.
    engine::SceneObject& parking = scene.CreateObject("carPawnShopPos", &shop);
    parking.GetTransform().SetLocalPosition({9.0f, kParkTop + kCarLift, -9.5f});
    // The player arrives inside, facing the shopkeeper across the counter.
    const vec3 arrival{0.0f, kFloorTop + kStandHeight, -1.8f};
    const vec3 toKeeper = vec3(0.6f, arrival.y, kKeeperZ) - arrival;
    engine::SceneObject& arrive = scene.CreateObject("playerPawnShopPos", &shop);
    arrive.GetTransform().SetLocalPosition(arrival);
    arrive.GetTransform().SetLocalEulerAngles(
        {0.0f, glm::degrees(std::atan2(toKeeper.x, toKeeper.z)), 0.0f});
    return root;
}

}  // namespace content
