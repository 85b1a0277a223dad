/*
 * Registers named mesh generators for the details of furniture: legs, cushions, books, fronts,
 * handles and the like, all put together from coloured boxes. A generator reads its arguments,
 * returns a failure where a bad value would spoil the shape, and otherwise appends boxes to a new
 * mesh that it hands to the caller. Nothing is built at registration. Heights run along y, and
 * door fronts and handles face -z. Many positions are fixed numbers, so they suit a body of one
 * particular size and have to change along with it.
 */
#include "content/FurnitureMeshes.h"

#include <memory>
#include <vector>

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
using glm::vec2;
using glm::vec3;
using glm::vec4;

// Places the box by its middle, so a box that stands on a surface is raised by half its own
// height. The colour goes in with the box, which lets parts of different colours share one mesh.
void AddBox(Mesh& mesh, const vec3& size, const vec3& at, const vec4& color) {
    mesh.Append(engine::Primitives::Box(size, color), glm::translate(glm::mat4(1.0f), at));
}

// Each point is a leg's place on the floor, its second number being z. A height of 0.7 puts the
// middle at 0.35, so the leg runs from 0 to 0.7. An empty list gives an empty mesh.
std::shared_ptr<Mesh> Legs(const std::vector<vec2>& at, float height, float thickness,
                           const vec4& color) {
    auto mesh = std::make_shared<Mesh>();
    for (const vec2& point : at)
        AddBox(*mesh, {thickness, height, thickness}, {point.x, height * 0.5f, point.y}, color);
    return mesh;
}

// The two arms take 0.18 m each and the cushions share the rest, with 2 cm of each share left as a
// gap. For a width of 2 and two cushions, `inner` is 1.64 and `each` 0.8, the cushions' middles
// lie at -0.41 and 0.41, and the arms begin at 0.82 on either side.
std::shared_ptr<Mesh> SeatCushions(float width, int cushions, const vec4& cushion,
                                   const vec4& arm) {
    auto mesh = std::make_shared<Mesh>();
    const float inner = width - 0.36f;
    const float each = inner / static_cast<float>(cushions) - 0.02f;
    for (int i = 0; i < cushions; ++i) {
        const float x = -inner * 0.5f + (static_cast<float>(i) + 0.5f) * (each + 0.02f);
        AddBox(*mesh, {each, 0.1f, 0.6f}, {x, 0.47f, -0.1f}, cushion);
    }
    // Arms and cushions share their underside at 0.42; the arms rise to 0.67, the cushions to
    // 0.52.
    for (const float side : {-1.0f, 1.0f})
        AddBox(*mesh, {0.18f, 0.25f, 0.85f}, {side * (width - 0.18f) * 0.5f, 0.545f, 0.0f}, arm);
    return mesh;
}

// Seven books from the left end of a 0.94 m board, leaving its right for loot.
std::shared_ptr<Mesh> Books(int first, const std::vector<vec4>& colors) {
    auto mesh = std::make_shared<Mesh>();
    float x = -0.45f;
    for (int book = first; book < first + 7; ++book) {
        // Thickness repeats after three books and height after four, so a shelf looks mixed yet
        // comes out the same for the same `first`. Starting at 0, the heights run 0.24, 0.33, 0.3,
        // 0.27.
        const float thick = 0.045f + 0.01f * static_cast<float>(book % 3);
        const float tall = 0.24f + 0.03f * static_cast<float>((book * 7) % 4);
        AddBox(*mesh, {thick, tall, 0.24f}, {x + thick * 0.5f, 0.0125f + tall * 0.5f, 0.0f},
               colors[static_cast<std::size_t>(book) % colors.size()]);
        // `x` is the next book's left side. From `first` 0 the last book ends at -0.045, and no
        // other start carries the row past the board's middle.
        x += thick + 0.005f;
    }
    return mesh;
}

void RegisterSeating(engine::TypeRegistry& types) {
    types.AddMeshGenerator(
        "Legs",
        {MakeParam("at", std::vector<vec2>{}), MakeParam("height", 0.7f),
         MakeParam("thickness", 0.06f), MakeParam("color", kWhite, kColour)},
        [](const GeneratorArgs& args) -> MeshResult {
            // A height or thickness of zero would flatten the legs, and a negative height would
            // put them below the floor.
            if (args.Get<float>("height") <= 0.0f || args.Get<float>("thickness") <= 0.0f)
                return MeshResult::Fail("legs have a positive height and thickness");
            return Legs(args.Get<std::vector<vec2>>("at"), args.Get<float>("height"),
                        args.Get<float>("thickness"), args.Get<vec4>("color"));
        });
    types.AddMeshGenerator(
        "SeatCushions",
        {MakeParam("width", 2.0f), MakeParam("cushions", 2), MakeParam("cushion", kWhite, kColour),
         MakeParam("arm", kWhite, kColour)},
        [](const GeneratorArgs& args) -> MeshResult {
            // A width above 0.5 leaves more than 0.14 m between the arms, and one cushion or more
            // keeps the division by their number finite.
            if (args.Get<int>("cushions") < 1 || args.Get<float>("width") <= 0.5f)
                return MeshResult::Fail("a seat is wider than its arms and has a cushion");
            return SeatCushions(args.Get<float>("width"), args.Get<int>("cushions"),
                                args.Get<vec4>("cushion"), args.Get<vec4>("arm"));
        });
    types.AddMeshGenerator(
        "Bedding", {MakeParam("blanket", kWhite, kColour), MakeParam("linen", kWhite, kColour)},
        [](const GeneratorArgs& args) -> MeshResult {
            auto mesh = std::make_shared<Mesh>();
            // Blanket and pillows both rest at 0.52. The blanket ends at z 0.3 and the pillows
            // begin at 0.575, so they don't overlap.
            AddBox(*mesh, {1.54f, 0.04f, 1.3f}, {0.0f, 0.54f, -0.35f}, args.Get<vec4>("blanket"));
            for (const float x : {-0.37f, 0.37f})
                AddBox(*mesh, {0.55f, 0.1f, 0.35f}, {x, 0.57f, 0.75f}, args.Get<vec4>("linen"));
            return mesh;
        });
    types.AddMeshGenerator(
        "Books", {MakeParam("first", 0), MakeParam("colors", std::vector<vec4>{kWhite}, kColour)},
        [](const GeneratorArgs& args) -> MeshResult {
            const auto colors = args.Get<std::vector<vec4>>("colors");
            // The colour is picked by a remainder, which an empty list would turn into a division
            // by zero. A negative number would give negative remainders and so thinner, lower
            // books.
            if (colors.empty() || args.Get<int>("first") < 0)
                return MeshResult::Fail("books take a first number from 0 and some colours");
            return Books(args.Get<int>("first"), colors);
        });
}

void RegisterKitchen(engine::TypeRegistry& types) {
    types.AddMeshGenerator(
        "CounterFronts", {MakeParam("front", kWhite, kColour), MakeParam("metal", kWhite, kColour)},
        [](const GeneratorArgs& args) -> MeshResult {
            const vec4 metal = args.Get<vec4>("metal");
            auto mesh = std::make_shared<Mesh>();
            for (const float x : {-0.6f, 0.0f, 0.6f}) {
                // Panels 0.56 wide at steps of 0.6 leave 4 cm between them. The handles reach 5 mm
                // into the panels and stand out 1.5 cm, so no faces coincide.
                AddBox(*mesh, {0.56f, 0.56f, 0.01f}, {x, 0.34f, -0.285f}, args.Get<vec4>("front"));
                AddBox(*mesh, {0.02f, 0.12f, 0.02f}, {x + 0.22f, 0.5f, -0.295f}, metal);
            }
            // The sink and its tap.
            AddBox(*mesh, {0.5f, 0.012f, 0.36f}, {0.5f, 0.902f, 0.0f}, metal);
            // The tap rises just behind the sink, whose back edge is at z 0.18.
            AddBox(*mesh, {0.03f, 0.25f, 0.03f}, {0.5f, 1.02f, 0.2f}, metal);
            return mesh;
        });
    types.AddMeshGenerator(
        "StoveTop",
        {MakeParam("top", kWhite, kColour), MakeParam("burner", kWhite, kColour),
         MakeParam("door", kWhite, kColour), MakeParam("metal", kWhite, kColour)},
        [](const GeneratorArgs& args) -> MeshResult {
            auto mesh = std::make_shared<Mesh>();
            AddBox(*mesh, {0.58f, 0.006f, 0.58f}, {0.0f, 0.902f, 0.0f}, args.Get<vec4>("top"));
            // Four burners, one for each pairing of x and z. Their undersides lie inside the top
            // plate and they stand 7 mm above it, which keeps the surfaces apart.
            for (const float x : {-0.14f, 0.14f}) {
                for (const float z : {-0.14f, 0.14f})
                    AddBox(*mesh, {0.16f, 0.012f, 0.16f}, {x, 0.906f, z}, args.Get<vec4>("burner"));
            }
            AddBox(*mesh, {0.5f, 0.4f, 0.01f}, {0.0f, 0.42f, -0.305f}, args.Get<vec4>("door"));
            AddBox(*mesh, {0.4f, 0.03f, 0.03f}, {0.0f, 0.66f, -0.32f}, args.Get<vec4>("metal"));
            return mesh;
        });
    types.AddMeshGenerator("FridgeFront", {MakeParam("metal", kWhite, kColour)},
                           [](const GeneratorArgs& args) -> MeshResult {
                               const vec4 metal = args.Get<vec4>("metal");
                               auto mesh = std::make_shared<Mesh>();
                               // The strip at 1.2 parts the upper door from the lower; one handle
                               // sits above it and one below.
                               AddBox(*mesh, {0.7f, 0.012f, 0.012f}, {0.0f, 1.2f, -0.355f}, metal);
                               for (const float y : {1.45f, 0.85f})
                                   AddBox(*mesh, {0.03f, 0.3f, 0.03f}, {0.28f, y, -0.37f}, metal);
                               return mesh;
                           });
}

void RegisterCabinets(engine::TypeRegistry& types) {
    types.AddMeshGenerator(
        "TvStandFront", {MakeParam("wood", kWhite, kColour), MakeParam("metal", kWhite, kColour)},
        [](const GeneratorArgs& args) -> MeshResult {
            const vec4 wood = args.Get<vec4>("wood");
            auto mesh = std::make_shared<Mesh>();
            AddBox(*mesh, {1.44f, 0.04f, 0.47f}, {0.0f, 0.485f, 0.0f}, wood);
            for (const float x : {-0.35f, 0.35f}) {
                AddBox(*mesh, {0.66f, 0.36f, 0.01f}, {x, 0.23f, -0.228f}, wood);
                // Scaling `x` by 0.3 draws the handles to 0.105 either side of the centre, near
                // the edges where the doors meet.
                AddBox(*mesh, {0.1f, 0.02f, 0.02f}, {x * 0.3f, 0.3f, -0.238f},
                       args.Get<vec4>("metal"));
            }
            return mesh;
        });
    // A door centred on its middle, its handle near the free edge on the front.
    types.AddMeshGenerator(
        "CupboardDoor",
        {MakeParam("size", vec3(1.0f, 1.92f, 0.025f)), MakeParam("color", kWhite, kColour),
         MakeParam("handle", kWhite, kColour)},
        [](const GeneratorArgs& args) -> MeshResult {
            const vec3 size = args.Get<vec3>("size");
            auto mesh = std::make_shared<Mesh>();
            AddBox(*mesh, size, vec3(0.0f), args.Get<vec4>("color"));
            // The handle follows the door's width, 0.42 from the middle on a door 1 m wide, but
            // not its thickness: it stays between z -0.045 and -0.015, so a door over 9 cm thick
            // would swallow it.
            AddBox(*mesh, {0.03f, 0.3f, 0.03f}, {size.x * 0.5f - 0.08f, 0.0f, -0.03f},
                   args.Get<vec4>("handle"));
            return mesh;
        });
}

}  // namespace

// The three groups share no names or state, so their order is free.
void RegisterFurnitureMeshes(engine::TypeRegistry& types) {
    RegisterSeating(types);
    RegisterKitchen(types);
    RegisterCabinets(types);
}

}  // namespace content
