#include "content/CarTemplates.h"

#include <array>
#include <initializer_list>
#include <memory>
#include <string>

#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "content/DetailCards.h"
#include "content/GroundLevels.h"
#include "content/UiBuilder.h"
#include "content/UiPalette.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/vehicle/CarController.h"
#include "game/items/CarInteraction.h"
#include "game/items/CarInventory.h"
#include "game/items/RewardedCarInteraction.h"
#include "game/items/VehicleComponentsContainer.h"
#include "game/world/InteractionLayer.h"

namespace content {
namespace {

using engine::Mesh;
using engine::Primitives;
using glm::vec3;
using glm::vec4;

constexpr vec4 kTyre{0.07f, 0.07f, 0.08f, 1.0f};
constexpr vec4 kRim{0.62f, 0.64f, 0.67f, 1.0f};
constexpr vec4 kTrim{0.16f, 0.16f, 0.18f, 1.0f};
constexpr vec4 kGlass{0.16f, 0.24f, 0.32f, 1.0f};
constexpr vec4 kPlate{0.92f, 0.92f, 0.86f, 1.0f};
constexpr vec4 kHeadlight{1.0f, 0.96f, 0.82f, 1.0f};
constexpr vec4 kTaillight{0.85f, 0.06f, 0.05f, 1.0f};

// Every car shares one chassis: 4.2 m long, 1.8 m wide, wheels 2.6 m apart.
constexpr float kHalfLength = 2.1f;
constexpr float kHalfWidth = 0.9f;
constexpr float kAxleZ = 1.3f;
constexpr float kWheelX = 0.8f;
constexpr float kWheelRadius = 0.35f;
constexpr float kTyreWidth = 0.26f;
// Where the wheels' centres and the ground sit below the origin on a settled car.
constexpr float kWheelY = -0.22f;
constexpr float kGroundY = -0.57f;
// The lower body: sills between the wheels, the body above the wheel tops.
constexpr float kSillBottom = -0.3f;
constexpr float kBodyBottom = -0.1f;
// The pickup's bed: from the back of the cab to the tailgate, its floor this high.
constexpr float kBedFront = -0.35f;
constexpr float kBedFloor = 0.12f;
// The bed's own floor is this thick, centred on kBedFloor.
constexpr float kBedFloorThickness = 0.1f;
// The body's collision box spans these heights.
constexpr float kChassisBottom = -0.2f;
constexpr float kChassisTop = 1.0f;

// Adds a box of `size` centred at `at` in `color`.
void Block(Mesh& mesh, const vec3& size, const vec3& at, const vec4& color) {
    mesh.Append(Primitives::Box(size, color), glm::translate(glm::mat4(1.0f), at));
}

// What sets the cars apart.
struct CarLook {
    std::string name;
    vec4 paint;
    float mass;         // kilograms
    float topSpeed;     // km/h
    float engineForce;  // newtons
    bool canUseNos;
    // The follow camera: metres behind, metres above, degrees down.
    float camDistance;
    float camHeight;
    float camPitch;
    // The body above the sills: bonnet, cabin, windows, boot.
    void (*upper)(Mesh& mesh, const CarLook& look);
    // An open bed behind the cab that the body's collision leaves free.
    bool openBed;
};

// The parts every car has under its upper body: sills, aprons, bumpers, grille and plate.
void LowerBody(Mesh& mesh, const vec4& paint) {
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
              {0.0f, -0.2f, side * (kHalfLength + 0.03f)}, kTrim);
    }
    Block(mesh, {0.9f, 0.14f, 0.03f}, {0.0f, 0.15f, kHalfLength + 0.01f}, kTrim);  // grille
    Block(mesh, {0.5f, 0.12f, 0.03f}, {0.0f, 0.08f, -kHalfLength - 0.01f}, kPlate);
}

// A closed cabin from `rearZ` to `frontZ`, `bottom` to `top`, glazed all round.
void Cabin(Mesh& mesh, const vec4& paint, float rearZ, float frontZ, float bottom, float top,
           float width) {
    const float length = frontZ - rearZ;
    const float middle = (frontZ + rearZ) * 0.5f;
    const float height = top - bottom;
    const float glassY = bottom + height * 0.55f;
    const float glassHeight = height * 0.62f;
    Block(mesh, {width, height, length}, {0.0f, bottom + height * 0.5f, middle}, paint);
    Block(mesh, {width - 0.14f, glassHeight, 0.03f}, {0.0f, glassY, frontZ + 0.01f}, kGlass);
    Block(mesh, {width - 0.2f, glassHeight * 0.9f, 0.03f}, {0.0f, glassY, rearZ - 0.01f}, kGlass);
    // Side windows, split by a pillar on longer cabins.
    const int panes = length > 1.6f ? 2 : 1;
    const float pane =
        (length - 0.2f - 0.12f * static_cast<float>(panes - 1)) / static_cast<float>(panes);
    for (int i = 0; i < panes; ++i) {
        const float z = frontZ - 0.1f - pane * 0.5f - static_cast<float>(i) * (pane + 0.12f);
        for (const float side : {-1.0f, 1.0f})
            Block(mesh, {0.03f, glassHeight, pane}, {side * (width * 0.5f + 0.01f), glassY, z},
                  kGlass);
    }
    for (const float side : {-1.0f, 1.0f})  // door mirrors
        Block(mesh, {0.14f, 0.1f, 0.08f}, {side * (width * 0.5f + 0.07f), bottom + 0.08f, frontZ},
              kTrim);
}

// Door seams down both flanks at `edges` (front to back, z), with a handle by the back of each
// door, so the player sees where to get in.
void Doors(Mesh& mesh, std::initializer_list<float> edges, float belt) {
    const float height = belt - kBodyBottom - 0.04f;
    const float y = kBodyBottom + 0.02f + height * 0.5f;
    for (const float side : {-1.0f, 1.0f}) {
        const float x = side * (kHalfWidth + 0.005f);
        for (const float z : edges) {
            Block(mesh, {0.012f, height, 0.025f}, {x, y, z}, kTrim);
            if (z != *edges.begin())
                Block(mesh, {0.02f, 0.04f, 0.14f}, {x, belt - 0.1f, z + 0.15f}, kTrim);
        }
    }
}

// A pickup: bonnet and a two-seat cab in front, the open bed behind.
void PickupBody(Mesh& mesh, const CarLook& look) {
    constexpr float belt = 0.42f;
    constexpr float wallTop = 0.62f;
    const float frontLength = kHalfLength - kBedFront;
    Block(mesh, {2.0f * kHalfWidth, belt - kBodyBottom, frontLength},
          {0.0f, (belt + kBodyBottom) * 0.5f, kBedFront + frontLength * 0.5f}, look.paint);
    const float bedLength = kBedFront + kHalfLength;
    const float bedZ = -kHalfLength + bedLength * 0.5f;
    Block(mesh, {2.0f * kHalfWidth, kBedFloor - kBodyBottom, bedLength},
          {0.0f, (kBedFloor + kBodyBottom) * 0.5f, bedZ}, look.paint);
    Block(mesh, {1.6f, 0.01f, bedLength - 0.1f}, {0.0f, kBedFloor + 0.005f, bedZ}, kTrim);
    for (const float side : {-1.0f, 1.0f})
        Block(mesh, {0.1f, wallTop - kBedFloor, bedLength},
              {side * (kHalfWidth - 0.05f), (wallTop + kBedFloor) * 0.5f, bedZ}, look.paint);
    Block(mesh, {2.0f * kHalfWidth - 0.2f, wallTop - kBedFloor, 0.08f},
          {0.0f, (wallTop + kBedFloor) * 0.5f, -kHalfLength + 0.04f}, look.paint);  // tailgate
    Cabin(mesh, look.paint, kBedFront, 1.0f, belt, 1.04f, 1.72f);
    Doors(mesh, {0.95f, -0.28f}, belt);
    // A roll bar over the front of the bed.
    Block(mesh, {1.7f, 0.06f, 0.06f}, {0.0f, 1.0f, kBedFront - 0.2f}, kTrim);
    for (const float side : {-1.0f, 1.0f})
        Block(mesh, {0.06f, 1.0f - wallTop, 0.06f},
              {side * 0.82f, (1.0f + wallTop) * 0.5f, kBedFront - 0.2f}, kTrim);
}

// A saloon: long bonnet, low cabin, a boot with a spoiler.
void SaloonBody(Mesh& mesh, const CarLook& look) {
    constexpr float belt = 0.4f;
    Block(mesh, {2.0f * kHalfWidth, belt - kBodyBottom, 2.0f * kHalfLength},
          {0.0f, (belt + kBodyBottom) * 0.5f, 0.0f}, look.paint);
    Cabin(mesh, look.paint, -1.05f, 0.85f, belt, 0.9f, 1.62f);
    Doors(mesh, {0.85f, -0.1f, -0.95f}, belt);
    Block(mesh, {1.6f, 0.05f, 0.26f}, {0.0f, 0.56f, -1.92f}, kTrim);
    for (const float side : {-1.0f, 1.0f})
        Block(mesh, {0.05f, 0.14f, 0.08f}, {side * 0.6f, 0.47f, -1.92f}, kTrim);
    // Racing stripes over the bonnet and the roof.
    for (const float side : {-1.0f, 1.0f}) {
        Block(mesh, {0.16f, 0.01f, 1.2f}, {side * 0.18f, belt + 0.005f, 1.5f}, kPlate);
        Block(mesh, {0.16f, 0.01f, 1.9f}, {side * 0.18f, 0.905f, -0.1f}, kPlate);
    }
}

// An estate: short bonnet, a tall cabin to the back, roof rails.
void EstateBody(Mesh& mesh, const CarLook& look) {
    constexpr float belt = 0.48f;
    constexpr float roof = 1.14f;
    Block(mesh, {2.0f * kHalfWidth, belt - kBodyBottom, 2.0f * kHalfLength},
          {0.0f, (belt + kBodyBottom) * 0.5f, 0.0f}, look.paint);
    Cabin(mesh, look.paint, -2.0f, 0.95f, belt, roof, 1.74f);
    Doors(mesh, {0.9f, -0.1f, -1.05f}, belt);
    for (const float side : {-1.0f, 1.0f})
        Block(mesh, {0.05f, 0.05f, 2.6f}, {side * 0.72f, roof + 0.04f, -0.5f}, kTrim);
    // A dark band along the flanks.
    for (const float side : {-1.0f, 1.0f})
        Block(mesh, {0.02f, 0.12f, 3.6f}, {side * (kHalfWidth + 0.005f), 0.1f, 0.0f}, kTrim);
}

// A patrol car: a white saloon with black doors and bonnet, a dark base on the roof for the
// light bar, and the lamps painted in.
void PatrolBody(Mesh& mesh, const vec4& paint) {
    constexpr float belt = 0.4f;
    constexpr float roof = 0.95f;
    constexpr vec4 kPanel{0.06f, 0.07f, 0.09f, 1.0f};
    Block(mesh, {2.0f * kHalfWidth, belt - kBodyBottom, 2.0f * kHalfLength},
          {0.0f, (belt + kBodyBottom) * 0.5f, 0.0f}, paint);
    // Black doors and bonnet over the white.
    for (const float side : {-1.0f, 1.0f})
        Block(mesh, {0.02f, belt - kBodyBottom - 0.06f, 1.8f},
              {side * (kHalfWidth + 0.005f), (belt + kBodyBottom) * 0.5f, -0.1f}, kPanel);
    Block(mesh, {2.0f * kHalfWidth - 0.1f, 0.01f, 1.1f}, {0.0f, belt + 0.005f, 1.5f}, kPanel);
    Cabin(mesh, paint, -1.0f, 0.85f, belt, roof, 1.62f);
    Doors(mesh, {0.85f, -0.1f, -0.95f}, belt);
    Block(mesh, {1.2f, 0.06f, 0.34f}, {0.0f, roof + 0.03f, -0.05f}, kTrim);
    for (const float side : {-1.0f, 1.0f}) {
        Block(mesh, {0.3f, 0.12f, 0.03f}, {side * 0.62f, 0.22f, kHalfLength + 0.01f}, kHeadlight);
        Block(mesh, {0.3f, 0.12f, 0.03f}, {side * 0.66f, 0.24f, -kHalfLength - 0.01f}, kTaillight);
    }
}

// Along x (the axle), with a cross on the hub so that its spin shows.
Mesh WheelMesh() {
    Mesh mesh;
    const glm::mat4 alongX =
        glm::rotate(glm::mat4(1.0f), glm::radians(90.0f), vec3(0.0f, 0.0f, 1.0f));
    mesh.Append(Primitives::Cylinder(kWheelRadius, kTyreWidth, 16, kTyre), alongX);
    mesh.Append(Primitives::Cylinder(0.2f, kTyreWidth + 0.01f, 12, kRim), alongX);
    Block(mesh, {kTyreWidth + 0.02f, 0.36f, 0.06f}, vec3(0.0f), kTrim);
    Block(mesh, {kTyreWidth + 0.02f, 0.06f, 0.36f}, vec3(0.0f), kTrim);
    return mesh;
}

// The lamps glow, so they take their own materials.
Mesh LampsMesh(float z, float y, float halfSpacing, const vec3& size) {
    Mesh mesh;
    for (const float side : {-1.0f, 1.0f})
        Block(mesh, size, {side * halfSpacing, y, z}, vec4(1.0f));
    return mesh;
}

std::shared_ptr<engine::Material> Lamp(const vec4& color, float glow) {
    auto material = std::make_shared<engine::Material>(color);
    material->emission = vec3(color) * glow;
    return material;
}

// What every copy of one car template shares.
struct CarParts {
    std::shared_ptr<Mesh> body;
    std::shared_ptr<Mesh> wheel;
    std::shared_ptr<Mesh> headlights;
    std::shared_ptr<Mesh> taillights;
    std::shared_ptr<engine::Material> plain;
    std::shared_ptr<engine::Material> headlightGlow;
    std::shared_ptr<engine::Material> taillightGlow;
};

CarParts MakeParts(const CarLook& look) {
    Mesh body;
    LowerBody(body, look.paint);
    look.upper(body, look);
    const vec3 lampSize{0.3f, 0.12f, 0.03f};
    return {std::make_shared<Mesh>(std::move(body)),
            std::make_shared<Mesh>(WheelMesh()),
            std::make_shared<Mesh>(LampsMesh(kHalfLength + 0.01f, 0.22f, 0.62f, lampSize)),
            std::make_shared<Mesh>(LampsMesh(-kHalfLength - 0.01f, 0.24f, 0.66f, lampSize)),
            std::make_shared<engine::Material>(vec4(1.0f)),
            Lamp(kHeadlight, 0.8f),
            Lamp(kTaillight, 0.6f)};
}

engine::SceneObject& Child(engine::SceneObject& parent, const std::string& name,
                           const vec3& position = vec3(0.0f)) {
    engine::SceneObject& child = parent.GetScene().CreateObject(name, &parent.GetTransform());
    child.GetTransform().SetLocalPosition(position);
    return child;
}

void Draw(engine::SceneObject& object, const std::shared_ptr<Mesh>& mesh,
          const std::shared_ptr<engine::Material>& material) {
    object.AddComponent<engine::MeshRenderer>(mesh, material);
}

// An object the aiming ray can focus, solid so the ray hits it.
engine::SceneObject& Aimable(engine::SceneObject& car, const std::string& name, const vec3& centre,
                             const vec3& size) {
    engine::SceneObject& object = Child(car, name, centre);
    object.SetLayer(game::InteractionLayer::Index());
    object.AddComponent<engine::BoxCollider>().SetSize(size);
    return object;
}

// The root of a car: body, drive, wheels, lamps and what the game needs of every car.
game::VehicleComponentsContainer& BuildCar(engine::SceneObject& root, const CarLook& look,
                                           const CarParts& parts) {
    if (look.openBed) {
        // The body under the bed floor along the whole car, and the bonnet and cab in front of
        // the bed, which rides along as a part of its own: the bed itself stays open to the aim,
        // so its floor and what stands on it can be used.
        const float deckTop = kBedFloor - kBedFloorThickness * 0.5f;
        auto& deck = root.AddComponent<engine::BoxCollider>();
        deck.SetSize({2.0f * kHalfWidth, deckTop - kChassisBottom, 2.0f * kHalfLength});
        deck.SetCentre({0.0f, (deckTop + kChassisBottom) * 0.5f, 0.0f});
        Child(root, "Cab", {0.0f, (kChassisTop + deckTop) * 0.5f, (kHalfLength + kBedFront) * 0.5f})
            .AddComponent<engine::BoxCollider>()
            .SetSize({2.0f * kHalfWidth, kChassisTop - deckTop, kHalfLength - kBedFront});
    } else {
        auto& chassis = root.AddComponent<engine::BoxCollider>();
        chassis.SetSize({2.0f * kHalfWidth, kChassisTop - kChassisBottom, 2.0f * kHalfLength});
        chassis.SetCentre({0.0f, (kChassisTop + kChassisBottom) * 0.5f, 0.0f});
    }
    root.AddComponent<engine::RigidBody>().SetMass(look.mass);

    Draw(Child(root, "Body"), parts.body, parts.plain);
    Draw(Child(root, "Headlights"), parts.headlights, parts.headlightGlow);
    Draw(Child(root, "Taillights"), parts.taillights, parts.taillightGlow);

    auto& car = root.AddComponent<engine::CarController>();
    car.topSpeed = look.topSpeed;
    car.engineForce = look.engineForce;
    car.canUseNos = look.canUseNos;
    // Parked until someone gets in: the brakes hold it.
    car.canControl = false;
    struct Corner {
        const char* name;
        float x;
        float z;
    };
    for (const Corner& corner :
         {Corner{"WheelFL", -kWheelX, kAxleZ}, Corner{"WheelFR", kWheelX, kAxleZ},
          Corner{"WheelRL", -kWheelX, -kAxleZ}, Corner{"WheelRR", kWheelX, -kAxleZ}}) {
        engine::SceneObject& model = Child(root, corner.name, {corner.x, kWheelY, corner.z});
        Draw(model, parts.wheel, parts.plain);
        engine::CarWheel wheel;
        wheel.position = {corner.x, 0.0f, corner.z};
        wheel.radius = kWheelRadius;
        wheel.steered = corner.z > 0.0f;
        wheel.handbrake = corner.z < 0.0f;
        wheel.visual = &model;
        car.wheels.push_back(wheel);
    }

    auto& vehicle = root.AddComponent<game::VehicleComponentsContainer>();
    vehicle.vehicleController = &car;
    vehicle.distance = look.camDistance;
    vehicle.height = look.camHeight;
    vehicle.pitchAngle = look.camPitch;
    // Beside the driver's door, clear of the body, facing the way the car does.
    vehicle.playerExitTrans =
        &Child(root, "playerExitTrans", {-(kHalfWidth + 0.8f), kGroundY + kStandHeight, 0.4f});
    return vehicle;
}

// The boot's weight card: the stored weight over the limit, with a gauge. Hidden until the boot
// is aimed at, then turned to face the camera; the face is turned half a turn inside the card so
// its text reads from the side the card's forward axis points to.
void BuildWeightCard(engine::SceneObject& boot, game::CarInventory& inventory) {
    using Layout = UiBuilder::Layout;
    const vec4 gaugeColor{0.2f, 0.22f, 0.26f, 1.0f};

    UiBuilder ui(boot.GetScene());
    engine::SceneObject& card = Child(boot, "detailsCanvasObj", {0.0f, 1.15f, 0.0f});
    engine::SceneObject& face = MakeWorldCard(card, ui, {420.0f, 210.0f});

    ui.Label("Title", face, Layout::At({0.5f, 1.0f}, {0.0f, -40.0f}, {380.0f, 56.0f}), "BOOT",
             40.0f, engine::FontStyle::Bold, kAccentColor);
    engine::Image& gauge = ui.Panel(
        "totalFillBg", face, Layout::At({0.5f, 0.5f}, {0.0f, 0.0f}, {360.0f, 36.0f}), gaugeColor);
    engine::Image& fill = ui.Panel("totalFillImg", gauge.Owner(), Layout::Fill(4.0f), kAccentColor);
    fill.type = engine::ImageType::Filled;
    fill.fillMethod = engine::FillMethod::Horizontal;
    fill.SetFillAmount(0.0f);
    inventory.totalFillImg = &fill;
    inventory.currentWeightTxt =
        &ui.Label("currentWeightTxt", face,
                  Layout::At({0.5f, 0.0f}, {-95.0f, 45.0f}, {170.0f, 50.0f}), "0KG", 34.0f);
    ui.Label("Of", face, Layout::At({0.5f, 0.0f}, {0.0f, 45.0f}, {30.0f, 50.0f}), "/", 34.0f,
             engine::FontStyle::Normal, kDimTextColor);
    inventory.totalWeightTxt =
        &ui.Label("totalWeightTxt", face, Layout::At({0.5f, 0.0f}, {95.0f, 45.0f}, {170.0f, 50.0f}),
                  "50KG", 34.0f, engine::FontStyle::Normal, kDimTextColor);
    inventory.detailsCanvasObj = &card;
    card.SetActive(false);
}

// The pickup's bed as the boot: aiming at its floor or its tailgate focuses the boot, while a
// stored item, which stands above the floor, is hit before it and can be taken out again.
void BuildBoot(engine::SceneObject& root, game::VehicleComponentsContainer& vehicle) {
    const float bedLength = kBedFront + kHalfLength;
    const float bedZ = -kHalfLength + bedLength * 0.5f;
    engine::SceneObject& boot = Aimable(root, "CarInventory", {0.0f, kBedFloor, bedZ},
                                        {1.6f, kBedFloorThickness, bedLength - 0.1f});
    auto& tailgate = boot.AddComponent<engine::BoxCollider>();
    tailgate.SetSize({2.0f * kHalfWidth - 0.2f, 0.5f, 0.1f});
    tailgate.SetCentre({0.0f, 0.25f, -bedLength * 0.5f + 0.04f});

    auto& inventory = boot.AddComponent<game::CarInventory>();
    inventory.maxWeight = 50.0f;
    engine::SceneObject& container = Child(boot, "carStoreItemsContainer");
    inventory.carStoreItemsContainer = &container;
    // Two abreast, three deep, from the cab back to the tailgate.
    for (int i = 0; i < 6; ++i) {
        const float x = i % 2 == 0 ? -0.4f : 0.4f;
        const float z = bedLength * 0.5f - 0.35f - static_cast<float>(i / 2) * 0.5f;
        engine::SceneObject& slot = Child(container, "Slot" + std::to_string(i + 1), {x, 0.01f, z});
        game::CarStoreItemPos pos;
        pos.pos = &slot;
        inventory.carStorageItemPoses.push_back(pos);
    }
    BuildWeightCard(boot, inventory);
    vehicle.carInventory = &inventory;
}

const CarLook& OwnLook() {
    static const CarLook look{"OwnCar", {0.72f, 0.1f, 0.08f, 1.0f},
                              1200.0f,  110.0f,
                              7000.0f,  true,
                              6.5f,     2.3f,
                              12.0f,    PickupBody,
                              true};
    return look;
}

const std::array<CarLook, kBorrowedCarVariants>& BorrowedLooks() {
    static const std::array<CarLook, kBorrowedCarVariants> looks{{
        {"BorrowedCar0",
         {0.12f, 0.3f, 0.72f, 1.0f},
         1150.0f,
         120.0f,
         7500.0f,
         true,
         6.0f,
         2.0f,
         10.0f,
         SaloonBody,
         false},
        {"BorrowedCar1",
         {0.2f, 0.45f, 0.26f, 1.0f},
         1350.0f,
         100.0f,
         7500.0f,
         false,
         7.0f,
         2.6f,
         12.0f,
         EstateBody,
         false},
    }};
    return looks;
}

}  // namespace

engine::Template OwnCarTemplate() {
    const CarLook& look = OwnLook();
    return engine::Template(look.name, [look, parts = MakeParts(look)](engine::SceneObject& root) {
        game::VehicleComponentsContainer& vehicle = BuildCar(root, look, parts);
        BuildBoot(root, vehicle);
        // The driver's door, beside the cab.
        Aimable(root, "CarDoor", {-kHalfWidth, 0.55f, 0.35f}, {0.12f, 0.8f, 1.1f})
            .AddComponent<game::CarInteraction>();
    });
}

engine::Template BorrowedCarTemplate(int variant) {
    if (variant < 0 || variant >= kBorrowedCarVariants) {
        engine::Log::Warning("There is no borrowed car of variant {}", variant);
        return {};
    }
    const CarLook& look = BorrowedLooks()[static_cast<std::size_t>(variant)];
    return engine::Template(look.name, [look, parts = MakeParts(look)](engine::SceneObject& root) {
        game::VehicleComponentsContainer& vehicle = BuildCar(root, look, parts);
        // Aiming anywhere at the car offers it.
        engine::SceneObject& body =
            Aimable(root, "CarBody", {0.0f, 0.4f, 0.0f},
                    {2.0f * kHalfWidth + 0.04f, 1.3f, 2.0f * kHalfLength + 0.04f});
        body.AddComponent<game::RewardedCarInteraction>().mainVehicle = &vehicle;
    });
}

engine::Mesh PoliceCarMesh() {
    constexpr vec4 kWhite{0.94f, 0.95f, 0.96f, 1.0f};
    Mesh body;
    LowerBody(body, kWhite);
    PatrolBody(body, kWhite);
    const Mesh wheel = WheelMesh();
    for (const float x : {-kWheelX, kWheelX}) {
        for (const float z : {-kAxleZ, kAxleZ})
            body.Append(wheel, glm::translate(glm::mat4(1.0f), {x, kWheelY, z}));
    }
    Mesh standing;
    standing.Append(body, glm::translate(glm::mat4(1.0f), {0.0f, -kGroundY, 0.0f}));
    return standing;
}

}  // namespace content
