/*
 * Builds one fixed house out of coloured boxes, with every position written in the space of the
 * root object, so moving the root moves the whole plot. BuildHome makes the root first and passes
 * its transform to the builders of the plot, the shell, the two rooms and the wall map, then adds
 * the car's and the player's places. Furniture with several parts hangs them under its main box,
 * whose centre is then their origin. The bed, the desk and the map board are put on the
 * interaction layer.
 */
#include "content/HomeBuilder.h"

#include <cmath>

#include <glm/glm.hpp>

#include "content/BedroomSleep.h"
#include "content/GroundLevels.h"
#include "content/SceneBlocks.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Outline.h"
#include "game/economy/ComputerInteractionHandler.h"
#include "game/ui/LocationChangerInteractable.h"
#include "game/world/InteractionLayer.h"

namespace content {
namespace {

using glm::vec3;
using glm::vec4;

// The house stands on a floor slab 10 cm above the plot; its walls are 3 m high. Plan (local
// x, z): x from -9 to 5, z from -4 (the front, towards the street) to 6; a partition at x = -3
// parts the bedroom (west) from the living room (east).
constexpr float kFloorTop = 0.1f;
// With the floor at 0.1 the walls run from 0.1 to 3.1 and their middle is at 1.6.
constexpr float kWallHeight = 3.0f;
constexpr float kWallMid = kFloorTop + kWallHeight * 0.5f;
constexpr float kWallTop = kFloorTop + kWallHeight;
// Doorways: 1.3 m wide, 2.3 m high, roomy for the player's 0.8 m wide, 2 m tall capsule.
constexpr float kDoorTop = kFloorTop + 2.3f;
// The lintel fills the wall above a doorway: from 2.4 to 3.1, so 0.7 high with its middle at 2.75.
constexpr float kLintelMid = (kDoorTop + kWallTop) * 0.5f;
constexpr float kLintelHeight = kWallTop - kDoorTop;
// Half the side of the square plot, which is 60 m across and centred on the root.
constexpr float kPlotHalf = 30.0f;

const vec4 kGrass{0.38f, 0.54f, 0.3f, 1.0f};
const vec4 kHedge{0.18f, 0.36f, 0.18f, 1.0f};
const vec4 kAsphalt{0.2f, 0.2f, 0.22f, 1.0f};
const vec4 kPavement{0.63f, 0.61f, 0.57f, 1.0f};
const vec4 kConcrete{0.7f, 0.69f, 0.66f, 1.0f};
const vec4 kFloorWood{0.56f, 0.4f, 0.26f, 1.0f};
const vec4 kWall{0.88f, 0.84f, 0.74f, 1.0f};
const vec4 kPartition{0.8f, 0.86f, 0.84f, 1.0f};
const vec4 kRoof{0.33f, 0.2f, 0.17f, 1.0f};
const vec4 kCeiling{0.93f, 0.92f, 0.88f, 1.0f};
const vec4 kFrame{0.95f, 0.95f, 0.93f, 1.0f};
const vec4 kGlass{0.55f, 0.72f, 0.85f, 1.0f};
const vec4 kDarkWood{0.35f, 0.22f, 0.13f, 1.0f};
const vec4 kLinen{0.94f, 0.93f, 0.9f, 1.0f};
const vec4 kBlanket{0.25f, 0.38f, 0.62f, 1.0f};
const vec4 kFabric{0.52f, 0.3f, 0.24f, 1.0f};
const vec4 kBlack{0.08f, 0.08f, 0.09f, 1.0f};
const vec4 kScreen{0.3f, 0.55f, 0.9f, 1.0f};
const vec4 kSteel{0.7f, 0.72f, 0.75f, 1.0f};
const vec4 kWhiteGoods{0.9f, 0.91f, 0.92f, 1.0f};
const vec4 kRug{0.55f, 0.2f, 0.2f, 1.0f};
const vec4 kParchment{0.93f, 0.87f, 0.7f, 1.0f};
const vec4 kMapRoad{0.55f, 0.55f, 0.58f, 1.0f};
const vec4 kHomePin{0.2f, 0.7f, 0.3f, 1.0f};
const vec4 kCityPin{0.2f, 0.4f, 0.85f, 1.0f};
const vec4 kShopPin{0.9f, 0.7f, 0.15f, 1.0f};
const vec4 kLampLight{1.0f, 0.95f, 0.8f, 1.0f};
const vec4 kHighlight{1.0f, 0.85f, 0.2f, 1.0f};

// Lights itself: lamps and screens.
void Glow(engine::SceneObject& block) {
    // The block must already have a renderer with a material, because both are used without a
    // test.
    block.GetComponent<engine::MeshRenderer>()->material->unlit = true;
}

// A window through a wall `thickness` thick that runs along x (`alongX`) or along z. The frame
// and the pane stand proud of both faces of the wall, the pane by more, far enough apart that
// they stay apart in the depth buffer when seen from down the street.
void Window(engine::Scene& scene, engine::Transform& parent, const vec3& centre, bool alongX,
            float thickness) {
    // Takes a size as seen by someone facing the wall and lays the width along x or z to suit it.
    const auto size = [&](float width, float height, float depth) {
        return alongX ? vec3(width, height, depth) : vec3(depth, height, width);
    };
    // In a 0.2 m wall the frame is 0.23 deep and the pane 0.27, so the frame stands 1.5 cm and the
    // pane 3.5 cm out of each face. The pane is 20 cm smaller each way, which leaves a 10 cm
    // border of frame in view. No hole is cut in the wall.
    VisualBlock(scene, "WindowFrame", parent, centre, size(1.5f, 1.2f, thickness + 0.03f), kFrame);
    VisualBlock(scene, "WindowPane", parent, centre, size(1.3f, 1.0f, thickness + 0.07f), kGlass);
}

void BuildShell(engine::Scene& scene, engine::Transform& home) {
    // The slab's centre lies half its depth below the floor's top, so it reaches from -0.2 to 0.1
    // and sinks into the ground block.
    SolidBlock(scene, "HomeFloor", home, {-2.0f, kFloorTop - kSlabDepth * 0.5f, 1.0f},
               {14.0f, kSlabDepth, 10.0f}, kFloorWood);
    SolidBlock(scene, "BackWall", home, {-2.0f, kWallMid, 5.9f}, {14.0f, kWallHeight, 0.2f}, kWall);
    // The side walls are 9.6 long, from z -3.8 to 5.8, so they fit between the front and back
    // walls and the corners do not overlap.
    SolidBlock(scene, "WestWall", home, {-8.9f, kWallMid, 1.0f}, {0.2f, kWallHeight, 9.6f}, kWall);
    SolidBlock(scene, "EastWall", home, {4.9f, kWallMid, 1.0f}, {0.2f, kWallHeight, 9.6f}, kWall);
    // The front door's opening is x 0 to 1.3.
    SolidBlock(scene, "FrontWall", home, {-4.5f, kWallMid, -3.9f}, {9.0f, kWallHeight, 0.2f},
               kWall);
    // This piece covers x 1.3 to 5 and the other front piece x -9 to 0; the lintel bridges the gap
    // between them. A change to the door's place has to change the three together.
    SolidBlock(scene, "FrontWall", home, {3.15f, kWallMid, -3.9f}, {3.7f, kWallHeight, 0.2f},
               kWall);
    SolidBlock(scene, "FrontLintel", home, {0.65f, kLintelMid, -3.9f}, {1.3f, kLintelHeight, 0.2f},
               kWall);
    // The bedroom's doorway is z 2.4 to 3.7.
    SolidBlock(scene, "Partition", home, {-3.0f, kWallMid, -0.7f}, {0.15f, kWallHeight, 6.2f},
               kPartition);
    // The partition's pieces cover z -3.8 to 2.4 and 3.7 to 5.8, with the lintel over the 1.3 m
    // between them.
    SolidBlock(scene, "Partition", home, {-3.0f, kWallMid, 4.75f}, {0.15f, kWallHeight, 2.1f},
               kPartition);
    SolidBlock(scene, "PartitionLintel", home, {-3.0f, kLintelMid, 3.05f},
               {0.15f, kLintelHeight, 1.3f}, kPartition);
    VisualBlock(scene, "Roof", home, {-2.0f, kWallTop + 0.15f, 1.0f}, {14.8f, 0.3f, 10.8f}, kRoof);
    // Sized to the space inside the outer walls, x -8.8 to 4.8 and z -3.8 to 5.8. It fills the top
    // 4 cm below the roof's underside at 3.1.
    VisualBlock(scene, "Ceiling", home, {-2.0f, kWallTop - 0.02f, 1.0f}, {13.6f, 0.04f, 9.6f},
                kCeiling);

    // The frames are 1.5 wide, so the ones at -1.8 and 3.2 end at -1.05 and begin at 2.45, clear
    // of the doorway at 0 to 1.3.
    for (const float x : {-6.0f, -1.8f, 3.2f}) Window(scene, home, {x, 1.8f, -3.9f}, true, 0.2f);
    for (const float x : {-6.0f, 0.2f}) Window(scene, home, {x, 1.8f, 5.9f}, true, 0.2f);
    Window(scene, home, {-8.9f, 1.8f, 1.0f}, false, 0.2f);
    Window(scene, home, {4.9f, 1.8f, -2.5f}, false, 0.2f);
    for (const float x : {-6.0f, 1.0f}) {
        // The panel reaches from 3.045 to 3.095 while the ceiling's underside is at 3.06, so 1.5
        // cm of it shows below.
        Glow(VisualBlock(scene, "CeilingLight", home, {x, kWallTop - 0.03f, 1.0f},
                         {0.6f, 0.05f, 0.6f}, kLampLight));
    }
}

// The bed is what the player sleeps in, so it is usable: its base is the collider.
void BuildBedroom(engine::Scene& scene, engine::Transform& home) {
    engine::SceneObject& bed = SolidBlock(scene, "Bed", home, {-6.8f, kFloorTop + 0.2f, 4.65f},
                                          {1.7f, 0.4f, 2.2f}, kDarkWood);
    bed.SetLayer(game::InteractionLayer::Index());
    MakeBedSleepable(scene, bed, home);
    // The parts below are measured from the centre of the 0.4 high base, whose top is at 0.2. The
    // mattress spans 0.2 to 0.4, the blanket sinks 2 cm into it and the pillow rests on it at 0.4.
    // The headboard is at +z, by the back wall.
    engine::Transform& frame = bed.GetTransform();
    VisualBlock(scene, "Mattress", frame, {0.0f, 0.3f, -0.05f}, {1.6f, 0.2f, 2.0f}, kLinen);
    VisualBlock(scene, "Blanket", frame, {0.0f, 0.41f, -0.4f}, {1.64f, 0.06f, 1.3f}, kBlanket);
    VisualBlock(scene, "Pillow", frame, {0.0f, 0.46f, 0.75f}, {1.1f, 0.12f, 0.4f}, kLinen);
    VisualBlock(scene, "Headboard", frame, {0.0f, 0.5f, 1.06f}, {1.7f, 1.0f, 0.08f}, kDarkWood);

    SolidBlock(scene, "Nightstand", home, {-5.55f, kFloorTop + 0.275f, 5.45f}, {0.5f, 0.55f, 0.45f},
               kDarkWood);
    // The foot starts at the nightstand's top, 0.55 above the floor, and ends at 0.85, inside the
    // shade that begins at 0.82.
    VisualBlock(scene, "LampFoot", home, {-5.55f, kFloorTop + 0.7f, 5.45f}, {0.08f, 0.3f, 0.08f},
                kSteel);
    Glow(VisualBlock(scene, "LampShade", home, {-5.55f, kFloorTop + 0.92f, 5.45f},
                     {0.3f, 0.2f, 0.3f}, kLampLight));
    SolidBlock(scene, "Wardrobe", home, {-8.45f, kFloorTop + 1.05f, 0.2f}, {0.6f, 2.1f, 1.4f},
               kDarkWood);
    VisualBlock(scene, "Rug", home, {-6.5f, kFloorTop + 0.005f, 1.6f}, {2.2f, 0.01f, 1.6f}, kRug);
}

// The desk's top carries the collider of the whole desk, monitor and all, so aiming anywhere
// at the computer finds it.
void BuildComputer(engine::Scene& scene, engine::Transform& home) {
    constexpr float kDeskTop = kFloorTop + 0.75f;
    engine::SceneObject& desk =
        SolidBlock(scene, "Computer", home, {2.6f, kDeskTop, 5.4f}, {1.6f, 0.05f, 0.7f}, kDarkWood);
    desk.SetLayer(game::InteractionLayer::Index());
    auto* collider = desk.GetComponent<engine::BoxCollider>();
    // The box replaces one that would fit the thin top. The top is at 0.85, so a centre 0.1 below
    // it makes the box span 0.1 to 1.4 in the house: from the floor to just above the monitor,
    // which ends at 1.38.
    collider->SetSize({1.6f, 1.3f, 0.7f});
    collider->SetCentre({0.0f, kFloorTop + 0.65f - kDeskTop, 0.0f});
    auto& outline = desk.AddComponent<engine::Outline>(kHighlight);
    // The outline starts off, and the handler gets its address so that it can reach it.
    outline.SetEnabled(false);
    desk.AddComponent<game::ComputerInteractionHandler>().outline = &outline;
    engine::Transform& top = desk.GetTransform();
    for (const float x : {-0.75f, 0.75f}) {
        for (const float z : {-0.3f, 0.3f}) {
            // The legs reach from 0.825, the underside of the top, to 0.095, which is 5 mm into
            // the floor.
            VisualBlock(scene, "DeskLeg", top, {x, -0.39f, z}, {0.05f, 0.73f, 0.05f}, kDarkWood);
        }
    }
    VisualBlock(scene, "Monitor", top, {0.0f, 0.34f, 0.15f}, {0.62f, 0.38f, 0.04f}, kBlack);
    // The screen lies against the monitor's -z face, the side on which the chair stands.
    Glow(VisualBlock(scene, "Screen", top, {0.0f, 0.34f, 0.125f}, {0.56f, 0.32f, 0.01f}, kScreen));
    VisualBlock(scene, "MonitorStand", top, {0.0f, 0.12f, 0.16f}, {0.06f, 0.2f, 0.06f}, kBlack);
    VisualBlock(scene, "Keyboard", top, {0.0f, 0.035f, -0.1f}, {0.45f, 0.02f, 0.15f}, kBlack);
    VisualBlock(scene, "Mouse", top, {0.35f, 0.035f, -0.1f}, {0.06f, 0.02f, 0.09f}, kBlack);
    // Subtracting the desk's height turns a height above the floor into the top's space, so the
    // case stands on the floor, from 0.1 to 0.55.
    VisualBlock(scene, "Tower", top, {0.62f, kFloorTop + 0.225f - kDeskTop, 0.05f},
                {0.2f, 0.45f, 0.45f}, kBlack);

    // The chair is a child of the house and not of the desk, so its parts do not belong to the
    // "Computer" object.
    engine::Transform& chair = scene.CreateObject("DeskChair", &home).GetTransform();
    chair.SetLocalPosition({2.6f, kFloorTop, 4.5f});
    VisualBlock(scene, "Base", chair, {0.0f, 0.03f, 0.0f}, {0.5f, 0.04f, 0.5f}, kBlack);
    VisualBlock(scene, "Post", chair, {0.0f, 0.25f, 0.0f}, {0.06f, 0.4f, 0.06f}, kSteel);
    VisualBlock(scene, "Seat", chair, {0.0f, 0.48f, 0.0f}, {0.5f, 0.08f, 0.5f}, kFabric);
    VisualBlock(scene, "Back", chair, {0.0f, 0.82f, -0.25f}, {0.5f, 0.6f, 0.06f}, kFabric);
}

void BuildLivingRoom(engine::Scene& scene, engine::Transform& home) {
    BuildComputer(scene, home);
    SolidBlock(scene, "Sofa", home, {1.9f, kFloorTop + 0.225f, 1.0f}, {0.9f, 0.45f, 2.0f}, kFabric);
    // The back is on the sofa's -x side, so the sofa faces +x, across the coffee table to the
    // television.
    VisualBlock(scene, "SofaBack", home, {1.56f, kFloorTop + 0.7f, 1.0f}, {0.22f, 0.5f, 2.0f},
                kFabric);
    for (const float z : {0.08f, 1.92f}) {
        VisualBlock(scene, "SofaArm", home, {1.9f, kFloorTop + 0.575f, z}, {0.9f, 0.25f, 0.16f},
                    kFabric);
    }
    SolidBlock(scene, "CoffeeTable", home, {3.25f, kFloorTop + 0.2f, 1.0f}, {0.6f, 0.4f, 1.0f},
               kDarkWood);
    SolidBlock(scene, "TvStand", home, {4.55f, kFloorTop + 0.25f, 1.0f}, {0.45f, 0.5f, 1.6f},
               kDarkWood);
    VisualBlock(scene, "Tv", home, {4.6f, kFloorTop + 0.86f, 1.0f}, {0.06f, 0.7f, 1.2f}, kBlack);
    VisualBlock(scene, "Rug", home, {2.6f, kFloorTop + 0.005f, 1.0f}, {2.6f, 0.01f, 2.2f}, kRug);

    // The kitchen corner by the front door.
    SolidBlock(scene, "Counter", home, {4.5f, kFloorTop + 0.45f, -2.5f}, {0.6f, 0.9f, 2.4f},
               kWhiteGoods);
    VisualBlock(scene, "CounterTop", home, {4.5f, kFloorTop + 0.92f, -2.5f}, {0.64f, 0.04f, 2.44f},
                kDarkWood);
    // The counter's top ends 0.94 above the floor, and this 1 cm plate lies on it.
    VisualBlock(scene, "Sink", home, {4.5f, kFloorTop + 0.945f, -2.2f}, {0.4f, 0.01f, 0.5f},
                kSteel);
    SolidBlock(scene, "Fridge", home, {4.45f, kFloorTop + 0.9f, -0.75f}, {0.7f, 1.8f, 0.7f},
               kWhiteGoods);
}

// A street map on the partition's living-room face, pinned at home, the City and the shop.
void BuildMap(engine::Scene& scene, engine::Transform& home) {
    engine::SceneObject& board = SolidBlock(scene, "HomeLocationPicker", home,
                                            {-2.89f, 1.6f, -0.5f}, {0.06f, 0.9f, 1.3f}, kDarkWood);
    board.SetLayer(game::InteractionLayer::Index());
    auto& outline = board.AddComponent<engine::Outline>(kHighlight);
    outline.SetEnabled(false);
    board.AddComponent<game::LocationChangerInteractable>().outline = &outline;
    // From here x points out of the wall into the living room. The board's face is at 0.03, the
    // paper's at 0.035, the streets' at 0.041 and the pins' at 0.045, so each layer shows in front
    // of the one before.
    engine::Transform& map = board.GetTransform();
    VisualBlock(scene, "Paper", map, {0.025f, 0.0f, 0.0f}, {0.02f, 0.78f, 1.18f}, kParchment);
    VisualBlock(scene, "Street", map, {0.038f, 0.1f, 0.0f}, {0.006f, 0.04f, 1.1f}, kMapRoad);
    VisualBlock(scene, "Street", map, {0.038f, 0.0f, -0.2f}, {0.006f, 0.7f, 0.04f}, kMapRoad);
    VisualBlock(scene, "HomePin", map, {0.04f, 0.25f, 0.35f}, {0.01f, 0.08f, 0.08f}, kHomePin);
    VisualBlock(scene, "CityPin", map, {0.04f, -0.15f, -0.4f}, {0.01f, 0.08f, 0.08f}, kCityPin);
    VisualBlock(scene, "ShopPin", map, {0.04f, 0.22f, -0.35f}, {0.01f, 0.08f, 0.08f}, kShopPin);
}

// The plot: ground, hedges all round, the street in front with its sidewalk, the driveway and
// the path to the front door.
void BuildPlot(engine::Scene& scene, engine::Transform& home) {
    SolidBlock(scene, "HomeGround", home, {0.0f, -0.5f, 0.0f},
               {kPlotHalf * 2.0f, 1.0f, kPlotHalf * 2.0f}, kGrass);
    // The hedges are 1.5 thick, so a centre 0.75 inside the border puts their outer faces exactly
    // on it, from 28.5 to 30.
    const float edge = kPlotHalf - 0.75f;
    for (const float side : {-1.0f, 1.0f}) {
        SolidBlock(scene, "Hedge", home, {0.0f, 1.1f, side * edge}, {kPlotHalf * 2.0f, 2.2f, 1.5f},
                   kHedge);
        SolidBlock(scene, "Hedge", home, {side * edge, 1.1f, 0.0f}, {1.5f, 2.2f, kPlotHalf * 2.0f},
                   kHedge);
    }
    // The strips follow one another along z: the street from -26 to -18, the sidewalk from -18 to
    // -15, and from there the driveway to -5 and the path to the house front at -4. Moving one
    // leaves a gap or an overlap at the next.
    SolidBlock(scene, "HomeStreet", home, {0.0f, kRoadTop - kSlabDepth * 0.5f, -22.0f},
               {kPlotHalf * 2.0f, kSlabDepth, 8.0f}, kAsphalt);
    SolidBlock(scene, "HomeSideWalk", home, {0.0f, kWalkTop - kSlabDepth * 0.5f, -16.5f},
               {kPlotHalf * 2.0f, kSlabDepth, 3.0f}, kPavement);
    SolidBlock(scene, "HomeDriveway", home, {8.0f, kWalkTop - kSlabDepth * 0.5f, -10.0f},
               {4.0f, kSlabDepth, 10.0f}, kConcrete);
    // The path is centred on the front door's opening, with 15 cm to spare on either side.
    SolidBlock(scene, "HomePath", home, {0.65f, 0.03f - kSlabDepth * 0.5f, -9.5f},
               {1.6f, kSlabDepth, 11.0f}, kConcrete);
    for (const float x : {-6.5f, -3.5f, 3.3f}) {
        SolidBlock(scene, "Bush", home, {x, 0.4f, -5.0f}, {1.6f, 0.8f, 0.9f}, kHedge);
    }
}

}  // namespace

engine::SceneObject& BuildHome(engine::Scene& scene, const glm::vec3& origin) {
    engine::SceneObject& root = scene.CreateObject("MainHouse");
    // The children below are placed in local coordinates, so none of them needs to know the
    // origin.
    root.GetTransform().SetPosition(origin);
    engine::Transform& home = root.GetTransform();
    BuildPlot(scene, home);
    BuildShell(scene, home);
    BuildBedroom(scene, home);
    BuildLivingRoom(scene, home);
    BuildMap(scene, home);

    // The car waits nose out on the driveway.
    engine::SceneObject& parking = scene.CreateObject("carHousePos", &home);
    parking.GetTransform().SetLocalPosition({8.0f, kWalkTop + kCarLift, -10.0f});
    // Yaw 0 looks along +z here, so half a turn points the car at the street on the -z side.
    parking.GetTransform().SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
    // The player arrives just inside the front door, facing the computer.
    const vec3 arrival{0.65f, kFloorTop + kStandHeight, -2.7f};
    const vec3 toComputer = vec3(2.6f, arrival.y, 5.4f) - arrival;
    engine::SceneObject& arrive = scene.CreateObject("playerHousePos", &home);
    arrive.GetTransform().SetLocalPosition(arrival);
    // The yaw is measured from +z towards +x, hence x before z in the call. The offset of 1.95 and
    // 8.1 gives about 13.5 degrees.
    arrive.GetTransform().SetLocalEulerAngles(
        {0.0f, glm::degrees(std::atan2(toComputer.x, toComputer.z)), 0.0f});
    return root;
}

}  // namespace content
