/*
 * Registers the generators that houses are made of: the solid shell, the door and window frames,
 * door leaves, sashes, broken panes and drawers. The mesh generators return a finished mesh, while
 * the shell and the drawer check their arguments first and return a filler that later adds objects
 * or components to a given object. For the shell, the arguments are gathered into a plan, and a
 * builder cuts the walls around the door and window status volumes it finds under the shell's
 * parent. Those volumes must therefore be in place, with their colliders set, before the shell's
 * filler runs, or the walls come out solid there.
 */
#include "content/HouseGenerators.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <glm/gtc/matrix_transform.hpp>

#include "content/MeshGeneratorParts.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/nav/NavAreas.h"
#include "engine/nav/NavModifierVolume.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "game/world/HouseDoorPlayerStatusHandler.h"
#include "game/world/HouseWindowPlayerStatusHandler.h"

namespace content {
namespace {

using namespace mesh_parts;

using engine::GeneratorArgs;
using engine::MakeParam;
using engine::Mesh;
using engine::SceneObject;
using engine::Transform;
using engine::ValueKind;
using glm::vec2;
using glm::vec3;
using glm::vec4;
using Filler = engine::GeneratorInfo::ObjectFiller;

// A new style needs a name in RegisterShell and a case in BuildRoof, whose switch has no default
// and would otherwise leave the house without a roof.
enum class RoofStyle {
    GableAcross,  // ridge parallel to the street
    GableDeep,    // ridge running back from the street
    Flat,         // a slab behind a low parapet
    Shed,         // one slope, high over the front wall
};

// A full-height inner wall between two points of its centre line, along x or along z, with
// doorways centred at the given coordinates along it.
struct InnerWall {
    // Both ends are (x, z) points in the shell's space, so a vec2's y is a z here.
    vec2 from{0.0f};
    vec2 to{0.0f};
    // Coordinates in the shell's space, not distances from `from`: a wall from (2, 4) to (8, 4)
    // with a doorway at 5 opens around x = 5. With a doorway width of 1.2 the gap runs from 4.4 to
    // 5.6.
    std::vector<float> doorways;
};

// Appends a box to `mesh` with its pose baked into the vertices, so a whole frame or drawer ends
// up as one mesh. The colour travels with the box, which lets parts of different colours share one
// material.
void AddBox(Mesh& mesh, const vec3& size, const vec3& at, const vec4& color,
            const vec3& degrees = vec3(0.0f)) {
    // The rotation is applied before the translation, so a box turns about its own centre and `at`
    // is where that centre ends up.
    const glm::mat4 pose =
        glm::translate(glm::mat4(1.0f), at) * glm::mat4_cast(engine::EulerToQuat(degrees));
    mesh.Append(engine::Primitives::Box(size, color), pose);
}

// A prism along x, `length` long, over the triangle a, b, c of the (z, y) plane: the gable
// ends and the space under a pitched roof.
Mesh Prism(const vec2& a, const vec2& b, const vec2& c, float length, const vec4& color) {
    const float half = length * 0.5f;
    // A cross-section point is (z, y), so its first coordinate goes to z and its second to height.
    const auto at = [](float x, const vec2& p) { return vec3(x, p.y, p.x); };
    // A point inside the prism, used to tell which way is outward for each face.
    const vec3 middle(0.0f, (a.y + b.y + c.y) / 3.0f, (a.x + b.x + c.x) / 3.0f);
    std::vector<vec3> vertices, normals;
    std::vector<std::uint32_t> triangles;
    // Adds one flat face with its own copies of the corners, since neighbouring faces need
    // different normals at a shared edge. The corners may come in either winding, but must go
    // round the face in order.
    const auto face = [&](std::vector<vec3> corners) {
        vec3 normal = glm::normalize(glm::cross(corners[1] - corners[0], corners[2] - corners[0]));
        // A normal pointing towards the middle means that the corners wind the wrong way.
        // Reversing them along with the normal keeps the two in agreement, so callers can pass a,
        // b and c in any order.
        if (glm::dot(normal, corners[0] - middle) < 0.0f) {
            std::reverse(corners.begin(), corners.end());
            normal = -normal;
        }
        const auto base = static_cast<std::uint32_t>(vertices.size());
        for (const vec3& corner : corners) {
            vertices.push_back(corner);
            normals.push_back(normal);
        }
        // A fan from the first corner: a triangle gives one triangle, and a side with four corners
        // gives two.
        for (std::uint32_t i = 1; i + 1 < corners.size(); ++i)
            triangles.insert(triangles.end(), {base, base + i, base + i + 1});
    };
    face({at(-half, a), at(-half, b), at(-half, c)});
    face({at(half, a), at(half, b), at(half, c)});
    // Repeating `a` closes the loop, so the three sides are ab, bc and ca.
    const vec2 ring[] = {a, b, c, a};
    for (int i = 0; i < 3; ++i)
        face(
            {at(-half, ring[i]), at(-half, ring[i + 1]), at(half, ring[i + 1]), at(half, ring[i])});
    Mesh mesh;
    mesh.SetVertices(std::move(vertices));
    mesh.SetNormals(std::move(normals));
    mesh.SetTriangles(std::move(triangles));
    mesh.SetColor(color);
    return mesh;
}

// An opening in a wall: its middle along the wall and its extent.
struct Opening {
    // Along the wall this is a coordinate in the shell's space, like InnerWall's doorways;
    // `bottom` and `top` are heights above the shell's origin.
    float middle;
    float width;
    float bottom;
    float top;
};

// The measures and colours of one shell, in the shell's space. These initial values are also the
// defaults that RegisterShell publishes, so changing one here changes the generator's default.
struct ShellPlan {
    // The footprint's corners as (x, z), measured to the outer faces of the walls, with the front
    // wall at min.y. The defaults enclose nothing and MakeShell refuses them, so a caller has to
    // give a footprint.
    vec2 min{0.0f};
    vec2 max{0.0f};
    float wallHeight = 2.8f;
    float wallThickness = 0.2f;
    float innerThickness = 0.12f;
    // Heights of the upper faces of the floor and the plinth. The floor lies above the plinth, by
    // 0.02 with the defaults, so the two faces do not share a plane.
    float floorTop = 0.05f;
    float plinthTop = 0.03f;
    float plinthMargin = 0.3f;
    RoofStyle roof = RoofStyle::GableAcross;
    float roofRise = 1.5f;
    // How far the roof reaches past the walls, measured horizontally; BuildRoof converts it to a
    // length along the slope.
    float eaves = 0.3f;
    float roofThickness = 0.12f;
    float doorwayWidth = 1.2f;
    float doorwayHeight = 2.2f;
    // The z at which the path to the front door begins; it ends at the plinth's front edge.
    float pathStart = 3.0f;
    // The navigation area of the floor, which the residents walk.
    std::string floorArea = "HouseAI";
    // The index belonging to `floorArea`. MakeShell looks it up again from the name, so the two
    // must change together.
    int floorAreaIndex = engine::NavAreas::kHouseAI;
    std::vector<InnerWall> innerWalls;
    vec4 wall{1.0f};
    vec4 innerWall{1.0f};
    vec4 floor{1.0f};
    vec4 roofColor{1.0f};
    vec4 trim{1.0f};
    vec4 stone{1.0f};
    vec4 pathStone{1.0f};
};

// Builds one house's shell under its "Shell" object, in that object's space.
class ShellBuild {
public:
    // Keeps a reference to the plan, which must outlive the builder. In MakeShell's filler the
    // plan is the filler's own copy and the builder is gone by the end of the statement.
    ShellBuild(const ShellPlan& plan, SceneObject& shell) : plan_(plan), shell_(shell) {}

    // The openings have to be found first, because the floor's path and the walls both read them.
    // The floor, walls and roof do not depend on each other.
    void Build() {
        FindOpenings();
        BuildFloor();
        BuildWalls();
        BuildRoof();
    }

private:
    // `size.x` is the width along the wall, whichever wall it is, and `size.y` the height.
    struct WallOpening {
        vec3 centre;  // in the shell's space
        vec3 size;
        bool door;
    };

    // Creates one box as a child of the shell, centred on `position`. The colour sits in the
    // material here, not in the mesh, and `solid` adds a collider of the same size, which turns
    // with the object.
    SceneObject& Block(const std::string& name, const vec3& position, const vec3& size,
                       const vec4& color, bool solid, const vec3& degrees = vec3(0.0f)) {
        SceneObject& block = shell_.GetScene().CreateObject(name, &shell_.GetTransform());
        block.GetTransform().SetLocalPosition(position);
        block.GetTransform().SetLocalEulerAngles(degrees);
        block.AddComponent<engine::MeshRenderer>(
            std::make_shared<Mesh>(engine::Primitives::Box(size)),
            std::make_shared<engine::Material>(color));
        if (solid) block.AddComponent<engine::BoxCollider>().SetSize(size);
        return block;
    }

    // Every door's and window's status volume in the house: the opening it fills.
    void FindOpenings() {
        // The doors and windows are siblings of the shell, so the search starts at its parent. A
        // shell without a parent searches its own children.
        const Transform* parent = shell_.GetTransform().Parent();
        const SceneObject& house = parent ? parent->Owner() : shell_;
        const auto add = [&](const SceneObject& owner, bool door) {
            const auto* box = owner.GetComponent<engine::BoxCollider>();
            // A status handler without a box gives no extent to cut, so the wall stays closed
            // there.
            if (!box) return;
            const Transform& t = owner.GetTransform();
            // The centre goes through world space into the shell's, but the size is taken as it
            // stands in the owner's own axes. An opening in a side wall therefore needs its object
            // turned so that its local x runs along the wall, and a scale on the object would not
            // widen the gap.
            const vec3 centre =
                shell_.GetTransform().InverseTransformPoint(t.TransformPoint(box->Centre()));
            openings_.push_back({centre, box->Size(), door});
        };
        for (const auto* status :
             house.GetComponentsInChildren<game::HouseDoorPlayerStatusHandler>(true))
            add(status->Owner(), true);
        for (const auto* status :
             house.GetComponentsInChildren<game::HouseWindowPlayerStatusHandler>(true))
            add(status->Owner(), false);
    }

    // The openings whose middle lies in the outer wall on the line `across` of the other axis.
    [[nodiscard]] std::vector<Opening> OpeningsIn(bool alongX, float across) const {
        std::vector<Opening> found;
        for (const WallOpening& opening : openings_) {
            const float off = alongX ? opening.centre.z : opening.centre.x;
            // Half the wall's thickness to either side still counts as this wall. With a thickness
            // of 0.2 and the front wall's centre line at z = 5.1, centres from z = 5.0 to 5.2
            // belong to it. An opening that matches no outer wall cuts nothing.
            if (std::abs(off - across) > plan_.wallThickness * 0.5f) continue;
            found.push_back({alongX ? opening.centre.x : opening.centre.z, opening.size.x,
                             opening.centre.y - opening.size.y * 0.5f,
                             opening.centre.y + opening.size.y * 0.5f});
        }
        return found;
    }

    // The centre of the footprint at height `y`; the plan's second coordinate becomes z.
    [[nodiscard]] vec3 Middle(float y) const {
        return {(plan_.min.x + plan_.max.x) * 0.5f, y, (plan_.min.y + plan_.max.y) * 0.5f};
    }
    [[nodiscard]] vec2 Size() const { return plan_.max - plan_.min; }

    void BuildFloor() {
        const vec2 size = Size();
        const float margin = plan_.plinthMargin;
        // The slabs are 0.2 thick and placed by their centre, so subtracting 0.1 puts the upper
        // face exactly at the planned height.
        Block("Plinth", Middle(plan_.plinthTop - 0.1f),
              {size.x + 2.0f * margin, 0.2f, size.y + 2.0f * margin}, plan_.stone, true);
        SceneObject& floor = Block("Floor", Middle(plan_.floorTop - 0.1f), {size.x, 0.2f, size.y},
                                   plan_.floor, true);
        // The volume is relative to the floor block, whose upper face is 0.1 above its centre.
        // With its centre there and a height of 0.4, it reaches 0.2 above and 0.2 below the
        // walking surface.
        auto& walked = floor.AddComponent<engine::NavModifierVolume>();
        walked.area = plan_.floorAreaIndex;
        walked.size = {size.x, 0.4f, size.y};
        walked.centre = {0.0f, 0.1f, 0.0f};
        // A path from the front of the lot to the front door: the first door of the front wall.
        const float front = plan_.min.y + plan_.wallThickness * 0.5f;
        // The path stops at the plinth's edge, not at the wall. With min.y = 5, a margin of 0.3
        // and a start of 3, it runs from z = 3 to 4.7 and is centred on 3.85.
        const float pathEnd = plan_.min.y - margin;
        for (const WallOpening& opening : openings_) {
            if (!opening.door || std::abs(opening.centre.z - front) > plan_.wallThickness * 0.5f)
                continue;
            // A house standing too close to the path's start gets no path, which also keeps the
            // block's length positive. The path's upper face is at 0.02, just under the plinth's
            // default 0.03.
            if (pathEnd - plan_.pathStart > 0.05f)
                Block("Path", {opening.centre.x, -0.01f, (plan_.pathStart + pathEnd) * 0.5f},
                      {opening.size.x, 0.06f, pathEnd - plan_.pathStart}, plan_.pathStone, true);
            // Leaves after the first front door, whether or not there was room for a path, so a
            // second one gets none.
            break;
        }
    }

    // A straight wall along x or z between two points of its centre line, solid around its
    // openings.
    void WallRun(const std::string& name, const vec2& from, const vec2& to, float thickness,
                 std::vector<Opening> openings, const vec4& color) {
        const float height = plan_.wallHeight;
        // The longer direction decides the axis, and only `from` supplies the other coordinate. A
        // slanted run would be flattened onto an axis, which is why MakeShell refuses slanted
        // inner walls.
        const bool alongX = std::abs(to.x - from.x) >= std::abs(to.y - from.y);
        const float start = alongX ? std::min(from.x, to.x) : std::min(from.y, to.y);
        const float end = alongX ? std::max(from.x, to.x) : std::max(from.y, to.y);
        const float across = alongX ? from.y : from.x;
        // Places one block of wall from `a` to `b` along the run and from `y0` to `y1` in height.
        const auto segment = [&](float a, float b, float y0, float y1) {
            // Pieces with no real extent are dropped: the part below a door that starts at height
            // 0, or the gap between two openings that touch.
            if (b - a < 1e-3f || y1 - y0 < 1e-3f) return;
            const float mid = (a + b) * 0.5f;
            const vec3 position =
                alongX ? vec3(mid, (y0 + y1) * 0.5f, across) : vec3(across, (y0 + y1) * 0.5f, mid);
            const vec3 size =
                alongX ? vec3(b - a, y1 - y0, thickness) : vec3(thickness, y1 - y0, b - a);
            Block(name, position, size, color, true);
        };
        // The sweep below moves from the start of the wall to its end, so it needs the openings in
        // that order; they arrive in the order they were found.
        std::sort(openings.begin(), openings.end(),
                  [](const Opening& l, const Opening& r) { return l.middle < r.middle; });
        float cursor = start;
        // Each opening gives a full-height piece up to its left edge, then one piece below it and
        // one above. For a wall from 0 to 6 and 2.8 high, a window at 3, 1.2 wide, from 0.9 to 2.2
        // high, leaves 0 to 2.4 full, 2.4 to 3.6 filled up to 0.9 and again from 2.2, and 3.6 to 6
        // full. Openings in one wall must not overlap along it, because each is filled above and
        // below without regard to the others.
        for (const Opening& opening : openings) {
            const float left = opening.middle - opening.width * 0.5f;
            const float right = opening.middle + opening.width * 0.5f;
            segment(cursor, left, 0.0f, height);
            segment(left, right, 0.0f, opening.bottom);
            segment(left, right, opening.top, height);
            cursor = right;
        }
        segment(cursor, end, 0.0f, height);
    }

    void BuildWalls() {
        const vec2& lo = plan_.min;
        const vec2& hi = plan_.max;
        const float wall = plan_.wallThickness;
        // The footprint is measured to the outer faces, so the centre line of each outer wall lies
        // half a thickness inside it.
        const float half = wall * 0.5f;
        WallRun("FrontWall", {lo.x, lo.y + half}, {hi.x, lo.y + half}, wall,
                OpeningsIn(true, lo.y + half), plan_.wall);
        WallRun("BackWall", {lo.x, hi.y - half}, {hi.x, hi.y - half}, wall,
                OpeningsIn(true, hi.y - half), plan_.wall);
        // The front and back walls take the corners, and the side walls run only between them, so
        // no two blocks fill the same corner. This needs a footprint deeper than two wall
        // thicknesses, which MakeShell checks.
        WallRun("LeftWall", {lo.x + half, lo.y + wall}, {lo.x + half, hi.y - wall}, wall,
                OpeningsIn(false, lo.x + half), plan_.wall);
        WallRun("RightWall", {hi.x - half, lo.y + wall}, {hi.x - half, hi.y - wall}, wall,
                OpeningsIn(false, hi.x - half), plan_.wall);
        for (const InnerWall& inner : plan_.innerWalls) {
            std::vector<Opening> doorways;
            // Inner doorways start at height 0, so only the piece above them is built, from the
            // doorway's height to the top of the wall.
            for (const float middle : inner.doorways)
                doorways.push_back({middle, plan_.doorwayWidth, 0.0f, plan_.doorwayHeight});
            WallRun("InnerWall", inner.from, inner.to, plan_.innerThickness, std::move(doorways),
                    plan_.innerWall);
        }
    }

    // A slab of roof on the line from `eave` rising along `up` (unit, in the roof's cross
    // section), `length` long past the eave's overhang; `across` is the slab's extent along the
    // ridge. `alongX` says whether the ridge runs along x.
    void RoofSlab(const vec2& eave, const vec2& up, float length, float overhang, float across,
                  bool alongX) {
        // Picks the perpendicular that points upwards for either direction of slope. The slab is
        // then shifted by half its thickness along it, so its underside, not its middle, lies on
        // the roof line.
        const vec2 normal = up.x >= 0.0f ? vec2(-up.y, up.x) : vec2(up.y, -up.x);
        // The slab reaches `overhang` below the eave and `length` above it, so its middle is at
        // (length - overhang) / 2 along the slope. With a length of 3.354 and an overhang of 0.335
        // the slab is 3.69 long, centred 1.51 up from the eave.
        const vec2 middle =
            eave + up * ((length - overhang) * 0.5f) + normal * (plan_.roofThickness * 0.5f);
        const float pitch = glm::degrees(std::atan2(up.y, std::abs(up.x)));
        // The pitch is taken without direction, and the sign turns it so that the slab rises
        // towards the ridge from either side.
        const float sign = up.x >= 0.0f ? 1.0f : -1.0f;
        // The cross section is measured from the middle of the footprint at the top of the walls,
        // so eave points are given relative to that.
        const vec3 centre = Middle(plan_.wallHeight);
        const float slabLength = length + overhang;
        if (alongX) {
            Block("Roof", centre + vec3(0.0f, middle.y, middle.x),
                  {across, plan_.roofThickness, slabLength}, plan_.roofColor, true,
                  {-sign * pitch, 0.0f, 0.0f});
        } else {
            Block("Roof", centre + vec3(middle.x, middle.y, 0.0f),
                  {slabLength, plan_.roofThickness, across}, plan_.roofColor, true,
                  {0.0f, 0.0f, sign * pitch});
        }
    }

    // The space under a pitched roof, drawn in the walls' colour.
    void Attic(const vec3& top, float yaw, Mesh mesh) {
        // Gets no collider; the roof slabs above it are the solid part. The material is white
        // because the prism's mesh already carries the wall colour.
        SceneObject& attic = shell_.GetScene().CreateObject("Attic", &shell_.GetTransform());
        attic.GetTransform().SetLocalPosition(top);
        attic.GetTransform().SetLocalEulerAngles({0.0f, yaw, 0.0f});
        attic.AddComponent<engine::MeshRenderer>(std::make_shared<Mesh>(std::move(mesh)),
                                                 std::make_shared<engine::Material>(vec4(1.0f)));
    }

    void BuildRoof() {
        const vec2 size = Size();
        const float rise = plan_.roofRise;
        const float eaves = plan_.eaves;
        const vec3 top = Middle(plan_.wallHeight);
        switch (plan_.roof) {
            case RoofStyle::GableAcross:
            case RoofStyle::GableDeep: {
                const bool alongX = plan_.roof == RoofStyle::GableAcross;
                // Cross section across the ridge: its width and the ridge's length.
                const float span = alongX ? size.y : size.x;
                const float ridge = alongX ? size.x : size.y;
                const float half = span * 0.5f;
                // The prism is built along x, so a ridge running back from the street needs a
                // quarter turn. Its sloping sides lie on the same lines as the undersides of the
                // two slabs.
                Attic(top, alongX ? 0.0f : 90.0f,
                      Prism({-half, 0.0f}, {half, 0.0f}, {0.0f, rise}, ridge, plan_.wall));
                // For a span of 6 and a rise of 1.5, half is 3 and the slope sqrt(9 + 2.25) =
                // 3.354. Eaves of 0.3 become 0.3 * 3.354 / 3 = 0.335 along the slope, which is 0.3
                // again when measured horizontally.
                const float slope = std::sqrt(half * half + rise * rise);
                const float overhang = eaves * slope / half;
                RoofSlab({-half, 0.0f}, vec2(half, rise) / slope, slope, overhang,
                         ridge + 2.0f * eaves, alongX);
                RoofSlab({half, 0.0f}, vec2(-half, rise) / slope, slope, overhang,
                         ridge + 2.0f * eaves, alongX);
                break;
            }
            case RoofStyle::Shed: {
                const float half = size.y * 0.5f;
                // The upright side of the triangle is at -half, over the front wall, and the slope
                // falls to nothing at the back.
                Attic(top, 0.0f,
                      Prism({-half, 0.0f}, {half, 0.0f}, {-half, rise}, size.x, plan_.wall));
                // A single slope covers the whole depth, so the full size.y takes the place of the
                // half span used for gables. The extra overhang is added to the length because
                // RoofSlab itself extends only the lower end.
                const float slope = std::sqrt(size.y * size.y + rise * rise);
                const float overhang = eaves * slope / size.y;
                // From the low back eave up to the front, overhanging at both ends.
                RoofSlab({half, 0.0f}, vec2(-size.y, rise) / slope, slope + overhang, overhang,
                         size.x + 2.0f * eaves, true);
                break;
            }
            case RoofStyle::Flat: {
                const float slab = 0.15f;
                // The slab rests on the walls and reaches 0.1 past them on each side. This style
                // uses none of `roofRise`, `eaves` and `roofThickness`.
                Block("Roof", top + vec3(0.0f, slab * 0.5f, 0.0f),
                      {size.x + 0.2f, slab, size.y + 0.2f}, plan_.roofColor, true);
                const float wall = 0.15f;
                const float height = 0.35f;
                // The parapet stands on the slab: 0.15 + 0.35 / 2 puts its centre 0.325 above the
                // walls.
                const float y = slab + height * 0.5f;
                const vec2 outer = size + vec2(0.2f);
                for (const float side : {-1.0f, 1.0f}) {
                    Block("Parapet", top + vec3(0.0f, y, side * (outer.y - wall) * 0.5f),
                          {outer.x, height, wall}, plan_.trim, false);
                    // Shortened by both parapet thicknesses to fit between the front and back
                    // pieces, so the corners are not filled twice.
                    Block("Parapet", top + vec3(side * (outer.x - wall) * 0.5f, y, 0.0f),
                          {wall, height, outer.y - 2.0f * wall}, plan_.trim, false);
                }
                break;
            }
        }
    }

    const ShellPlan& plan_;
    SceneObject& shell_;
    // Filled once by FindOpenings, doors before windows, and only read afterwards.
    std::vector<WallOpening> openings_;
};

// Reads and checks every argument before any object is made, so a bad plan fails with a message
// and never leaves a half-built shell. The names read here must match the parameters listed in
// RegisterShell.
engine::Result<Filler> MakeShell(const GeneratorArgs& args) {
    ShellPlan plan;
    plan.min = args.Get<vec2>("min");
    plan.max = args.Get<vec2>("max");
    plan.wallHeight = args.Get<float>("wallHeight");
    plan.wallThickness = args.Get<float>("wallThickness");
    plan.innerThickness = args.Get<float>("innerThickness");
    plan.floorTop = args.Get<float>("floorTop");
    plan.plinthTop = args.Get<float>("plinthTop");
    plan.plinthMargin = args.Get<float>("plinthMargin");
    plan.roof = args.Get<RoofStyle>("roof");
    plan.roofRise = args.Get<float>("roofRise");
    plan.eaves = args.Get<float>("eaves");
    plan.roofThickness = args.Get<float>("roofThickness");
    plan.doorwayWidth = args.Get<float>("doorwayWidth");
    plan.doorwayHeight = args.Get<float>("doorwayHeight");
    plan.pathStart = args.Get<float>("pathStart");
    plan.floorArea = args.Get<std::string>("floorArea");
    plan.floorAreaIndex = engine::NavAreas::GetAreaFromName(plan.floorArea);
    // A negative index is how an unknown area name shows up.
    if (plan.floorAreaIndex < 0)
        return engine::Result<Filler>::Fail(
            fmt::format("there is no navigation area \"{}\"", plan.floorArea));
    plan.innerWalls = args.Get<std::vector<InnerWall>>("innerWalls");
    plan.wall = args.Get<vec4>("wall");
    plan.innerWall = args.Get<vec4>("innerWall");
    plan.floor = args.Get<vec4>("floor");
    plan.roofColor = args.Get<vec4>("roofColor");
    plan.trim = args.Get<vec4>("trim");
    plan.stone = args.Get<vec4>("stone");
    plan.pathStone = args.Get<vec4>("pathStone");
    const vec2 size = plan.max - plan.min;
    // Leaves room between opposite walls and also catches swapped corners, whose size is negative.
    // With walls 0.2 thick, both sides of the footprint must exceed 0.4.
    if (size.x <= 2.0f * plan.wallThickness || size.y <= 2.0f * plan.wallThickness)
        return engine::Result<Filler>::Fail(
            "the footprint's max lies beyond its min, past the walls");
    // Keeps a piece of wall above each inner doorway.
    if (plan.wallHeight <= plan.doorwayHeight)
        return engine::Result<Filler>::Fail("the walls are taller than the doorways");
    for (const InnerWall& inner : plan.innerWalls) {
        const vec2 run = inner.to - inner.from;
        // The smaller of the two extents has to be practically zero. A wall from (0, 0) to (3,
        // 0.5) has 0.5 there and is refused, while one to (3, 0) passes.
        if (std::min(std::abs(run.x), std::abs(run.y)) > 1e-3f)
            return engine::Result<Filler>::Fail("an inner wall runs along x or along z");
    }
    // The filler runs after this function has returned, so it holds the plan by value.
    return Filler([plan](SceneObject& shell) { ShellBuild(plan, shell).Build(); });
}

// The style and inner-wall types are described first, then used as parameters of the generator.
// The strings given here are the names that data refers to, so renaming one breaks whatever uses
// it.
void RegisterShell(engine::TypeRegistry& types) {
    types.AddEnum<RoofStyle>("RoofStyle", {{"GableAcross", RoofStyle::GableAcross},
                                           {"GableDeep", RoofStyle::GableDeep},
                                           {"Flat", RoofStyle::Flat},
                                           {"Shed", RoofStyle::Shed}});
    types.AddRecord<InnerWall>("InnerWall")
        .Field("from", &InnerWall::from)
        .Field("to", &InnerWall::to)
        .Field("doorways", &InnerWall::doorways);
    const ShellPlan defaults;
    types.AddObjectGenerator(
        "HouseShell",
        {MakeParam("min", defaults.min),
         MakeParam("max", defaults.max),
         MakeParam("wallHeight", defaults.wallHeight),
         MakeParam("wallThickness", defaults.wallThickness),
         MakeParam("innerThickness", defaults.innerThickness),
         MakeParam("floorTop", defaults.floorTop),
         MakeParam("plinthTop", defaults.plinthTop),
         MakeParam("plinthMargin", defaults.plinthMargin),
         MakeParam("roof", defaults.roof),
         MakeParam("roofRise", defaults.roofRise),
         MakeParam("eaves", defaults.eaves),
         MakeParam("roofThickness", defaults.roofThickness),
         MakeParam("doorwayWidth", defaults.doorwayWidth),
         MakeParam("doorwayHeight", defaults.doorwayHeight),
         MakeParam("pathStart", defaults.pathStart),
         MakeParam("floorArea", defaults.floorArea),
         MakeParam("innerWalls", defaults.innerWalls),
         MakeParam("wall", defaults.wall, kColour),
         MakeParam("innerWall", defaults.innerWall, kColour),
         MakeParam("floor", defaults.floor, kColour),
         MakeParam("roofColor", defaults.roofColor, kColour),
         MakeParam("trim", defaults.trim, kColour),
         MakeParam("stone", defaults.stone, kColour),
         MakeParam("pathStone", defaults.pathStone, kColour)},
        [](const GeneratorArgs& args, engine::Engine&) { return MakeShell(args); });
}

// A door's or window's frame round an opening `width` by `height` (from its sill for a window,
// whose frame also has a sill), posts `post` thick and `depth` deep through the wall. Each
// piece reaches `overlap` into the opening, so none of its faces lies in the plane of the
// wall's faces around it (faces sharing a plane flicker) and it hides the wall's raw edges.
Mesh Casing(float width, float height, float post, float depth, float overlap, const vec4& color,
            bool window) {
    // The origin differs by kind: a window's frame is centred on its opening, while a door's
    // stands on the middle of the opening's bottom edge.
    Mesh casing;
    for (const float side : {-1.0f, 1.0f}) {
        if (window) {
            // The inner face of a post lies `overlap` inside the opening's edge. For a width of
            // 1.2, a post of 0.08 and an overlap of 0.015, its centre is at 0.625 and it covers
            // 0.585 to 0.665, across the edge at 0.6.
            AddBox(casing, {post, height + 2.0f * post, depth},
                   {side * ((width + post) * 0.5f - overlap), 0.0f, 0.0f}, color);
        } else {
            // These posts begin `overlap` below the opening's bottom and end level with the top of
            // the head piece.
            AddBox(
                casing, {post, height + post, depth},
                {side * ((width + post) * 0.5f - overlap), (height + post) * 0.5f - overlap, 0.0f},
                color);
        }
    }
    if (window) {
        AddBox(casing, {width + 2.0f * (post - overlap), post, depth},
               {0.0f, (height + post) * 0.5f - overlap, 0.0f}, color);
        // The sill is 0.1 deeper than the frame and shifted by half of that, so it is flush with
        // the frame on the -z side and juts out 0.1 on the +z side.
        AddBox(casing, {width + 0.3f, 0.06f, depth + 0.1f},
               {0.0f, -(height + 0.06f) * 0.5f + overlap, 0.05f}, color);
    } else {
        AddBox(casing, {width + 2.0f * post, post, depth},
               {0.0f, height + post * 0.5f - overlap, 0.0f}, color);
    }
    return casing;
}

void RegisterDoorsAndWindows(engine::TypeRegistry& types) {
    const vec4 white(1.0f);
    // Makes the generator function for either kind. The returned function holds `window` by value,
    // since it is called long after this one has ended.
    const auto casing = [](bool window) {
        return [window](const GeneratorArgs& args) -> MeshResult {
            const float width = args.Get<float>("width");
            const float height = args.Get<float>("height");
            if (width <= 0.0f || height <= 0.0f)
                return MeshResult::Fail("an opening has a positive width and height");
            return std::make_shared<Mesh>(
                Casing(width, height, args.Get<float>("post"), args.Get<float>("depth"),
                       args.Get<float>("overlap"), args.Get<vec4>("color"), window));
        };
    };
    // Doors stand on their opening's bottom middle; windows are centred on theirs.
    types.AddMeshGenerator("DoorCasing",
                           {MakeParam("width", 1.2f), MakeParam("height", 2.2f),
                            MakeParam("post", 0.08f), MakeParam("depth", 0.26f),
                            MakeParam("overlap", 0.015f), MakeParam("color", white, kColour)},
                           casing(false));
    types.AddMeshGenerator("WindowCasing",
                           {MakeParam("width", 1.2f), MakeParam("height", 1.3f),
                            MakeParam("post", 0.08f), MakeParam("depth", 0.26f),
                            MakeParam("overlap", 0.015f), MakeParam("color", white, kColour)},
                           casing(true));
    // A panelled leaf with a knob on both faces, centred on its middle.
    types.AddMeshGenerator(
        "DoorLeaf",
        {MakeParam("size", vec3(1.15f, 2.13f, 0.05f)), MakeParam("color", white, kColour),
         MakeParam("panel", white, kColour), MakeParam("knob", white, kColour)},
        [](const GeneratorArgs& args) -> MeshResult {
            const vec3 size = args.Get<vec3>("size");
            const vec4 panel = args.Get<vec4>("panel");
            auto mesh = std::make_shared<Mesh>();
            AddBox(*mesh, size, vec3(0.0f), args.Get<vec4>("color"));
            for (const float face : {-1.0f, 1.0f}) {
                // The panels and the knob keep fixed heights and offsets; only their x and z
                // positions and the panels' width follow `size`. The two panels cover 0.075 to
                // 0.825 above and below the middle, so a much shorter leaf would not contain them.
                for (const float y : {-0.45f, 0.45f}) {
                    // Offset by half its own thickness, the panel lies on the leaf's face and
                    // stands 0.012 proud of it.
                    AddBox(*mesh, {size.x - 0.36f, 0.75f, 0.012f},
                           {0.0f, y, face * (size.z * 0.5f + 0.006f)}, panel);
                }
                // The knob sits 0.1 in from the +x edge, in the 0.18 wide margin the panels leave
                // free, and sticks out 0.06 from each face.
                AddBox(*mesh, {0.05f, 0.05f, 0.06f},
                       {size.x * 0.5f - 0.1f, -0.05f, face * (size.z * 0.5f + 0.03f)},
                       args.Get<vec4>("knob"));
            }
            return mesh;
        });
    // The frame of a sash `width` by `height`, of bars `bar` thick.
    types.AddMeshGenerator(
        "SashFrame",
        {MakeParam("width", 1.2f), MakeParam("height", 0.65f), MakeParam("bar", 0.05f),
         MakeParam("color", white, kColour)},
        [](const GeneratorArgs& args) -> MeshResult {
            const float width = args.Get<float>("width");
            const float height = args.Get<float>("height");
            const float bar = args.Get<float>("bar");
            const vec4 color = args.Get<vec4>("color");
            auto mesh = std::make_shared<Mesh>();
            for (const float side : {-1.0f, 1.0f}) {
                // The top and bottom bars take the full width and the side bars fit between them,
                // so the corners are not doubled. The defaults leave a hole of 1.1 by 0.55, the
                // default `glass` of BrokenPane.
                AddBox(*mesh, {width, bar, bar}, {0.0f, side * (height - bar) * 0.5f, 0.0f}, color);
                AddBox(*mesh, {bar, height - 2.0f * bar, bar},
                       {side * (width - bar) * 0.5f, 0.0f, 0.0f}, color);
            }
            return mesh;
        });
    // Jagged pieces left in the corners of a pane of `glass` once its middle has gone.
    types.AddMeshGenerator("BrokenPane", {MakeParam("glass", vec2(1.1f, 0.55f))},
                           [](const GeneratorArgs& args) -> MeshResult {
                               // Only the corner positions follow the size of the glass; the
                               // shards keep their own size. Their tilted ends reach a little past
                               // the pane's edge, by less than 0.05, so in a default SashFrame
                               // they disappear into the bars.
                               const vec2 corner = args.Get<vec2>("glass") * 0.5f;
                               const vec3 shard(0.26f, 0.09f, 0.01f);
                               auto mesh = std::make_shared<Mesh>();
                               AddBox(*mesh, shard, {-corner.x + 0.1f, -corner.y + 0.06f, 0.0f},
                                      vec4(1.0f), {0, 0, 28});
                               AddBox(*mesh, shard, {corner.x - 0.12f, -corner.y + 0.05f, 0.0f},
                                      vec4(1.0f), {0, 0, -22});
                               AddBox(*mesh, shard, {corner.x - 0.08f, corner.y - 0.08f, 0.0f},
                                      vec4(1.0f), {0, 0, 40});
                               AddBox(*mesh, shard * vec3(0.7f, 1.0f, 1.0f),
                                      {-corner.x + 0.07f, corner.y - 0.06f, 0.0f}, vec4(1.0f),
                                      {0, 0, -35});
                               return mesh;
                           });
}

// A drawer of `size` standing on its slot's bottom middle, its front flush with the slot's
// front. A shallow tray high in the drawer, so what lies in it shows over the front from a
// standing player's eye.
void RegisterDrawer(engine::TypeRegistry& types) {
    const vec4 white(1.0f);
    types.AddObjectGenerator(
        "Drawer",
        {MakeParam("size", vec3(0.4f, 0.2f, 0.36f)), MakeParam("front", white, kColour),
         MakeParam("inside", white, kColour), MakeParam("handle", white, kColour)},
        [](const GeneratorArgs& args, engine::Engine&) -> engine::Result<Filler> {
            const vec3 size = args.Get<vec3>("size");
            // Keeps the boxes below from shrinking to nothing: the tray loses 0.04 in width and
            // depth, and its sides are 0.55 * size.y - 0.01 high.
            if (size.x <= 0.1f || size.y <= 0.05f || size.z <= 0.1f)
                return engine::Result<Filler>::Fail("a drawer is at least 0.1 by 0.05 by 0.1");
            const vec4 inside = args.Get<vec4>("inside");
            // The front board is 0.03 thick, so this centre puts its outer face exactly at -size.z
            // / 2.
            const float front = -size.z * 0.5f + 0.015f;
            // The tray's height in the drawer and that of its sides. For a drawer 0.2 high the
            // tray lies at 0.09 and the sides rise 0.1 to 0.19, just under the front's upper edge
            // at 0.195.
            const float bottom = size.y * 0.45f;
            const float wall = size.y - 0.01f - bottom;
            auto mesh = std::make_shared<Mesh>();
            // Being 0.01 lower than the slot and centred in it, the front leaves a gap of 0.005
            // above and below.
            AddBox(*mesh, {size.x, size.y - 0.01f, 0.03f}, {0.0f, size.y * 0.5f, front},
                   args.Get<vec4>("front"));
            AddBox(*mesh, {0.12f, 0.025f, 0.03f}, {0.0f, size.y * 0.5f, front - 0.03f},
                   args.Get<vec4>("handle"));
            AddBox(*mesh, {size.x - 0.04f, 0.015f, size.z - 0.04f}, {0.0f, bottom, 0.0f}, inside);
            for (const float side : {-1.0f, 1.0f}) {
                AddBox(*mesh, {0.015f, wall, size.z - 0.04f},
                       {side * (size.x * 0.5f - 0.03f), bottom + wall * 0.5f, 0.0f}, inside);
            }
            AddBox(*mesh, {size.x - 0.04f, wall, 0.015f},
                   {0.0f, bottom + wall * 0.5f, size.z * 0.5f - 0.03f}, inside);
            auto material = std::make_shared<engine::Material>(vec4(1.0f));
            // The mesh and material are held by shared pointers, so every drawer filled by this
            // one filler shares them; the colliders are made anew for each.
            return Filler([mesh, material, size, front, bottom](SceneObject& drawer) {
                drawer.AddComponent<engine::MeshRenderer>(mesh, material);
                // Two thin boxes, for the front and the tray, leave the space above the tray open.
                // One box around the whole drawer would enclose whatever lies in it.
                auto& frontCollider = drawer.AddComponent<engine::BoxCollider>();
                frontCollider.SetSize({size.x, size.y - 0.01f, 0.03f});
                frontCollider.SetCentre({0.0f, size.y * 0.5f, front});
                auto& tray = drawer.AddComponent<engine::BoxCollider>();
                tray.SetSize({size.x - 0.04f, 0.015f, size.z - 0.04f});
                tray.SetCentre({0.0f, bottom, 0.0f});
            });
        });
}

}  // namespace

// The only function here visible outside this source; everything else is reached through the names
// it registers.
void RegisterHouseGenerators(engine::TypeRegistry& types) {
    RegisterShell(types);
    RegisterDoorsAndWindows(types);
    RegisterDrawer(types);
}

}  // namespace content
