/*
 * Registers generators that let scene data ask for people: a figure built from measurements and
 * colours, a ready model placed in an object, and a forearm mesh. The two object generators work
 * in two stages: they first check or load what they need and may fail, then return a filler that
 * does the building on the object it is given. Fillers hold copies of what they use, since the
 * arguments and local results belong to the first stage. A figure's fixed parts are merged into
 * one mesh, while each limb is a child object that can turn about its own joint.
 */
#include "content/PeopleGenerators.h"

#include <memory>
#include <string>

#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "content/MeshGeneratorParts.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/scene/SceneReader.h"

namespace content {
namespace {

using namespace mesh_parts;

using engine::MakeParam;
using glm::vec3;
using glm::vec4;

// What sets one person apart. Lengths in metres.
struct Person {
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

// A joint object at `pivot` (local to `parent`) that carries `mesh`.
engine::SceneObject& Part(engine::SceneObject& parent, const std::string& name, const vec3& pivot,
                          engine::Mesh mesh, const std::shared_ptr<engine::Material>& painted) {
    // The new object is a child of `parent`, so `pivot` is both its place and the point about
    // which it turns.
    engine::SceneObject& part = parent.GetScene().CreateObject(name, &parent.GetTransform());
    part.GetTransform().SetLocalPosition(pivot);
    part.AddComponent<engine::MeshRenderer>(std::make_shared<engine::Mesh>(std::move(mesh)),
                                            painted);
    return part;
}

// A limb hanging down from its joint: `length` long, `thickness` across, with `end` (a hand or
// a shoe) at its foot.
engine::Mesh Limb(float length, float thickness, const vec4& colour, const vec4& endColour,
                  float endLength, float endReach) {
    // The main box and the end share `length` without overlapping. A leg of 0.8225 with a 0.08
    // shoe has a box 0.7425 long and a shoe centred at -0.7825, its sole exactly at -0.8225.
    engine::Mesh limb;
    limb.Append(engine::Primitives::Box({thickness, length - endLength, thickness}, colour),
                At({0.0f, -(length - endLength) * 0.5f, 0.0f}));
    // Moving the end forward by half of `endReach` keeps its back level with the limb's, so the
    // whole extra depth shows in front as a toe. Hands pass 0 and stay centred.
    limb.Append(
        engine::Primitives::Box({thickness * 1.05f, endLength, thickness + endReach}, endColour),
        At({0.0f, -length + endLength * 0.5f, endReach * 0.5f}));
    return limb;
}

// Puts five children under `root`: the body and four limbs. It adds no animator, so whoever wants
// the figure to move must supply one.
void BuildPerson(engine::SceneObject& root, const Person& p,
                 const std::shared_ptr<engine::Material>& painted) {
    // These fractions stack from the ground up: a height of 1.75 puts the hips at 0.8225, the
    // shoulders at 1.3825 and the base of the head at 1.435. Legs are as long as the hips are
    // high, which brings the soles to y = 0.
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
        // The skirt starts slightly above the hip, overlapping the torso so no gap shows, and ends
        // 0.425 of a leg below it. Its extra depth leaves room round the legs.
        body.Append(engine::Primitives::Box(
                        {p.shoulders * 1.05f, legLength * 0.45f, p.girth * 1.25f}, p.bottom),
                    At({0.0f, hip - legLength * 0.2f, 0.0f}));
    } else {
        body.Append(engine::Primitives::Box({p.shoulders * 0.9f, 0.12f, p.girth}, p.bottom),
                    At({0.0f, hip - 0.03f, 0.0f}));
    }
    // Neck, head, face-forward nose and hair.
    body.Append(engine::Primitives::Box({headSize * 0.4f, neck, headSize * 0.4f}, p.skin),
                At({0.0f, shoulder + neck * 0.5f, 0.0f}));
    const float headCentre = shoulder + neck + headSize * 0.5f;
    body.Append(engine::Primitives::Box({headSize * 0.8f, headSize, headSize * 0.85f}, p.skin),
                At({0.0f, headCentre, 0.0f}));
    // The face lies 0.425 of a head in front of the centre and the nose reaches 0.5, so it stands
    // out; the slightly darker skin sets it off from the face.
    body.Append(engine::Primitives::Box({headSize * 0.14f, headSize * 0.18f, headSize * 0.1f},
                                        p.skin * vec4(0.93f, 0.88f, 0.86f, 1.0f)),
                At({0.0f, headCentre - headSize * 0.05f, headSize * 0.45f}));
    body.Append(
        engine::Primitives::Box({headSize * 0.86f, headSize * 0.25f, headSize * 0.9f}, p.hair),
        At({0.0f, headCentre + headSize * 0.45f, -headSize * 0.02f}));
    if (p.longHair) {
        // This slab reaches 0.75 of a head below the head's centre, a quarter past the chin, which
        // just covers the neck and meets the shoulders.
        body.Append(
            engine::Primitives::Box({headSize * 0.86f, headSize * 1.1f, headSize * 0.2f}, p.hair),
            At({0.0f, headCentre - headSize * 0.2f, -headSize * 0.48f}));
    }
    Part(root, "Body", vec3(0.0f), std::move(body), painted);

    // Under a skirt the legs are bare, so they take the skin colour and `bottom` colours the skirt
    // alone.
    const vec4 trouser = p.skirt ? p.skin : p.bottom;
    const float legX = p.shoulders * 0.22f;
    Part(root, "LegL", {-legX, hip, 0.0f},
         Limb(legLength, legThickness, trouser, p.shoes, 0.08f, 0.08f), painted);
    Part(root, "LegR", {legX, hip, 0.0f},
         Limb(legLength, legThickness, trouser, p.shoes, 0.08f, 0.08f), painted);
    // Half the body plus half an arm sets the arm's inner face against the torso's side: shoulders
    // of 0.46 give 0.23 + 0.046 = 0.276.
    const float armX = p.shoulders * 0.5f + armThickness * 0.5f;
    Part(root, "ArmL", {-armX, shoulder - 0.03f, 0.0f},
         Limb(armLength, armThickness, p.top, p.skin, 0.09f, 0.0f), painted);
    Part(root, "ArmR", {armX, shoulder - 0.03f, 0.0f},
         Limb(armLength, armThickness, p.top, p.skin, 0.09f, 0.0f), painted);
}

// The player's forearm: a sleeve from the origin forward along +z, turned `inward` degrees about
// the vertical towards the middle of the view, the bare hand at its end.
std::shared_ptr<engine::Mesh> Forearm(float inward, const vec4& sleeve, const vec4& skin) {
    // As the leftmost factor this turn is applied last, so sleeve and hand swing together about
    // the elbow. Positive angles move the hand towards +x: 10 degrees puts it at about x = 0.073,
    // z = 0.414. Arms on opposite sides need opposite signs.
    const glm::mat4 turned = glm::rotate(glm::mat4(1.0f), glm::radians(inward), vec3(0, 1, 0));
    auto arm = std::make_shared<engine::Mesh>();
    // The quarter turn about x lays the capsule, which stands along y, along z before it is moved
    // forward.
    arm->Append(engine::Primitives::Capsule(0.045f, 0.42f, 12, 6, sleeve),
                glm::rotate(glm::translate(turned, vec3(0.0f, 0.0f, 0.19f)), glm::radians(90.0f),
                            vec3(1.0f, 0.0f, 0.0f)));
    arm->Append(engine::Primitives::Sphere(0.05f, 12, 6, skin),
                glm::translate(turned, vec3(0.0f, 0.0f, 0.42f)));
    return arm;
}

}  // namespace

void RegisterPeopleGenerators(engine::TypeRegistry& types) {
    using Filler = engine::GeneratorInfo::ObjectFiller;
    const vec4 white(1.0f);
    types.AddObjectGenerator(
        "Figure",
        {MakeParam("height", 1.75f), MakeParam("shoulders", 0.46f), MakeParam("girth", 0.26f),
         MakeParam("skin", white, kColour), MakeParam("hair", white, kColour),
         MakeParam("top", white, kColour), MakeParam("bottom", white, kColour),
         MakeParam("shoes", white, kColour), MakeParam("longHair", false),
         MakeParam("skirt", false)},
        [](const engine::GeneratorArgs& args, engine::Engine&) -> engine::Result<Filler> {
            const Person person{args.Get<float>("height"),  args.Get<float>("shoulders"),
                                args.Get<float>("girth"),   args.Get<vec4>("skin"),
                                args.Get<vec4>("hair"),     args.Get<vec4>("top"),
                                args.Get<vec4>("bottom"),   args.Get<vec4>("shoes"),
                                args.Get<bool>("longHair"), args.Get<bool>("skirt")};
            // The minimum also keeps the limb boxes positive, as hands and shoes have fixed
            // lengths: at 0.5 an arm is 0.19 long, which leaves 0.10 of sleeve above the 0.09
            // hand.
            if (person.height < 0.5f || person.shoulders <= 0.0f || person.girth <= 0.0f)
                return engine::Result<Filler>::Fail("a person is at least half a metre tall");
            // Every part of every copy draws with one white material: the colours are the
            // vertices'.
            auto painted = std::make_shared<engine::Material>(vec4(1.0f));
            // The material is made outside the filler, so objects filled by the same filler share
            // it.
            return Filler([person, painted](engine::SceneObject& root) {
                BuildPerson(root, person, painted);
            });
        });
    types.AddObjectGenerator(
        "Person", {MakeParam("model", std::string()), MakeParam("sitting", false)},
        [](const engine::GeneratorArgs& args, engine::Engine& engine) -> engine::Result<Filler> {
            // The template is loaded here and not in the filler, so a bad `model` is reported with
            // the reader's own error before any object is touched.
            engine::Result<engine::Template> model =
                engine::SceneReader::TemplateFile(engine, args.Get<std::string>("model"));
            if (!model) return engine::Result<Filler>::Fail(model.Error());
            const bool sitting = args.Get<bool>("sitting");
            // The template is copied out of the result, which ends with this call.
            return Filler([model = *model, sitting](engine::SceneObject& object) {
                engine::SceneObject& person =
                    object.GetEngine().Instantiate(model, &object.GetTransform());
                // A model without an animator is left in its own pose. Otherwise the name must
                // match a bool parameter of its controller, as "Sit" does in PersonAnimator.
                if (auto* animator = person.GetComponentInChildren<engine::Animator>(true))
                    animator->SetBool("Sit", sitting);
            });
        });
    types.AddMeshGenerator(
        "Forearm",
        {MakeParam("inward", 0.0f), MakeParam("sleeve", white, kColour),
         MakeParam("skin", white, kColour)},
        [](const engine::GeneratorArgs& args) -> engine::Result<std::shared_ptr<engine::Mesh>> {
            return Forearm(args.Get<float>("inward"), args.Get<vec4>("sleeve"),
                           args.Get<vec4>("skin"));
        });
}

}  // namespace content
