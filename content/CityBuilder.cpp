#include "content/CityBuilder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "content/GroundLevels.h"
#include "content/HouseBuilder.h"
#include "content/SceneBlocks.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "game/items/TempItemInitilizer.h"
#include "game/ui/CityLocationChangerHandler.h"
#include "game/world/DoorHandler.h"
#include "game/world/HouseHandler.h"

namespace content {
namespace {

using engine::Mesh;
using engine::Primitives;
using game::HouseItemType;
using glm::vec2;
using glm::vec3;
using glm::vec4;

// The street plan, in metres. The main street runs along x through the middle of the City; two
// side streets run along z and meet it at x = ±kSideStreetX. Houses line both sides of the main
// street between the side streets.
constexpr float kRoadHalfWidth = 4.0f;  // two lanes
constexpr float kWalkWidth = 3.0f;
constexpr float kMainStreetEnd = 110.0f;
constexpr float kSideStreetX = 70.0f;
constexpr float kSideStreetEnd = 60.0f;
constexpr float kCrossingWidth = 3.0f;
constexpr float kGroundHalfX = 130.0f;
constexpr float kGroundHalfZ = 80.0f;

// Lots are 24 m wide and 24 m deep, 30 m apart, their street edge along the back of the
// sidewalk.
constexpr float kLotFront = kRoadHalfWidth + kWalkWidth;
constexpr float kLotHalfWidth = 12.0f;
constexpr float kLotDepth = 24.0f;
constexpr std::array<float, 4> kLotX{-45.0f, -15.0f, 15.0f, 45.0f};
// Posts along each lot's street edge keep cars off the lawns: a car is 1.8 m wide, the player
// 0.8 m. The row stands just behind the sidewalk, in front of the mailbox.
constexpr float kPostSpacing = 1.3f;
constexpr float kPostRadius = 0.08f;
constexpr float kPostHeight = 0.8f;
constexpr float kPostRowZ = 0.12f;
// Where the house itself may stand within its lot (x half-width); the front door is sought
// inside it.
constexpr float kHouseHalfWidth = 10.0f;
// Crossings lie a little above the road.
constexpr float kCrossingTop = 0.03f;

const vec4 kGrass{0.36f, 0.52f, 0.28f, 1.0f};
const vec4 kFarGrass{0.3f, 0.45f, 0.25f, 1.0f};
const vec4 kAsphalt{0.2f, 0.2f, 0.22f, 1.0f};
const vec4 kPavement{0.63f, 0.61f, 0.57f, 1.0f};
const vec4 kPaint{0.93f, 0.93f, 0.88f, 1.0f};
const vec4 kHedge{0.18f, 0.36f, 0.18f, 1.0f};
const vec4 kFence{0.9f, 0.88f, 0.82f, 1.0f};
const vec4 kBark{0.38f, 0.25f, 0.15f, 1.0f};
const vec4 kLeaves{0.26f, 0.5f, 0.2f, 1.0f};
const vec4 kLeavesLight{0.36f, 0.58f, 0.24f, 1.0f};
const vec4 kPine{0.14f, 0.36f, 0.22f, 1.0f};
const vec4 kIron{0.24f, 0.25f, 0.27f, 1.0f};
const vec4 kLampLight{1.0f, 0.93f, 0.7f, 1.0f};
const vec4 kMailBlue{0.2f, 0.32f, 0.62f, 1.0f};
const vec4 kRed{0.8f, 0.15f, 0.12f, 1.0f};
const vec4 kSignal{0.95f, 0.75f, 0.15f, 1.0f};  // the travel marker
// The town on the horizon, between a cool and a warm grey.
const vec4 kSkylineCool{0.5f, 0.56f, 0.66f, 1.0f};
const vec4 kSkylineWarm{0.66f, 0.6f, 0.55f, 1.0f};

// Cheap things a first-time player finds lying near the start.
const std::vector<HouseItemType> kSeedItems{HouseItemType::Pot,     HouseItemType::SaucePan,
                                            HouseItemType::TeaPot,  HouseItemType::Candle,
                                            HouseItemType::Toaster, HouseItemType::Telephone};

glm::mat4 At(const vec3& position) {
    return glm::translate(glm::mat4(1.0f), position);
}

// A rectangle of the ground plan (x, z) that trees keep clear of.
struct Area {
    vec2 min;
    vec2 max;
};

// What the City's parts share while it is built.
struct CityParts {
    engine::Scene& scene;
    engine::Transform& streets;
    engine::Transform& life;
    std::vector<Area> taken;
    int roads = 0;
    int walks = 0;
    int crossings = 0;
    int trees = 0;
    int lamps = 0;
    // Vertex-coloured meshes draw with this one white material.
    std::shared_ptr<engine::Material> painted = std::make_shared<engine::Material>(vec4(1.0f));
};

void Draw(engine::SceneObject& object, std::shared_ptr<Mesh> mesh,
          std::shared_ptr<engine::Material> material) {
    object.AddComponent<engine::MeshRenderer>(std::move(mesh), std::move(material));
}

engine::SceneObject& Place(engine::Scene& scene, const std::string& name, engine::Transform& parent,
                           const vec3& position, float yawDegrees) {
    engine::SceneObject& object = scene.CreateObject(name, &parent);
    object.GetTransform().SetLocalPosition(position);
    object.GetTransform().SetLocalEulerAngles({0.0f, yawDegrees, 0.0f});
    return object;
}

// A slab of the street grid centred on (centre.x, centre.y) in the ground plan, `size` across.
engine::SceneObject& Slab(CityParts& city, const std::string& name, const vec2& centre,
                          const vec2& size, float top, const vec4& color) {
    city.taken.push_back({centre - size * 0.5f, centre + size * 0.5f});
    return SolidBlock(city.scene, name, city.streets, {centre.x, top - kSlabDepth * 0.5f, centre.y},
                      {size.x, kSlabDepth, size.y}, color);
}

// Centre-line dashes along x (or along z) at the given offsets from the road's centre.
std::shared_ptr<Mesh> Dashes(const std::vector<float>& offsets, bool alongX) {
    auto mesh = std::make_shared<Mesh>();
    const vec3 size =
        alongX ? vec3(3.0f, kPaintThickness, 0.15f) : vec3(0.15f, kPaintThickness, 3.0f);
    for (const float offset : offsets) {
        const vec3 at = alongX ? vec3(offset, 0.0f, 0.0f) : vec3(0.0f, 0.0f, offset);
        mesh->Append(Primitives::Box(size, kPaint),
                     At(at + vec3(0.0f, kPaintThickness * 0.5f, 0.0f)));
    }
    return mesh;
}

void Road(CityParts& city, const vec2& centre, const vec2& size, const std::vector<float>& dashes,
          bool alongX) {
    engine::SceneObject& road =
        Slab(city, "Road" + std::to_string(++city.roads), centre, size, kRoadTop, kAsphalt);
    engine::SceneObject& marks = city.scene.CreateObject("LaneMarks", &road.GetTransform());
    marks.GetTransform().SetLocalPosition({0.0f, kSlabDepth * 0.5f, 0.0f});
    Draw(marks, Dashes(dashes, alongX), city.painted);
}

void SideWalk(CityParts& city, const vec2& min, const vec2& max) {
    Slab(city, "SideWalk" + std::to_string(++city.walks), (min + max) * 0.5f, max - min, kWalkTop,
         kPavement);
}

// Zebra stripes for a crossing whose walk runs along its local z over a road's width.
std::shared_ptr<Mesh> ZebraStripes() {
    auto mesh = std::make_shared<Mesh>();
    for (float z = -kRoadHalfWidth + 0.25f; z < kRoadHalfWidth; z += 1.0f) {
        mesh->Append(Primitives::Box({kCrossingWidth - 0.4f, kPaintThickness, 0.5f}, kPaint),
                     At({0.0f, kPaintThickness * 0.5f, z + 0.25f}));
    }
    return mesh;
}

// A crossing over a road at `centre`: over the main street the walk runs along z; over a side
// street (`overSideStreet`) it runs along x.
void Crossing(CityParts& city, const vec2& centre, bool overSideStreet,
              const std::shared_ptr<Mesh>& stripes) {
    constexpr float kThickness = 0.05f;
    engine::SceneObject& crossing =
        SolidBlock(city.scene, "Crossing" + std::to_string(++city.crossings), city.streets,
                   {centre.x, kCrossingTop - kThickness * 0.5f, centre.y},
                   {kCrossingWidth, kThickness, kRoadHalfWidth * 2.0f}, kAsphalt,
                   {0.0f, overSideStreet ? 90.0f : 0.0f, 0.0f});
    engine::SceneObject& paint = city.scene.CreateObject("Stripes", &crossing.GetTransform());
    paint.GetTransform().SetLocalPosition({0.0f, kThickness * 0.5f, 0.0f});
    Draw(paint, stripes, city.painted);
}

// The main street with its dashes clear of the junctions and crossings, the four side-street
// arms, the sidewalks along all of them and the zebra crossings at the junctions and mid-block.
void BuildStreets(CityParts& city) {
    const float junctionClear = kRoadHalfWidth + kWalkWidth + kCrossingWidth;
    std::vector<float> mainDashes;
    for (float x = -kMainStreetEnd + 3.0f; x <= kMainStreetEnd - 3.0f; x += 6.0f) {
        const bool nearJunction = std::abs(std::abs(x) - kSideStreetX) < junctionClear;
        if (!nearJunction && std::abs(x) > kCrossingWidth) mainDashes.push_back(x);
    }
    Road(city, {0.0f, 0.0f}, {kMainStreetEnd * 2.0f, kRoadHalfWidth * 2.0f}, mainDashes, true);

    // Each side street is two arms, north and south of the main street, so no roads overlap.
    const float armLength = kSideStreetEnd - kRoadHalfWidth;
    const float armCentre = kRoadHalfWidth + armLength * 0.5f;
    std::vector<float> armDashes;
    for (float z = junctionClear + 1.5f; z <= kSideStreetEnd - 1.5f; z += 6.0f)
        armDashes.push_back(z - armCentre);
    for (const float x : {-kSideStreetX, kSideStreetX}) {
        for (const float side : {1.0f, -1.0f}) {
            std::vector<float> dashes = armDashes;
            for (float& dash : dashes) dash *= side;
            Road(city, {x, side * armCentre}, {kRoadHalfWidth * 2.0f, armLength}, dashes, false);
        }
    }

    // Along the main street, broken where the side streets come in; the junction corners belong
    // to these.
    const float inner = kSideStreetX - kRoadHalfWidth;
    const float outer = kSideStreetX + kRoadHalfWidth;
    for (const float side : {1.0f, -1.0f}) {
        const float z0 = side * kRoadHalfWidth;
        const float z1 = side * (kRoadHalfWidth + kWalkWidth);
        const vec2 zs{std::min(z0, z1), std::max(z0, z1)};
        SideWalk(city, {-kMainStreetEnd, zs.x}, {-outer, zs.y});
        SideWalk(city, {-inner, zs.x}, {inner, zs.y});
        SideWalk(city, {outer, zs.x}, {kMainStreetEnd, zs.y});
    }
    // Along both sides of each side-street arm.
    for (const float x : {-kSideStreetX, kSideStreetX}) {
        for (const float side : {1.0f, -1.0f}) {
            const float z0 = side * (kRoadHalfWidth + kWalkWidth);
            const float z1 = side * kSideStreetEnd;
            const vec2 zs{std::min(z0, z1), std::max(z0, z1)};
            SideWalk(city, {x - kRoadHalfWidth - kWalkWidth, zs.x}, {x - kRoadHalfWidth, zs.y});
            SideWalk(city, {x + kRoadHalfWidth, zs.x}, {x + kRoadHalfWidth + kWalkWidth, zs.y});
        }
    }

    const std::shared_ptr<Mesh> stripes = ZebraStripes();
    const float besideJunction = kRoadHalfWidth + kCrossingWidth * 0.5f;
    for (const float x : {-kSideStreetX, kSideStreetX}) {
        Crossing(city, {x - besideJunction, 0.0f}, false, stripes);
        Crossing(city, {x + besideJunction, 0.0f}, false, stripes);
        Crossing(city, {x, besideJunction}, true, stripes);
        Crossing(city, {x, -besideJunction}, true, stripes);
    }
    Crossing(city, {0.0f, 0.0f}, false, stripes);
}

// Posts every two metres and two rails, along local x, centred on the origin.
std::shared_ptr<Mesh> FenceMesh(float length) {
    auto mesh = std::make_shared<Mesh>();
    const int spans = std::max(1, static_cast<int>(std::ceil(length / 2.0f)));
    for (int i = 0; i <= spans; ++i) {
        const float x = -length * 0.5f + length * static_cast<float>(i) / static_cast<float>(spans);
        mesh->Append(Primitives::Box({0.1f, 1.0f, 0.1f}, kFence), At({x, 0.5f, 0.0f}));
    }
    for (const float y : {0.35f, 0.8f})
        mesh->Append(Primitives::Box({length, 0.07f, 0.04f}, kFence), At({0.0f, y, 0.0f}));
    return mesh;
}

void Fence(CityParts& city, engine::Transform& lot, const std::string& name, const vec3& position,
           float yawDegrees, float length, std::map<float, std::shared_ptr<Mesh>>& meshes) {
    std::shared_ptr<Mesh>& mesh = meshes[length];
    if (!mesh) mesh = FenceMesh(length);
    engine::SceneObject& fence = Place(city.scene, name, lot, position, yawDegrees);
    Draw(fence, mesh, city.painted);
    auto& collider = fence.AddComponent<engine::BoxCollider>();
    collider.SetSize({length, 1.0f, 0.15f});
    collider.SetCentre({0.0f, 0.5f, 0.0f});
}

// Posts along a lot's street edge, local x from -halfWidth to halfWidth: close enough together
// that no car fits between them onto the lawn, far enough apart for a walker. Round, so someone
// walking into one slides round it.
void FrontPosts(CityParts& city, engine::Transform& lot, float halfWidth,
                const std::shared_ptr<Mesh>& post) {
    engine::SceneObject& row = Place(city.scene, "FrontPosts", lot, {0.0f, 0.0f, kPostRowZ}, 0.0f);
    const int gaps = static_cast<int>(std::ceil(2.0f * halfWidth / kPostSpacing));
    for (int i = 0; i <= gaps; ++i) {
        const float x =
            -halfWidth + 2.0f * halfWidth * static_cast<float>(i) / static_cast<float>(gaps);
        engine::SceneObject& one =
            Place(city.scene, "Post", row.GetTransform(), {x, 0.0f, 0.0f}, 0.0f);
        Draw(one, post, city.painted);
        auto& collider = one.AddComponent<engine::CapsuleCollider>();
        collider.SetRadius(kPostRadius);
        collider.SetHeight(kPostHeight);
        collider.SetCentre({0.0f, kPostHeight * 0.5f, 0.0f});
    }
}

std::shared_ptr<Mesh> PostMesh() {
    auto mesh = std::make_shared<Mesh>();
    mesh->Append(Primitives::Cylinder(kPostRadius, kPostHeight, 10, kFence),
                 At({0.0f, kPostHeight * 0.5f, 0.0f}));
    return mesh;
}

std::shared_ptr<Mesh> MailboxMesh() {
    auto mesh = std::make_shared<Mesh>();
    mesh->Append(Primitives::Box({0.08f, 1.0f, 0.08f}, kBark), At({0.0f, 0.5f, 0.0f}));
    mesh->Append(Primitives::Box({0.26f, 0.24f, 0.46f}, kMailBlue), At({0.0f, 1.1f, 0.0f}));
    mesh->Append(Primitives::Box({0.02f, 0.18f, 0.05f}, kRed), At({0.14f, 1.22f, 0.12f}));
    return mesh;
}

// A broad-leaved tree (`round`) or a pine, standing on the origin.
std::shared_ptr<Mesh> TreeMesh(bool round) {
    auto mesh = std::make_shared<Mesh>();
    if (round) {
        mesh->Append(Primitives::Cylinder(0.18f, 2.6f, 8, kBark), At({0.0f, 1.3f, 0.0f}));
        mesh->Append(Primitives::Sphere(1.7f, 10, 6, kLeaves), At({0.0f, 3.5f, 0.0f}));
        mesh->Append(Primitives::Sphere(1.15f, 10, 6, kLeavesLight), At({0.7f, 4.4f, 0.3f}));
    } else {
        mesh->Append(Primitives::Cylinder(0.15f, 1.6f, 8, kBark), At({0.0f, 0.8f, 0.0f}));
        mesh->Append(Primitives::Cone(1.6f, 2.4f, 10, kPine), At({0.0f, 2.4f, 0.0f}));
        mesh->Append(Primitives::Cone(1.2f, 2.0f, 10, kPine), At({0.0f, 3.5f, 0.0f}));
        mesh->Append(Primitives::Cone(0.8f, 1.7f, 10, kPine), At({0.0f, 4.5f, 0.0f}));
    }
    return mesh;
}

// The same pseudo-random number in [0, 1) for the same cell every time the City is built.
float CellNoise(int i, int j, float salt) {
    const float v =
        std::sin(static_cast<float>(i) * 12.9898f + static_cast<float>(j) * 78.233f + salt) *
        43758.5453f;
    return v - std::floor(v);
}

bool Clear(const std::vector<Area>& taken, const vec2& point, float margin) {
    return std::none_of(taken.begin(), taken.end(), [&](const Area& area) {
        return point.x > area.min.x - margin && point.x < area.max.x + margin &&
               point.y > area.min.y - margin && point.y < area.max.y + margin;
    });
}

// Trees on a jittered grid over the open ground, clear of the streets and the lots.
void PlantTrees(CityParts& city) {
    constexpr float kStep = 13.0f;
    constexpr float kMargin = 3.0f;
    const std::array<std::shared_ptr<Mesh>, 2> kinds{TreeMesh(true), TreeMesh(false)};
    const int columns = static_cast<int>(kGroundHalfX * 2.0f / kStep);
    const int rows = static_cast<int>(kGroundHalfZ * 2.0f / kStep);
    for (int i = 0; i <= columns; ++i) {
        for (int j = 0; j <= rows; ++j) {
            const vec2 at{-kGroundHalfX + kStep * (static_cast<float>(i) + CellNoise(i, j, 1.0f)),
                          -kGroundHalfZ + kStep * (static_cast<float>(j) + CellNoise(i, j, 2.0f))};
            const bool inside =
                std::abs(at.x) < kGroundHalfX - 5.0f && std::abs(at.y) < kGroundHalfZ - 5.0f;
            if (!inside || !Clear(city.taken, at, kMargin)) continue;
            engine::SceneObject& tree =
                Place(city.scene, "Tree" + std::to_string(++city.trees), city.life,
                      {at.x, 0.0f, at.y}, 360.0f * CellNoise(i, j, 3.0f));
            tree.GetTransform().SetLocalScale(vec3(0.8f + 0.45f * CellNoise(i, j, 4.0f)));
            Draw(tree, kinds[CellNoise(i, j, 5.0f) < 0.5f ? 0 : 1], city.painted);
            auto& trunk = tree.AddComponent<engine::BoxCollider>();
            trunk.SetSize({0.4f, 2.4f, 0.4f});
            trunk.SetCentre({0.0f, 1.2f, 0.0f});
        }
    }
}

// Street lamps on the curb, their arms over the road (local +z).
void PutUpLamps(CityParts& city) {
    auto pole = std::make_shared<Mesh>();
    pole->Append(Primitives::Cylinder(0.16f, 0.4f, 10, kIron), At({0.0f, 0.2f, 0.0f}));
    pole->Append(Primitives::Cylinder(0.07f, 5.0f, 10, kIron), At({0.0f, 2.5f, 0.0f}));
    pole->Append(Primitives::Box({0.08f, 0.08f, 1.3f}, kIron), At({0.0f, 4.95f, 0.6f}));
    auto head = std::make_shared<Mesh>(Primitives::Box({0.34f, 0.12f, 0.5f}));
    auto glow = std::make_shared<engine::Material>(kLampLight);
    glow->unlit = true;

    const auto lamp = [&](const vec2& at, float yawDegrees) {
        engine::SceneObject& post = Place(city.scene, "StreetLamp" + std::to_string(++city.lamps),
                                          city.life, {at.x, kWalkTop, at.y}, yawDegrees);
        Draw(post, pole, city.painted);
        auto& collider = post.AddComponent<engine::BoxCollider>();
        collider.SetSize({0.3f, 5.0f, 0.3f});
        collider.SetCentre({0.0f, 2.5f, 0.0f});
        engine::SceneObject& light = city.scene.CreateObject("Light", &post.GetTransform());
        light.GetTransform().SetLocalPosition({0.0f, 4.86f, 1.15f});
        Draw(light, head, glow);
    };
    const float curb = kRoadHalfWidth + 0.4f;
    // None stands beside the parked car, where it would fill the chase camera's first view.
    for (const float x : {-100.0f, -86.0f, -58.0f, -37.0f, 4.0f, 30.0f, 58.0f, 86.0f, 100.0f}) {
        lamp({x, curb}, 180.0f);
        lamp({-x, -curb}, 0.0f);
    }
    for (const float x : {-kSideStreetX, kSideStreetX}) {
        lamp({x - curb, 22.0f}, 90.0f);
        lamp({x - curb, -42.0f}, 90.0f);
        lamp({x + curb, 42.0f}, -90.0f);
        lamp({x + curb, -22.0f}, -90.0f);
    }
}

// Hedges round the edge of the ground, and beyond them a far field with the blocks of the
// rest of the town on the horizon.
void BuildSurroundings(CityParts& city, engine::Transform& root) {
    constexpr float kHedgeHeight = 2.2f;
    constexpr float kHedgeThickness = 1.5f;
    const float edgeZ = kGroundHalfZ - kHedgeThickness * 0.5f;
    const float edgeX = kGroundHalfX - kHedgeThickness * 0.5f;
    SolidBlock(city.scene, "Hedge1", city.life, {0.0f, kHedgeHeight * 0.5f, edgeZ},
               {kGroundHalfX * 2.0f, kHedgeHeight, kHedgeThickness}, kHedge);
    SolidBlock(city.scene, "Hedge2", city.life, {0.0f, kHedgeHeight * 0.5f, -edgeZ},
               {kGroundHalfX * 2.0f, kHedgeHeight, kHedgeThickness}, kHedge);
    SolidBlock(city.scene, "Hedge3", city.life, {edgeX, kHedgeHeight * 0.5f, 0.0f},
               {kHedgeThickness, kHedgeHeight, kGroundHalfZ * 2.0f}, kHedge);
    SolidBlock(city.scene, "Hedge4", city.life, {-edgeX, kHedgeHeight * 0.5f, 0.0f},
               {kHedgeThickness, kHedgeHeight, kGroundHalfZ * 2.0f}, kHedge);

    // Far below the City's ground top, so the two never fight over a pixel.
    VisualBlock(city.scene, "FarField", root, {0.0f, -0.7f, 0.0f}, {900.0f, 0.2f, 900.0f},
                kFarGrass);
    constexpr int kBlocks = 18;
    for (int i = 0; i < kBlocks; ++i) {
        const float angle = glm::two_pi<float>() * static_cast<float>(i) / kBlocks;
        const float distance = 200.0f + 40.0f * CellNoise(i, 0, 6.0f);
        const vec3 size{24.0f + 20.0f * CellNoise(i, 1, 7.0f),
                        14.0f + 34.0f * CellNoise(i, 2, 8.0f),
                        22.0f + 10.0f * CellNoise(i, 3, 9.0f)};
        VisualBlock(city.scene, "Skyline" + std::to_string(i + 1), root,
                    {std::cos(angle) * distance, size.y * 0.5f - 0.6f, std::sin(angle) * distance},
                    size, glm::mix(kSkylineCool, kSkylineWarm, CellNoise(i, 4, 10.0f)),
                    {0.0f, -glm::degrees(angle), 0.0f});
    }
}

// A house lot and the house built on it.
struct Lot {
    engine::SceneObject* lot;
    game::HouseHandler* house;  // null when there are no layouts to build from
};

// The door of the house nearest the street, in lot space: where a new player is sent first.
// Without a door, the middle of the house front.
vec3 FrontDoorOnLot(const game::HouseHandler* house, const engine::Transform& lot) {
    vec3 best{0.0f, 0.0f, 3.0f};
    if (!house) return best;
    float nearest = std::numeric_limits<float>::max();
    for (const engine::Ref<game::DoorHandler>& door : house->doors) {
        if (!door) continue;
        const engine::Transform& leaf = door->GetTransform();
        const auto* collider = door->GetComponent<engine::BoxCollider>();
        const vec3 world = collider ? leaf.TransformPoint(collider->Centre()) : leaf.Position();
        const vec3 local = lot.InverseTransformPoint(world);
        if (local.z < nearest) {
            nearest = local.z;
            best = local;
        }
    }
    return best;
}

// The player starts on the sidewalk in front of House1's front door, looking at it, with a
// few cheap things lying about for a first run.
void PlaceStart(engine::Scene& scene, engine::Transform& root, const Lot& house1) {
    const engine::Transform& lot = house1.lot->GetTransform();
    const vec3 door = FrontDoorOnLot(house1.house, lot);
    const float x = std::clamp(door.x, -kHouseHalfWidth, kHouseHalfWidth);
    vec3 start = lot.TransformPoint({x, 0.0f, -kWalkWidth * 0.5f});
    start.y = kWalkTop + kStandHeight;
    const vec3 toDoor = lot.TransformPoint(door) - start;
    engine::SceneObject& startObject = scene.CreateObject("playerStartingTrans", &root);
    startObject.GetTransform().SetPosition(start);
    startObject.GetTransform().SetEulerAngles(
        {0.0f, glm::degrees(std::atan2(toDoor.x, toDoor.z)), 0.0f});

    engine::SceneObject& seeder = scene.CreateObject("TempItemInitilizer", &root);
    auto& initializer = seeder.AddComponent<game::TempItemInitilizer>();
    initializer.itemsName = kSeedItems;
    int n = 0;
    for (const float offset : {-1.5f, 1.5f, -3.0f, 3.0f, -4.5f, 4.5f}) {
        // On the sidewalk's inner half, away from the lamps at the curb.
        vec3 pose = lot.TransformPoint({x + offset, 0.0f, -kWalkWidth * 0.27f});
        pose.y = kWalkTop + 0.3f;
        engine::SceneObject& poseObject =
            scene.CreateObject("ItemPose" + std::to_string(++n), &seeder.GetTransform());
        poseObject.GetTransform().SetPosition(pose);
        initializer.poses.push_back(&poseObject);
    }
}

// The lots, north side west to east and south side east to west, each with its house, fences
// on three sides and a mailbox by the sidewalk.
std::vector<Lot> BuildLots(CityParts& city, engine::Transform& houses) {
    std::vector<Lot> lots;
    const std::vector<HouseLayout>& layouts = CityHouseLayouts();
    if (layouts.empty()) engine::Log::Error("There are no house layouts; the City has no houses");
    std::map<float, std::shared_ptr<Mesh>> fences;
    const std::shared_ptr<Mesh> mailbox = MailboxMesh();
    const std::shared_ptr<Mesh> post = PostMesh();
    std::vector<std::pair<float, bool>> places;
    for (const float x : kLotX) places.emplace_back(x, true);
    for (auto x = kLotX.rbegin(); x != kLotX.rend(); ++x) places.emplace_back(*x, false);
    for (const auto& [x, north] : places) {
        const int houseNum = static_cast<int>(lots.size()) + 1;
        const float z = north ? kLotFront : -kLotFront;
        engine::SceneObject& lot = Place(city.scene, "Lot" + std::to_string(houseNum), houses,
                                         {x, 0.0f, z}, north ? 0.0f : 180.0f);
        const float back = z + (north ? kLotDepth : -kLotDepth);
        city.taken.push_back(
            {{x - kLotHalfWidth, std::min(z, back)}, {x + kLotHalfWidth, std::max(z, back)}});
        game::HouseHandler* house = nullptr;
        if (!layouts.empty()) {
            house = &BuildHouse(city.scene, lot.GetTransform(),
                                layouts[static_cast<std::size_t>(houseNum - 1) % layouts.size()],
                                houseNum);
        }

        // Posts at the front, so every door and window stays in reach on foot but not by car.
        FrontPosts(city, lot.GetTransform(), kLotHalfWidth, post);
        const float sideLength = kLotDepth - 1.0f;
        Fence(city, lot.GetTransform(), "FenceLeft",
              {-kLotHalfWidth, 0.0f, 1.0f + sideLength * 0.5f}, 90.0f, sideLength, fences);
        Fence(city, lot.GetTransform(), "FenceRight",
              {kLotHalfWidth, 0.0f, 1.0f + sideLength * 0.5f}, 90.0f, sideLength, fences);
        Fence(city, lot.GetTransform(), "FenceBack", {0.0f, 0.0f, kLotDepth}, 0.0f,
              kLotHalfWidth * 2.0f, fences);
        engine::SceneObject& box = Place(city.scene, "Mailbox", lot.GetTransform(),
                                         {kLotHalfWidth - 1.2f, 0.0f, 0.5f}, 0.0f);
        Draw(box, mailbox, city.painted);
        auto& collider = box.AddComponent<engine::BoxCollider>();
        collider.SetSize({0.3f, 1.3f, 0.5f});
        collider.SetCentre({0.0f, 0.65f, 0.0f});
        lots.push_back({&lot, house});
    }
    return lots;
}

// The travel trigger in the parking lane just behind the parked car, painted on the road, with
// a sign on the sidewalk beside it.
void BuildTravelPoint(engine::Scene& scene, engine::Transform& root, const vec3& at) {
    constexpr vec3 kZone{5.0f, 3.0f, 3.6f};
    engine::SceneObject& picker = scene.CreateObject("CityLocationPicker", &root);
    picker.GetTransform().SetPosition(at);
    picker.SetLayer(engine::Layers::kIgnoreRaycast);  // the aim passes through it
    auto& trigger = picker.AddComponent<engine::BoxCollider>();
    trigger.SetIsTrigger(true);
    trigger.SetSize(kZone);
    // Its floor is clear of the road, so it only ever meets what drives or walks in.
    trigger.SetCentre({0.0f, kZone.y * 0.5f + 0.05f, 0.0f});
    picker.AddComponent<game::CityLocationChangerHandler>();
    engine::Transform& mark = picker.GetTransform();
    const float paintY = kPaintThickness * 0.5f;
    const float band = 0.25f;
    for (const float side : {-1.0f, 1.0f}) {
        VisualBlock(scene, "Marking", mark, {side * (kZone.x - band) * 0.5f, paintY, 0.0f},
                    {band, kPaintThickness, kZone.z}, kSignal);
        VisualBlock(scene, "Marking", mark, {0.0f, paintY, side * (kZone.z - band) * 0.5f},
                    {kZone.x - band * 2.0f, kPaintThickness, band}, kSignal);
    }

    engine::SceneObject& sign = scene.CreateObject("TravelSign", &root);
    sign.GetTransform().SetPosition({at.x, kWalkTop, kRoadHalfWidth + 0.5f});
    SolidBlock(scene, "Post", sign.GetTransform(), {0.0f, 1.2f, 0.0f}, {0.1f, 2.4f, 0.1f}, kIron);
    VisualBlock(scene, "Board", sign.GetTransform(), {0.0f, 2.5f, 0.0f}, {1.2f, 0.8f, 0.06f},
                kSignal);
    VisualBlock(scene, "Pin", sign.GetTransform(), {0.0f, 2.55f, -0.04f}, {0.22f, 0.36f, 0.04f},
                kRed);
}

}  // namespace

engine::SceneObject& BuildCity(engine::Scene& scene) {
    engine::SceneObject& root = scene.CreateObject("FullCity");
    engine::Transform& rootTransform = root.GetTransform();
    SolidBlock(scene, "CityGround", rootTransform, {0.0f, -0.5f, 0.0f},
               {kGroundHalfX * 2.0f, 1.0f, kGroundHalfZ * 2.0f}, kGrass);
    CityParts city{scene,
                   scene.CreateObject("Streets", &rootTransform).GetTransform(),
                   scene.CreateObject("StreetLife", &rootTransform).GetTransform(),
                   {}};
    BuildStreets(city);

    engine::Transform& houses = scene.CreateObject("Houses", &rootTransform).GetTransform();
    const std::vector<Lot> lots = BuildLots(city, houses);
    PutUpLamps(city);
    PlantTrees(city);
    BuildSurroundings(city, rootTransform);

    // The car waits in the north lane between House1 and House2, facing west as right-hand
    // traffic drives there.
    const float lane = kRoadHalfWidth * 0.5f;
    const float parkingX = kLotX[0] + 14.0f;
    Place(scene, "carCityPos", rootTransform, {parkingX, kRoadTop + kCarLift, lane}, -90.0f);
    BuildTravelPoint(scene, rootTransform, {parkingX + 11.0f, kRoadTop, lane});
    // The two cars a rewarded advertisement lends wait in the south lane, facing east, well
    // clear of the own car's way.
    Place(scene, "borrowedCarPos1", rootTransform, {parkingX - 24.0f, kRoadTop + kCarLift, -lane},
          90.0f);
    Place(scene, "borrowedCarPos2", rootTransform, {parkingX + 26.0f, kRoadTop + kCarLift, -lane},
          90.0f);

    // Where officers set out from: the far ends of the streets, in the lane heading into town.
    const std::array<std::pair<vec3, float>, 4> police{{
        {{-kMainStreetEnd + 5.0f, kRoadTop, -lane}, 90.0f},
        {{kMainStreetEnd - 5.0f, kRoadTop, lane}, -90.0f},
        {{-kSideStreetX - lane, kRoadTop, kSideStreetEnd - 4.0f}, 180.0f},
        {{kSideStreetX + lane, kRoadTop, -kSideStreetEnd + 4.0f}, 0.0f},
    }};
    for (std::size_t i = 0; i < police.size(); ++i) {
        Place(scene, "PoliceSpawnPoint" + std::to_string(i + 1), rootTransform, police[i].first,
              police[i].second);
    }

    PlaceStart(scene, rootTransform, lots.front());
    // Where the pedestrians gather: the west junction, nearest the player's street.
    Place(scene, "aiSpawnerPos", rootTransform, {-kSideStreetX, 0.0f, 0.0f}, 0.0f);
    return root;
}

}  // namespace content
