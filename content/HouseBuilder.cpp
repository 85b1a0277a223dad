/*
 * Turns a HouseLayout into a tree of scene objects under a lot and fills the HouseHandler on its
 * root with the doors, windows, loot places and resident points that were made. BuildHouse wraps
 * one HouseBuild in a lifecycle batch, and its Build method runs the steps in order. Furniture
 * comes before loot places and residents, because those name a piece by its number in the layout,
 * and doors come before the way out, which uses the first of them. Plans are two-dimensional, with
 * their y lying along the scene's z, and heights count from the ground at y = 0.
 */
#include "content/HouseBuilder.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include <glm/gtc/matrix_transform.hpp>

#include "content/GroundLevels.h"
#include "content/SceneBlocks.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Engine.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Outline.h"
#include "engine/render/Primitives.h"
#include "game/world/BrokableWallsHandler.h"
#include "game/world/HouseDoorPlayerStatusHandler.h"
#include "game/world/HouseInteriorTriggerHandler.h"
#include "game/world/HouseWindowPlayerStatusHandler.h"
#include "game/world/InOutInteractable.h"
#include "game/world/InteractionLayer.h"

namespace content {
namespace {

using engine::Mesh;
using engine::SceneObject;
using engine::Transform;
using glm::vec2;
using glm::vec3;
using glm::vec4;

constexpr float kWall = 0.2f;
constexpr float kInnerWall = 0.12f;
// The floor stands a little above the ground and the plinth around the house between them, so
// the three surfaces never fight for the same pixels.
constexpr float kFloorTop = 0.05f;
constexpr float kPlinthTop = 0.03f;
constexpr float kPlinthMargin = 0.3f;
constexpr float kEaves = 0.3f;
constexpr float kRoofThickness = 0.12f;
// Doorways leave a 2 m player of radius 0.4 room to pass, the door leaf swung aside included: a
// lintel 2.15 m above the raised floor clears the capsule and the skin it keeps above the floor.
constexpr float kDoorWidth = 1.2f;
constexpr float kDoorHeight = 2.2f;
constexpr float kHingeInset = 0.03f;
// The leaf is 1.15 wide and 2.13 high. Hung 3 cm in and 5 cm up, it ends 2 cm short of the opening
// at the side and at the top, which is more than the 1.5 cm the casing takes there.
constexpr float kLeafWidth = kDoorWidth - kHingeInset - 0.02f;
constexpr float kLeafHeight = kDoorHeight - 0.07f;
constexpr float kLeafThickness = 0.05f;
// A casing reaches this far into its opening, so none of its faces lies in the plane of the
// wall's faces around the opening (faces sharing a plane flicker and make the frame look
// skewed against the wall) and it hides the wall's raw edges.
constexpr float kCasingOverlap = 0.015f;
constexpr float kWindowHeight = 1.3f;
constexpr float kWindowSill = 0.7f;
// The opening runs from 0.7 to 2.0, so its middle is at 1.35. Window objects have their origin at
// this height.
constexpr float kWindowMiddle = kWindowSill + kWindowHeight * 0.5f;
// The climb's end points lie this far from the middle of the wall, where the player's capsule
// stands clear of it, at the height of the capsule's middle when it stands on the floor: a
// metre above its feet, which keep the capsule's skin width above the floor.
constexpr float kClimbReach = 0.8f;
// This comes to 1.13 above the ground.
constexpr float kPlayerRootHeight = kFloorTop + 1.0f + 0.08f;
// Half way the player ducks through the opening: the eye passes through the middle of the part
// the opened sash leaves clear (the lower half), never through the frame or the wall above it.
constexpr float kClimbEyeHeight = kWindowSill + kWindowHeight * 0.25f;
// Status volumes stay inside the wall's thickness, so walking past outside never touches them.
constexpr float kStatusDepth = 0.16f;
constexpr float kDrawerTravel = 0.34f;
// A little over a right angle, so the open door stands clear of the way into the cupboard.
constexpr float kCupboardSwing = 95.0f;
constexpr float kDoorSwing = 90.0f;

const vec4 kOutlineColor(1.0f, 0.85f, 0.2f, 1.0f);
const vec4 kGlass(0.72f, 0.86f, 0.95f, 0.35f);
const vec4 kStone(0.62f, 0.6f, 0.57f, 1.0f);
const vec4 kPathStone(0.72f, 0.7f, 0.66f, 1.0f);
const vec4 kMetal(0.68f, 0.7f, 0.72f, 1.0f);
const vec4 kBrass(0.85f, 0.7f, 0.3f, 1.0f);
const vec4 kBlack(0.12f, 0.12f, 0.13f, 1.0f);
const vec4 kAppliance(0.93f, 0.93f, 0.91f, 1.0f);
const vec4 kLinen(0.95f, 0.94f, 0.9f, 1.0f);
const vec4 kMat(0.3f, 0.24f, 0.2f, 1.0f);
const vec4 kPlank(0.58f, 0.47f, 0.33f, 1.0f);
const vec4 kTerracotta(0.72f, 0.4f, 0.28f, 1.0f);
const vec4 kLeaves(0.3f, 0.55f, 0.3f, 1.0f);
// Picked by a book's number modulo five; the list's length must stay in step with that.
const vec4 kBookColors[] = {{0.6f, 0.2f, 0.2f, 1.0f},
                            {0.2f, 0.35f, 0.6f, 1.0f},
                            {0.85f, 0.75f, 0.45f, 1.0f},
                            {0.25f, 0.5f, 0.35f, 1.0f},
                            {0.45f, 0.3f, 0.5f, 1.0f}};

// A factor above 1 brightens and nothing is clamped here; alpha is kept.
vec4 Shade(const vec4& color, float factor) {
    return {glm::vec3(color) * factor, color.a};
}

std::string Numbered(const char* name, int number) {
    return name + std::to_string(number);
}

// Position and yaw are in the parent's space, and a new object otherwise sits on the parent's
// origin. Most of the tree is made through this helper, so the frames nest: a hinge in a door
// frame, a leaf on the hinge.
SceneObject& Child(Transform& parent, const std::string& name, const vec3& position = vec3(0.0f),
                   float yaw = 0.0f) {
    SceneObject& child = parent.Owner().GetScene().CreateObject(name, &parent);
    child.GetTransform().SetLocalPosition(position);
    child.GetTransform().SetLocalEulerAngles({0.0f, yaw, 0.0f});
    return child;
}

// Parts of several colours keep theirs in the vertices under a white material, so one renderer
// draws a whole casing, sash frame or piece of furniture trim.
void Draw(SceneObject& object, Mesh mesh, const vec4& color = vec4(1.0f)) {
    // Every call makes a mesh and a material of its own, so a change to one object's material does
    // not reach another's.
    object.AddComponent<engine::MeshRenderer>(std::make_shared<Mesh>(std::move(mesh)),
                                              std::make_shared<engine::Material>(color));
}

void AddBox(Mesh& mesh, const vec3& size, const vec3& at, const vec4& color,
            const vec3& degrees = vec3(0.0f)) {
    // The box is turned about its own centre first and moved afterwards; the other order would
    // swing it round the mesh's origin.
    const glm::mat4 pose =
        glm::translate(glm::mat4(1.0f), at) * glm::mat4_cast(engine::EulerToQuat(degrees));
    mesh.Append(engine::Primitives::Box(size, color), pose);
}

// A prism along x, `length` long, over the triangle a, b, c of the (z, y) plane: the gable
// ends and the space under a pitched roof.
Mesh Prism(const vec2& a, const vec2& b, const vec2& c, float length, const vec4& color) {
    // The prism is centred on x = 0. The points a, b and c must not lie on one line, since such a
    // face has no normal to normalise.
    const float half = length * 0.5f;
    // A point of the cross section holds z in x and height in y, so the two change places here.
    const auto at = [](float x, const vec2& p) { return vec3(x, p.y, p.x); };
    // The centroid lies inside the prism and serves to tell outward from inward.
    const vec3 middle(0.0f, (a.y + b.y + c.y) / 3.0f, (a.x + b.x + c.x) / 3.0f);
    std::vector<vec3> vertices, normals;
    std::vector<std::uint32_t> triangles;
    const auto face = [&](std::vector<vec3> corners) {
        // The normal follows the corners' order. If it points towards the middle, both the order
        // and the normal are reversed, so callers may list corners either way round and the faces
        // still look outward.
        vec3 normal = glm::normalize(glm::cross(corners[1] - corners[0], corners[2] - corners[0]));
        if (glm::dot(normal, corners[0] - middle) < 0.0f) {
            std::reverse(corners.begin(), corners.end());
            normal = -normal;
        }
        const auto base = static_cast<std::uint32_t>(vertices.size());
        // Corners are not shared between faces, so each face keeps its own flat normal and the
        // edges stay sharp. The whole prism has 18 vertices: two triangles and three quads.
        for (const vec3& corner : corners) {
            vertices.push_back(corner);
            normals.push_back(normal);
        }
        for (std::uint32_t i = 1; i + 1 < corners.size(); ++i)
            triangles.insert(triangles.end(), {base, base + i, base + i + 1});
    };
    face({at(-half, a), at(-half, b), at(-half, c)});
    face({at(half, a), at(half, b), at(half, c)});
    // The first point is repeated at the end so that the loop also makes the side from c back to
    // a.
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

engine::AnimatorMotion Toward(engine::MotionProperty property, const vec3& to, float duration) {
    engine::AnimatorMotion motion;
    motion.property = property;
    motion.from = to;
    motion.to = to;
    // The motion starts from wherever the part is, so a door turned back half way does not jump;
    // the from value above is merely a filler.
    motion.fromCurrent = true;
    motion.duration = duration;
    motion.ease = engine::Ease::InOut;
    return motion;
}

using Controller = std::shared_ptr<const engine::AnimatorController>;
using engine::AnimatorCondition;
using engine::AnimatorParameterType;
using engine::MotionProperty;

// On a door's hinge: swings it shut, open into the house or open out of it.
Controller DoorController() {
    // Built on the first call and shared by the doors from then on, as a const object. The same
    // holds for the other controllers kept in a static here.
    static const Controller controller = [] {
        auto door = std::make_shared<engine::AnimatorController>("HouseDoor");
        for (const char* trigger : {"defaultAnim", "in", "out"})
            door->AddParameter(trigger, AnimatorParameterType::Trigger);
        const int base = door->AddLayer("Base Layer");
        // Closed is rotation zero, so the hinge must be created unturned within its frame.
        door->AddState(base, {"Closed", {Toward(MotionProperty::Rotation, vec3(0.0f), 0.8f)}});
        door->AddState(base,
                       {"OpenIn", {Toward(MotionProperty::Rotation, {0, kDoorSwing, 0}, 0.8f)}});
        door->AddState(base,
                       {"OpenOut", {Toward(MotionProperty::Rotation, {0, -kDoorSwing, 0}, 0.8f)}});
        door->AddTransition(
            base, {.to = "Closed", .conditions = {AnimatorCondition::Trigger("defaultAnim")}});
        // Resetting a door that is already shut must use up its trigger, or the door would swing
        // shut again the moment it is next opened.
        door->AddTransition(base, {.from = "Closed",
                                   .to = "Closed",
                                   .conditions = {AnimatorCondition::Trigger("defaultAnim")}});
        // The leaf extends along +x from the hinge and the frame's +z points out of the house. A
        // yaw of +90 carries +x to -z, into the house, and -90 carries it outside.
        door->AddTransition(base,
                            {.to = "OpenIn", .conditions = {AnimatorCondition::Trigger("in")}});
        door->AddTransition(base,
                            {.to = "OpenOut", .conditions = {AnimatorCondition::Trigger("out")}});
        return Controller(door);
    }();
    return controller;
}

// On a window: the lower sash slides up behind the upper one, whichever side it is opened from.
Controller WindowController() {
    static const Controller controller = [] {
        auto window = std::make_shared<engine::AnimatorController>("HouseWindow");
        window->AddParameter("Outside", AnimatorParameterType::Trigger);
        window->AddParameter("Inside", AnimatorParameterType::Trigger);
        const int base = window->AddLayer("Base Layer");
        // The lower sash starts at -0.325 and ends at +0.325, one sash height of 0.65 up. Its z
        // stays at -0.03, so it passes the upper sash at +0.03 without touching: the bars are 5 cm
        // thick and leave 1 cm between them.
        engine::AnimatorMotion slide =
            Toward(MotionProperty::Position, {0.0f, kWindowHeight * 0.25f, -0.03f}, 0.6f);
        // The motion finds the moving child by this name, which BuildWindow gives to the lower
        // sash; rename both together.
        slide.target = "Sash";
        window->AddState(base, {"Closed", {}});
        // No transition leads out of Opened, so a window once opened stays open.
        window->AddState(base, {"Opened", {slide}});
        for (const char* trigger : {"Outside", "Inside"}) {
            window->AddTransition(base, {.from = "Closed",
                                         .to = "Opened",
                                         .conditions = {AnimatorCondition::Trigger(trigger)}});
        }
        return Controller(window);
    }();
    return controller;
}

// Opens and closes a drawer (sliding it out along -z) or a cupboard door (swinging it on its
// hinge), on the moving part itself.
Controller InOutController(MotionProperty property, const vec3& open) {
    auto inOut = std::make_shared<engine::AnimatorController>("HouseInOut");
    inOut->AddParameter("open", AnimatorParameterType::Trigger);
    inOut->AddParameter("close", AnimatorParameterType::Trigger);
    const int base = inOut->AddLayer("Base Layer");
    // Closed is local zero for the animated property. A part that rests elsewhere needs a parent
    // to hold its place, which is why drawers have a slot object and the cupboard door a hinge.
    inOut->AddState(base, {"Closed", {Toward(property, vec3(0.0f), 0.35f)}});
    inOut->AddState(base, {"Opened", {Toward(property, open, 0.35f)}});
    // Each trigger is tied to the one state in which it makes sense: "open" acts from Closed and
    // "close" from Opened.
    inOut->AddTransition(
        base,
        {.from = "Closed", .to = "Opened", .conditions = {AnimatorCondition::Trigger("open")}});
    inOut->AddTransition(
        base,
        {.from = "Opened", .to = "Closed", .conditions = {AnimatorCondition::Trigger("close")}});
    return inOut;
}

// One controller serves drawers of every size, because the travel is the same for them.
Controller DrawerController() {
    static const Controller controller =
        InOutController(MotionProperty::Position, {0.0f, 0.0f, -kDrawerTravel});
    return controller;
}

Controller CupboardController() {
    // The door extends along +x from its hinge, so a positive yaw brings its free edge round to
    // -z, the furniture's front.
    static const Controller controller =
        InOutController(MotionProperty::Rotation, {0.0f, kCupboardSwing, 0.0f});
    return controller;
}

engine::Outline& AddOutline(SceneObject& object) {
    auto& outline = object.AddComponent<engine::Outline>(kOutlineColor);
    // Outlines start switched off; the interactable that holds the pointer can enable one.
    outline.SetEnabled(false);
    return outline;
}

engine::BoxCollider& AddTrigger(SceneObject& object, const vec3& size, const vec3& centre) {
    // This sets the layer of the whole object, so triggers get an object of their own and never
    // share one with something the player aims at.
    object.SetLayer(engine::Layers::kIgnoreRaycast);
    auto& box = object.AddComponent<engine::BoxCollider>();
    box.SetIsTrigger(true);
    box.SetSize(size);
    box.SetCentre(centre);
    return box;
}

// A surface loot can lie on: a point in an object's own space.
struct Carrier {
    // The object may be a moving part such as a drawer. The point is then right wherever the part
    // has slid to.
    Transform* object = nullptr;
    vec3 point{0.0f};
};

// What BuildFurniture reports about a piece to the later steps. The order of the carriers is part
// of the layout's language: an item place names its carrier by index, so reordering them moves
// loot in existing layouts.
struct Furniture {
    std::vector<Carrier> carriers;
    // Where a resident sits or lies, in the furniture's space.
    bool hasSeat = false;
    vec3 seat{0.0f};
    bool hasBed = false;
    vec3 bed{0.0f};
    // The seat and bed points are in this transform's space.
    Transform* root = nullptr;
};

// The middle of an opening in an outer wall at floor level, turned so that +z points out.
struct WallPose {
    // The point lies on the centre line of the wall, half a wall thickness in from the outer face.
    vec3 position{0.0f};
    float yaw = 0.0f;

    // With the front wall's yaw of 180 this gives (0, 0, -1), towards the street side of the lot.
    [[nodiscard]] vec3 Outward() const {
        return {std::sin(glm::radians(yaw)), 0.0f, std::cos(glm::radians(yaw))};
    }
};

// A hole in a wall run. The middle is an x or z coordinate of the house, not a distance from the
// wall's end; bottom and top are heights above the ground.
struct Opening {
    float middle;
    float width;
    float bottom;
    float top;
};

// Carries the state of one house while it is built and is thrown away afterwards. It keeps a
// reference to the layout, which must outlive it, and its counters and lists are never reset, so
// Build is meant to run once per object.
class HouseBuild {
public:
    HouseBuild(engine::Scene& scene, engine::Transform& lot, const HouseLayout& layout,
               int houseNum)
        : scene_(scene), layout_(layout), houseNum_(houseNum) {
        // The root is created at the lot's origin, and the three groups and the numbered parts
        // under it share that origin. This is why plan coordinates can be used directly as local
        // positions in each of them.
        root_ = &Child(lot, Numbered("House", houseNum)).GetTransform();
        house_ = &root_->Owner().AddComponent<game::HouseHandler>();
        house_->houseNum = houseNum;
        shell_ = &Child(*root_, "Shell").GetTransform();
        interior_ = &Child(*root_, "Interior").GetTransform();
        points_ = &Child(*root_, "ResidentPoints").GetTransform();
    }

    game::HouseHandler& Build() {
        BuildShell();
        BuildRoof();
        // Parts are numbered from 1 in the order of the layout, so the first door becomes "Door1"
        // and the first window "Window1".
        for (std::size_t i = 0; i < layout_.doors.size(); ++i)
            BuildDoor(layout_.doors[i], static_cast<int>(i) + 1);
        for (std::size_t i = 0; i < layout_.windows.size(); ++i)
            BuildWindow(layout_.windows[i], static_cast<int>(i) + 1);
        // One entry is added for every plan, even for pieces without a carrier or a seat, so an
        // index into the layout's furniture is also an index into this list.
        for (const FurniturePlan& plan : layout_.furniture)
            furniture_.push_back(BuildFurniture(plan));
        BuildItemPlaces();
        BuildResidents();
        BuildInteriorTrigger();
        BuildOutPos();
        // The furniture alone is under this group. Doors, windows, loot places and resident points
        // hang elsewhere, so they stay active when it is switched off at the end of the build.
        house_->houseInteriorsObj = {&interior_->Owner()};
        interior_->Owner().SetActive(false);
        return *house_;
    }

private:
    // --- Shell -------------------------------------------------------------------------------

    [[nodiscard]] vec3 Middle(float y) const {
        // The centre of the ground plan at a given height.
        return {(layout_.min.x + layout_.max.x) * 0.5f, y, (layout_.min.y + layout_.max.y) * 0.5f};
    }
    [[nodiscard]] vec2 Size() const { return layout_.max - layout_.min; }

    [[nodiscard]] WallPose OnWall(WallSide side, float along) const {
        const vec2& lo = layout_.min;
        const vec2& hi = layout_.max;
        switch (side) {
            case WallSide::Front:
                // For a house whose plan starts at z = 4, a front door at along = 2 gets the
                // position (2, 0, 4.1). On the left and right walls the same number is a z
                // coordinate.
                return {{along, 0.0f, lo.y + kWall * 0.5f}, 180.0f};
            case WallSide::Back:
                return {{along, 0.0f, hi.y - kWall * 0.5f}, 0.0f};
            case WallSide::Left:
                return {{lo.x + kWall * 0.5f, 0.0f, along}, -90.0f};
            case WallSide::Right:
                return {{hi.x - kWall * 0.5f, 0.0f, along}, 90.0f};
        }
        // Reached only by a value outside the enum; it yields the origin with yaw 0.
        return {};
    }

    // A straight wall along x or z between two points of its centre line, solid around its
    // openings.
    void WallRun(const std::string& name, const vec2& from, const vec2& to, float thickness,
                 std::vector<Opening> openings, const vec4& color) {
        const float height = layout_.wallHeight;
        // The run is taken to be parallel to an axis: the longer extent decides which, and the
        // other coordinate is read from the first point alone. A slanted wall would come out
        // straight.
        const bool alongX = std::abs(to.x - from.x) >= std::abs(to.y - from.y);
        // The end points may be given in either order.
        const float start = alongX ? std::min(from.x, to.x) : std::min(from.y, to.y);
        const float end = alongX ? std::max(from.x, to.x) : std::max(from.y, to.y);
        const float across = alongX ? from.y : from.x;
        const auto segment = [&](float a, float b, float y0, float y1) {
            // Pieces under a millimetre, or with a negative extent, are dropped. A door has its
            // bottom at 0 and so gets no block beneath it, and an opening at the very end of a
            // wall leaves no sliver.
            if (b - a < 1e-3f || y1 - y0 < 1e-3f) return;
            const float mid = (a + b) * 0.5f;
            const vec3 position =
                alongX ? vec3(mid, (y0 + y1) * 0.5f, across) : vec3(across, (y0 + y1) * 0.5f, mid);
            const vec3 size =
                alongX ? vec3(b - a, y1 - y0, thickness) : vec3(thickness, y1 - y0, b - a);
            SolidBlock(scene_, name, *shell_, position, size, color);
        };
        // The walk below moves one way along the wall, so the openings must be in order; the list
        // is a copy and the caller's stays as it was.
        std::sort(openings.begin(), openings.end(),
                  [](const Opening& l, const Opening& r) { return l.middle < r.middle; });
        // The cursor marks where solid wall resumes. For a wall from 0 to 6 with a door at 2, the
        // pieces are 0 to 1.4 at full height, 1.4 to 2.6 above the door's 2.2, and 2.6 to 6.
        // Openings must not overlap, or their lintels would too.
        float cursor = start;
        for (const Opening& opening : openings) {
            const float left = opening.middle - opening.width * 0.5f;
            const float right = opening.middle + opening.width * 0.5f;
            segment(cursor, left, 0.0f, height);
            segment(left, right, 0.0f, opening.bottom);
            segment(left, right, opening.top, height);
            cursor = right;
        }
        // The rest of the wall after the last opening, or the whole of it when there is none.
        segment(cursor, end, 0.0f, height);
    }

    [[nodiscard]] std::vector<Opening> OpeningsIn(WallSide side) const {
        std::vector<Opening> openings;
        for (const DoorPlan& door : layout_.doors) {
            // A door's hole begins at the ground and not at the floor, so no block is left in the
            // 5 cm between them.
            if (door.side == side) openings.push_back({door.along, kDoorWidth, 0.0f, kDoorHeight});
        }
        for (const WindowPlan& window : layout_.windows) {
            if (window.side == side)
                openings.push_back(
                    {window.along, window.width, kWindowSill, kWindowSill + kWindowHeight});
        }
        return openings;
    }

    void BuildShell() {
        const HousePalette& colors = layout_.palette;
        const vec2 size = Size();
        // The slab is 0.2 thick and set 0.1 below its intended top, so it reaches from -0.17 to
        // 0.03; the floor does the same around 0.05.
        SolidBlock(scene_, "Plinth", *shell_, Middle(kPlinthTop - 0.1f),
                   {size.x + 2.0f * kPlinthMargin, 0.2f, size.y + 2.0f * kPlinthMargin}, kStone);
        SolidBlock(scene_, "Floor", *shell_, Middle(kFloorTop - 0.1f), {size.x, 0.2f, size.y},
                   colors.floor);
        // A path from the front of the lot to the front door.
        const float pathStart = 3.0f;
        const float pathEnd = layout_.min.y - kPlinthMargin;
        // The path needs the layout's first door to be in the front wall and more than 5 cm
        // between its start at z = 3 and the plinth. Its top is at 0.02, just under the plinth's
        // 0.03.
        if (!layout_.doors.empty() && layout_.doors.front().side == WallSide::Front &&
            pathEnd - pathStart > 0.05f) {
            SolidBlock(scene_, "Path", *shell_,
                       {layout_.doors.front().along, -0.01f, (pathStart + pathEnd) * 0.5f},
                       {kDoorWidth, 0.06f, pathEnd - pathStart}, kPathStone);
        }

        const vec2& lo = layout_.min;
        const vec2& hi = layout_.max;
        const float half = kWall * 0.5f;
        // The wall's centre line runs half a thickness inside the plan, so the outer faces lie on
        // the plan's border.
        WallRun("FrontWall", {lo.x, lo.y + half}, {hi.x, lo.y + half}, kWall,
                OpeningsIn(WallSide::Front), colors.wall);
        WallRun("BackWall", {lo.x, hi.y - half}, {hi.x, hi.y - half}, kWall,
                OpeningsIn(WallSide::Back), colors.wall);
        // The side walls begin and end one wall thickness in, between the front and back walls, so
        // the corners are not built twice.
        WallRun("LeftWall", {lo.x + half, lo.y + kWall}, {lo.x + half, hi.y - kWall}, kWall,
                OpeningsIn(WallSide::Left), colors.wall);
        WallRun("RightWall", {hi.x - half, lo.y + kWall}, {hi.x - half, hi.y - kWall}, kWall,
                OpeningsIn(WallSide::Right), colors.wall);
        for (const InteriorWallPlan& wall : layout_.interiorWalls) {
            // Inner doorways have the size of outer ones but no leaf or casing; their middles are
            // coordinates of the house along the wall.
            std::vector<Opening> doorways;
            for (float middle : wall.doorways)
                doorways.push_back({middle, kDoorWidth, 0.0f, kDoorHeight});
            WallRun("InnerWall", wall.from, wall.to, kInnerWall, std::move(doorways),
                    colors.innerWall);
        }
    }

    // A slab of roof on the line from `eave` rising along `up` (unit, in the roof's cross
    // section), `length` long past the eave's overhang; `across` is the slab's extent along the
    // ridge. `alongX` says whether the ridge runs along x.
    void RoofSlab(const vec2& eave, const vec2& up, float length, float overhang, float across,
                  bool alongX) {
        // Of the two directions at right angles to the slope this takes the one pointing up. The
        // slab is then moved out by half its thickness, so its underside lies on the slope line.
        const vec2 normal = up.x >= 0.0f ? vec2(-up.y, up.x) : vec2(up.y, -up.x);
        // Measured from the eave, the slab covers the line from -overhang to length, so its middle
        // is at half the difference of the two.
        const vec2 middle =
            eave + up * ((length - overhang) * 0.5f) + normal * (kRoofThickness * 0.5f);
        // The pitch is taken without its direction, and the sign puts that back. A slope rising
        // towards +z or +x has sign 1, its opposite -1.
        const float pitch = glm::degrees(std::atan2(up.y, std::abs(up.x)));
        const float sign = up.x >= 0.0f ? 1.0f : -1.0f;
        const vec3 centre = Middle(layout_.wallHeight);
        const float slabLength = length + overhang;
        // The cross section's first axis is z when the ridge runs along x, and x when it runs
        // along z. Turning about x lifts +z for a negative angle, whereas turning about z lifts +x
        // for a positive one, hence the different signs.
        if (alongX) {
            SolidBlock(scene_, "Roof", *shell_, centre + vec3(0.0f, middle.y, middle.x),
                       {across, kRoofThickness, slabLength}, layout_.palette.roof,
                       {-sign * pitch, 0.0f, 0.0f});
        } else {
            SolidBlock(scene_, "Roof", *shell_, centre + vec3(middle.x, middle.y, 0.0f),
                       {slabLength, kRoofThickness, across}, layout_.palette.roof,
                       {0.0f, 0.0f, sign * pitch});
        }
    }

    void BuildRoof() {
        const HousePalette& colors = layout_.palette;
        const vec2 size = Size();
        const float rise = layout_.roofRise;
        const vec3 top = Middle(layout_.wallHeight);
        switch (layout_.roof) {
            case RoofStyle::GableAcross:
            case RoofStyle::GableDeep: {
                // Across means that the ridge runs along x, parallel to the front, with the gables
                // on the left and right; Deep turns the roof so a gable faces the front.
                const bool alongX = layout_.roof == RoofStyle::GableAcross;
                // Cross section across the ridge: its width and the ridge's length.
                const float span = alongX ? size.y : size.x;
                const float ridge = alongX ? size.x : size.y;
                const float half = span * 0.5f;
                // The prism is built along x, so for a ridge along z it is turned a quarter. Its
                // triangle is symmetric, so the direction of that turn does not matter.
                SceneObject& attic = Child(*shell_, "Attic", top, alongX ? 0.0f : 90.0f);
                Draw(attic, Prism({-half, 0.0f}, {half, 0.0f}, {0.0f, rise}, ridge, colors.wall));
                const float slope = std::sqrt(half * half + rise * rise);
                // Converts the eaves' reach from a level distance to one along the slope. For a
                // span of 8 and a rise of 3 the half span is 4 and the slope 5, so 0.3 becomes
                // 0.375.
                const float overhang = kEaves * slope / half;
                RoofSlab({-half, 0.0f}, vec2(half, rise) / slope, slope, overhang,
                         ridge + 2.0f * kEaves, alongX);
                // The other slope, mirrored: it starts at the opposite eave and rises towards the
                // same ridge.
                RoofSlab({half, 0.0f}, vec2(-half, rise) / slope, slope, overhang,
                         ridge + 2.0f * kEaves, alongX);
                break;
            }
            case RoofStyle::Shed: {
                const float half = size.y * 0.5f;
                SceneObject& attic = Child(*shell_, "Attic", top);
                // The high corner is at -z, so a shed roof is tallest over the front wall and
                // falls towards the back.
                Draw(attic, Prism({-half, 0.0f}, {half, 0.0f}, {-half, rise}, size.x, colors.wall));
                // The single slope crosses the whole depth of the house, so the full size stands
                // here where the gables use half.
                const float slope = std::sqrt(size.y * size.y + rise * rise);
                const float overhang = kEaves * slope / size.y;
                // From the low back eave up to the front, overhanging at both ends.
                RoofSlab({half, 0.0f}, vec2(-size.y, rise) / slope, slope + overhang, overhang,
                         size.x + 2.0f * kEaves, true);
                break;
            }
            case RoofStyle::Flat: {
                const float slab = 0.15f;
                // The slab reaches 10 cm past the walls on each side; the roof's rise plays no
                // part in this style.
                SolidBlock(scene_, "Roof", *shell_, top + vec3(0.0f, slab * 0.5f, 0.0f),
                           {size.x + 0.2f, slab, size.y + 0.2f}, colors.roof);
                const float wall = 0.15f;
                const float height = 0.35f;
                // The parapet stands on the slab, from 0.15 to 0.5 above the walls.
                const float y = slab + height * 0.5f;
                const vec2 outer = size + vec2(0.2f);
                for (const float side : {-1.0f, 1.0f}) {
                    VisualBlock(scene_, "Parapet", *shell_,
                                top + vec3(0.0f, y, side * (outer.y - wall) * 0.5f),
                                {outer.x, height, wall}, colors.trim);
                    // Shortened by both of the other parapets' thicknesses, so the four meet at
                    // the corners without overlapping.
                    VisualBlock(scene_, "Parapet", *shell_,
                                top + vec3(side * (outer.x - wall) * 0.5f, y, 0.0f),
                                {wall, height, outer.y - 2.0f * wall}, colors.trim);
                }
                break;
            }
        }
    }

    // --- Doors and windows -------------------------------------------------------------------

    void BuildDoor(const DoorPlan& plan, int number) {
        const HousePalette& colors = layout_.palette;
        const WallPose pose = OnWall(plan.side, plan.along);
        // The frame's origin is on the wall's centre line at ground level, with +z out of the
        // house, so the numbers below hold for a door in any wall.
        SceneObject& frame =
            Child(*root_, Numbered("Door", number) + "Frame", pose.position, pose.yaw);
        Mesh casing;
        const float post = 0.08f;
        // The casing is 6 cm deeper than the wall, so it stands 3 cm out of both faces.
        const float depth = kWall + 0.06f;
        for (const float side : {-1.0f, 1.0f}) {
            // The post is 0.08 wide and centred at 0.625, so it spans 0.585 to 0.665 and covers
            // the opening's edge at 0.6.
            AddBox(casing, {post, kDoorHeight + post, depth},
                   {side * ((kDoorWidth + post) * 0.5f - kCasingOverlap),
                    (kDoorHeight + post) * 0.5f - kCasingOverlap, 0.0f},
                   colors.trim);
        }
        AddBox(casing, {kDoorWidth + 2.0f * post, post, depth},
               {0.0f, kDoorHeight + post * 0.5f - kCasingOverlap, 0.0f}, colors.trim);
        Draw(Child(frame.GetTransform(), "Casing"), std::move(casing));
        VisualBlock(scene_, "Mat", frame.GetTransform(), {0.0f, kPlinthTop + 0.005f, 0.75f},
                    {0.9f, 0.01f, 0.5f}, kMat);
        // The tilt lowers the edge away from the wall, since a positive turn about x brings +z
        // down.
        VisualBlock(scene_, "Awning", frame.GetTransform(), {0.0f, kDoorHeight + 0.14f, 0.45f},
                    {kDoorWidth + 0.6f, 0.06f, 0.7f}, colors.roof, {8.0f, 0.0f, 0.0f});

        // The hinge is on the leaf's left as seen from outside; the leaf's own axes match the
        // frame's while it is shut, so its forward points out of the house.
        SceneObject& hinge =
            Child(frame.GetTransform(), "Hinge", {-kDoorWidth * 0.5f + kHingeInset, 0.05f, 0.0f});
        // The animator is on the hinge and not on the leaf. The leaf hangs half its width to the
        // side, so turning the hinge swings it about its edge.
        auto& animator = hinge.AddComponent<engine::Animator>(DoorController());
        SceneObject& leaf = Child(hinge.GetTransform(), Numbered("Door", number),
                                  {kLeafWidth * 0.5f, kLeafHeight * 0.5f, 0.0f});
        // The leaf carries the collider, the outline and the handler, so the object a ray hits is
        // the one that answers for the door.
        leaf.SetLayer(game::InteractionLayer::Index());
        Mesh panel;
        AddBox(panel, {kLeafWidth, kLeafHeight, kLeafThickness}, vec3(0.0f), colors.door);
        for (const float face : {-1.0f, 1.0f}) {
            for (const float y : {-0.45f, 0.45f}) {
                AddBox(panel, {kLeafWidth - 0.36f, 0.75f, 0.012f},
                       {0.0f, y, face * (kLeafThickness * 0.5f + 0.006f)},
                       Shade(colors.door, 0.85f));
            }
            // The knob is on the side away from the hinge, one on each face.
            AddBox(panel, {0.05f, 0.05f, 0.06f},
                   {kLeafWidth * 0.5f - 0.1f, -0.05f, face * (kLeafThickness * 0.5f + 0.03f)},
                   kBrass);
        }
        Draw(leaf, std::move(panel));
        leaf.AddComponent<engine::BoxCollider>().SetSize({kLeafWidth, kLeafHeight, kLeafThickness});
        auto& outline = AddOutline(leaf);
        auto& door = leaf.AddComponent<game::DoorHandler>();
        door.houseID = houseNum_;
        door.unlockingLvlRequire = plan.unlockingLvlRequire;
        // The handler lives on the leaf while its animator is on the parent, so the link has to be
        // made by hand.
        door.anim = &animator;
        door.outline = &outline;
        house_->doors.push_back(&door);

        // The trigger hangs on the root and not on the hinge, so it stays in the doorway while the
        // leaf swings. It is turned half round from the frame: its +z points into the house.
        SceneObject& status =
            Child(*root_, Numbered("Door", number) + "Status", pose.position, pose.yaw + 180.0f);
        AddTrigger(status, {kDoorWidth, kDoorHeight, kStatusDepth},
                   {0.0f, kDoorHeight * 0.5f, 0.0f});
        status.AddComponent<game::HouseDoorPlayerStatusHandler>().doorHandler = &door;
        // The first door in the layout counts as the front door, whichever wall it is in;
        // BuildOutPos uses it.
        if (number == 1) frontDoor_ = pose;
    }

    // A sash: its frame, its glass and the glass's broken version (hidden).
    void BuildSash(Transform& window, const std::string& name, const vec3& position, float width,
                   int pane, game::WindowHandler& handler) {
        // A sash covers half the opening, 0.65 high.
        const float height = kWindowHeight * 0.5f;
        const float bar = 0.05f;
        SceneObject& sash = Child(window, name, position);
        Mesh frame;
        for (const float side : {-1.0f, 1.0f}) {
            AddBox(frame, {width, bar, bar}, {0.0f, side * (height - bar) * 0.5f, 0.0f},
                   layout_.palette.trim);
            // The upright bars are shortened by the top and bottom bars, so the four do not
            // overlap.
            AddBox(frame, {bar, height - 2.0f * bar, bar},
                   {side * (width - bar) * 0.5f, 0.0f, 0.0f}, layout_.palette.trim);
        }
        Draw(sash, std::move(frame));
        const vec2 glass(width - 2.0f * bar, height - 2.0f * bar);
        SceneObject& intact = VisualBlock(scene_, Numbered("Pane", pane), sash.GetTransform(),
                                          vec3(0.0f), {glass.x, glass.y, 0.01f}, kGlass);
        // Jagged pieces left in the corners once the middle has gone.
        SceneObject& broken = Child(sash.GetTransform(), Numbered("BrokenPane", pane));
        // The shards are white in their vertices and take the colour and transparency of the glass
        // from the material.
        Mesh shards;
        const vec2 corner = glass * 0.5f;
        const vec3 shard(0.26f, 0.09f, 0.01f);
        AddBox(shards, shard, {-corner.x + 0.1f, -corner.y + 0.06f, 0.0f}, vec4(1.0f), {0, 0, 28});
        AddBox(shards, shard, {corner.x - 0.12f, -corner.y + 0.05f, 0.0f}, vec4(1.0f), {0, 0, -22});
        AddBox(shards, shard, {corner.x - 0.08f, corner.y - 0.08f, 0.0f}, vec4(1.0f), {0, 0, 40});
        AddBox(shards, shard * vec3(0.7f, 1.0f, 1.0f), {-corner.x + 0.07f, corner.y - 0.06f, 0.0f},
               vec4(1.0f), {0, 0, -35});
        Draw(broken, std::move(shards), kGlass);
        broken.SetActive(false);
        // The whole and the broken pane are added together, so the same index in both lists means
        // the same pane: 0 for the upper sash and 1 for the lower.
        handler.mirrorObjs.push_back(&intact);
        handler.breakedMirrorObjs.push_back(&broken);
    }

    void BuildWindow(const WindowPlan& plan, int number) {
        const HousePalette& colors = layout_.palette;
        const WallPose pose = OnWall(plan.side, plan.along);
        const float width = plan.width;
        // Unlike a door's frame, a window's origin is at the middle of the opening, so heights
        // below are relative to 1.35.
        const vec3 middle = pose.position + vec3(0.0f, kWindowMiddle, 0.0f);
        SceneObject& window = Child(*root_, Numbered("Window", number), middle, pose.yaw);
        window.SetLayer(game::InteractionLayer::Index());
        Transform& frame = window.GetTransform();

        Mesh casing;
        const float post = 0.08f;
        const float depth = kWall + 0.06f;
        for (const float side : {-1.0f, 1.0f}) {
            AddBox(casing, {post, kWindowHeight + 2.0f * post, depth},
                   {side * ((width + post) * 0.5f - kCasingOverlap), 0.0f, 0.0f}, colors.trim);
        }
        // The head is wide enough to end flush with the outer sides of the posts, which are pulled
        // in by the overlap.
        AddBox(casing, {width + 2.0f * (post - kCasingOverlap), post, depth},
               {0.0f, (kWindowHeight + post) * 0.5f - kCasingOverlap, 0.0f}, colors.trim);
        // The sill is wider and deeper than the rest and shifted 5 cm outwards, so most of what it
        // adds shows outside.
        AddBox(casing, {width + 0.3f, 0.06f, depth + 0.1f},
               {0.0f, -(kWindowHeight + 0.06f) * 0.5f + kCasingOverlap, 0.05f}, colors.trim);
        Draw(Child(frame, "Casing"), std::move(casing));

        auto& handler = window.AddComponent<game::WindowHandler>();
        // The upper sash is the outer one and the lower the inner one. The order of the two calls
        // also sets the order of the panes in the handler's lists.
        BuildSash(frame, "UpperSash", {0.0f, kWindowHeight * 0.25f, 0.03f}, width, 1, handler);
        BuildSash(frame, "Sash", {0.0f, -kWindowHeight * 0.25f, -0.03f}, width, 2, handler);
        // The collider belongs to the window and not to a sash, so it still fills the opening
        // after the lower sash has slid up.
        window.AddComponent<engine::BoxCollider>().SetSize({width, kWindowHeight, 0.1f});
        auto& animator = window.AddComponent<engine::Animator>(WindowController());
        // Turns a height above the ground into the window's space: 1.13 - 1.35 gives -0.22.
        const float rootY = kPlayerRootHeight - kWindowMiddle;
        handler.houseID = houseNum_;
        handler.anim = &animator;
        // The card clears the frame with its own half height to spare.
        handler.detailsLift = kWindowHeight * 0.5f + 0.25f;
        // pos1 is outside and pos2 inside, each 0.8 from the wall's middle at the same height.
        handler.pos1 = &Child(frame, "pos1", {0.0f, rootY, kClimbReach});
        // The eye has to pass at 1.025, and it sits 0.7 above the capsule's centre, so the centre
        // is put at 0.325 above the ground, or -1.025 in the window's space.
        handler.windowCenter =
            &Child(frame, "windowCenter",
                   {0.0f, kClimbEyeHeight - kPlayerEyeHeight - kWindowMiddle, 0.0f});
        handler.pos2 = &Child(frame, "pos2", {0.0f, rootY, -kClimbReach});
        handler.outlines = {&AddOutline(window)};
        house_->windows.push_back(&handler);

        SceneObject& status =
            Child(*root_, Numbered("Window", number) + "Status", middle, pose.yaw + 180.0f);
        AddTrigger(status, {width, kWindowHeight, kStatusDepth}, vec3(0.0f));
        status.AddComponent<game::HouseWindowPlayerStatusHandler>().windowHandler = &handler;

        // A place for a resident at the window, 0.8 inside the wall on the floor. It keeps the
        // wall's yaw and so looks out.
        SceneObject& place = Child(
            *points_, Numbered("WindowPlace", number),
            pose.position - pose.Outward() * kClimbReach + vec3(0.0f, kFloorTop, 0.0f), pose.yaw);
        house_->aiWindowsPoses.push_back(&place);

        if (plan.boarded) BuildBoard(pose, middle, width);
    }

    // Planks nailed over a window from outside; the crowbar knocks them loose.
    void BuildBoard(const WallPose& pose, const vec3& middle, float width) {
        // Counts the boarded windows alone, so a board's number need not be that of its window.
        ++boards_;
        // The planks stand 7 cm off the wall's outer face, in front of the casing, which stands
        // out by 3 cm.
        SceneObject& board = Child(*root_, Numbered("Board", boards_),
                                   middle + pose.Outward() * (kWall * 0.5f + 0.07f), pose.yaw);
        board.SetLayer(game::InteractionLayer::Index());
        const vec3 plank(width + 0.3f, 0.26f, 0.04f);
        auto& main = board.AddComponent<engine::BoxCollider>();
        // One box covers all four planks and a little around them while they hold.
        main.SetSize({plank.x, kWindowHeight + 0.2f, 0.06f});
        auto& handler = board.AddComponent<game::BrokableWallsHandler>();
        handler.mainCollider = &main;
        const float heights[] = {-0.5f, -0.17f, 0.17f, 0.5f};
        const float tilts[] = {-4.0f, 3.0f, -2.0f, 5.0f};
        for (int i = 0; i < 4; ++i) {
            SceneObject& piece = VisualBlock(
                scene_, Numbered("Piece", i + 1), board.GetTransform(), {0.0f, heights[i], 0.0f},
                plank, Shade(kPlank, 0.9f + 0.05f * static_cast<float>(i % 3)),
                {0.0f, 0.0f, tilts[i]});
            auto& collider = piece.AddComponent<engine::BoxCollider>();
            collider.SetSize(plank);
            // The planks' own colliders start off while the main one stands for them, and the
            // bodies are kinematic without gravity, so nothing moves until the boards are broken.
            collider.SetEnabled(false);
            auto& body = piece.AddComponent<engine::RigidBody>();
            body.SetMass(2.0f);
            body.SetKinematic(true);
            body.SetUseGravity(false);
            // Collider and body of a plank go in together, so an index means the same plank in
            // both lists.
            handler.breakedPartsCol.push_back(&collider);
            handler.breakedPartsRigi.push_back(&body);
        }
    }

    // --- Furniture ---------------------------------------------------------------------------

    // A drawer in a cavity of `size` whose bottom middle is at `slot`; its front is flush with
    // the cavity's front.
    Carrier Drawer(Transform& parent, const vec3& slot, const vec3& size) {
        const vec4 wood = layout_.palette.wood;
        // The slot holds the drawer's place in the furniture, so the drawer itself can rest at
        // local zero, where its controller's closed state returns it.
        SceneObject& slotObject = Child(parent, "DrawerSlot", slot);
        // The count runs through the whole house and is shared with wardrobe doors, so no two of
        // them have the same name.
        ++drawers_;
        SceneObject& drawer = Child(slotObject.GetTransform(), Numbered("Drawer", drawers_));
        drawer.SetLayer(game::InteractionLayer::Index());
        // The front is 3 cm thick, so its middle lies 1.5 cm behind the cavity's front.
        const float front = -size.z * 0.5f + 0.015f;
        Mesh mesh;
        AddBox(mesh, {size.x, size.y - 0.01f, 0.03f}, {0.0f, size.y * 0.5f, front},
               Shade(wood, 1.1f));
        AddBox(mesh, {0.12f, 0.025f, 0.03f}, {0.0f, size.y * 0.5f, front - 0.03f}, kMetal);
        // A shallow tray high in the drawer, so what lies in it shows over the front from a
        // standing player's eye.
        const float bottom = size.y * 0.45f;
        // For a drawer 0.24 high the tray lies at 0.108 and its walls are 0.122, ending at 0.23,
        // just below the front's top at 0.235.
        const float wall = size.y - 0.01f - bottom;
        // The tray is 4 cm smaller than the cavity each way, so it does not rub against the sides.
        AddBox(mesh, {size.x - 0.04f, 0.015f, size.z - 0.04f}, {0.0f, bottom, 0.0f},
               Shade(wood, 0.8f));
        for (const float side : {-1.0f, 1.0f}) {
            AddBox(mesh, {0.015f, wall, size.z - 0.04f},
                   {side * (size.x * 0.5f - 0.03f), bottom + wall * 0.5f, 0.0f}, Shade(wood, 0.8f));
        }
        AddBox(mesh, {size.x - 0.04f, wall, 0.015f},
               {0.0f, bottom + wall * 0.5f, size.z * 0.5f - 0.03f}, Shade(wood, 0.8f));
        Draw(drawer, std::move(mesh));
        // The first of two boxes on this object: it covers the front alone and leaves the tray
        // open from above.
        auto& frontCollider = drawer.AddComponent<engine::BoxCollider>();
        frontCollider.SetSize({size.x, size.y - 0.01f, 0.03f});
        frontCollider.SetCentre({0.0f, size.y * 0.5f, front});
        // The tray is solid, so what lies in it rests on it and slides out with it instead of
        // hanging in the air over the cavity floor; aimed at, it is the drawer.
        auto& trayCollider = drawer.AddComponent<engine::BoxCollider>();
        trayCollider.SetSize({size.x - 0.04f, 0.015f, size.z - 0.04f});
        trayCollider.SetCentre({0.0f, bottom, 0.0f});
        auto& animator = drawer.AddComponent<engine::Animator>(DrawerController());
        auto& inOut = drawer.AddComponent<game::InOutInteractable>();
        inOut.anim = &animator;
        inOut.outline = &AddOutline(drawer);
        // The tray is 1.5 cm thick, so half of that above its middle is the surface. The point
        // belongs to the drawer and moves with it.
        return {&drawer.GetTransform(), {0.0f, bottom + 0.0075f, 0.0f}};
    }

    Furniture BuildFurniture(const FurniturePlan& plan) {
        // Indexed by the numeric value of the kind, so the names must keep the enum's order and a
        // new kind needs a name at the same position.
        static constexpr const char* kNames[] = {
            "Table",     "CoffeeTable", "Chair",      "Sofa",    "Armchair", "Bed",
            "Bookshelf", "Dresser",     "Wardrobe",   "Counter", "Stove",    "Fridge",
            "TvStand",   "Desk",        "Nightstand", "Rug",     "Plant"};
        const auto kind = static_cast<std::size_t>(plan.kind);
        // The piece stands on the floor's top and belongs to the interior group; heights in the
        // cases below therefore count from the floor.
        SceneObject& object =
            Child(*interior_, kNames[kind], {plan.at.x, kFloorTop, plan.at.y}, plan.yaw);
        Transform& t = object.GetTransform();
        const HousePalette& colors = layout_.palette;
        const vec4 wood = colors.wood;
        const vec4 dark = Shade(wood, 0.7f);
        Furniture piece;
        piece.root = &t;
        // Adds a solid part and returns its transform, so a case can keep the part as a carrier. A
        // carrier's point is then measured from the centre of that part.
        const auto solid = [&](const char* name, const vec3& at, const vec3& size,
                               const vec4& color) -> Transform& {
            return SolidBlock(scene_, name, t, at, size, color).GetTransform();
        };
        const auto legs = [&](const vec2& spread, float height, float thickness,
                              const vec4& color) {
            Mesh mesh;
            // Four legs at plus and minus the spread, standing on the floor and merged into one
            // mesh.
            for (const float x : {-spread.x, spread.x}) {
                for (const float z : {-spread.y, spread.y})
                    AddBox(mesh, {thickness, height, thickness}, {x, height * 0.5f, z}, color);
            }
            Draw(Child(t, "Legs"), std::move(mesh));
        };
        switch (plan.kind) {
            case FurnitureKind::Table: {
                Transform& top = solid("Top", {0.0f, 0.725f, 0.0f}, {1.4f, 0.05f, 0.8f}, wood);
                legs({0.62f, 0.32f}, 0.7f, 0.06f, dark);
                // Half the top's thickness above its centre, so the loot lies at 0.75, on the
                // surface. The other flat tops follow the same rule.
                piece.carriers = {{&top, {0.0f, 0.025f, 0.0f}}};
                break;
            }
            case FurnitureKind::CoffeeTable: {
                Transform& top = solid("Top", {0.0f, 0.38f, 0.0f}, {1.0f, 0.04f, 0.55f}, wood);
                legs({0.44f, 0.22f}, 0.36f, 0.05f, dark);
                piece.carriers = {{&top, {0.0f, 0.02f, 0.0f}}};
                break;
            }
            case FurnitureKind::Chair: {
                solid("Seat", {0.0f, 0.45f, 0.0f}, {0.45f, 0.05f, 0.45f}, wood);
                legs({0.19f, 0.19f}, 0.43f, 0.04f, dark);
                VisualBlock(scene_, "Back", t, {0.0f, 0.72f, 0.205f}, {0.45f, 0.5f, 0.04f}, wood);
                piece.hasSeat = true;
                // The seat's upper face, 0.45 plus half of 0.05.
                piece.seat = {0.0f, 0.475f, 0.0f};
                break;
            }
            case FurnitureKind::Sofa:
            case FurnitureKind::Armchair: {
                const bool sofa = plan.kind == FurnitureKind::Sofa;
                const float width = sofa ? 2.0f : 0.9f;
                Transform& base =
                    solid("Base", {0.0f, 0.21f, 0.0f}, {width, 0.42f, 0.85f}, colors.fabric);
                solid("Back", {0.0f, 0.645f, 0.325f}, {width, 0.45f, 0.2f}, colors.fabric);
                Mesh soft;
                // The width left between two arms of 0.18.
                const float inner = width - 0.36f;
                const int cushions = sofa ? 2 : 1;
                // Each cushion gives up 2 cm as a gap. On a sofa the inner width of 1.64 makes two
                // cushions of 0.8, centred at -0.41 and 0.41; an armchair has one of 0.52 in the
                // middle.
                const float cushion = inner / static_cast<float>(cushions) - 0.02f;
                for (int i = 0; i < cushions; ++i) {
                    const float x =
                        -inner * 0.5f + (static_cast<float>(i) + 0.5f) * (cushion + 0.02f);
                    AddBox(soft, {cushion, 0.1f, 0.6f}, {x, 0.47f, -0.1f},
                           Shade(colors.fabric, 1.12f));
                }
                for (const float side : {-1.0f, 1.0f}) {
                    AddBox(soft, {0.18f, 0.25f, 0.85f},
                           {side * (width - 0.18f) * 0.5f, 0.545f, 0.0f},
                           Shade(colors.fabric, 0.85f));
                }
                Draw(Child(t, "Cushions"), std::move(soft));
                // The base's centre is at 0.21, so 0.31 more reaches 0.52, the top of the cushions
                // and the height of the seat point.
                piece.carriers = {{&base, {0.0f, 0.31f, -0.1f}}};
                piece.hasSeat = true;
                piece.seat = {0.0f, 0.52f, -0.1f};
                break;
            }
            case FurnitureKind::Bed: {
                solid("Frame", {0.0f, 0.15f, 0.0f}, {1.6f, 0.3f, 2.1f}, wood);
                Transform& mattress =
                    solid("Mattress", {0.0f, 0.41f, -0.02f}, {1.5f, 0.22f, 2.0f}, kLinen);
                solid("Headboard", {0.0f, 0.5f, 1.01f}, {1.6f, 1.0f, 0.08f}, dark);
                Mesh bedding;
                // The blanket is 4 cm wider than the mattress and so hangs over it by 2 cm on each
                // side.
                AddBox(bedding, {1.54f, 0.04f, 1.3f}, {0.0f, 0.54f, -0.35f}, colors.fabric);
                for (const float x : {-0.37f, 0.37f})
                    AddBox(bedding, {0.55f, 0.1f, 0.35f}, {x, 0.57f, 0.75f}, kLinen);
                Draw(Child(t, "Bedding"), std::move(bedding));
                piece.carriers = {{&mattress, {0.0f, 0.11f, -0.2f}}};
                piece.hasBed = true;
                // The blanket's top: its centre at 0.54 and half its thickness of 0.04. The head
                // end is at +z, where the pillows and the headboard are.
                piece.bed = {0.0f, 0.56f, 0.0f};
                break;
            }
            case FurnitureKind::Bookshelf: {
                for (const float side : {-1.0f, 1.0f})
                    solid("Side", {side * 0.485f, 0.9f, 0.0f}, {0.03f, 1.8f, 0.35f}, wood);
                solid("Back", {0.0f, 0.9f, 0.165f}, {0.94f, 1.8f, 0.02f}, dark);
                solid("Top", {0.0f, 1.785f, 0.0f}, {0.94f, 0.03f, 0.35f}, wood);
                // The number runs on from board to board, so the rows differ from one another but
                // come out the same in every bookshelf.
                int book = 0;
                for (const float y : {0.05f, 0.5f, 0.95f, 1.4f}) {
                    Transform& board =
                        solid("Board", {0.0f, y, -0.01f}, {0.94f, 0.025f, 0.33f}, wood);
                    // Books fill the left of each board; the right is left for loot.
                    Mesh books;
                    // Starts 2 cm from the side's inner face at -0.47. The widest row of seven
                    // takes 0.43 and so ends at -0.02, left of the loot point at 0.
                    float x = -0.45f;
                    for (int i = 0; i < 7; ++i, ++book) {
                        const float thick = 0.045f + 0.01f * static_cast<float>(book % 3);
                        // Steps through the heights 0.24, 0.33, 0.30 and 0.27. The tallest still
                        // fits under the next board, 0.45 higher up.
                        const float tall = 0.24f + 0.03f * static_cast<float>((book * 7) % 4);
                        AddBox(books, {thick, tall, 0.24f},
                               {x + thick * 0.5f, 0.0125f + tall * 0.5f, 0.0f},
                               kBookColors[book % 5]);
                        x += thick + 0.005f;
                    }
                    Draw(Child(board, "Books"), std::move(books));
                    // The lowest board at 0.05 gets books but no carrier, so carriers 0, 1 and 2
                    // are the boards at 0.5, 0.95 and 1.4.
                    if (y > 0.1f) piece.carriers.push_back({&board, {0.0f, 0.0125f, 0.0f}});
                }
                break;
            }
            case FurnitureKind::Dresser: {
                Transform& top = solid("Top", {0.0f, 0.88f, 0.0f}, {1.2f, 0.04f, 0.5f}, wood);
                for (const float side : {-1.0f, 1.0f})
                    solid("Side", {side * 0.585f, 0.43f, 0.0f}, {0.03f, 0.86f, 0.5f}, wood);
                solid("Back", {0.0f, 0.43f, 0.24f}, {1.14f, 0.86f, 0.02f}, dark);
                solid("Plinth", {0.0f, 0.04f, 0.0f}, {1.14f, 0.08f, 0.48f}, dark);
                // The two shelves part three cavities, each a little higher than its drawer of
                // 0.24. The drawers start at 0.08, 0.35 and 0.61, on the plinth and on the
                // shelves' upper faces.
                for (const float y : {0.34f, 0.6f})
                    solid("Shelf", {0.0f, y, 0.0f}, {1.14f, 0.02f, 0.46f}, dark);
                // Carrier 0 is the top; 1 to 3 are the drawers from the bottom up.
                piece.carriers.push_back({&top, {0.0f, 0.02f, 0.0f}});
                for (const float bottom : {0.08f, 0.35f, 0.61f})
                    piece.carriers.push_back(
                        Drawer(t, {0.0f, bottom, -0.02f}, {1.12f, 0.24f, 0.46f}));
                break;
            }
            case FurnitureKind::Wardrobe: {
                for (const float side : {-1.0f, 1.0f})
                    solid("Side", {side * 0.485f, 1.0f, 0.0f}, {0.03f, 2.0f, 0.6f}, wood);
                solid("Back", {0.0f, 1.0f, 0.29f}, {0.94f, 2.0f, 0.02f}, dark);
                solid("Top", {0.0f, 1.985f, 0.0f}, {0.94f, 0.03f, 0.6f}, wood);
                solid("Bottom", {0.0f, 0.04f, 0.0f}, {0.94f, 0.08f, 0.58f}, dark);
                Transform& shelf =
                    solid("Shelf", {0.0f, 1.2f, 0.01f}, {0.94f, 0.025f, 0.56f}, wood);
                VisualBlock(scene_, "Rail", t, {0.0f, 1.7f, 0.0f}, {0.94f, 0.02f, 0.02f}, kMetal);
                // The door hangs on its left edge and swings out to the front.
                SceneObject& hinge = Child(t, "DoorHinge", {-0.5f, 0.04f, -0.3125f});
                // As with a house door, the hinge is animated and the leaf hangs half its width
                // from it.
                auto& animator = hinge.AddComponent<engine::Animator>(CupboardController());
                // The cupboard door takes its number and its "Drawer" name from the same count as
                // the drawers.
                ++drawers_;
                SceneObject& door =
                    Child(hinge.GetTransform(), Numbered("Drawer", drawers_), {0.5f, 0.96f, 0.0f});
                door.SetLayer(game::InteractionLayer::Index());
                Mesh panel;
                AddBox(panel, {1.0f, 1.92f, 0.025f}, vec3(0.0f), Shade(wood, 1.1f));
                // The handle is near the free edge, 0.42 from the middle and away from the hinge.
                AddBox(panel, {0.03f, 0.3f, 0.03f}, {0.42f, 0.0f, -0.03f}, kMetal);
                Draw(door, std::move(panel));
                door.AddComponent<engine::BoxCollider>().SetSize({1.0f, 1.92f, 0.025f});
                auto& inOut = door.AddComponent<game::InOutInteractable>();
                inOut.anim = &animator;
                inOut.outline = &AddOutline(door);
                piece.carriers = {{&shelf, {0.0f, 0.0125f, 0.0f}}};
                break;
            }
            case FurnitureKind::Counter: {
                // The base ends at 0.66 and the filler closes the right half above it, from x 0.02
                // to 0.88. With the thin side on the left this leaves one cavity under the top,
                // into which the drawer at -0.45 fits.
                solid("Base", {0.0f, 0.33f, 0.01f}, {1.8f, 0.66f, 0.58f}, wood);
                solid("Filler", {0.45f, 0.76f, 0.01f}, {0.86f, 0.2f, 0.58f}, wood);
                solid("Side", {-0.89f, 0.76f, 0.01f}, {0.02f, 0.2f, 0.58f}, wood);
                Transform& top =
                    solid("Top", {0.0f, 0.88f, 0.0f}, {1.84f, 0.04f, 0.62f}, colors.trim);
                Mesh fronts;
                for (const float x : {-0.6f, 0.0f, 0.6f}) {
                    // These fronts are drawn only; the solid base behind them does not open.
                    AddBox(fronts, {0.56f, 0.56f, 0.01f}, {x, 0.34f, -0.285f}, Shade(wood, 1.15f));
                    AddBox(fronts, {0.02f, 0.12f, 0.02f}, {x + 0.22f, 0.5f, -0.295f}, kMetal);
                }
                AddBox(fronts, {0.5f, 0.012f, 0.36f}, {0.5f, 0.902f, 0.0f}, kMetal);
                AddBox(fronts, {0.03f, 0.25f, 0.03f}, {0.5f, 1.02f, 0.2f}, kMetal);
                Draw(Child(t, "Fronts"), std::move(fronts));
                piece.carriers.push_back({&top, {0.0f, 0.02f, 0.0f}});
                piece.carriers.push_back(Drawer(t, {-0.45f, 0.66f, -0.02f}, {0.84f, 0.2f, 0.5f}));
                break;
            }
            case FurnitureKind::Stove: {
                solid("Body", {0.0f, 0.45f, 0.0f}, {0.6f, 0.9f, 0.6f}, kAppliance);
                Mesh details;
                AddBox(details, {0.58f, 0.006f, 0.58f}, {0.0f, 0.902f, 0.0f}, kBlack);
                for (const float x : {-0.14f, 0.14f}) {
                    for (const float z : {-0.14f, 0.14f})
                        AddBox(details, {0.16f, 0.012f, 0.16f}, {x, 0.906f, z},
                               Shade(kBlack, 2.0f));
                }
                AddBox(details, {0.5f, 0.4f, 0.01f}, {0.0f, 0.42f, -0.305f}, Shade(kBlack, 2.5f));
                AddBox(details, {0.4f, 0.03f, 0.03f}, {0.0f, 0.66f, -0.32f}, kMetal);
                Draw(Child(t, "Details"), std::move(details));
                // The point is in the piece's own space and not in the body's: 0.912 is the upper
                // face of the raised squares on the black plate.
                piece.carriers = {{&t, {0.0f, 0.912f, 0.0f}}};
                break;
            }
            case FurnitureKind::Fridge: {
                // The fridge reports no carrier, so an item place that names it is logged and
                // skipped. The chair, the rug and the plant are the same.
                solid("Body", {0.0f, 0.9f, 0.0f}, {0.7f, 1.8f, 0.7f}, kAppliance);
                Mesh details;
                AddBox(details, {0.7f, 0.012f, 0.012f}, {0.0f, 1.2f, -0.355f}, kMetal);
                for (const float y : {1.45f, 0.85f})
                    AddBox(details, {0.03f, 0.3f, 0.03f}, {0.28f, y, -0.37f}, kMetal);
                Draw(Child(t, "Details"), std::move(details));
                break;
            }
            case FurnitureKind::TvStand: {
                solid("Body", {0.0f, 0.25f, 0.0f}, {1.4f, 0.5f, 0.45f}, dark);
                Mesh details;
                AddBox(details, {1.44f, 0.04f, 0.47f}, {0.0f, 0.485f, 0.0f}, wood);
                for (const float x : {-0.35f, 0.35f}) {
                    AddBox(details, {0.66f, 0.36f, 0.01f}, {x, 0.23f, -0.228f}, wood);
                    AddBox(details, {0.1f, 0.02f, 0.02f}, {x * 0.3f, 0.3f, -0.238f}, kMetal);
                }
                Draw(Child(t, "Details"), std::move(details));
                // The drawn top overhangs the solid body and ends at 0.505, 5 mm above it; loot
                // goes by the drawn surface.
                piece.carriers = {{&t, {0.0f, 0.505f, 0.0f}}};
                break;
            }
            case FurnitureKind::Desk: {
                Transform& top = solid("Top", {0.0f, 0.73f, 0.0f}, {1.2f, 0.04f, 0.6f}, wood);
                Mesh frame;
                // Legs on the left alone, since the pedestal carries the right end.
                for (const float z : {-0.25f, 0.25f})
                    AddBox(frame, {0.05f, 0.71f, 0.05f}, {-0.55f, 0.355f, z}, dark);
                Draw(Child(t, "Legs"), std::move(frame));
                solid("Pedestal", {0.37f, 0.25f, 0.0f}, {0.42f, 0.5f, 0.58f}, dark);
                // The sides' inner faces are at 0.16 and 0.58, which gives the 0.4 wide drawer 1
                // cm of play on each side.
                for (const float x : {0.15f, 0.59f})
                    solid("Side", {x, 0.605f, 0.0f}, {0.02f, 0.21f, 0.58f}, dark);
                solid("Back", {0.37f, 0.605f, 0.28f}, {0.42f, 0.21f, 0.02f}, dark);
                piece.carriers.push_back({&top, {0.0f, 0.02f, 0.0f}});
                piece.carriers.push_back(Drawer(t, {0.37f, 0.5f, -0.02f}, {0.4f, 0.21f, 0.54f}));
                break;
            }
            case FurnitureKind::Nightstand: {
                solid("Body", {0.0f, 0.15f, 0.0f}, {0.45f, 0.3f, 0.4f}, wood);
                // The sides stand on the body from 0.3 to 0.5 and carry the top, which leaves the
                // drawer's cavity between them.
                for (const float side : {-1.0f, 1.0f})
                    solid("Side", {side * 0.215f, 0.4f, 0.0f}, {0.02f, 0.2f, 0.4f}, wood);
                solid("Back", {0.0f, 0.4f, 0.19f}, {0.41f, 0.2f, 0.02f}, dark);
                Transform& top = solid("Top", {0.0f, 0.52f, 0.0f}, {0.45f, 0.04f, 0.4f}, wood);
                piece.carriers.push_back({&top, {0.0f, 0.02f, 0.0f}});
                piece.carriers.push_back(Drawer(t, {0.0f, 0.3f, -0.01f}, {0.4f, 0.2f, 0.36f}));
                break;
            }
            case FurnitureKind::Rug:
                // The underside is 2 mm above the floor, so the two never share a plane.
                VisualBlock(scene_, "Weave", t, {0.0f, 0.007f, 0.0f}, {2.0f, 0.01f, 1.4f},
                            Shade(colors.fabric, 1.25f));
                break;
            case FurnitureKind::Plant: {
                solid("Pot", {0.0f, 0.2f, 0.0f}, {0.35f, 0.4f, 0.35f}, kTerracotta);
                SceneObject& leaves = Child(t, "Leaves", {0.0f, 0.72f, 0.0f});
                // The ball's radius is 0.32 and its centre at 0.72, so it just touches the pot's
                // rim at 0.4.
                Draw(leaves, engine::Primitives::Sphere(0.32f, 8, 5), kLeaves);
                break;
            }
        }
        return piece;
    }

    // --- Loot, residents, triggers -------------------------------------------------------------

    void BuildItemPlaces() {
        int number = 0;
        for (const ItemPlacePlan& plan : layout_.items) {
            const glm::quat turn = engine::EulerToQuat({0.0f, plan.yaw, 0.0f});
            vec3 position;
            glm::quat rotation;
            engine::Ref<SceneObject> parent;
            // A negative index means that the item lies free in the house and its offset is in the
            // root's space.
            if (plan.furniture < 0) {
                position = root_->TransformPoint(plan.offset);
                rotation = root_->Rotation() * turn;
            } else {
                const auto index = static_cast<std::size_t>(plan.furniture);
                // The cast above is harmless, for a negative furniture index never gets here. A
                // bad piece or carrier is logged and the item left out, and the rest of the house
                // is still built.
                if (index >= furniture_.size() || plan.carrier < 0 ||
                    static_cast<std::size_t>(plan.carrier) >= furniture_[index].carriers.size()) {
                    engine::Log::Error(
                        "House {} ({}): item place for {} names furniture {} "
                        "carrier {}, which the layout does not have",
                        houseNum_, layout_.name, game::HouseItemTypeName(plan.type), plan.furniture,
                        plan.carrier);
                    continue;
                }
                const Carrier& carrier =
                    furniture_[index].carriers[static_cast<std::size_t>(plan.carrier)];
                // The offset is added in the carrier's own space, so it turns with the furniture.
                position = carrier.object->TransformPoint(carrier.point + plan.offset);
                rotation = carrier.object->Rotation() * turn;
                // With attach set, the item's parent is the carrier, so it follows a drawer that
                // slides. Otherwise the reference stays empty.
                if (plan.attach) parent = &carrier.object->Owner();
            }
            // The place hangs on the root with the pose computed above, and not on the carrier.
            // The number grows only here, so skipped items leave no gap in the names.
            SceneObject& place = Child(*root_, Numbered("ItemPlace", ++number));
            place.GetTransform().SetPositionAndRotation(position, rotation);
            house_->pickableItemsPoses.push_back(
                {.type = plan.type, .trans = &place, .parentTrans = parent, .item = nullptr});
        }
    }

    SceneObject& PointAt(const std::string& name, const Furniture& piece, const vec3& local) {
        SceneObject& point = Child(*points_, name);
        // The point takes the piece's pose but is a child of the points group, which stays active
        // when the furniture is switched off.
        point.GetTransform().SetPositionAndRotation(piece.root->TransformPoint(local),
                                                    piece.root->Rotation());
        return point;
    }

    void BuildResidents() {
        int seats = 0;
        int beds = 0;
        for (const Furniture& piece : furniture_) {
            // These are the places any resident may use, collected from the furniture itself; the
            // residents' own places are made further down.
            if (piece.hasSeat)
                house_->aiSitingPoses.push_back(
                    &PointAt(Numbered("SitPlace", ++seats), piece, piece.seat));
            if (piece.hasBed)
                house_->aiLaydownPoses.push_back(
                    &PointAt(Numbered("LayPlace", ++beds), piece, piece.bed));
        }
        int number = 0;
        for (const ResidentPlan& plan : layout_.residents) {
            const std::string name = Numbered("Resident", ++number);
            game::HouseAIActivationData data;
            data.isBoy = plan.isBoy;
            // At most one of the three flags is set, as the mode has one value.
            data.isMoveOnHouse = plan.mode == ResidentMode::Walk;
            data.isSitOnPlace = plan.mode == ResidentMode::Sit;
            data.isStandOnPlace = plan.mode == ResidentMode::Stand;
            data.playerDetectRange = plan.playerDetectRange;
            SceneObject& stand =
                Child(*points_, name + "Stand", {plan.stand.x, kFloorTop, plan.stand.y});
            data.standingPlaceTras = &stand;
            // The list starts with the standing place and the walk's points follow in the layout's
            // order, so it is never empty, even for a resident who does not walk.
            data.allStandingPoses.push_back(&stand);
            int step = 0;
            for (const vec2& point : plan.walk) {
                data.allStandingPoses.push_back(&Child(*points_, name + Numbered("Walk", ++step),
                                                       {point.x, kFloorTop, point.y}));
            }
            const auto seat = static_cast<std::size_t>(plan.seat);
            // The sign is tested first, because a negative seat becomes a huge number in the cast.
            // A valid seat is stored whatever the mode is, so a walking resident can have one too.
            if (plan.seat >= 0 && seat < furniture_.size() && furniture_[seat].hasSeat) {
                const Furniture& piece = furniture_[seat];
                // A seat's back is at the piece's +z: who sits there faces the other way.
                SceneObject& place = PointAt(name + "Seat", piece, piece.seat);
                // Half a turn about the vertical is added to the furniture's rotation. The general
                // sitting places above keep that rotation unturned.
                place.GetTransform().SetRotation(piece.root->Rotation() *
                                                 glm::angleAxis(glm::pi<float>(), vec3(0, 1, 0)));
                data.sitingPlaceTrans = &place;
            } else if (plan.mode == ResidentMode::Sit) {
                // A missing seat is an error for a sitting resident alone. The entry is still
                // added below, without a sitting place from here.
                engine::Log::Error(
                    "House {} ({}): resident {} sits on furniture {}, which is no seat", houseNum_,
                    layout_.name, number, plan.seat);
            }
            house_->houseAIActivationData.push_back(std::move(data));
        }
    }

    void BuildInteriorTrigger() {
        // Both outer walls are taken off each way, so the volume ends at their inner faces. A
        // player still in the doorway's thickness has not reached it.
        const vec2 inside = Size() - vec2(2.0f * kWall);
        SceneObject& trigger = Child(*root_, "InteriorTrigger", Middle(layout_.wallHeight * 0.5f));
        AddTrigger(trigger, {inside.x, layout_.wallHeight, inside.y}, vec3(0.0f));
        trigger.AddComponent<game::HouseInteriorTriggerHandler>().currentHouse = house_;
    }

    void BuildOutPos() {
        // Without any door the middle of the front wall stands in for one. The point is 2.5 m out
        // from the wall's centre line, at ground level, and looks away from the house.
        const WallPose front = frontDoor_.value_or(OnWall(WallSide::Front, Middle(0.0f).x));
        house_->houseOutPos =
            &Child(*root_, "HouseOutPos", front.position + front.Outward() * 2.5f, front.yaw);
    }

    engine::Scene& scene_;
    const HouseLayout& layout_;
    int houseNum_;
    Transform* root_ = nullptr;
    Transform* shell_ = nullptr;
    Transform* interior_ = nullptr;
    Transform* points_ = nullptr;
    game::HouseHandler* house_ = nullptr;
    // In the layout's order; it holds bare pointers to transforms in the scene and is used only
    // while the house is being built.
    std::vector<Furniture> furniture_;
    std::optional<WallPose> frontDoor_;
    // The last number given out; it is raised before use, so names start at 1.
    int drawers_ = 0;
    int boards_ = 0;
};

}  // namespace

// The builder is a temporary, but the handler it returns is a component on the house's root and
// stays valid after it.
game::HouseHandler& BuildHouse(engine::Scene& scene, engine::Transform& lot,
                               const HouseLayout& layout, int houseNum) {
    // One batch: every component is created after the whole house, with its fields set.
    engine::Lifecycle& lifecycle = scene.GetEngine().GetLifecycle();
    // Begin and end must stay paired around the build: nothing in between may return early, or the
    // batch would be left open.
    lifecycle.BeginBatch();
    game::HouseHandler& house = HouseBuild(scene, lot, layout, houseNum).Build();
    lifecycle.EndBatch();
    return house;
}

}  // namespace content
