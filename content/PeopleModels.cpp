/*
 * Holds tables of ready-made men and women and turns each row into a template that builds the
 * person from boxes when instantiated. The body is one mesh, and the limbs are child objects
 * pivoting at the hips and shoulders. Every person gets an animator running the same shared
 * controller, which finds the limbs by their object names, so those names must agree between the
 * building code and the motions. Game code steers a person through the bools "Walk", "Sit" and
 * "Scared". The material, the controller and both template lists are made once, on first use, and
 * then shared.
 */
#include "content/PeopleModels.h"

#include <memory>
#include <string>

#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/anim/Animator.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"

namespace content {
namespace {

using glm::vec3;
using glm::vec4;

// What sets one person apart. Lengths in metres.
struct Person {
    // Names the template. Copying a Person copies only this pointer, so it must point to text that
    // lasts, such as the literals in the tables.
    const char* name;
    float height;     // top of the head
    float shoulders;  // width across
    float girth;      // depth of the body
    vec4 skin;
    vec4 hair;
    vec4 top;     // shirt, jacket or blouse
    vec4 bottom;  // trousers or skirt
    vec4 shoes;
    bool longHair;
    bool skirt;
};

// Rows are filled by position in the order of Person's fields, so a new field there must be added
// to each row here too. The list's length is taken from the array, so a new row needs no other
// change.
const Person kMen[] = {
    {"ManTall",
     1.88f,
     0.50f,
     0.26f,
     {0.87f, 0.72f, 0.6f, 1},
     {0.2f, 0.14f, 0.1f, 1},
     {0.2f, 0.35f, 0.65f, 1},
     {0.18f, 0.2f, 0.26f, 1},
     {0.1f, 0.1f, 0.1f, 1},
     false,
     false},
    {"ManStocky",
     1.72f,
     0.58f,
     0.34f,
     {0.55f, 0.38f, 0.26f, 1},
     {0.08f, 0.07f, 0.06f, 1},
     {0.72f, 0.25f, 0.18f, 1},
     {0.35f, 0.3f, 0.22f, 1},
     {0.3f, 0.2f, 0.12f, 1},
     false,
     false},
    {"ManSlim",
     1.80f,
     0.44f,
     0.22f,
     {0.95f, 0.8f, 0.68f, 1},
     {0.75f, 0.6f, 0.3f, 1},
     {0.3f, 0.55f, 0.3f, 1},
     {0.55f, 0.5f, 0.42f, 1},
     {0.45f, 0.45f, 0.48f, 1},
     false,
     false},
    {"ManOld",
     1.70f,
     0.48f,
     0.3f,
     {0.78f, 0.6f, 0.48f, 1},
     {0.8f, 0.8f, 0.8f, 1},
     {0.45f, 0.42f, 0.4f, 1},
     {0.15f, 0.15f, 0.2f, 1},
     {0.25f, 0.15f, 0.1f, 1},
     false,
     false},
};
// The last two values are `longHair` and then `skirt`; both are bools, so swapping them would
// still compile. WomanTall, with true and false, has long hair and trousers.
const Person kWomen[] = {
    {"WomanTall",
     1.76f,
     0.42f,
     0.23f,
     {0.92f, 0.76f, 0.64f, 1},
     {0.55f, 0.3f, 0.12f, 1},
     {0.8f, 0.3f, 0.5f, 1},
     {0.2f, 0.2f, 0.3f, 1},
     {0.15f, 0.1f, 0.1f, 1},
     true,
     false},
    {"WomanShort",
     1.58f,
     0.40f,
     0.25f,
     {0.5f, 0.34f, 0.24f, 1},
     {0.06f, 0.05f, 0.05f, 1},
     {0.95f, 0.8f, 0.25f, 1},
     {0.3f, 0.4f, 0.7f, 1},
     {0.9f, 0.9f, 0.9f, 1},
     true,
     true},
    {"WomanSporty",
     1.68f,
     0.44f,
     0.22f,
     {0.98f, 0.84f, 0.74f, 1},
     {0.85f, 0.7f, 0.35f, 1},
     {0.25f, 0.7f, 0.7f, 1},
     {0.12f, 0.12f, 0.14f, 1},
     {0.85f, 0.3f, 0.3f, 1},
     false,
     false},
    {"WomanElder",
     1.62f,
     0.46f,
     0.3f,
     {0.8f, 0.64f, 0.54f, 1},
     {0.7f, 0.7f, 0.74f, 1},
     {0.45f, 0.3f, 0.55f, 1},
     {0.4f, 0.25f, 0.3f, 1},
     {0.2f, 0.15f, 0.12f, 1},
     true,
     true},
};

// The walk cycle: each leg and arm swings this far either way, one stride a swing.
constexpr float kStrideDegrees = 28.0f;
// Smaller than the legs' swing, so the arms follow the stride without matching its reach.
constexpr float kArmSwingDegrees = 22.0f;
// Time for one swing from end to end; there and back takes 0.84 s. All four limbs use it, which
// keeps them in step.
constexpr float kStepSeconds = 0.42f;
// Time a limb takes to reach a held pose, which also sets how quickly a person stops, sits down or
// throws up the arms.
constexpr float kPoseSeconds = 0.35f;

// Only moves a piece and never turns it, so body and limb pieces stay aligned with their object's
// axes.
glm::mat4 At(const vec3& position) {
    return glm::translate(glm::mat4(1.0f), position);
}

// The one white material for every person built here; the colours come from the meshes. Changing
// it would tint them all. The static lives until the program ends, so the returned reference stays
// valid.
const std::shared_ptr<engine::Material>& Painted() {
    static const auto material = std::make_shared<engine::Material>(vec4(1.0f));
    return material;
}

// A joint object at `pivot` (local to `parent`) that carries `mesh`.
engine::SceneObject& Part(engine::SceneObject& parent, const std::string& name, const vec3& pivot,
                          engine::Mesh mesh) {
    engine::SceneObject& part = parent.GetScene().CreateObject(name, &parent.GetTransform());
    part.GetTransform().SetLocalPosition(pivot);
    part.AddComponent<engine::MeshRenderer>(std::make_shared<engine::Mesh>(std::move(mesh)),
                                            Painted());
    return part;
}

// A limb hanging down from its joint: `length` long, `thickness` across, with `end` (a hand or
// a shoe) at its foot.
engine::Mesh Limb(float length, float thickness, const vec4& colour, const vec4& endColour,
                  float endLength, float endReach) {
    // `length` covers the end piece as well: an arm of 0.7144 with a 0.09 hand has a sleeve of
    // 0.6244. The joint is at the top of the sleeve, so turning the object swings the limb from
    // there.
    engine::Mesh limb;
    limb.Append(engine::Primitives::Box({thickness, length - endLength, thickness}, colour),
                At({0.0f, -(length - endLength) * 0.5f, 0.0f}));
    limb.Append(
        engine::Primitives::Box({thickness * 1.05f, endLength, thickness + endReach}, endColour),
        At({0.0f, -length + endLength * 0.5f, endReach * 0.5f}));
    return limb;
}

// Builds the same shape as the function of this name in PeopleGenerators.cpp, then adds the
// animator. The two are separate copies, so a change of proportions in one does not reach the
// other.
void BuildPerson(engine::SceneObject& root, const Person& p) {
    // For ManTall at 1.88 the hips come to 0.8836, the shoulders to 1.4852 and the head's centre
    // to about 1.664. Widths of the limbs follow the shoulders instead, so a stocky person gets
    // thicker arms and legs.
    const float legLength = p.height * 0.47f;
    const float torsoLength = p.height * 0.32f;
    const float headSize = p.height * 0.13f;
    const float neck = p.height * 0.03f;
    const float hip = legLength;
    const float shoulder = hip + torsoLength;
    const float legThickness = p.shoulders * 0.32f;
    const float armThickness = p.shoulders * 0.2f;
    const float armLength = p.height * 0.38f;

    engine::Mesh body;
    body.Append(engine::Primitives::Box({p.shoulders, torsoLength, p.girth}, p.top),
                At({0.0f, hip + torsoLength * 0.5f, 0.0f}));
    if (p.skirt) {
        body.Append(engine::Primitives::Box(
                        {p.shoulders * 1.05f, legLength * 0.45f, p.girth * 1.25f}, p.bottom),
                    At({0.0f, hip - legLength * 0.2f, 0.0f}));
    } else {
        // The belt runs from 9 cm below the hip to 3 cm above it, covering the joint where the
        // legs meet the torso.
        body.Append(engine::Primitives::Box({p.shoulders * 0.9f, 0.12f, p.girth}, p.bottom),
                    At({0.0f, hip - 0.03f, 0.0f}));
    }
    // Neck, head, face-forward nose and hair.
    body.Append(engine::Primitives::Box({headSize * 0.4f, neck, headSize * 0.4f}, p.skin),
                At({0.0f, shoulder + neck * 0.5f, 0.0f}));
    const float headCentre = shoulder + neck + headSize * 0.5f;
    body.Append(engine::Primitives::Box({headSize * 0.8f, headSize, headSize * 0.85f}, p.skin),
                At({0.0f, headCentre, 0.0f}));
    body.Append(engine::Primitives::Box({headSize * 0.14f, headSize * 0.18f, headSize * 0.1f},
                                        p.skin * vec4(0.93f, 0.88f, 0.86f, 1.0f)),
                At({0.0f, headCentre - headSize * 0.05f, headSize * 0.45f}));
    // The cap is a little wider and deeper than the head, so it overhangs the skull on all sides
    // rather than sharing its faces.
    body.Append(
        engine::Primitives::Box({headSize * 0.86f, headSize * 0.25f, headSize * 0.9f}, p.hair),
        At({0.0f, headCentre + headSize * 0.45f, -headSize * 0.02f}));
    if (p.longHair) {
        body.Append(
            engine::Primitives::Box({headSize * 0.86f, headSize * 1.1f, headSize * 0.2f}, p.hair),
            At({0.0f, headCentre - headSize * 0.2f, -headSize * 0.48f}));
    }
    Part(root, "Body", vec3(0.0f), std::move(body));

    const vec4 trouser = p.skirt ? p.skin : p.bottom;
    // The legs stand apart: each is 0.32 of the shoulders thick and centred at 0.22, so its inner
    // face is 0.06 from the middle and they don't cut into each other when they swing.
    const float legX = p.shoulders * 0.22f;
    Part(root, "LegL", {-legX, hip, 0.0f},
         Limb(legLength, legThickness, trouser, p.shoes, 0.08f, 0.08f));
    Part(root, "LegR", {legX, hip, 0.0f},
         Limb(legLength, legThickness, trouser, p.shoes, 0.08f, 0.08f));
    const float armX = p.shoulders * 0.5f + armThickness * 0.5f;
    Part(root, "ArmL", {-armX, shoulder - 0.03f, 0.0f},
         Limb(armLength, armThickness, p.top, p.skin, 0.09f, 0.0f));
    Part(root, "ArmR", {armX, shoulder - 0.03f, 0.0f},
         Limb(armLength, armThickness, p.top, p.skin, 0.09f, 0.0f));
    // The motions look for "LegL", "LegR", "ArmL" and "ArmR", the children created just above.
    root.AddComponent<engine::Animator>(PersonAnimator());
}

// The limb turns about x between -degrees and +degrees. The sign of `degrees` therefore picks the
// end it starts from: 28 runs from -28 to 28, and -28 runs from 28 to -28, half a cycle apart.
engine::AnimatorMotion Swing(const char* limb, float degrees, float seconds,
                             engine::MotionWrap wrap, bool fromCurrent = false) {
    engine::AnimatorMotion motion;
    motion.target = limb;
    motion.property = engine::MotionProperty::Rotation;
    motion.from = {-degrees, 0.0f, 0.0f};
    motion.to = {degrees, 0.0f, 0.0f};
    motion.fromCurrent = fromCurrent;
    motion.duration = seconds;
    motion.ease = engine::Ease::InOut;
    motion.wrap = wrap;
    return motion;
}

// A pose the limbs move into from wherever they are and hold.
engine::AnimatorMotion Pose(const char* limb, const vec3& degrees) {
    engine::AnimatorMotion motion;
    motion.target = limb;
    motion.property = engine::MotionProperty::Rotation;
    // Start and end are set alike, but with `fromCurrent` the motion begins at the limb's present
    // angle, so only the end counts.
    motion.from = motion.to = degrees;
    motion.fromCurrent = true;
    motion.duration = kPoseSeconds;
    motion.ease = engine::Ease::InOut;
    return motion;
}

// Returns one template per row, in table order. `count` must not exceed the length of the array at
// `people`.
std::vector<engine::Template> Templates(const Person* people, std::size_t count) {
    std::vector<engine::Template> templates;
    for (std::size_t i = 0; i < count; ++i) {
        const Person person = people[i];
        // The lambda holds its own copy of the row, so the template does not depend on the array
        // or the loop. The objects are only built when the template is used.
        templates.emplace_back(person.name,
                               [person](engine::SceneObject& root) { BuildPerson(root, person); });
    }
    return templates;
}

}  // namespace

// Everyone shares this controller, and it is const, so it describes the states but cannot hold
// what one person is doing; that belongs to each person's Animator.
std::shared_ptr<const engine::AnimatorController> PersonAnimator() {
    // The lambda is called on the spot and runs once, on the first call; later calls return the
    // finished controller.
    static const std::shared_ptr<const engine::AnimatorController> controller = [] {
        using engine::AnimatorCondition;
        using engine::MotionWrap;
        auto person = std::make_shared<engine::AnimatorController>("Person");
        for (const char* name : {"Walk", "Sit", "Scared"}) {
            person->AddParameter(name, engine::AnimatorParameterType::Bool);
        }
        const int layer = person->AddLayer("Base Layer");
        // Each state drives all four limbs, even where the angle is zero. A state that left one
        // out would have nothing to bring that limb back from the previous pose.
        person->AddState(layer, {"Idle",
                                 {Pose("LegL", vec3(0.0f)), Pose("LegR", vec3(0.0f)),
                                  Pose("ArmL", vec3(0.0f)), Pose("ArmR", vec3(0.0f))}});
        // Opposite arm and leg swing together.
        person->AddState(layer,
                         {"Walk",
                          {Swing("LegL", kStrideDegrees, kStepSeconds, MotionWrap::PingPong),
                           Swing("LegR", -kStrideDegrees, kStepSeconds, MotionWrap::PingPong),
                           Swing("ArmL", -kArmSwingDegrees, kStepSeconds, MotionWrap::PingPong),
                           Swing("ArmR", kArmSwingDegrees, kStepSeconds, MotionWrap::PingPong)}});
        // Negative angles about x bring a hanging limb forward, towards the +z the person faces:
        // -90 puts the legs level and -30 holds the arms slightly ahead.
        person->AddState(
            layer, {"Sit",
                    {Pose("LegL", {-90.0f, 0.0f, 0.0f}), Pose("LegR", {-90.0f, 0.0f, 0.0f}),
                     Pose("ArmL", {-30.0f, 0.0f, 0.0f}), Pose("ArmR", {-30.0f, 0.0f, 0.0f})}});
        // At -170 the arms go up past the front to within 10 degrees of straight overhead; the
        // opposite z angles mirror the tilt of left and right.
        person->AddState(
            layer, {"Scared",
                    {Pose("LegL", vec3(0.0f)), Pose("LegR", vec3(0.0f)),
                     Pose("ArmL", {-170.0f, 0.0f, -15.0f}), Pose("ArmR", {-170.0f, 0.0f, 15.0f})}});
        // The conditions rank the states Scared, Sit, Walk, Idle. For any mix of the three bools
        // exactly one transition holds: with "Walk" and "Sit" both true and "Scared" false, it is
        // Sit. A new state needs its own bool excluded from every state ranked below it, or two
        // would hold at once.
        person->AddTransition(
            layer, {.to = "Scared", .conditions = {AnimatorCondition::IsTrue("Scared")}});
        person->AddTransition(layer, {.to = "Sit",
                                      .conditions = {AnimatorCondition::IsTrue("Sit"),
                                                     AnimatorCondition::IsFalse("Scared")}});
        person->AddTransition(layer, {.to = "Walk",
                                      .conditions = {AnimatorCondition::IsTrue("Walk"),
                                                     AnimatorCondition::IsFalse("Sit"),
                                                     AnimatorCondition::IsFalse("Scared")}});
        // Idle has no bool of its own; clearing the other three is the way back to it.
        person->AddTransition(layer, {.to = "Idle",
                                      .conditions = {AnimatorCondition::IsFalse("Walk"),
                                                     AnimatorCondition::IsFalse("Sit"),
                                                     AnimatorCondition::IsFalse("Scared")}});
        return person;
    }();
    return controller;
}

// Built on the first call and kept, so callers get a reference to the same list each time.
// PedestrianTemplate passes it to its OutdoorAI together with the women's list.
const std::vector<engine::Template>& MaleModelTemplates() {
    static const std::vector<engine::Template> men = Templates(kMen, std::size(kMen));
    return men;
}

// Works like the men's list from its own table; the two are separate, so they need not have equal
// lengths.
const std::vector<engine::Template>& FemaleModelTemplates() {
    static const std::vector<engine::Template> women = Templates(kWomen, std::size(kWomen));
    return women;
}

}  // namespace content
