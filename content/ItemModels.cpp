#include "content/ItemModels.h"

#include <algorithm>
#include <memory>
#include <string>

#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "game/items/PlayerInventoryModelHandler.h"

namespace content {
namespace {

using engine::Mesh;
using engine::Primitives;
using game::HouseItemType;
using glm::vec3;
using glm::vec4;

constexpr vec4 kBlack{0.08f, 0.08f, 0.09f, 1.0f};
constexpr vec4 kDark{0.2f, 0.2f, 0.22f, 1.0f};
constexpr vec4 kGrey{0.5f, 0.5f, 0.52f, 1.0f};
constexpr vec4 kSteel{0.72f, 0.74f, 0.77f, 1.0f};
constexpr vec4 kWhite{0.92f, 0.92f, 0.9f, 1.0f};
constexpr vec4 kCream{0.93f, 0.87f, 0.72f, 1.0f};
constexpr vec4 kGold{0.85f, 0.66f, 0.2f, 1.0f};
constexpr vec4 kWood{0.45f, 0.28f, 0.14f, 1.0f};
constexpr vec4 kRed{0.8f, 0.12f, 0.1f, 1.0f};
constexpr vec4 kGreen{0.2f, 0.6f, 0.25f, 1.0f};
constexpr vec4 kMoney{0.35f, 0.62f, 0.32f, 1.0f};
constexpr vec4 kGlow{0.3f, 1.0f, 0.45f, 1.0f};
constexpr vec4 kBlue{0.2f, 0.4f, 0.85f, 1.0f};
constexpr vec4 kYellow{0.95f, 0.8f, 0.15f, 1.0f};
constexpr vec4 kOrange{0.95f, 0.5f, 0.12f, 1.0f};
constexpr vec4 kBrown{0.36f, 0.22f, 0.12f, 1.0f};

// Adds `part` to `mesh`, turned by `degrees` (x, y, z) about its centre, then moved to `at`.
void Put(Mesh& mesh, const Mesh& part, const vec3& at, const vec3& degrees = vec3(0.0f)) {
    const glm::mat4 transform =
        glm::translate(glm::mat4(1.0f), at) * glm::mat4_cast(glm::quat(glm::radians(degrees)));
    mesh.Append(part, transform);
}

void Box(Mesh& mesh, const vec3& size, const vec3& at, const vec4& color,
         const vec3& degrees = vec3(0.0f)) {
    Put(mesh, Primitives::Box(size, color), at, degrees);
}

// A cylinder along y; turn it with `degrees` (90 about x points it along z).
void Rod(Mesh& mesh, float radius, float length, const vec3& at, const vec4& color,
         const vec3& degrees = vec3(0.0f), int segments = 12) {
    Put(mesh, Primitives::Cylinder(radius, length, segments, color), at, degrees);
}

void Ball(Mesh& mesh, float radius, const vec3& at, const vec4& color) {
    Put(mesh, Primitives::Sphere(radius, 12, 6, color), at);
}

void Cone(Mesh& mesh, float radius, float height, const vec3& at, const vec4& color,
          const vec3& degrees = vec3(0.0f)) {
    Put(mesh, Primitives::Cone(radius, height, 12, color), at, degrees);
}

// A picture in a gilt frame standing on its lower edge; the canvas faces -z.
void Painting(Mesh& mesh, const vec3& size, const vec4& frame, const vec4& canvas) {
    Box(mesh, size, {0.0f, size.y * 0.5f, 0.0f}, frame);
    Box(mesh, {size.x - 0.08f, size.y - 0.08f, 0.01f}, {0.0f, size.y * 0.5f, -size.z * 0.5f},
        canvas);
}

void Laptop(Mesh& mesh, const vec4& body, const vec4& screen) {
    Box(mesh, {0.34f, 0.025f, 0.24f}, {0.0f, 0.0125f, 0.0f}, body);
    Box(mesh, {0.3f, 0.005f, 0.12f}, {0.0f, 0.027f, 0.03f}, kDark);  // keyboard
    Box(mesh, {0.34f, 0.22f, 0.015f}, {0.0f, 0.13f, 0.13f}, body, {-12.0f, 0.0f, 0.0f});
    Box(mesh, {0.3f, 0.18f, 0.004f}, {0.0f, 0.13f, 0.12f}, screen, {-12.0f, 0.0f, 0.0f});
}

Mesh BuildMesh(HouseItemType type) {
    Mesh m;
    switch (type) {
        case HouseItemType::TV:  // a dark slab on a stand
            Box(m, {0.9f, 0.55f, 0.07f}, {0.0f, 0.4f, 0.0f}, kBlack);
            Box(m, {0.84f, 0.49f, 0.01f}, {0.0f, 0.4f, -0.035f}, {0.1f, 0.14f, 0.2f, 1.0f});
            Box(m, {0.08f, 0.12f, 0.05f}, {0.0f, 0.07f, 0.0f}, kDark);
            Box(m, {0.4f, 0.02f, 0.22f}, {0.0f, 0.01f, 0.0f}, kDark);
            break;
        case HouseItemType::LCD:  // a thin monitor on a round silver foot
            Box(m, {0.6f, 0.36f, 0.025f}, {0.0f, 0.4f, 0.0f}, kSteel);
            Box(m, {0.56f, 0.32f, 0.01f}, {0.0f, 0.4f, -0.015f}, {0.15f, 0.3f, 0.5f, 1.0f});
            Rod(m, 0.02f, 0.24f, {0.0f, 0.14f, 0.03f}, kSteel);
            Rod(m, 0.12f, 0.02f, {0.0f, 0.01f, 0.03f}, kSteel, vec3(0.0f), 16);
            break;
        case HouseItemType::Cash:  // a green stack with a paper band
            Box(m, {0.16f, 0.05f, 0.07f}, {0.0f, 0.025f, 0.0f}, kMoney);
            Box(m, {0.03f, 0.052f, 0.072f}, {0.0f, 0.025f, 0.0f}, kCream);
            break;
        case HouseItemType::Painting01:  // green hills under a blue sky
            Painting(m, {0.7f, 0.5f, 0.04f}, kGold, {0.45f, 0.7f, 0.95f, 1.0f});
            Box(m, {0.62f, 0.18f, 0.01f}, {0.0f, 0.13f, -0.026f}, kGreen);
            break;
        case HouseItemType::Painting02:  // a portrait: a face on a dark ground
            Painting(m, {0.45f, 0.6f, 0.04f}, kWood, {0.15f, 0.1f, 0.08f, 1.0f});
            Ball(m, 0.09f, {0.0f, 0.36f, -0.03f}, {0.9f, 0.7f, 0.55f, 1.0f});
            Box(m, {0.24f, 0.14f, 0.01f}, {0.0f, 0.12f, -0.026f}, kRed);
            break;
        case HouseItemType::Painting03:  // red, yellow and blue blocks
            Painting(m, {0.55f, 0.55f, 0.04f}, kBlack, kWhite);
            Box(m, {0.22f, 0.22f, 0.01f}, {-0.11f, 0.38f, -0.026f}, kRed);
            Box(m, {0.14f, 0.3f, 0.01f}, {0.14f, 0.2f, -0.026f}, kBlue);
            Box(m, {0.16f, 0.1f, 0.01f}, {-0.12f, 0.12f, -0.026f}, kYellow);
            break;
        case HouseItemType::Painting04:  // a sun setting over the sea, wide and gilt
            Painting(m, {0.9f, 0.55f, 0.05f}, kGold, {0.95f, 0.55f, 0.3f, 1.0f});
            Rod(m, 0.09f, 0.01f, {0.0f, 0.32f, -0.03f}, kYellow, {90.0f, 0.0f, 0.0f}, 16);
            Box(m, {0.82f, 0.16f, 0.01f}, {0.0f, 0.12f, -0.032f}, {0.1f, 0.25f, 0.5f, 1.0f});
            break;
        case HouseItemType::Pot:  // a cooking pot with a lid and two handles
            Rod(m, 0.13f, 0.15f, {0.0f, 0.075f, 0.0f}, kSteel, vec3(0.0f), 16);
            Rod(m, 0.135f, 0.01f, {0.0f, 0.155f, 0.0f}, kGrey, vec3(0.0f), 16);
            Ball(m, 0.02f, {0.0f, 0.17f, 0.0f}, kBlack);
            Box(m, {0.05f, 0.02f, 0.03f}, {0.15f, 0.12f, 0.0f}, kBlack);
            Box(m, {0.05f, 0.02f, 0.03f}, {-0.15f, 0.12f, 0.0f}, kBlack);
            break;
        case HouseItemType::SaucePan:  // a shallow pan with a long handle
            Rod(m, 0.1f, 0.07f, {0.0f, 0.035f, 0.0f}, kGrey, vec3(0.0f), 16);
            Box(m, {0.2f, 0.02f, 0.035f}, {0.19f, 0.06f, 0.0f}, kBlack, {0.0f, 0.0f, 10.0f});
            break;
        case HouseItemType::TeaPot:  // a round pot with spout, handle and knob
            Put(m, Primitives::Sphere(0.1f, 12, 6, kBlue), {0.0f, 0.09f, 0.0f});
            Rod(m, 0.015f, 0.12f, {0.12f, 0.12f, 0.0f}, kBlue, {0.0f, 0.0f, -50.0f});
            Box(m, {0.02f, 0.1f, 0.025f}, {-0.12f, 0.1f, 0.0f}, kBlue);
            Ball(m, 0.02f, {0.0f, 0.2f, 0.0f}, kWhite);
            break;
        case HouseItemType::Radio:  // a boxy radio with a speaker and an aerial
            Box(m, {0.3f, 0.18f, 0.1f}, {0.0f, 0.09f, 0.0f}, kRed);
            Rod(m, 0.055f, 0.01f, {-0.07f, 0.09f, -0.05f}, kDark, {90.0f, 0.0f, 0.0f}, 16);
            Box(m, {0.08f, 0.04f, 0.01f}, {0.08f, 0.12f, -0.05f}, kCream);
            Rod(m, 0.004f, 0.25f, {0.1f, 0.28f, 0.0f}, kSteel, {0.0f, 0.0f, -20.0f}, 6);
            break;
        case HouseItemType::Toaster:  // a silver toaster with two slots and a lever
            Box(m, {0.26f, 0.18f, 0.14f}, {0.0f, 0.09f, 0.0f}, kSteel);
            Box(m, {0.18f, 0.005f, 0.025f}, {0.0f, 0.181f, -0.03f}, kBlack);
            Box(m, {0.18f, 0.005f, 0.025f}, {0.0f, 0.181f, 0.03f}, kBlack);
            Box(m, {0.03f, 0.015f, 0.03f}, {0.14f, 0.12f, 0.0f}, kBlack);
            break;
        case HouseItemType::Candle:  // a white candle with its flame, on a dish
            Rod(m, 0.05f, 0.01f, {0.0f, 0.005f, 0.0f}, kGold, vec3(0.0f), 16);
            Rod(m, 0.025f, 0.15f, {0.0f, 0.085f, 0.0f}, kWhite);
            Cone(m, 0.012f, 0.04f, {0.0f, 0.18f, 0.0f}, kOrange);
            break;
        case HouseItemType::Lantern:  // a glowing glass between a base and a cap, with a ring
            Box(m, {0.14f, 0.03f, 0.14f}, {0.0f, 0.015f, 0.0f}, kDark);
            Rod(m, 0.05f, 0.14f, {0.0f, 0.1f, 0.0f}, kYellow);
            Cone(m, 0.09f, 0.06f, {0.0f, 0.2f, 0.0f}, kDark);
            Rod(m, 0.04f, 0.01f, {0.0f, 0.26f, 0.0f}, kDark, {90.0f, 0.0f, 0.0f});
            break;
        case HouseItemType::Sigar:  // a brown cigar with a gold band and grey ash
            Put(m, Primitives::Capsule(0.012f, 0.14f, 8, 4, kBrown), {0.0f, 0.012f, 0.0f},
                {0.0f, 0.0f, 90.0f});
            Rod(m, 0.0135f, 0.015f, {-0.035f, 0.012f, 0.0f}, kGold, {0.0f, 0.0f, 90.0f}, 8);
            Rod(m, 0.0125f, 0.012f, {0.066f, 0.012f, 0.0f}, kGrey, {0.0f, 0.0f, 90.0f}, 8);
            break;
        case HouseItemType::Camera:  // a black body with a lens and a flash
            Box(m, {0.13f, 0.08f, 0.06f}, {0.0f, 0.04f, 0.0f}, kBlack);
            Rod(m, 0.03f, 0.05f, {0.01f, 0.04f, -0.05f}, kGrey, {90.0f, 0.0f, 0.0f});
            Box(m, {0.04f, 0.02f, 0.03f}, {-0.03f, 0.09f, 0.0f}, kDark);
            Box(m, {0.02f, 0.012f, 0.004f}, {-0.045f, 0.065f, -0.031f}, kWhite);
            break;
        case HouseItemType::Modem:  // a flat white box with lights and two aerials
            Box(m, {0.2f, 0.04f, 0.14f}, {0.0f, 0.02f, 0.0f}, kWhite);
            for (int i = 0; i < 4; ++i) {
                Box(m, {0.012f, 0.008f, 0.004f}, {-0.06f + 0.04f * i, 0.025f, -0.071f}, kGlow);
            }
            Rod(m, 0.006f, 0.14f, {-0.08f, 0.1f, 0.06f}, kBlack, vec3(0.0f), 6);
            Rod(m, 0.006f, 0.14f, {0.08f, 0.1f, 0.06f}, kBlack, vec3(0.0f), 6);
            break;
        case HouseItemType::Printer:  // a grey block with paper standing in its back
            Box(m, {0.45f, 0.2f, 0.35f}, {0.0f, 0.1f, 0.0f}, {0.82f, 0.82f, 0.84f, 1.0f});
            Box(m, {0.3f, 0.008f, 0.02f}, {0.0f, 0.14f, -0.176f}, kBlack);
            Box(m, {0.22f, 0.2f, 0.01f}, {0.0f, 0.28f, 0.14f}, kWhite, {-15.0f, 0.0f, 0.0f});
            Box(m, {0.06f, 0.03f, 0.01f}, {0.15f, 0.17f, -0.176f}, kBlue);
            break;
        case HouseItemType::Receiver:  // a wide black amplifier: blue display, big dial
            Box(m, {0.43f, 0.14f, 0.35f}, {0.0f, 0.07f, 0.0f}, kBlack);
            Box(m, {0.16f, 0.04f, 0.01f}, {-0.06f, 0.09f, -0.176f}, {0.2f, 0.6f, 1.0f, 1.0f});
            Rod(m, 0.04f, 0.03f, {0.14f, 0.07f, -0.185f}, kSteel, {90.0f, 0.0f, 0.0f}, 16);
            break;
        case HouseItemType::Telephone:  // a red desk phone, handset on top, a dial in front
            Box(m, {0.2f, 0.08f, 0.18f}, {0.0f, 0.04f, 0.0f}, kRed, {-8.0f, 0.0f, 0.0f});
            Put(m, Primitives::Capsule(0.025f, 0.22f, 10, 4, kRed), {0.0f, 0.11f, 0.02f},
                {0.0f, 0.0f, 90.0f});
            Rod(m, 0.05f, 0.01f, {0.0f, 0.05f, -0.085f}, kCream, {80.0f, 0.0f, 0.0f}, 16);
            break;
        case HouseItemType::SimpleLockPick:  // a thin silver pick with a black grip
            Box(m, {0.06f, 0.012f, 0.006f}, {-0.03f, 0.006f, 0.0f}, kBlack);
            Box(m, {0.07f, 0.004f, 0.002f}, {0.035f, 0.006f, 0.0f}, kSteel);
            Box(m, {0.004f, 0.012f, 0.002f}, {0.07f, 0.01f, 0.0f}, kSteel);
            break;
        case HouseItemType::LockPick:  // a brass pick and an L-shaped tension wrench
            Box(m, {0.12f, 0.006f, 0.003f}, {0.0f, 0.006f, -0.01f}, kGold);
            Box(m, {0.006f, 0.016f, 0.003f}, {0.06f, 0.012f, -0.01f}, kGold);
            Box(m, {0.08f, 0.006f, 0.003f}, {-0.01f, 0.006f, 0.01f}, kSteel);
            Box(m, {0.006f, 0.03f, 0.003f}, {-0.05f, 0.018f, 0.01f}, kSteel);
            break;
        case HouseItemType::MiniElectricLockPick:  // a yellow driver with a needle
            Box(m, {0.1f, 0.04f, 0.035f}, {0.0f, 0.02f, 0.0f}, kYellow);
            Box(m, {0.03f, 0.05f, 0.03f}, {-0.03f, -0.01f, 0.0f}, kBlack);
            Rod(m, 0.003f, 0.06f, {0.08f, 0.02f, 0.0f}, kSteel, {0.0f, 0.0f, 90.0f}, 6);
            break;
        case HouseItemType::CarLockPickGun:  // a blue pistol-shaped pick gun
            Box(m, {0.16f, 0.05f, 0.035f}, {0.0f, 0.12f, 0.0f}, kBlue);
            Box(m, {0.04f, 0.1f, 0.03f}, {-0.05f, 0.05f, 0.0f}, kBlack, {0.0f, 0.0f, 15.0f});
            Box(m, {0.01f, 0.04f, 0.01f}, {0.0f, 0.075f, 0.0f}, kSteel);
            Rod(m, 0.003f, 0.08f, {0.12f, 0.12f, 0.0f}, kSteel, {0.0f, 0.0f, 90.0f}, 6);
            break;
        case HouseItemType::Crowbar:  // a red bar, hooked at one end, bent flat at the other
            Rod(m, 0.016f, 0.5f, {0.0f, 0.016f, 0.0f}, kRed, {0.0f, 0.0f, 90.0f}, 8);
            Rod(m, 0.016f, 0.08f, {0.27f, 0.035f, 0.0f}, kRed, {0.0f, 0.0f, 45.0f}, 8);
            Rod(m, 0.016f, 0.06f, {0.27f, 0.08f, 0.0f}, kRed, {0.0f, 0.0f, -30.0f}, 8);
            Box(m, {0.05f, 0.006f, 0.03f}, {-0.27f, 0.02f, 0.0f}, kSteel, {0.0f, 0.0f, -20.0f});
            break;
        case HouseItemType::FlashLight:  // a black torch with a wide head and a bright lens
            Rod(m, 0.018f, 0.16f, {-0.02f, 0.025f, 0.0f}, kBlack, {0.0f, 0.0f, 90.0f});
            Cone(m, 0.03f, 0.04f, {0.07f, 0.025f, 0.0f}, kBlack, {0.0f, 0.0f, -90.0f});
            Rod(m, 0.027f, 0.006f, {0.092f, 0.025f, 0.0f}, kYellow, {0.0f, 0.0f, 90.0f});
            break;
        case HouseItemType::GlassKnife:  // a cutter: blue handle, steel head, cutting wheel
            Rod(m, 0.01f, 0.1f, {-0.03f, 0.01f, 0.0f}, kBlue, {0.0f, 0.0f, 90.0f}, 8);
            Box(m, {0.04f, 0.012f, 0.01f}, {0.04f, 0.01f, 0.0f}, kSteel);
            Rod(m, 0.012f, 0.003f, {0.065f, 0.012f, 0.0f}, kSteel, {90.0f, 0.0f, 0.0f}, 12);
            break;
        case HouseItemType::Binoculars:  // two black barrels on a bridge
            Rod(m, 0.03f, 0.12f, {-0.04f, 0.03f, 0.0f}, kBlack, {90.0f, 0.0f, 0.0f});
            Rod(m, 0.03f, 0.12f, {0.04f, 0.03f, 0.0f}, kBlack, {90.0f, 0.0f, 0.0f});
            Box(m, {0.05f, 0.02f, 0.04f}, {0.0f, 0.04f, 0.0f}, kDark);
            Rod(m, 0.026f, 0.004f, {-0.04f, 0.03f, -0.061f}, kBlue, {90.0f, 0.0f, 0.0f});
            Rod(m, 0.026f, 0.004f, {0.04f, 0.03f, -0.061f}, kBlue, {90.0f, 0.0f, 0.0f});
            break;
        case HouseItemType::ClimbingGloves:  // a pair of orange gloves lying flat
            for (int side = -1; side <= 1; side += 2) {
                const float x = 0.07f * static_cast<float>(side);
                Box(m, {0.08f, 0.02f, 0.09f}, {x, 0.01f, 0.0f}, kOrange);
                for (int f = 0; f < 4; ++f) {
                    Box(m, {0.015f, 0.018f, 0.06f}, {x - 0.03f + 0.02f * f, 0.01f, -0.07f},
                        kOrange);
                }
                Box(m, {0.082f, 0.022f, 0.03f}, {x, 0.011f, 0.05f}, kBlack);
            }
            break;
        case HouseItemType::HackingLaptop:  // a grey laptop with green code on its screen
            Laptop(m, kGrey, kGlow);
            break;
        case HouseItemType::HackingLaptopPro:  // a black laptop with a red screen
            Laptop(m, kBlack, {1.0f, 0.25f, 0.2f, 1.0f});
            Box(m, {0.34f, 0.01f, 0.24f}, {0.0f, -0.005f, 0.0f}, kRed);
            break;
        case HouseItemType::HackingPDA:  // a handheld with a green screen and an aerial
            Box(m, {0.08f, 0.14f, 0.02f}, {0.0f, 0.07f, 0.0f}, kDark);
            Box(m, {0.065f, 0.07f, 0.004f}, {0.0f, 0.095f, -0.011f}, kGlow);
            Rod(m, 0.004f, 0.05f, {0.03f, 0.16f, 0.0f}, kBlack, vec3(0.0f), 6);
            break;
        case HouseItemType::HackingTools:  // a blue case with a circuit board and a cable
            Box(m, {0.24f, 0.08f, 0.16f}, {0.0f, 0.04f, 0.0f}, kBlue);
            Box(m, {0.16f, 0.006f, 0.1f}, {0.0f, 0.083f, 0.0f}, kGreen);
            Box(m, {0.08f, 0.02f, 0.02f}, {0.0f, 0.1f, 0.0f}, kBlack);
            Rod(m, 0.005f, 0.12f, {0.14f, 0.06f, 0.0f}, kYellow, {0.0f, 0.0f, 60.0f}, 6);
            break;
        case HouseItemType::JewelryTools:  // a purple case with a loupe on it
            Box(m, {0.16f, 0.04f, 0.1f}, {0.0f, 0.02f, 0.0f}, {0.45f, 0.2f, 0.55f, 1.0f});
            Rod(m, 0.02f, 0.03f, {-0.03f, 0.055f, 0.0f}, kBlack);
            Rod(m, 0.016f, 0.004f, {-0.03f, 0.071f, 0.0f}, kSteel);
            Box(m, {0.07f, 0.004f, 0.006f}, {0.04f, 0.043f, 0.0f}, kSteel, {0.0f, 15.0f, 0.0f});
            break;
        case HouseItemType::MicroCamera:  // a tiny cube with a big lens on a clip
            Box(m, {0.03f, 0.03f, 0.03f}, {0.0f, 0.02f, 0.0f}, kDark);
            Rod(m, 0.01f, 0.01f, {0.0f, 0.02f, -0.018f}, kBlue, {90.0f, 0.0f, 0.0f}, 10);
            Box(m, {0.03f, 0.005f, 0.04f}, {0.0f, 0.0025f, 0.005f}, kSteel);
            break;
        case HouseItemType::NightVisionGoggles:  // a strap with two green-lensed tubes
            Box(m, {0.16f, 0.05f, 0.05f}, {0.0f, 0.05f, 0.0f}, kDark);
            Rod(m, 0.022f, 0.06f, {-0.04f, 0.05f, -0.05f}, kBlack, {90.0f, 0.0f, 0.0f});
            Rod(m, 0.022f, 0.06f, {0.04f, 0.05f, -0.05f}, kBlack, {90.0f, 0.0f, 0.0f});
            Rod(m, 0.019f, 0.004f, {-0.04f, 0.05f, -0.081f}, kGlow, {90.0f, 0.0f, 0.0f});
            Rod(m, 0.019f, 0.004f, {0.04f, 0.05f, -0.081f}, kGlow, {90.0f, 0.0f, 0.0f});
            Box(m, {0.2f, 0.02f, 0.1f}, {0.0f, 0.01f, 0.04f}, kBlack);
            break;
        case HouseItemType::SafecrackingTools:  // an orange drill with a steel bit
            Box(m, {0.18f, 0.07f, 0.06f}, {0.0f, 0.16f, 0.0f}, kOrange);
            Box(m, {0.05f, 0.13f, 0.05f}, {-0.04f, 0.065f, 0.0f}, kBlack, {0.0f, 0.0f, 10.0f});
            Rod(m, 0.02f, 0.03f, {0.105f, 0.16f, 0.0f}, kBlack, {0.0f, 0.0f, 90.0f});
            Rod(m, 0.005f, 0.1f, {0.17f, 0.16f, 0.0f}, kSteel, {0.0f, 0.0f, 90.0f}, 6);
            break;
        case HouseItemType::CarKeySignalCloner:  // a black fob with an aerial and a red light
            Box(m, {0.06f, 0.02f, 0.1f}, {0.0f, 0.01f, 0.0f}, kBlack);
            Box(m, {0.012f, 0.006f, 0.012f}, {0.0f, 0.022f, -0.03f}, kRed);
            Box(m, {0.04f, 0.004f, 0.03f}, {0.0f, 0.021f, 0.02f}, kGrey);
            Rod(m, 0.004f, 0.08f, {0.02f, 0.06f, 0.045f}, kSteel, vec3(0.0f), 6);
            break;
    }
    return m;
}

struct ModelParts {
    std::shared_ptr<Mesh> mesh;
    std::shared_ptr<engine::Material> material;
};

// Where the model shows, worked out from its size so every item looks handled alike.
void SetPlacement(game::PlayerInventoryModelHandler& handler, const engine::Bounds& bounds) {
    const vec3 size = bounds.Size();
    const float longest = std::max({size.x, size.y, size.z});
    // Big things are held out in front in both hands, small ones to the right in one.
    const bool large = longest > 0.4f;
    handler.onPickedPos = large ? vec3(0.0f, -0.45f, 0.65f) : vec3(0.25f, -0.25f, 0.45f);
    handler.onPickedRot = glm::quat(glm::radians(vec3(0.0f, large ? 180.0f : 160.0f, 0.0f)));
    // The card floats 1 m above the origin; keep it a hand above the top instead.
    handler.detailsCanvasOffset = vec3(0.0f, bounds.Max().y + 0.25f - 1.0f, 0.0f);
    // Previews fit a 30 cm box, never blown up.
    handler.defaultSizeOnInventory = vec3(std::min(1.0f, 0.3f / longest));
    // Flat things (paintings, slabs) lie down in the boot.
    const bool upright = size.y > 2.0f * size.z && size.y > 0.3f;
    handler.placementRotOfCar = upright ? glm::quat(glm::radians(vec3(-90.0f, 0.0f, 0.0f)))
                                        : glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    handler.placementScaleOfCar = vec3(1.0f);
}

}  // namespace

engine::Template ItemModel(HouseItemType type) {
    const std::string_view name = game::HouseItemTypeName(type);
    if (name.empty()) return {};
    ModelParts parts{std::make_shared<Mesh>(BuildMesh(type)),
                     std::make_shared<engine::Material>(vec4(1.0f))};
    return engine::Template(std::string(name) + "Model", [parts](engine::SceneObject& root) {
        engine::Scene& scene = root.GetScene();
        engine::SceneObject& meshObject = scene.CreateObject("Mesh", &root.GetTransform());
        meshObject.AddComponent<engine::MeshRenderer>(parts.mesh, parts.material);
        auto& handler = root.AddComponent<game::PlayerInventoryModelHandler>();
        handler.modelObj = meshObject;
        const engine::Bounds& bounds = parts.mesh->GetBounds();
        SetPlacement(handler, bounds);
        const vec3 centre = bounds.center;
        for (const float side : {-1.0f, 1.0f}) {
            engine::SceneObject& grip =
                scene.CreateObject(side < 0.0f ? "LeftGrip" : "RightGrip", &root.GetTransform());
            grip.GetTransform().SetLocalPosition(
                {centre.x + side * bounds.extents.x, centre.y, centre.z});
            handler.handGripPoses.push_back(grip);
        }
    });
}

}  // namespace content
