/*
 * Registers the City's mesh generators by name with a type registry. Each entry pairs a list of
 * named parameters and their defaults with a captureless function that reads its arguments,
 * appends coloured primitives to a fresh Mesh and returns it, or returns a failure message for
 * sizes it can't build. RegisterCityMeshes is the only entry point and runs the three grouping
 * functions above it. The generators share no state, so a result depends on its arguments alone. A
 * name passed to Get has to match one declared with MakeParam in the same entry, and the type
 * should match that default.
 */
#include "content/CityMeshes.h"

#include <algorithm>
#include <cmath>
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
using engine::Primitives;
using glm::vec3;
using glm::vec4;

// Flat paint for the road surface. Both generators raise their boxes by half the thickness, so the
// underside lies at y = 0 and the object can be placed at the height of the road's top.
void RegisterStreetMarks(engine::TypeRegistry& types) {
    types.AddMeshGenerator("LaneDashes",
                           {MakeParam("offsets", std::vector<float>{}), MakeParam("alongX", true),
                            MakeParam("length", 3.0f), MakeParam("width", 0.15f),
                            MakeParam("thickness", 0.008f), MakeParam("color", kWhite, kColour)},
                           [](const GeneratorArgs& args) -> MeshResult {
                               const bool alongX = args.Get<bool>("alongX");
                               const float length = args.Get<float>("length");
                               const float width = args.Get<float>("width");
                               const float thickness = args.Get<float>("thickness");
                               // `length` follows the road and `width` crosses it, so the two swap
                               // axes with the direction; thickness stays on y.
                               const vec3 size = alongX ? vec3(length, thickness, width)
                                                        : vec3(width, thickness, length);
                               auto mesh = std::make_shared<Mesh>();
                               // Each offset is the centre of one dash, not its start: offset 6
                               // with length 3 paints from 4.5 to 7.5. The default empty list
                               // gives a mesh with no boxes.
                               for (const float offset : args.Get<std::vector<float>>("offsets")) {
                                   const vec3 at =
                                       alongX ? vec3(offset, 0.0f, 0.0f) : vec3(0.0f, 0.0f, offset);
                                   mesh->Append(Primitives::Box(size, args.Get<vec4>("color")),
                                                At(at + vec3(0.0f, thickness * 0.5f, 0.0f)));
                               }
                               return mesh;
                           });
    // Half-metre stripes a metre apart across a road `length` wide, `width` along the walk.
    types.AddMeshGenerator(
        "ZebraStripes",
        {MakeParam("width", 3.0f), MakeParam("length", 8.0f), MakeParam("thickness", 0.008f),
         MakeParam("color", kWhite, kColour)},
        [](const GeneratorArgs& args) -> MeshResult {
            const float half = args.Get<float>("length") * 0.5f;
            const float thickness = args.Get<float>("thickness");
            auto mesh = std::make_shared<Mesh>();
            // `z` is a stripe's near edge, and its centre lies 0.25 further on. With length 8 the
            // edges run from -3.75 to 3.25, which makes eight stripes and leaves a quarter metre
            // bare at both ends. Whole-metre lengths keep that margin even.
            for (float z = -half + 0.25f; z < half; z += 1.0f) {
                // The 0.4 taken off leaves 0.2 m clear on either side, so the default width of 3
                // gives stripes 2.6 m long.
                mesh->Append(Primitives::Box({args.Get<float>("width") - 0.4f, thickness, 0.5f},
                                             args.Get<vec4>("color")),
                             At({0.0f, thickness * 0.5f, z + 0.25f}));
            }
            return mesh;
        });
}

void RegisterLotPieces(engine::TypeRegistry& types) {
    types.AddMeshGenerator(
        "Fence", {MakeParam("length", 10.0f), MakeParam("color", kWhite, kColour)},
        [](const GeneratorArgs& args) -> MeshResult {
            const float length = args.Get<float>("length");
            if (length <= 0.0f) return MeshResult::Fail("a fence has a positive length");
            const vec4 color = args.Get<vec4>("color");
            auto mesh = std::make_shared<Mesh>();
            // Rounding up keeps posts no more than 2 m apart: length 10 gives 5 spans of 2 m,
            // length 5 gives 3 spans of about 1.67 m. At least one span also keeps the division
            // below from being by zero.
            const int spans = std::max(1, static_cast<int>(std::ceil(length / 2.0f)));
            // Inclusive, because n spans need n + 1 posts. The first and last are centred exactly
            // on the fence's ends, so they stick out 0.05 m beyond `length`.
            for (int i = 0; i <= spans; ++i) {
                const float x =
                    -length * 0.5f + length * static_cast<float>(i) / static_cast<float>(spans);
                mesh->Append(Primitives::Box({0.1f, 1.0f, 0.1f}, color), At({x, 0.5f, 0.0f}));
            }
            // The rails are thinner than the posts (0.04 against 0.1), so the posts stand proud of
            // them on both faces.
            for (const float y : {0.35f, 0.8f})
                mesh->Append(Primitives::Box({length, 0.07f, 0.04f}, color), At({0.0f, y, 0.0f}));
            return mesh;
        });
    types.AddMeshGenerator(
        "Post",
        {MakeParam("radius", 0.08f), MakeParam("height", 0.8f), MakeParam("segments", 10),
         MakeParam("color", kWhite, kColour)},
        [](const GeneratorArgs& args) -> MeshResult {
            // Fewer than three sides enclose no volume, so the request fails before any geometry
            // is made.
            if (args.Get<int>("segments") < 3)
                return MeshResult::Fail("a post needs at least 3 segments");
            const float height = args.Get<float>("height");
            auto mesh = std::make_shared<Mesh>();
            // The cylinder is centred on its own origin, so lifting it by half its height puts the
            // foot at y = 0.
            mesh->Append(Primitives::Cylinder(args.Get<float>("radius"), height,
                                              args.Get<int>("segments"), args.Get<vec4>("color")),
                         At({0.0f, height * 0.5f, 0.0f}));
            return mesh;
        });
    types.AddMeshGenerator(
        "Mailbox",
        {MakeParam("post", kWhite, kColour), MakeParam("box", kWhite, kColour),
         MakeParam("flag", kWhite, kColour)},
        [](const GeneratorArgs& args) -> MeshResult {
            auto mesh = std::make_shared<Mesh>();
            mesh->Append(Primitives::Box({0.08f, 1.0f, 0.08f}, args.Get<vec4>("post")),
                         At({0.0f, 0.5f, 0.0f}));
            // Spans y from 0.98 to 1.22, sinking 0.02 over the post's top at 1.0 so that no gap
            // shows between them.
            mesh->Append(Primitives::Box({0.26f, 0.24f, 0.46f}, args.Get<vec4>("box")),
                         At({0.0f, 1.1f, 0.0f}));
            // Lies flush against the box's +x side, at x = 0.13, and rises 0.09 above its top.
            mesh->Append(Primitives::Box({0.02f, 0.18f, 0.05f}, args.Get<vec4>("flag")),
                         At({0.14f, 1.22f, 0.12f}));
            return mesh;
        });
}

void RegisterStreetLife(engine::TypeRegistry& types) {
    // A pine takes `leaves` for its needles and leaves out `leavesLight`.
    types.AddMeshGenerator(
        "Tree",
        {MakeParam("pine", false), MakeParam("bark", kWhite, kColour),
         MakeParam("leaves", kWhite, kColour), MakeParam("leavesLight", kWhite, kColour)},
        [](const GeneratorArgs& args) -> MeshResult {
            const vec4 bark = args.Get<vec4>("bark");
            const vec4 leaves = args.Get<vec4>("leaves");
            auto mesh = std::make_shared<Mesh>();
            if (!args.Get<bool>("pine")) {
                mesh->Append(Primitives::Cylinder(0.18f, 2.6f, 8, bark), At({0.0f, 1.3f, 0.0f}));
                // The crown reaches down to y = 1.8 and so swallows the trunk's top at 2.6. The
                // lighter sphere after it is set off-centre to break up the round outline.
                mesh->Append(Primitives::Sphere(1.7f, 10, 6, leaves), At({0.0f, 3.5f, 0.0f}));
                mesh->Append(Primitives::Sphere(1.15f, 10, 6, args.Get<vec4>("leavesLight")),
                             At({0.7f, 4.4f, 0.3f}));
            } else {
                mesh->Append(Primitives::Cylinder(0.15f, 1.6f, 8, bark), At({0.0f, 0.8f, 0.0f}));
                // Three cones, each smaller than the one beneath it, form the tiers; raising one
                // without the others changes how they overlap.
                mesh->Append(Primitives::Cone(1.6f, 2.4f, 10, leaves), At({0.0f, 2.4f, 0.0f}));
                mesh->Append(Primitives::Cone(1.2f, 2.0f, 10, leaves), At({0.0f, 3.5f, 0.0f}));
                mesh->Append(Primitives::Cone(0.8f, 1.7f, 10, leaves), At({0.0f, 4.5f, 0.0f}));
            }
            return mesh;
        });
    types.AddMeshGenerator(
        "LampPole", {MakeParam("color", kWhite, kColour)},
        [](const GeneratorArgs& args) -> MeshResult {
            const vec4 iron = args.Get<vec4>("color");
            auto mesh = std::make_shared<Mesh>();
            // A wider foot, 0.4 m high, around the base of the pole, which itself starts at the
            // ground.
            mesh->Append(Primitives::Cylinder(0.16f, 0.4f, 10, iron), At({0.0f, 0.2f, 0.0f}));
            mesh->Append(Primitives::Cylinder(0.07f, 5.0f, 10, iron), At({0.0f, 2.5f, 0.0f}));
            // Runs from z = -0.05 to 1.25, starting inside the pole's 0.07 radius so the joint is
            // closed, with its top just under the pole's at 5.0. The mesh holds no lamp head, so
            // anything hung from the arm has to match these numbers.
            mesh->Append(Primitives::Box({0.08f, 0.08f, 1.3f}, iron), At({0.0f, 4.95f, 0.6f}));
            return mesh;
        });
}

}  // namespace

void RegisterCityMeshes(engine::TypeRegistry& types) {
    RegisterStreetMarks(types);
    RegisterLotPieces(types);
    RegisterStreetLife(types);
}

}  // namespace content
