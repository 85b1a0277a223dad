#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "game/items/HouseItemType.h"

namespace content {

// The plans of the City's houses. Every coordinate is in lot space: metres, x across the lot,
// z away from the street (the street lies at -z), y up from the ground; yaws are degrees about
// +y. A house's outer walls are the box `min`..`max` (outer faces); its front wall faces the
// street.

// An outer wall, named as seen from the street.
enum class WallSide { Front, Back, Left, Right };

enum class RoofStyle {
    GableAcross,  // ridge parallel to the street
    GableDeep,    // ridge running back from the street
    Flat,         // a slab behind a low parapet
    Shed,         // one slope, high over the front wall
};

// Furniture is built facing local -z (its front, where drawers and seats open) and is turned by
// its yaw: 0 stands against a wall behind it (+z), 180 against the front wall, -90 against the
// left wall and 90 against the right one.
enum class FurnitureKind {
    Table,        // 1.4 x 0.8, top carrier
    CoffeeTable,  // 1.0 x 0.55, top carrier
    Chair,        // 0.45 x 0.45, seat
    Sofa,         // 2.0 x 0.85, seat carrier, seat
    Armchair,     // 0.9 x 0.85, seat carrier, seat
    Bed,          // 1.6 x 2.1, headboard at +z; mattress carrier, a place to lie
    Bookshelf,    // 1.0 x 0.35; carriers: the boards at 0.5, 0.95 and 1.4 m
    Dresser,      // 1.2 x 0.5; carriers: top, then its three drawers from the bottom
    Wardrobe,     // 1.0 x 0.6, a hinged door; carrier: the shelf inside
    Counter,      // 1.8 x 0.6; carriers: top, its drawer
    Stove,        // 0.6 x 0.6, top carrier
    Fridge,       // 0.7 x 0.7
    TvStand,      // 1.4 x 0.45, top carrier
    Desk,         // 1.2 x 0.6; carriers: top, its drawer
    Nightstand,   // 0.45 x 0.4; carriers: top, its drawer
    Rug,          // 2.0 x 1.4, flat on the floor
    Plant,        // 0.45 x 0.45
};

// Colours of one house.
struct HousePalette {
    glm::vec4 wall{1.0f};
    glm::vec4 trim{1.0f};
    glm::vec4 roof{1.0f};
    glm::vec4 door{1.0f};
    glm::vec4 floor{1.0f};
    glm::vec4 innerWall{1.0f};
    glm::vec4 fabric{1.0f};
    glm::vec4 wood{1.0f};
};

// `along` is the opening's centre: lot x on the front and back walls, lot z on the side walls.
struct DoorPlan {
    WallSide side = WallSide::Front;
    float along = 0.0f;
    int unlockingLvlRequire = 1;
};

struct WindowPlan {
    WallSide side = WallSide::Front;
    float along = 0.0f;
    float width = 1.2f;
    // Planks nailed over it from outside, to be broken first.
    bool boarded = false;
};

// A full-height inner wall along x or along z between two points of its centre line, with
// doorways centred at the given coordinates along it.
struct InteriorWallPlan {
    glm::vec2 from{0.0f};
    glm::vec2 to{0.0f};
    std::vector<float> doorways;
};

struct FurniturePlan {
    FurnitureKind kind = FurnitureKind::Table;
    glm::vec2 at{0.0f};  // the middle of its footprint
    float yaw = 0.0f;
};

// Where a piece of loot lies: on carrier `carrier` of furniture `furniture` (offset in the
// carrier's own axes, turned by `yaw` against it, attached to the carrier when `attach`), or,
// with `furniture` -1, at the lot point `offset` turned by `yaw` (a picture on a wall).
struct ItemPlacePlan {
    game::HouseItemType type = game::HouseItemType::Cash;
    int furniture = -1;
    int carrier = 0;
    glm::vec3 offset{0.0f};
    float yaw = 0.0f;
    bool attach = false;
};

enum class ResidentMode { Stand, Sit, Walk };

// One resident: where it stands (also where a walker starts), the seat furniture of a sitter
// and the further points a walker goes between.
struct ResidentPlan {
    bool isBoy = true;
    ResidentMode mode = ResidentMode::Stand;
    glm::vec2 stand{0.0f};
    int seat = -1;
    std::vector<glm::vec2> walk;
    float playerDetectRange = 8.0f;
};

struct HouseLayout {
    std::string name;
    glm::vec2 min{0.0f};  // lot (x, z) of the outer faces
    glm::vec2 max{0.0f};
    float wallHeight = 2.8f;
    RoofStyle roof = RoofStyle::GableAcross;
    float roofRise = 1.5f;
    HousePalette palette;
    // The first door is the front door.
    std::vector<DoorPlan> doors;
    std::vector<WindowPlan> windows;
    std::vector<InteriorWallPlan> interiorWalls;
    std::vector<FurniturePlan> furniture;
    std::vector<ItemPlacePlan> items;
    std::vector<ResidentPlan> residents;
};

// The City's house layouts, at least six, all different.
[[nodiscard]] const std::vector<HouseLayout>& CityHouseLayouts();

}  // namespace content
