/*
 * Holds the City's house plans as plain data, one builder function for each house, and hands them
 * out as a single list. A builder fills a HouseLayout from top to bottom: box and roof, palette,
 * openings, inner walls, furniture, loot and residents. Loot and sitters refer to furniture by its
 * position in the furniture list, so that order is shared state within a layout and the numbers
 * beside the entries have to stay in step with it. The small helpers at the top turn short calls
 * into loot and resident plans, and CityHouseLayouts() runs the builders once and keeps the
 * result.
 */
#include "content/HouseLayouts.h"

#include <utility>

namespace content {
namespace {

using game::HouseItemType;
using K = FurnitureKind;
using W = WallSide;

// Loot lying on a carrier of a piece of furniture.
ItemPlacePlan On(HouseItemType type, int furniture, int carrier = 0,
                 const glm::vec3& offset = glm::vec3(0.0f), float yaw = 0.0f) {
    // `attach` is not named, so it keeps its default of false and the item does not follow its
    // carrier. Designated initialisers must follow the order in which ItemPlacePlan declares its
    // members; swapping two members there breaks this line.
    return {.type = type, .furniture = furniture, .carrier = carrier, .offset = offset, .yaw = yaw};
}

// Loot in a drawer or on a shelf, moving with it.
ItemPlacePlan In(HouseItemType type, int furniture, int carrier,
                 const glm::vec3& offset = glm::vec3(0.0f)) {
    // The carrier has no default here, unlike in On(): carrier 0 of a dresser, desk, counter or
    // nightstand is its top, so a drawer has to be named. On a dresser 1 is the bottom drawer and
    // 3 the top one; on a wardrobe or bookshelf 0 is already a shelf.
    ItemPlacePlan place = On(type, furniture, carrier, offset);
    // The only difference from On(): the item is tied to its carrier, so it moves along when a
    // drawer slides.
    place.attach = true;
    return place;
}

// A picture hung with its back to a wall; `point` is the middle of its lower edge.
ItemPlacePlan OnWall(HouseItemType type, const glm::vec3& point, float yaw) {
    // With furniture -1 the offset is no longer relative to a carrier but a point in the lot, so
    // its y is the height above the ground. The carrier index keeps its default and has no meaning
    // here.
    return {.type = type, .furniture = -1, .offset = point, .yaw = yaw};
}

// Opaque colour: alpha is fixed at 1.
constexpr glm::vec4 Rgb(float r, float g, float b) {
    return {r, g, b, 1.0f};
}

// The common base of all residents. It leaves `seat` at -1 and `walk` empty, which suits a
// standing resident; Sitter() and Walker() each fill in the one field that their mode adds.
ResidentPlan Resident(bool isBoy, ResidentMode mode, const glm::vec2& stand,
                      float playerDetectRange = 8.0f) {
    ResidentPlan resident;
    resident.isBoy = isBoy;
    resident.mode = mode;
    resident.stand = stand;
    resident.playerDetectRange = playerDetectRange;
    return resident;
}

// Sits on furniture `seat`; `stand` is the spot beside it.
ResidentPlan Sitter(bool isBoy, const glm::vec2& stand, int seat, float playerDetectRange = 8.0f) {
    ResidentPlan resident = Resident(isBoy, ResidentMode::Sit, stand, playerDetectRange);
    // An index into the same layout's furniture list. It is not checked here, so it must name a
    // piece that has a seat.
    resident.seat = seat;
    return resident;
}

// Walks from `stand` between the points of `walk`.
ResidentPlan Walker(bool isBoy, const glm::vec2& stand, std::vector<glm::vec2> walk,
                    float playerDetectRange = 8.0f) {
    ResidentPlan resident = Resident(isBoy, ResidentMode::Walk, stand, playerDetectRange);
    // `walk` was taken by value, so the points are moved into the plan instead of being copied a
    // second time.
    resident.walk = std::move(walk);
    return resident;
}

// A cream cottage: one large living room, a kitchen and a bedroom behind it.
HouseLayout Cottage() {
    HouseLayout h;
    h.name = "Cottage";
    // Outer faces as (x, z). The inner walls and furniture below work with an inner face 0.2 m
    // further in, here x -4.8 to 4.8 and z 6.2 to 13.8, so moving a side means moving everything
    // that stands against it. The wall height is not set and stays at the default 2.8.
    h.min = {-5.0f, 6.0f};
    h.max = {5.0f, 14.0f};
    h.roof = RoofStyle::GableAcross;
    h.roofRise = 1.7f;
    // Filled by position in the order of HousePalette: wall, trim, roof, door, floor, inner wall,
    // fabric, wood. Swapped entries still compile and only show as wrong colours.
    h.palette = {Rgb(0.93f, 0.87f, 0.72f), Rgb(0.97f, 0.96f, 0.92f), Rgb(0.62f, 0.27f, 0.2f),
                 Rgb(0.22f, 0.45f, 0.32f), Rgb(0.66f, 0.5f, 0.34f),  Rgb(0.95f, 0.92f, 0.85f),
                 Rgb(0.55f, 0.35f, 0.4f),  Rgb(0.55f, 0.38f, 0.24f)};
    h.doors = {{W::Front, -2.5f, 1}};
    // The entries are positional, so a boarded window has to spell out its width, even the default
    // 1.2, to reach the `boarded` flag.
    h.windows = {{W::Front, 3.0f}, {W::Left, 10.0f}, {W::Back, -2.5f}, {W::Back, 3.0f, 1.2f, true}};
    // The first wall runs the full depth at x = 1, with doorways at z = 7.6 into the kitchen and z
    // = 12 into the bedroom. The second divides those two rooms at z = 10 and has no doorway. It
    // starts at x = 1.06, at the face of the first wall and not at its centre line.
    h.interiorWalls = {{{1.0f, 6.2f}, {1.0f, 13.8f}, {7.6f, 12.0f}},
                       {{1.06f, 10.0f}, {4.8f, 10.0f}, {}}};
    // Positions are footprint centres, so a piece against a wall sits half its depth plus a 0.02
    // gap from the wall's face. The sofa is 0.85 deep: -4.8 + 0.02 + 0.425 = -4.355. Items and
    // residents use the numbers at the right, so a new piece belongs at the end, or every later
    // index has to be renumbered.
    h.furniture = {
        {K::Sofa, {-4.355f, 8.3f}, -90.0f},      // 0
        {K::CoffeeTable, {-3.2f, 8.3f}, 90.0f},  // 1
        {K::Rug, {-3.5f, 8.3f}, 90.0f},          // 2
        {K::TvStand, {0.695f, 9.8f}, 90.0f},     // 3
        {K::Bookshelf, {-0.6f, 13.605f}, 0.0f},  // 4
        {K::Table, {-2.0f, 11.0f}, 0.0f},        // 5
        {K::Chair, {-2.0f, 10.35f}, 180.0f},     // 6
        {K::Chair, {-2.0f, 11.65f}, 0.0f},       // 7
        {K::Plant, {-4.45f, 13.45f}, 0.0f},      // 8
        {K::Counter, {4.48f, 8.6f}, 90.0f},      // 9
        {K::Fridge, {1.8f, 9.57f}, 0.0f},        // 10
        {K::Stove, {4.48f, 7.3f}, 90.0f},        // 11
        {K::Bed, {3.73f, 11.2f}, 90.0f},         // 12
        {K::Nightstand, {4.58f, 12.4f}, 90.0f},  // 13
        {K::Dresser, {1.75f, 13.53f}, 0.0f},     // 14
    };
    // Offsets are in the carrier's own axes, where -z is the front of the piece, so they stay the
    // same when the furniture is turned. The painting hangs at x = -4.775, 0.025 in front of the
    // inner face at -4.8.
    h.items = {
        On(HouseItemType::TV, 3),
        In(HouseItemType::Cash, 14, 3, {0.2f, 0.0f, -0.05f}),
        In(HouseItemType::Camera, 4, 1, {0.25f, 0.0f, 0.0f}),
        On(HouseItemType::Radio, 9, 0, {-0.5f, 0.0f, 0.0f}),
        On(HouseItemType::TeaPot, 11),
        OnWall(HouseItemType::Painting01, {-4.775f, 1.3f, 12.0f}, -90.0f),
        On(HouseItemType::Candle, 13),
        In(HouseItemType::Sigar, 14, 1, {-0.2f, 0.0f, -0.05f}),
    };
    // Seat 0 is the sofa. Turned by -90 it covers z 7.3 to 9.3, so the standing spot at z = 9.8 is
    // just past its end and clear of it.
    h.residents = {Sitter(true, {-3.4f, 9.8f}, 0)};
    return h;
}

// A narrow, deep blue townhouse: living room at the street, kitchen with a side door in the
// middle, bedroom and study at the back.
HouseLayout Townhouse() {
    HouseLayout h;
    h.name = "Townhouse";
    h.min = {-3.5f, 5.0f};
    h.max = {3.5f, 17.0f};
    h.wallHeight = 3.0f;
    h.roof = RoofStyle::GableDeep;
    h.roofRise = 1.6f;
    h.palette = {Rgb(0.62f, 0.74f, 0.84f), Rgb(0.95f, 0.95f, 0.95f), Rgb(0.3f, 0.33f, 0.38f),
                 Rgb(0.72f, 0.18f, 0.16f), Rgb(0.58f, 0.44f, 0.32f), Rgb(0.9f, 0.92f, 0.93f),
                 Rgb(0.3f, 0.45f, 0.6f),   Rgb(0.45f, 0.32f, 0.22f)};
    // Order matters: the first entry is the front door, so the easier side door into the kitchen
    // has to come second.
    h.doors = {{W::Front, 1.5f, 2}, {W::Right, 11.5f, 1}};
    h.windows = {{W::Front, -1.5f},
                 {W::Left, 7.5f},
                 {W::Back, -0.4f, 1.2f, true},
                 {W::Back, 2.0f},
                 {W::Left, 12.0f}};
    // The two cross walls cut the depth into living room, kitchen and back rooms. The last wall
    // splits the back at x = 0.5, and the doorways at x = -1.5 and x = 2 in the second wall lie on
    // either side of it, so the bedroom and the study each have their own way in.
    h.interiorWalls = {{{-3.3f, 10.0f}, {3.3f, 10.0f}, {-1.5f}},
                       {{-3.3f, 13.5f}, {3.3f, 13.5f}, {-1.5f, 2.0f}},
                       {{0.5f, 13.56f}, {0.5f, 16.8f}, {}}};
    // The sofa's yaw of 180 turns its front away from the street, towards the TV stand at yaw 0
    // against the kitchen wall; the coffee table and rug lie between them.
    h.furniture = {
        {K::Sofa, {1.2f, 7.6f}, 180.0f},          // 0
        {K::TvStand, {1.2f, 9.695f}, 0.0f},       // 1
        {K::CoffeeTable, {1.2f, 8.7f}, 0.0f},     // 2
        {K::Rug, {1.2f, 8.6f}, 0.0f},             // 3
        {K::Bookshelf, {-3.105f, 9.2f}, -90.0f},  // 4
        {K::Counter, {0.25f, 13.12f}, 0.0f},      // 5
        {K::Fridge, {0.3f, 10.43f}, 180.0f},      // 6
        {K::Table, {0.5f, 11.75f}, 0.0f},         // 7
        {K::Chair, {-0.45f, 11.75f}, -90.0f},     // 8
        {K::Bed, {-2.46f, 15.73f}, 0.0f},         // 9
        {K::Nightstand, {-1.3f, 16.58f}, 0.0f},   // 10
        {K::Wardrobe, {0.12f, 14.6f}, 90.0f},     // 11
        {K::Desk, {2.98f, 15.2f}, 90.0f},         // 12
        {K::Chair, {2.3f, 15.2f}, -90.0f},        // 13
        {K::Bookshelf, {0.755f, 15.6f}, -90.0f},  // 14
    };
    // The LCD and the modem share the top of desk 12. Their x offsets of -0.15 and 0.4 keep them
    // 0.55 apart on a top 1.2 wide.
    h.items = {
        On(HouseItemType::LCD, 12, 0, {-0.15f, 0.0f, 0.05f}),
        On(HouseItemType::Modem, 12, 0, {0.4f, 0.0f, 0.1f}),
        In(HouseItemType::Cash, 12, 1, {0.0f, 0.0f, -0.05f}),
        In(HouseItemType::Camera, 14, 2, {0.25f, 0.0f, 0.0f}),
        On(HouseItemType::Toaster, 5, 0, {-0.5f, 0.0f, 0.0f}),
        OnWall(HouseItemType::Painting02, {-3.275f, 1.3f, 6.1f}, -90.0f),
        On(HouseItemType::Telephone, 10),
        In(HouseItemType::Sigar, 11, 0, {0.2f, 0.0f, 0.0f}),
    };
    // The walker starts in the kitchen. Its first point has the same x = -1.5 as the doorway at z
    // = 10, so that leg leads straight through it into the living room.
    h.residents = {Sitter(false, {-0.3f, 8.3f}, 0),
                   Walker(true, {-1.5f, 11.0f}, {{-1.5f, 8.3f}, {-2.0f, 12.5f}})};
    return h;
}

// A long, low ochre ranch house: bedroom on the left, a wide living room in the middle, kitchen
// and study on the right.
HouseLayout Ranch() {
    HouseLayout h;
    h.name = "Ranch";
    h.min = {-8.0f, 6.0f};
    h.max = {8.0f, 14.0f};
    h.wallHeight = 2.7f;
    h.roof = RoofStyle::GableAcross;
    h.roofRise = 1.3f;
    h.palette = {Rgb(0.85f, 0.72f, 0.5f), Rgb(0.55f, 0.4f, 0.28f), Rgb(0.45f, 0.3f, 0.2f),
                 Rgb(0.15f, 0.5f, 0.55f), Rgb(0.72f, 0.6f, 0.44f), Rgb(0.93f, 0.88f, 0.78f),
                 Rgb(0.7f, 0.45f, 0.25f), Rgb(0.5f, 0.34f, 0.2f)};
    // The front door opens into the living room at lock level 1; the side door at z = 8 leads into
    // the kitchen and needs level 2.
    h.doors = {{W::Front, 0.0f, 1}, {W::Right, 8.0f, 2}};
    h.windows = {{W::Front, -5.5f}, {W::Front, 2.2f},
                 {W::Front, 6.6f},  {W::Back, -5.5f, 1.2f, true},
                 {W::Back, 1.0f},   {W::Back, 5.7f, 1.2f, true}};
    // Two walls across the depth make three strips, and the third wall divides the right strip at
    // z = 10. The study behind it has no doorway to the living room, so from indoors it is reached
    // only through the kitchen, by the doorway at x = 5.5.
    h.interiorWalls = {{{-3.0f, 6.2f}, {-3.0f, 13.8f}, {10.5f}},
                       {{3.5f, 6.2f}, {3.5f, 13.8f}, {8.0f}},
                       {{3.56f, 10.0f}, {7.8f, 10.0f}, {5.5f}}};
    h.furniture = {
        {K::Bed, {-6.73f, 10.0f}, -90.0f},         // 0
        {K::Nightstand, {-7.58f, 11.3f}, -90.0f},  // 1
        {K::Wardrobe, {-7.2f, 6.52f}, 180.0f},     // 2
        {K::Dresser, {-7.0f, 13.53f}, 0.0f},       // 3
        {K::Rug, {-4.8f, 10.0f}, 90.0f},           // 4
        {K::Sofa, {-1.2f, 13.355f}, 0.0f},         // 5
        {K::CoffeeTable, {-1.2f, 12.1f}, 0.0f},    // 6
        {K::Rug, {-1.2f, 12.0f}, 0.0f},            // 7
        {K::TvStand, {-2.0f, 6.445f}, 180.0f},     // 8
        {K::Table, {1.8f, 10.5f}, 0.0f},           // 9
        {K::Chair, {1.4f, 11.15f}, 0.0f},          // 10
        {K::Chair, {2.2f, 9.85f}, 180.0f},         // 11
        {K::Bookshelf, {-2.745f, 8.0f}, -90.0f},   // 12
        {K::Plant, {3.05f, 13.4f}, 0.0f},          // 13
        {K::Counter, {4.5f, 6.52f}, 180.0f},       // 14
        {K::Fridge, {4.0f, 9.57f}, 0.0f},          // 15
        {K::Desk, {7.48f, 11.8f}, 90.0f},          // 16
        {K::Chair, {6.8f, 11.8f}, -90.0f},         // 17
        {K::Bookshelf, {3.755f, 12.0f}, -90.0f},   // 18
        {K::Plant, {4.0f, 13.4f}, 0.0f},           // 19
    };
    // The cash is in dresser 3, carrier 2, which is the middle drawer, since carrier 0 is the top.
    // The painting hangs on the living room side of the wall at x = -3: that face is at -2.94, and
    // the picture is 0.025 in front of it.
    h.items = {
        On(HouseItemType::TV, 8),
        In(HouseItemType::Cash, 3, 2, {0.2f, 0.0f, -0.05f}),
        On(HouseItemType::Radio, 14, 0, {-0.4f, 0.0f, 0.0f}),
        OnWall(HouseItemType::Painting03, {-2.915f, 1.3f, 12.4f}, -90.0f),
        On(HouseItemType::Printer, 16, 0, {0.1f, 0.0f, 0.05f}),
        In(HouseItemType::Modem, 16, 1, {0.0f, 0.0f, -0.05f}),
        On(HouseItemType::Lantern, 1),
        In(HouseItemType::Sigar, 18, 0, {0.25f, 0.0f, 0.0f}),
    };
    // The walker's two points are in the living room and the study, with the kitchen between them,
    // so its round touches three rooms. It notices the player from 9 instead of the default 8.
    h.residents = {Sitter(true, {-2.5f, 12.6f}, 5),
                   Walker(false, {5.5f, 8.5f}, {{1.0f, 8.0f}, {5.5f, 11.5f}}, 9.0f)};
    return h;
}

// A white cube with a flat roof: one open living and kitchen space at the front, two bedrooms
// behind. Its only door needs a better lock pick; the windows are the way in.
HouseLayout Modern() {
    HouseLayout h;
    h.name = "Modern";
    h.min = {-6.0f, 6.0f};
    h.max = {6.0f, 16.0f};
    h.wallHeight = 3.0f;
    // No rise is given for the flat roof, so roofRise stays at its default of 1.5.
    h.roof = RoofStyle::Flat;
    h.palette = {Rgb(0.92f, 0.92f, 0.9f), Rgb(0.3f, 0.3f, 0.32f),  Rgb(0.55f, 0.54f, 0.5f),
                 Rgb(0.92f, 0.72f, 0.2f), Rgb(0.8f, 0.78f, 0.74f), Rgb(0.97f, 0.97f, 0.96f),
                 Rgb(0.35f, 0.37f, 0.4f), Rgb(0.7f, 0.55f, 0.38f)};
    h.doors = {{W::Front, -1.5f, 2}};
    h.windows = {{W::Front, 2.5f, 1.6f}, {W::Front, -4.2f}, {W::Left, 9.0f},
                 {W::Right, 9.0f},       {W::Back, -3.0f},  {W::Back, 3.0f}};
    // The long wall closes off the front space at z = 11.5. Its doorways at x = -3 and x = 3 each
    // serve one bedroom, and the second wall, without a doorway, keeps the bedrooms apart.
    h.interiorWalls = {{{-5.8f, 11.5f}, {5.8f, 11.5f}, {-3.0f, 3.0f}},
                       {{0.0f, 11.56f}, {0.0f, 15.8f}, {}}};
    // The sofa stands free in the room: at yaw 90 its back is towards +x and it faces the TV stand
    // on the left wall. Dresser 13 and desk 15 stand back to back on the wall between the
    // bedrooms, at x = -0.33 and x = 0.38, each 0.02 from its own face.
    h.furniture = {
        {K::Counter, {5.48f, 7.3f}, 90.0f},        // 0
        {K::Fridge, {5.43f, 10.6f}, 90.0f},        // 1
        {K::Table, {3.2f, 8.8f}, 0.0f},            // 2
        {K::Chair, {2.75f, 9.65f}, 0.0f},          // 3
        {K::Chair, {3.65f, 9.65f}, 0.0f},          // 4
        {K::TvStand, {-5.555f, 7.7f}, -90.0f},     // 5
        {K::Sofa, {-3.0f, 7.9f}, 90.0f},           // 6
        {K::CoffeeTable, {-4.4f, 7.9f}, 90.0f},    // 7
        {K::Rug, {-4.2f, 7.9f}, 90.0f},            // 8
        {K::Bookshelf, {-0.8f, 11.245f}, 0.0f},    // 9
        {K::Plant, {0.8f, 11.1f}, 0.0f},           // 10
        {K::Bed, {-4.73f, 13.7f}, -90.0f},         // 11
        {K::Nightstand, {-5.58f, 15.0f}, -90.0f},  // 12
        {K::Dresser, {-0.33f, 13.5f}, 90.0f},      // 13
        {K::Bed, {4.73f, 13.7f}, 90.0f},           // 14
        {K::Desk, {0.38f, 13.5f}, -90.0f},         // 15
        {K::Chair, {1.05f, 13.5f}, 90.0f},         // 16
        {K::Wardrobe, {1.0f, 15.48f}, 0.0f},       // 17
    };
    // The painting has yaw 0 because its wall lies behind it at +z. Centred on z = 11.5, that wall
    // has its front face at 11.44, and the picture hangs at 11.41 on the living space side.
    h.items = {
        On(HouseItemType::LCD, 15, 0, {-0.15f, 0.0f, 0.05f}),
        OnWall(HouseItemType::Painting04, {1.2f, 1.3f, 11.41f}, 0.0f),
        On(HouseItemType::TV, 5),
        In(HouseItemType::Cash, 13, 1, {0.0f, 0.0f, -0.05f}),
        In(HouseItemType::Camera, 9, 1, {0.25f, 0.0f, 0.0f}),
        On(HouseItemType::Toaster, 0, 0, {-0.5f, 0.0f, 0.0f}),
        On(HouseItemType::Candle, 12),
        In(HouseItemType::Sigar, 17, 0, {-0.2f, 0.0f, 0.0f}),
    };
    // The larger detection range of 10 replaces the default 8.
    h.residents = {Sitter(false, {-2.2f, 9.4f}, 6, 10.0f)};
    return h;
}

// A green farmhouse around a hall that runs from the front door to the back door, two rooms on
// each side.
HouseLayout Farmhouse() {
    HouseLayout h;
    h.name = "Farmhouse";
    h.min = {-5.0f, 7.0f};
    h.max = {5.0f, 19.0f};
    h.roof = RoofStyle::GableDeep;
    h.roofRise = 1.8f;
    h.palette = {Rgb(0.6f, 0.72f, 0.58f),  Rgb(0.96f, 0.95f, 0.9f), Rgb(0.5f, 0.16f, 0.15f),
                 Rgb(0.16f, 0.22f, 0.42f), Rgb(0.6f, 0.45f, 0.3f),  Rgb(0.94f, 0.93f, 0.86f),
                 Rgb(0.65f, 0.55f, 0.35f), Rgb(0.5f, 0.36f, 0.24f)};
    // Both doors are at x = 0, on the axis of the hall. The front one must stay first, as it is
    // the one treated as the front door.
    h.doors = {{W::Front, 0.0f, 1}, {W::Back, 0.0f, 1}};
    h.windows = {{W::Front, -2.3f}, {W::Front, 3.0f},
                 {W::Left, 10.0f},  {W::Left, 16.0f, 1.2f, true},
                 {W::Right, 16.0f}, {W::Back, 3.0f}};
    // The two long walls leave a hall 1.88 wide between their faces. Each has doorways at z = 9.5
    // and z = 15.5, one on either side of the cross walls at z = 13, so all four rooms open onto
    // the hall and none into another.
    h.interiorWalls = {{{-1.0f, 7.2f}, {-1.0f, 18.8f}, {9.5f, 15.5f}},
                       {{1.0f, 7.2f}, {1.0f, 18.8f}, {9.5f, 15.5f}},
                       {{-4.8f, 13.0f}, {-1.06f, 13.0f}, {}},
                       {{1.06f, 13.0f}, {4.8f, 13.0f}, {}}};
    // The hall rug at the end is turned by 90 so that its 2.0 length runs along the hall. Unturned
    // it would be wider than the 1.88 between the walls.
    h.furniture = {
        {K::Sofa, {-3.0f, 12.495f}, 0.0f},        // 0
        {K::CoffeeTable, {-3.0f, 11.3f}, 0.0f},   // 1
        {K::Rug, {-3.0f, 11.2f}, 0.0f},           // 2
        {K::TvStand, {-4.0f, 7.445f}, 180.0f},    // 3
        {K::Armchair, {-4.355f, 11.3f}, -90.0f},  // 4
        {K::Counter, {4.48f, 10.0f}, 90.0f},      // 5
        {K::Stove, {4.48f, 11.6f}, 90.0f},        // 6
        {K::Fridge, {4.43f, 12.57f}, 0.0f},       // 7
        {K::Table, {2.8f, 11.4f}, 0.0f},          // 8
        {K::Chair, {2.4f, 10.75f}, 180.0f},       // 9
        {K::Chair, {3.2f, 12.05f}, 0.0f},         // 10
        {K::Bed, {-3.0f, 17.73f}, 0.0f},          // 11
        {K::Nightstand, {-4.2f, 18.58f}, 0.0f},   // 12
        {K::Wardrobe, {-4.0f, 13.38f}, 180.0f},   // 13
        {K::Dresser, {-1.33f, 13.9f}, 90.0f},     // 14
        {K::Bed, {3.0f, 14.13f}, 180.0f},         // 15
        {K::Desk, {4.48f, 17.8f}, 90.0f},         // 16
        {K::Chair, {3.85f, 17.6f}, -90.0f},       // 17
        {K::Bookshelf, {1.255f, 17.5f}, -90.0f},  // 18
        {K::Rug, {0.0f, 12.0f}, 90.0f},           // 19
    };
    h.items = {
        On(HouseItemType::TV, 3),
        OnWall(HouseItemType::Painting02, {-0.915f, 1.3f, 12.0f}, -90.0f),
        In(HouseItemType::Cash, 14, 1, {0.0f, 0.0f, -0.05f}),
        On(HouseItemType::Radio, 5, 0, {-0.5f, 0.0f, 0.0f}),
        On(HouseItemType::SaucePan, 6),
        In(HouseItemType::Camera, 18, 1, {0.25f, 0.0f, 0.0f}),
        On(HouseItemType::Lantern, 12),
        In(HouseItemType::Telephone, 16, 1, {0.0f, 0.0f, -0.05f}),
    };
    // The first resident stays on its spot in the kitchen. The second walks the hall along x = 0
    // and then goes into the right back room, whose doorway is at z = 15.5.
    h.residents = {Resident(true, ResidentMode::Stand, {3.0f, 9.0f}),
                   Walker(false, {0.0f, 10.5f}, {{0.0f, 16.5f}, {2.5f, 16.5f}})};
    return h;
}

// A brick house under one long slope: living room and kitchen at the front, two bedrooms at the
// back, a back door into the second.
HouseLayout BrickHouse() {
    HouseLayout h;
    h.name = "BrickHouse";
    h.min = {-7.0f, 6.0f};
    h.max = {7.0f, 15.0f};
    h.roof = RoofStyle::Shed;
    h.roofRise = 1.2f;
    h.palette = {Rgb(0.66f, 0.33f, 0.26f), Rgb(0.92f, 0.9f, 0.85f), Rgb(0.24f, 0.3f, 0.28f),
                 Rgb(0.45f, 0.2f, 0.35f),  Rgb(0.55f, 0.4f, 0.28f), Rgb(0.93f, 0.9f, 0.84f),
                 Rgb(0.25f, 0.4f, 0.35f),  Rgb(0.42f, 0.28f, 0.18f)};
    h.doors = {{W::Front, -2.5f, 2}, {W::Back, 4.5f, 1}};
    h.windows = {{W::Front, -5.0f}, {W::Front, 4.4f},
                 {W::Left, 12.5f},  {W::Back, -4.0f, 1.2f, true},
                 {W::Back, 1.5f},   {W::Right, 8.5f}};
    // The first wall spans the whole width at z = 10.5. The other two meet it from opposite sides,
    // ending at 10.56 and 10.44, its two faces. As they stand at different x, the doorway at x =
    // 2.5 links the kitchen with the second bedroom, while the one at x = -4 links the living room
    // with the first.
    h.interiorWalls = {{{-6.8f, 10.5f}, {6.8f, 10.5f}, {-4.0f, 2.5f}},
                       {{-1.0f, 10.56f}, {-1.0f, 14.8f}, {}},
                       {{2.0f, 6.2f}, {2.0f, 10.44f}, {8.5f}}};
    h.furniture = {
        {K::Sofa, {-6.355f, 8.6f}, -90.0f},       // 0
        {K::CoffeeTable, {-5.0f, 8.6f}, 90.0f},   // 1
        {K::Rug, {-5.2f, 8.6f}, 90.0f},           // 2
        {K::TvStand, {-1.5f, 10.195f}, 0.0f},     // 3
        {K::Table, {-0.3f, 8.0f}, 0.0f},          // 4
        {K::Chair, {-0.3f, 7.35f}, 180.0f},       // 5
        {K::Chair, {-0.3f, 8.65f}, 0.0f},         // 6
        {K::Bookshelf, {0.8f, 6.395f}, 180.0f},   // 7
        {K::Counter, {4.6f, 10.12f}, 0.0f},       // 8
        {K::Fridge, {6.43f, 10.07f}, 0.0f},       // 9
        {K::Stove, {2.6f, 6.52f}, 180.0f},        // 10
        {K::Bed, {-2.13f, 12.6f}, 90.0f},         // 11
        {K::Nightstand, {-1.28f, 13.9f}, 90.0f},  // 12
        {K::Dresser, {-5.8f, 14.53f}, 0.0f},      // 13
        {K::Desk, {-0.62f, 12.5f}, -90.0f},       // 14
        {K::Chair, {0.05f, 12.5f}, 90.0f},        // 15
        {K::Bed, {5.73f, 11.9f}, 90.0f},          // 16
        {K::Wardrobe, {6.48f, 13.9f}, 90.0f},     // 17
        {K::Bookshelf, {0.5f, 10.755f}, 180.0f},  // 18
    };
    // Desk 14 carries two items: the camera lies on its top (carrier 0) and the telephone in its
    // drawer (carrier 1). The painting is centred on z = 11.9, the same as bed 16, so it hangs
    // over the headboard.
    h.items = {
        On(HouseItemType::TV, 3),
        OnWall(HouseItemType::Painting01, {6.775f, 1.3f, 11.9f}, 90.0f),
        In(HouseItemType::Cash, 13, 3, {0.2f, 0.0f, -0.05f}),
        On(HouseItemType::Toaster, 8, 0, {-0.5f, 0.0f, 0.0f}),
        On(HouseItemType::Pot, 10),
        On(HouseItemType::Camera, 14, 0, {0.3f, 0.0f, 0.0f}),
        In(HouseItemType::Telephone, 14, 1, {0.0f, 0.0f, -0.05f}),
        On(HouseItemType::Candle, 12),
        In(HouseItemType::Sigar, 18, 2, {0.25f, 0.0f, 0.0f}),
    };
    // From the kitchen the walker reaches the living room by the doorway at z = 8.5 and the second
    // bedroom by the one at x = 2.5; its start and its last point are lined up with those
    // openings.
    h.residents = {Sitter(true, {-5.6f, 9.9f}, 0),
                   Walker(false, {4.0f, 8.5f}, {{-1.5f, 9.4f}, {2.5f, 12.0f}})};
    return h;
}

}  // namespace

const std::vector<HouseLayout>& CityHouseLayouts() {
    // Built on the first call and kept until the program ends, so the returned reference and
    // references to its elements stay valid. The language makes this initialisation run once even
    // when threads call it together. The braces form an initializer list, so each layout is copied
    // into the vector, a cost paid only once.
    static const std::vector<HouseLayout> layouts = {Cottage(), Townhouse(), Ranch(),
                                                     Modern(),  Farmhouse(), BrickHouse()};
    return layouts;
}

}  // namespace content
