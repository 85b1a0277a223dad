#include "content/CarMeshes.h"

#include <initializer_list>
#include <memory>

#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "content/MeshGeneratorParts.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Mesh.h"
#include "engine/render/Primitives.h"

namespace content {
namespace {

using namespace mesh_parts;

using engine::GeneratorArgs;
using engine::MakeParam;
using engine::Mesh;
using engine::Primitives;
using glm::vec3;
using glm::vec4;

enum class CarStyle { Pickup, Saloon, Estate };

// Every car shares one chassis: 4.2 m long, 1.8 m wide, wheels 2.6 m apart; the car files place
// its wheels and colliders to match.
constexpr float kHalfLength = 2.1f;
constexpr float kHalfWidth = 0.9f;
constexpr float kAxleZ = 1.3f;
constexpr float kWheelRadius = 0.35f;
constexpr float kTyreWidth = 0.26f;
// The wheels' centres and the ground below the origin on a settled car.
constexpr float kWheelX = 0.8f;
constexpr float kWheelY = -0.22f;
constexpr float kGroundY = -0.57f;
// The lower body: sills between the wheels, the body above the wheel tops.
constexpr float kSillBottom = -0.3f;
constexpr float kBodyBottom = -0.1f;
// The pickup's bed: from the back of the cab to the tailgate, its floor this high.
constexpr float kBedFront = -0.35f;
constexpr float kBedFloor = 0.12f;

// Adds a box of `size` centred at `at` in `color`.
void Block(Mesh& mesh, const vec3& size, const vec3& at, const vec4& color) {
    mesh.Append(Primitives::Box(size, color), glm::translate(glm::mat4(1.0f), at));
}

// The colours of a car's body.
struct Paint {
    vec4 body;
    vec4 trim;
    vec4 glass;
    vec4 plate;
};

// The parts every car has under its upper body: sills, aprons, bumpers, grille and plate.
void LowerBody(Mesh& mesh, const Paint& look) {
    const vec4& paint = look.body;
    const float sillHeight = kBodyBottom - kSillBottom;
    const float sillY = (kBodyBottom + kSillBottom) * 0.5f;
    const float gap = kWheelRadius + 0.05f;  // the wheel arches
    const float sillLength = 2.0f * (kAxleZ - gap);
    Block(mesh, {2.0f * kHalfWidth - 0.04f, sillHeight, sillLength}, {0.0f, sillY, 0.0f}, paint);
    const float apron = kHalfLength - kAxleZ - gap;
    for (const float side : {-1.0f, 1.0f}) {
        Block(mesh, {2.0f * kHalfWidth - 0.04f, sillHeight, apron},
              {0.0f, sillY, side * (kHalfLength - apron * 0.5f)}, paint);
        Block(mesh, {2.0f * kHalfWidth + 0.06f, 0.17f, 0.14f},
              {0.0f, -0.2f, side * (kHalfLength + 0.03f)}, look.trim);
    }
    Block(mesh, {0.9f, 0.14f, 0.03f}, {0.0f, 0.15f, kHalfLength + 0.01f}, look.trim);  // grille
    Block(mesh, {0.5f, 0.12f, 0.03f}, {0.0f, 0.08f, -kHalfLength - 0.01f}, look.plate);
}

// A closed cabin from `rearZ` to `frontZ`, `bottom` to `top`, glazed all round.
void Cabin(Mesh& mesh, const Paint& look, float rearZ, float frontZ, float bottom, float top,
           float width) {
    const vec4& paint = look.body;
    const float length = frontZ - rearZ;
    const float middle = (frontZ + rearZ) * 0.5f;
    const float height = top - bottom;
    const float glassY = bottom + height * 0.55f;
    const float glassHeight = height * 0.62f;
    Block(mesh, {width, height, length}, {0.0f, bottom + height * 0.5f, middle}, paint);
    Block(mesh, {width - 0.14f, glassHeight, 0.03f}, {0.0f, glassY, frontZ + 0.01f}, look.glass);
    Block(mesh, {width - 0.2f, glassHeight * 0.9f, 0.03f}, {0.0f, glassY, rearZ - 0.01f},
          look.glass);
    // Side windows, split by a pillar on longer cabins.
    const int panes = length > 1.6f ? 2 : 1;
    const float pane =
        (length - 0.2f - 0.12f * static_cast<float>(panes - 1)) / static_cast<float>(panes);
    for (int i = 0; i < panes; ++i) {
        const float z = frontZ - 0.1f - pane * 0.5f - static_cast<float>(i) * (pane + 0.12f);
        for (const float side : {-1.0f, 1.0f})
            Block(mesh, {0.03f, glassHeight, pane}, {side * (width * 0.5f + 0.01f), glassY, z},
                  look.glass);
    }
    for (const float side : {-1.0f, 1.0f})  // door mirrors
        Block(mesh, {0.14f, 0.1f, 0.08f}, {side * (width * 0.5f + 0.07f), bottom + 0.08f, frontZ},
              look.trim);
}

// Door seams down both flanks at `edges` (front to back, z), with a handle by the back of each
// door, so the player sees where to get in.
void Doors(Mesh& mesh, const vec4& trim, std::initializer_list<float> edges, float belt) {
    const float height = belt - kBodyBottom - 0.04f;
    const float y = kBodyBottom + 0.02f + height * 0.5f;
    for (const float side : {-1.0f, 1.0f}) {
        const float x = side * (kHalfWidth + 0.005f);
        for (const float z : edges) {
            Block(mesh, {0.012f, height, 0.025f}, {x, y, z}, trim);
            if (z != *edges.begin())
                Block(mesh, {0.02f, 0.04f, 0.14f}, {x, belt - 0.1f, z + 0.15f}, trim);
        }
    }
}

// A pickup: bonnet and a two-seat cab in front, the open bed behind.
void PickupBody(Mesh& mesh, const Paint& look) {
    constexpr float belt = 0.42f;
    constexpr float wallTop = 0.62f;
    const float frontLength = kHalfLength - kBedFront;
    Block(mesh, {2.0f * kHalfWidth, belt - kBodyBottom, frontLength},
          {0.0f, (belt + kBodyBottom) * 0.5f, kBedFront + frontLength * 0.5f}, look.body);
    const float bedLength = kBedFront + kHalfLength;
    const float bedZ = -kHalfLength + bedLength * 0.5f;
    Block(mesh, {2.0f * kHalfWidth, kBedFloor - kBodyBottom, bedLength},
          {0.0f, (kBedFloor + kBodyBottom) * 0.5f, bedZ}, look.body);
    Block(mesh, {1.6f, 0.01f, bedLength - 0.1f}, {0.0f, kBedFloor + 0.005f, bedZ}, look.trim);
    for (const float side : {-1.0f, 1.0f})
        Block(mesh, {0.1f, wallTop - kBedFloor, bedLength},
              {side * (kHalfWidth - 0.05f), (wallTop + kBedFloor) * 0.5f, bedZ}, look.body);
    Block(mesh, {2.0f * kHalfWidth - 0.2f, wallTop - kBedFloor, 0.08f},
          {0.0f, (wallTop + kBedFloor) * 0.5f, -kHalfLength + 0.04f}, look.body);  // tailgate
    Cabin(mesh, look, kBedFront, 1.0f, belt, 1.04f, 1.72f);
    Doors(mesh, look.trim, {0.95f, -0.28f}, belt);
    // A roll bar over the front of the bed.
    Block(mesh, {1.7f, 0.06f, 0.06f}, {0.0f, 1.0f, kBedFront - 0.2f}, look.trim);
    for (const float side : {-1.0f, 1.0f})
        Block(mesh, {0.06f, 1.0f - wallTop, 0.06f},
              {side * 0.82f, (1.0f + wallTop) * 0.5f, kBedFront - 0.2f}, look.trim);
}

// A saloon: long bonnet, low cabin, a boot with a spoiler.
void SaloonBody(Mesh& mesh, const Paint& look) {
    constexpr float belt = 0.4f;
    Block(mesh, {2.0f * kHalfWidth, belt - kBodyBottom, 2.0f * kHalfLength},
          {0.0f, (belt + kBodyBottom) * 0.5f, 0.0f}, look.body);
    Cabin(mesh, look, -1.05f, 0.85f, belt, 0.9f, 1.62f);
    Doors(mesh, look.trim, {0.85f, -0.1f, -0.95f}, belt);
    Block(mesh, {1.6f, 0.05f, 0.26f}, {0.0f, 0.56f, -1.92f}, look.trim);
    for (const float side : {-1.0f, 1.0f})
        Block(mesh, {0.05f, 0.14f, 0.08f}, {side * 0.6f, 0.47f, -1.92f}, look.trim);
    // Racing stripes over the bonnet and the roof.
    for (const float side : {-1.0f, 1.0f}) {
        Block(mesh, {0.16f, 0.01f, 1.2f}, {side * 0.18f, belt + 0.005f, 1.5f}, look.plate);
        Block(mesh, {0.16f, 0.01f, 1.9f}, {side * 0.18f, 0.905f, -0.1f}, look.plate);
    }
}

// An estate: short bonnet, a tall cabin to the back, roof rails.
void EstateBody(Mesh& mesh, const Paint& look) {
    constexpr float belt = 0.48f;
    constexpr float roof = 1.14f;
    Block(mesh, {2.0f * kHalfWidth, belt - kBodyBottom, 2.0f * kHalfLength},
          {0.0f, (belt + kBodyBottom) * 0.5f, 0.0f}, look.body);
    Cabin(mesh, look, -2.0f, 0.95f, belt, roof, 1.74f);
    Doors(mesh, look.trim, {0.9f, -0.1f, -1.05f}, belt);
    for (const float side : {-1.0f, 1.0f})
        Block(mesh, {0.05f, 0.05f, 2.6f}, {side * 0.72f, roof + 0.04f, -0.5f}, look.trim);
    // A dark band along the flanks.
    for (const float side : {-1.0f, 1.0f})
        Block(mesh, {0.02f, 0.12f, 3.6f}, {side * (kHalfWidth + 0.005f), 0.1f, 0.0f}, look.trim);
}

// Along x (the axle), with a cross on the hub so that its spin shows.
Mesh WheelMesh(const vec4& tyre, const vec4& rim, const vec4& hub) {
    Mesh mesh;
    const glm::mat4 alongX =
        glm::rotate(glm::mat4(1.0f), glm::radians(90.0f), vec3(0.0f, 0.0f, 1.0f));
    mesh.Append(Primitives::Cylinder(kWheelRadius, kTyreWidth, 16, tyre), alongX);
    mesh.Append(Primitives::Cylinder(0.2f, kTyreWidth + 0.01f, 12, rim), alongX);
    Block(mesh, {kTyreWidth + 0.02f, 0.36f, 0.06f}, vec3(0.0f), hub);
    Block(mesh, {kTyreWidth + 0.02f, 0.06f, 0.36f}, vec3(0.0f), hub);
    return mesh;
}

// A patrol car's upper body: a saloon's with black doors and bonnet over the paint, a dark base
// on the roof for the light bar, and the lamps painted in.
void PatrolBody(Mesh& mesh, const Paint& look, const vec4& panel, const vec4& headlight,
                const vec4& taillight) {
    constexpr float belt = 0.4f;
    constexpr float roof = 0.95f;
    Block(mesh, {2.0f * kHalfWidth, belt - kBodyBottom, 2.0f * kHalfLength},
          {0.0f, (belt + kBodyBottom) * 0.5f, 0.0f}, look.body);
    for (const float side : {-1.0f, 1.0f})
        Block(mesh, {0.02f, belt - kBodyBottom - 0.06f, 1.8f},
              {side * (kHalfWidth + 0.005f), (belt + kBodyBottom) * 0.5f, -0.1f}, panel);
    Block(mesh, {2.0f * kHalfWidth - 0.1f, 0.01f, 1.1f}, {0.0f, belt + 0.005f, 1.5f}, panel);
    Cabin(mesh, look, -1.0f, 0.85f, belt, roof, 1.62f);
    Doors(mesh, look.trim, {0.85f, -0.1f, -0.95f}, belt);
    Block(mesh, {1.2f, 0.06f, 0.34f}, {0.0f, roof + 0.03f, -0.05f}, look.trim);
    for (const float side : {-1.0f, 1.0f}) {
        Block(mesh, {0.3f, 0.12f, 0.03f}, {side * 0.62f, 0.22f, kHalfLength + 0.01f}, headlight);
        Block(mesh, {0.3f, 0.12f, 0.03f}, {side * 0.66f, 0.24f, -kHalfLength - 0.01f}, taillight);
    }
}

}  // namespace

void RegisterCarMeshes(engine::TypeRegistry& types) {
    types.AddEnum<CarStyle>(
        "CarStyle",
        {{"Pickup", CarStyle::Pickup}, {"Saloon", CarStyle::Saloon}, {"Estate", CarStyle::Estate}});
    types.AddMeshGenerator(
        "CarBody",
        {MakeParam("style", CarStyle::Saloon), MakeParam("paint", kWhite, kColour),
         MakeParam("trim", kWhite, kColour), MakeParam("glass", kWhite, kColour),
         MakeParam("plate", kWhite, kColour)},
        [](const GeneratorArgs& args) -> MeshResult {
            const Paint look{args.Get<vec4>("paint"), args.Get<vec4>("trim"),
                             args.Get<vec4>("glass"), args.Get<vec4>("plate")};
            auto mesh = std::make_shared<Mesh>();
            LowerBody(*mesh, look);
            switch (args.Get<CarStyle>("style")) {
                case CarStyle::Pickup:
                    PickupBody(*mesh, look);
                    break;
                case CarStyle::Saloon:
                    SaloonBody(*mesh, look);
                    break;
                case CarStyle::Estate:
                    EstateBody(*mesh, look);
                    break;
            }
            return mesh;
        });
    types.AddMeshGenerator(
        "CarWheel",
        {MakeParam("tyre", kWhite, kColour), MakeParam("rim", kWhite, kColour),
         MakeParam("trim", kWhite, kColour)},
        [](const GeneratorArgs& args) -> MeshResult {
            return std::make_shared<Mesh>(
                WheelMesh(args.Get<vec4>("tyre"), args.Get<vec4>("rim"), args.Get<vec4>("trim")));
        });
    // The police's patrol car: the chassis with its wheels in one mesh, standing on its origin
    // (the ground) facing +z, the base of its light bar on the roof 1.57 m up. It carries no
    // physics: the officer's agent moves it.
    types.AddMeshGenerator(
        "PoliceCar",
        {MakeParam("paint", vec4(0.94f, 0.95f, 0.96f, 1.0f), kColour),
         MakeParam("panel", vec4(0.06f, 0.07f, 0.09f, 1.0f), kColour),
         MakeParam("trim", vec4(0.16f, 0.16f, 0.18f, 1.0f), kColour),
         MakeParam("glass", vec4(0.16f, 0.24f, 0.32f, 1.0f), kColour),
         MakeParam("plate", vec4(0.92f, 0.92f, 0.86f, 1.0f), kColour),
         MakeParam("headlight", vec4(1.0f, 0.96f, 0.82f, 1.0f), kColour),
         MakeParam("taillight", vec4(0.85f, 0.06f, 0.05f, 1.0f), kColour),
         MakeParam("tyre", vec4(0.07f, 0.07f, 0.08f, 1.0f), kColour),
         MakeParam("rim", vec4(0.62f, 0.64f, 0.67f, 1.0f), kColour)},
        [](const GeneratorArgs& args) -> MeshResult {
            const Paint look{args.Get<vec4>("paint"), args.Get<vec4>("trim"),
                             args.Get<vec4>("glass"), args.Get<vec4>("plate")};
            Mesh body;
            LowerBody(body, look);
            PatrolBody(body, look, args.Get<vec4>("panel"), args.Get<vec4>("headlight"),
                       args.Get<vec4>("taillight"));
            const Mesh wheel = WheelMesh(args.Get<vec4>("tyre"), args.Get<vec4>("rim"), look.trim);
            for (const float x : {-kWheelX, kWheelX}) {
                for (const float z : {-kAxleZ, kAxleZ})
                    body.Append(wheel, glm::translate(glm::mat4(1.0f), {x, kWheelY, z}));
            }
            auto standing = std::make_shared<Mesh>();
            standing->Append(body, glm::translate(glm::mat4(1.0f), {0.0f, -kGroundY, 0.0f}));
            return standing;
        });
    // Two lamps `size` across, `halfSpacing` either side of the middle, at height `y` and `z`
    // along the car.
    types.AddMeshGenerator(
        "CarLamps",
        {MakeParam("z", 2.11f), MakeParam("y", 0.22f), MakeParam("halfSpacing", 0.62f),
         MakeParam("size", vec3(0.3f, 0.12f, 0.03f))},
        [](const GeneratorArgs& args) -> MeshResult {
            auto mesh = std::make_shared<Mesh>();
            for (const float side : {-1.0f, 1.0f}) {
                Block(*mesh, args.Get<vec3>("size"),
                      {side * args.Get<float>("halfSpacing"), args.Get<float>("y"),
                       args.Get<float>("z")},
                      kWhite);
            }
            return mesh;
        });
}

}  // namespace content
