/*
 * Builds the pawn shop's shelf, pawnbroker's balls and shopkeeper from coloured boxes, spheres and
 * a cylinder, and registers each under a name with the type registry. A generator reads its
 * arguments, then either fills a new mesh itself or passes the values to a helper that does. The
 * colours go into the pieces as they are made, so one mesh can carry several. The shopkeeper comes
 * as two meshes, body and head, which share one origin and only line up when they are placed
 * together.
 */
#include "content/PawnShopMeshes.h"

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

// The boards at 0.1, 0.75 and 1.4 hold four goods each, and `n` runs on from board to board, so
// the colours continue in turn. `goods` must not be empty, because its size is the divisor that
// picks a colour; the generator checks that before calling.
std::shared_ptr<Mesh> Shelf(std::size_t first, const vec4& wood, const std::vector<vec4>& goods) {
    auto mesh = std::make_shared<Mesh>();
    for (const float x : {-1.07f, 1.07f})
        mesh->Append(Primitives::Box({0.06f, 2.4f, 0.5f}, wood), At({x, 1.2f, 0.0f}));
    std::size_t n = first;
    for (const float y : {0.1f, 0.75f, 1.4f, 2.05f}) {
        mesh->Append(Primitives::Box({2.2f, 0.04f, 0.5f}, wood), At({0.0f, y, 0.0f}));
        if (y > 2.0f) break;  // the top board holds nothing
        // The steps give x = -0.8, -0.3, 0.2 and 0.7. The limit of 0.9 lies clear of both 0.7 and
        // the next step, 1.2, so rounding can't change the count.
        for (float x = -0.8f; x < 0.9f; x += 0.5f) {
            // Heights cycle through 0.18, 0.26, 0.34 and 0.42, which fit the 0.61 free between
            // boards. With `first` = 2 a board runs 0.34, 0.42, 0.18, 0.26.
            const float height = 0.18f + 0.08f * static_cast<float>(n % 4);
            // Boxes are placed by their centres, so half the board and half the height are added:
            // 0.18 tall on the lowest board gives 0.1 + 0.02 + 0.09 = 0.21.
            mesh->Append(Primitives::Box({0.36f, height, 0.34f}, goods[n % goods.size()]),
                         At({x, y + 0.02f + height * 0.5f, 0.0f}));
            ++n;
        }
    }
    return mesh;
}

// The neck is centred at 1.54, exactly where the head sphere of KeeperHead ends below (1.7 -
// 0.16), so moving either one means moving the other.
std::shared_ptr<Mesh> Keeper(const vec4& skin, const vec4& shirt, const vec4& vest,
                             const vec4& trousers, const vec4& shoes) {
    auto mesh = std::make_shared<Mesh>();
    const auto part = [&](const Mesh& piece, const vec3& at) { mesh->Append(piece, At(at)); };
    for (const float x : {-0.1f, 0.1f}) {
        part(Primitives::Box({0.16f, 0.85f, 0.18f}, trousers), {x, 0.425f, 0.0f});
        part(Primitives::Box({0.16f, 0.08f, 0.26f}, shoes), {x, 0.04f, 0.04f});
    }
    part(Primitives::Box({0.46f, 0.64f, 0.26f}, shirt), {0.0f, 1.17f, 0.0f});
    // The vest is 1 cm wider and deeper than the shirt, so its faces stand 5 mm outside and hide
    // the shirt there instead of coinciding with it.
    part(Primitives::Box({0.47f, 0.5f, 0.27f}, vest), {0.0f, 1.1f, 0.0f});
    part(Primitives::Sphere(0.2f, 12, 8, vest), {0.0f, 1.0f, 0.08f});
    for (const float x : {-0.29f, 0.29f}) {
        part(Primitives::Box({0.12f, 0.36f, 0.14f}, shirt), {x, 1.3f, 0.0f});
        // Forearms forward, resting on the counter.
        part(Primitives::Box({0.11f, 0.11f, 0.36f}, shirt), {x * 0.88f, 1.1f, 0.17f});
        part(Primitives::Sphere(0.065f, 10, 6, skin), {x * 0.8f, 1.1f, 0.38f});
    }
    part(Primitives::Cylinder(0.07f, 0.12f, 10, skin), {0.0f, 1.54f, 0.0f});
    return mesh;
}

std::shared_ptr<Mesh> KeeperHead(const vec4& skin, const vec4& hair, const vec4& black) {
    auto mesh = std::make_shared<Mesh>();
    const auto part = [&](const Mesh& piece, const vec3& at) { mesh->Append(piece, At(at)); };
    part(Primitives::Sphere(0.16f, 14, 10, skin), {0.0f, 1.7f, 0.0f});
    // Barely larger than the skull but shifted up and back, so it covers the crown and leaves the
    // face bare.
    part(Primitives::Sphere(0.163f, 14, 10, hair), {0.0f, 1.75f, -0.035f});
    part(Primitives::Box({0.04f, 0.06f, 0.05f}, skin), {0.0f, 1.68f, 0.165f});
    for (const float x : {-0.06f, 0.06f})
        part(Primitives::Box({0.07f, 0.05f, 0.02f}, black), {x, 1.72f, 0.155f});
    part(Primitives::Box({0.26f, 0.015f, 0.015f}, black), {0.0f, 1.735f, 0.165f});
    part(Primitives::Box({0.13f, 0.03f, 0.03f}, hair), {0.0f, 1.64f, 0.155f});
    return mesh;
}

}  // namespace

void RegisterPawnShopMeshes(engine::TypeRegistry& types) {
    types.AddMeshGenerator(
        "ShopShelf",
        {MakeParam("first", 0), MakeParam("wood", kWhite, kColour),
         MakeParam("goods", std::vector<vec4>{kWhite}, kColour)},
        [](const GeneratorArgs& args) -> MeshResult {
            const auto goods = args.Get<std::vector<vec4>>("goods");
            // The sign is checked before the cast below, which would turn a negative number into a
            // huge unsigned one.
            if (goods.empty() || args.Get<int>("first") < 0)
                return MeshResult::Fail("a shelf takes a first number from 0 and some goods");
            return Shelf(static_cast<std::size_t>(args.Get<int>("first")), args.Get<vec4>("wood"),
                         goods);
        });
    types.AddMeshGenerator(
        "PawnBalls", {MakeParam("gold", kWhite, kColour), MakeParam("hook", kWhite, kColour)},
        [](const GeneratorArgs& args) -> MeshResult {
            auto mesh = std::make_shared<Mesh>();
            // The centres are 0.36 apart across and about 0.36 down to the lower ball, so balls of
            // radius 0.16 nearly touch.
            for (const vec3& at :
                 {vec3(-0.18f, 0.0f, 0.0f), vec3(0.18f, 0.0f, 0.0f), vec3(0.0f, -0.31f, 0.0f)})
                mesh->Append(Primitives::Sphere(0.16f, 12, 8, args.Get<vec4>("gold")), At(at));
            mesh->Append(Primitives::Box({0.02f, 0.3f, 0.02f}, args.Get<vec4>("hook")),
                         At({0.0f, 0.12f, 0.0f}));
            return mesh;
        });
    types.AddMeshGenerator(
        "ShopKeeper",
        {MakeParam("skin", kWhite, kColour), MakeParam("shirt", kWhite, kColour),
         MakeParam("vest", kWhite, kColour), MakeParam("trousers", kWhite, kColour),
         MakeParam("shoes", kWhite, kColour)},
        [](const GeneratorArgs& args) -> MeshResult {
            return Keeper(args.Get<vec4>("skin"), args.Get<vec4>("shirt"), args.Get<vec4>("vest"),
                          args.Get<vec4>("trousers"), args.Get<vec4>("shoes"));
        });
    types.AddMeshGenerator("ShopKeeperHead",
                           {MakeParam("skin", kWhite, kColour), MakeParam("hair", kWhite, kColour),
                            MakeParam("glasses", kWhite, kColour)},
                           [](const GeneratorArgs& args) -> MeshResult {
                               return KeeperHead(args.Get<vec4>("skin"), args.Get<vec4>("hair"),
                                                 args.Get<vec4>("glasses"));
                           });
}

}  // namespace content
