/*
 * Writes scene, template and theme files into a temporary content folder, reads them and inspects
 * the objects that result. Read gives a plan or an error without loading anything, which suits the
 * refusals; Load registers the scene and makes it active, after which At finds objects by full
 * path. References within a file are tied up per copy, while those marked "scene" are looked up in
 * the surrounding scene and may end as warnings. Files have to be written before the call that
 * reads them, including the ones they name.
 */
#include "engine/scene/SceneReader.h"

#include <string>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/anim/TimelineDirector.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/camera/Camera.h"
#include "engine/camera/RenderTexture.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "tests/engine/scene/SceneFileFixture.h"

namespace engine::test {
namespace {

using ::testing::HasSubstr;

class SceneReaderTest : public SceneFileFixture {};

// One faulty component and the message it must cause. The component text has to stay on one line,
// or the fault could move off the line the test expects.
struct BrokenCase {
    const char* name;
    // The component written on line 7 of the scene below.
    const char* component;
    // "<object path>: <field>" as the message names them.
    const char* record;
    const char* problem;
};

class SceneReaderErrors : public SceneReaderTest,
                          public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(SceneReaderErrors, NameTheFileLineObjectAndField) {
    Write("scenes/broken.json", fmt::format(R"({{
  "objects": [
    {{"name": "Canvas", "components": [{{"RectTransform": {{}}}}], "children": [
      {{"name": "Title", "components": [{{"RectTransform": {{}}}}, {{"Text": {{}}}}]}},
      {{"name": "Empty"}},
      {{"name": "Thing", "components": [
        {}
      ]}}
    ]}}
  ]
}})",
                                            GetParam().component));
    const Result<ScenePlan> plan = Read("scenes/broken.json");
    ASSERT_FALSE(plan);
    // The problem must follow the record directly, so a correct complaint about the wrong object
    // or field fails too.
    EXPECT_THAT(plan.Error(),
                HasSubstr(fmt::format("{}:7: {}: {}", folder_.File("scenes/broken.json"),
                                      GetParam().record, GetParam().problem)));
}

// The cases lean on the neighbours in the scene: Title has a Text and is a valid label, Empty
// exists without one, and Thing holds the faulty component. An index in a record, as in
// entries[1].targets[1], counts from 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, SceneReaderErrors,
    ::testing::Values(
        BrokenCase{"UnknownField", R"({"Probe": {"lable": "Title"}})", "Canvas/Thing: Probe.lable",
                   "Probe has no field \"lable\"; its fields are enabled, label, target"},
        BrokenCase{"WrongType", R"({"Probe": {"size": [1, 2]}})", "Canvas/Thing: Probe.size",
                   "expects a number"},
        BrokenCase{"TextForNumberWithoutTheme", R"({"Probe": {"size": "large"}})",
                   "Canvas/Thing: Probe.size",
                   "names the size \"large\", but the file names no theme"},
        BrokenCase{"UnresolvedReference", R"({"Probe": {"label": "Canvas/Nowhere"}})",
                   "Canvas/Thing: Probe.label",
                   "no object of scenes/broken.json matches \"Canvas/Nowhere\""},
        BrokenCase{"ReferenceWithoutTheComponent", R"({"Probe": {"label": "Empty"}})",
                   "Canvas/Thing: Probe.label", "\"Empty\" has no component that is a Text"},
        BrokenCase{"UnknownComponentType", R"({"Prob": {}})", "Canvas/Thing",
                   "there is no component type \"Prob\""},
        BrokenCase{"BadEnumerator", R"({"Probe": {"mood": "Angry"}})", "Canvas/Thing: Probe.mood",
                   "\"Angry\" is not a Mood; it is one of Calm, Alert"},
        BrokenCase{"ListenerWithoutTheMethod",
                   R"({"Probe": {"onPoke": [{"target": "Thing", "method": "Pook"}]}})",
                   "Canvas/Thing: Probe.onPoke[0]",
                   "no component of \"Thing\" has a method \"Pook\""},
        BrokenCase{"ListenerWithoutItsArgument",
                   R"({"Probe": {"onPoke": [{"target": "Thing", "method": "Poke"}]}})",
                   "Canvas/Thing: Probe.onPoke[0]", "Poke takes an int"},
        BrokenCase{"ReferenceDeepInARecordList",
                   R"({"Probe": {"entries": [{"mood": "Calm"}, {"targets": ["Title", "Gone"]}]}})",
                   "Canvas/Thing: Probe.entries[1].targets[1]",
                   "no object of scenes/broken.json matches \"Gone\""},
        BrokenCase{"BaseTypePlaced", R"({"Graphic": {}})", "Canvas/Thing",
                   "Graphic is what other types share and cannot be placed itself"},
        BrokenCase{"UnknownLayerInAMask", R"({"Camera": {"cullingMask": ["Default", "Nowhere"]}})",
                   "Canvas/Thing: Camera.cullingMask[1]", "expects the name of a layer"},
        BrokenCase{"SceneReferenceWithoutAPath", R"({"Probe": {"target": {"scene": ""}}})",
                   "Canvas/Thing: Probe.target", "expects the path of an object of the scene"},
        BrokenCase{"ListenerOnASceneObject",
                   R"({"Probe": {"onPoke": [{"target": {"scene": "Door"}, "method": "Poke"}]}})",
                   "Canvas/Thing: Probe.onPoke[0]",
                   "a listener's target is an object of the same file"}),
    [](const ::testing::TestParamInfo<BrokenCase>& info) { return std::string(info.param.name); });

TEST_F(SceneReaderTest, AFileThatDoesNotParseNamesItsLineAndABrokenOneLeavesTheSceneAlone) {
    Write("scenes/good.json", R"({"objects": [{"name": "Keeper"}]})");
    // A good scene is loaded first, so that there is something the failed load could have damaged.
    ASSERT_TRUE(Load("Good", "scenes/good.json"));
    Write("scenes/torn.json", "{\n  \"objects\": [\n    {\"name\": \"A\",}\n  ]\n}");
    const Result<ScenePlan> plan = Read("scenes/torn.json");
    ASSERT_FALSE(plan);
    EXPECT_THAT(plan.Error(), HasSubstr("torn.json: line 3"));
    engine_.Scenes().RegisterSceneReader("Torn", SceneReader::FileScene("scenes/torn.json"));
    // The failed load returns false and must leave the active scene as it was, both its name and
    // its objects.
    EXPECT_FALSE(engine_.Scenes().LoadSceneNow("Torn"));
    EXPECT_EQ(engine_.Scenes().ActiveScene().Name(), "Good");
    EXPECT_NE(At("Keeper"), nullptr);
}

TEST_F(SceneReaderTest, ATemplateIsCopiedWithOverridesAndItsReferencesLandInEachCopy) {
    Write("templates/Sign.json", R"({"object": {
  "name": "Sign",
  "components": [
    {"RectTransform": {}},
    {"Probe": {"label": "Caption", "note": "template", "size": 2,
               "onPoke": [{"target": "Sign", "method": "Poke", "argument": 1}]}}
  ],
  "children": [
    {"name": "Caption", "components": [{"RectTransform": {}}, {"Text": {"text": "default", "fontSize": 20}}]}
  ]
}})");
    // Override keys are paths below the copy's root, with the empty key for the root itself. Right
    // adds a child and a position as well, which belong to the placement and not to the template.
    Write("scenes/signs.json", R"({"objects": [
  {"template": "templates/Sign.json", "name": "Left",
   "overrides": {"": {"Probe": {"note": "left"}}, "Caption": {"Text": {"text": "LEFT"}}}},
  {"template": "templates/Sign.json", "name": "Right", "position": [3, 0, 0],
   "overrides": {"Caption": {"Text": {"text": "RIGHT"}, "active": false}},
   "children": [{"name": "Extra"}]}
]})");
    ASSERT_TRUE(Load("Signs", "scenes/signs.json"));

    Probe& left = *At("Left")->GetComponent<Probe>();
    Probe& right = *At("Right")->GetComponent<Probe>();
    ASSERT_TRUE(left.label && right.label);
    // Both copies came from one label reference, "Caption". Comparing owners shows that each was
    // tied to its own child, not to the template's or the other copy's.
    EXPECT_EQ(&left.label->Owner(), At("Left/Caption"));
    EXPECT_EQ(&right.label->Owner(), At("Right/Caption"));
    EXPECT_EQ(left.label->text, "LEFT");
    EXPECT_EQ(right.label->text, "RIGHT");
    EXPECT_FLOAT_EQ(right.label->fontSize, 20.0f) << "what an override leaves keeps the template's";
    EXPECT_EQ(left.note, "left");
    EXPECT_EQ(right.note, "template");
    EXPECT_FLOAT_EQ(right.size, 2.0f);
    EXPECT_FALSE(At("Right/Caption")->ActiveSelf());
    EXPECT_TRUE(At("Left/Caption")->ActiveSelf());
    EXPECT_FLOAT_EQ(At("Right")->GetTransform().Position().x, 3.0f);
    EXPECT_NE(At("Right/Extra"), nullptr);

    // The listener's target is written as "Sign", though the roots are now called Left and Right.
    // It still calls the root of its own copy.
    left.onPoke.Invoke();
    EXPECT_EQ(left.pokes, std::vector<int>{1});
    EXPECT_TRUE(right.pokes.empty()) << "each copy's listener calls its own root";
}

TEST_F(SceneReaderTest, ReferencesReachObjectsWrittenLaterInTheFile) {
    // Early names objects that come after it, so references cannot be settled while objects are
    // read in order. "Late/Word" gives a path and "Word" a bare name, and both lead to the same
    // object.
    Write("scenes/forward.json", R"({"objects": [
  {"name": "Early", "components": [{"Probe": {
    "label": "Late/Word", "target": "Late",
    "entries": [{"mood": "Alert", "targets": ["Word", "Early"], "weight": 0.5}]}}]},
  {"name": "Late", "children": [
    {"name": "Word", "components": [{"RectTransform": {}}, {"Text": {"text": "hi"}}]}]}
]})");
    ASSERT_TRUE(Load("Forward", "scenes/forward.json"));
    const Probe& early = *At("Early")->GetComponent<Probe>();
    // An object field takes the object itself, whereas label, a Text reference, takes the
    // component found on the object named.
    EXPECT_EQ(early.target.Get(), At("Late"));
    ASSERT_TRUE(early.label);
    EXPECT_EQ(early.label->text, "hi");
    ASSERT_EQ(early.entries.size(), 1u);
    EXPECT_EQ(early.entries[0].mood, Mood::Alert);
    EXPECT_FLOAT_EQ(early.entries[0].weight, 0.5f);
    ASSERT_EQ(early.entries[0].targets.size(), 2u);
    EXPECT_EQ(early.entries[0].targets[0].Get(), At("Late/Word"));
    EXPECT_EQ(early.entries[0].targets[1].Get(), At("Early"));
}

// The same fields accept theme names and literal values: "ink" stands for #336699, "big" for 48
// and "wide" for a pair, while B writes its colour directly with a fourth byte for alpha.
TEST_F(SceneReaderTest, ThemeNamesHexColoursGeneratorsAndSoundsBecomeTheirValues) {
    Write("ui/T.json", R"({"colors": {"ink": "#336699"}, "sizes": {"big": 48, "wide": [300, 40]},
  "materials": {"glow": {"color": "ink", "unlit": true}}})");
    Write("scenes/values.json", R"({"theme": "ui/T.json", "objects": [
  {"name": "A", "components": [
    {"Probe": {"tint": "ink", "size": "big", "span": "wide"}},
    {"MeshRenderer": {"mesh": {"mesh": "Box", "size": [2, 1, 1]}, "material": "glow"}}]},
  {"name": "B", "components": [
    {"Probe": {"tint": "#ff000080"}},
    {"MeshRenderer": {"mesh": {"mesh": "Box", "size": [2, 1, 1]}, "material": "glow"}},
    {"AudioSource": {"clip": "click", "volume": 0.5}}]}
]})");
    // The clip is a file of the game's own content, which the temporary folder lacks. It has to be
    // linked in before the load that asks for it.
    Share("sounds/click.wav");
    ASSERT_TRUE(Load("Values", "scenes/values.json"));
    const Probe& a = *At("A")->GetComponent<Probe>();
    // The green byte of #336699 is 0x66, that is 102 / 255 = 0.4. In the same way B's alpha byte
    // 0x80 gives 128 / 255, about 0.502.
    EXPECT_FLOAT_EQ(a.tint.g, 0x66 / 255.0f);
    EXPECT_FLOAT_EQ(a.size, 48.0f);
    EXPECT_EQ(a.span, glm::vec2(300.0f, 40.0f));
    EXPECT_FLOAT_EQ(At("B")->GetComponent<Probe>()->tint.a, 0x80 / 255.0f);

    const MeshRenderer& first = *At("A")->GetComponent<MeshRenderer>();
    const MeshRenderer& second = *At("B")->GetComponent<MeshRenderer>();
    ASSERT_TRUE(first.mesh && first.material);
    // These compare the shared pointers, not the contents: both objects must hold the very same
    // mesh and material.
    EXPECT_EQ(first.mesh, second.mesh) << "equal parameters share one mesh";
    EXPECT_EQ(first.material, second.material) << "a theme material is shared";
    EXPECT_TRUE(first.material->unlit);
    // The box was asked for with size [2, 1, 1], so its bounds are 2 wide along x.
    EXPECT_FLOAT_EQ(first.mesh->GetBounds().Size().x, 2.0f);

    const AudioSource& source = *At("B")->GetComponent<AudioSource>();
    ASSERT_TRUE(source.Clip());
    EXPECT_GT(source.Clip()->Length(), 0.0);
    EXPECT_FLOAT_EQ(source.Volume(), 0.5f);
}

TEST_F(SceneReaderTest, AFileTemplateInstantiatesLikeACodeTemplate) {
    Write("templates/Tag.json", R"({"object": {"name": "Tag",
  "components": [{"Probe": {"label": "Word"}}],
  "children": [{"name": "Word", "components": [{"RectTransform": {}}, {"Text": {"text": "tag"}}]}]}})");
    Write("scenes/holder.json", R"({"objects": [
  {"name": "Spawner", "components": [{"Probe": {"spawn": "templates/Tag.json"}}]}]})");
    ASSERT_TRUE(Load("Holder", "scenes/holder.json"));
    const Template& spawn = At("Spawner")->GetComponent<Probe>()->spawn;
    ASSERT_TRUE(spawn.IsSet());
    // Instantiated twice, once without a parent and once below the spawner, because a reference
    // that pointed into the template or the first copy would pass with a single one.
    SceneObject& one = engine_.Instantiate(spawn);
    SceneObject& two = engine_.Instantiate(spawn, &At("Spawner")->GetTransform());
    EXPECT_EQ(one.Name(), "Tag");
    ASSERT_TRUE(one.GetComponent<Probe>()->label && two.GetComponent<Probe>()->label);
    // Child 0 is Word in each copy, so label has to belong to that copy's own child.
    EXPECT_EQ(&one.GetComponent<Probe>()->label->Owner().GetTransform(),
              one.GetTransform().Child(0));
    EXPECT_EQ(&two.GetComponent<Probe>()->label->Owner().GetTransform(),
              two.GetTransform().Child(0));
}

// One furniture template takes the palette of each house that places it; a palette builds on a
// base, and the base cannot be its own.
TEST_F(SceneReaderTest, ATemplateWithoutAThemeTakesThePlacingFilesPaletteOverItsBase) {
    Write("palettes/Base.json", R"({"colors": {"wood": "#808080", "metal": "#c0c0c0"}})");
    Write("palettes/Red.json", R"({"base": "palettes/Base.json", "colors": {"wood": "#ff0000"}})");
    Write("palettes/Blue.json", R"({"base": "palettes/Base.json", "colors": {"wood": "#0000ff"}})");
    // The chair names "wood" and "metal" but no theme, so by itself it cannot be read; the last
    // part of this test shows that.
    Write("templates/Chair.json", R"({"object": {"name": "Chair", "components": [
  {"Probe": {"tint": "wood"}},
  {"MeshRenderer": {"mesh": {"mesh": "Box", "color": "wood"}, "material": {"color": "metal"}}}]}})");
    // This house brings the red palette into a street whose own palette is blue. The chair inside
    // takes the nearest one, red, while the chair placed by the street directly takes blue.
    Write("templates/RedHouse.json", R"({"theme": "palettes/Red.json", "object": {"name": "House",
  "children": [{"template": "templates/Chair.json"}]}})");
    Write("scenes/street.json", R"({"theme": "palettes/Blue.json", "objects": [
  {"template": "templates/RedHouse.json", "name": "Red"},
  {"name": "Blue", "children": [{"template": "templates/Chair.json"}]}]})");
    ASSERT_TRUE(Load("Street", "scenes/street.json"));
    const SceneObject& red = *At("Red/Chair");
    const SceneObject& blue = *At("Blue/Chair");
    EXPECT_EQ(red.GetComponent<Probe>()->tint, glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(blue.GetComponent<Probe>()->tint, glm::vec4(0, 0, 1, 1));
    const MeshRenderer& redMesh = *red.GetComponent<MeshRenderer>();
    const MeshRenderer& blueMesh = *blue.GetComponent<MeshRenderer>();
    // Both boxes are written as "color": "wood". Sharing meshes by the written parameters alone
    // would give the blue chair a red mesh, so the resolved colour has to count.
    EXPECT_NE(redMesh.mesh, blueMesh.mesh) << "the same parameters name other colours";
    EXPECT_EQ(redMesh.mesh->Colors().front(), glm::vec4(1, 0, 0, 1));
    // Red.json redefines only "wood", so "metal" comes through from Base.json as #c0c0c0, and its
    // red byte 0xc0 is 192 / 255, about 0.753.
    EXPECT_FLOAT_EQ(redMesh.material->color.r, 0xc0 / 255.0f) << "from the base";

    Write("palettes/Loop.json", R"({"base": "palettes/Loop.json"})");
    // The object list is empty, so the error can only come from following the theme to its base.
    Write("scenes/loop.json", R"({"theme": "palettes/Loop.json", "objects": []})");
    const Result<ScenePlan> loop = Read("scenes/loop.json");
    ASSERT_FALSE(loop);
    EXPECT_THAT(loop.Error(), HasSubstr("the theme is its own base"));
    Write("scenes/bare.json", R"({"objects": [{"template": "templates/Chair.json"}]})");
    const Result<ScenePlan> bare = Read("scenes/bare.json");
    ASSERT_FALSE(bare) << "no file on the way names a palette";
    EXPECT_THAT(bare.Error(), HasSubstr("no colour is named \"wood\""));
}

// An override renames an object of the copy (later paths use the new name) and the template's
// references still reach it.
TEST_F(SceneReaderTest, AnOverrideRenamesAnObjectOfTheCopy) {
    Write("templates/Frame.json", R"({"object": {"name": "Frame",
  "components": [{"Probe": {"target": "Hinge/Leaf", "label": "Hinge/Leaf"}}],
  "children": [{"name": "Hinge", "children": [
    {"name": "Leaf", "components": [{"RectTransform": {}}, {"Text": {"text": "leaf"}}]}]}]}})");
    // Overrides apply in the order written: the first turns Hinge/Leaf into Door1, and the second
    // finds it as Hinge/Door1. Swapped, the second path would not exist yet.
    Write("scenes/doors.json", R"({"objects": [
  {"template": "templates/Frame.json", "name": "Door1Frame",
   "overrides": {"Hinge/Leaf": {"name": "Door1"}, "Hinge/Door1": {"Text": {"text": "front"}}}},
  {"name": "Keeper", "components": [{"Probe": {"target": "Door1"}}]}]})");
    ASSERT_TRUE(Load("Doors", "scenes/doors.json"));
    SceneObject* leaf = At("Door1Frame/Hinge/Door1");
    ASSERT_NE(leaf, nullptr);
    // The template still says "Hinge/Leaf", a name that is gone by now, yet its reference holds
    // the renamed object.
    EXPECT_EQ(At("Door1Frame")->GetComponent<Probe>()->target.Get(), leaf);
    EXPECT_EQ(leaf->GetComponent<Text>()->text, "front");
    // Objects outside the copy use the new name. "Door1" matches a whole name, so the root called
    // Door1Frame is not taken for it.
    EXPECT_EQ(At("Keeper")->GetComponent<Probe>()->target.Get(), leaf);
}

// What an object generator adds sees every field of the file set, and the scene's execution
// order puts a type's creation first.
TEST_F(SceneReaderTest, GeneratorsSeeTheFieldsAndTheSceneOrdersCreation) {
    // Static because member functions of a local class cannot use the enclosing function's
    // automatic variables. It outlives a run of the test, so it is cleared before use.
    static std::vector<std::string> created;
    created.clear();
    struct Early : Component {
        void OnCreate() override { created.push_back("Early"); }
    };
    struct Late : Component {
        void OnCreate() override { created.push_back("Late"); }
    };
    engine_.Types().Add<Early>("Early");
    engine_.Types().Add<Late>("Late");
    // The filler names its new child after the Probe's note. A child called "made" therefore
    // proves that the field was set before the filler ran; without a Probe the name would be
    // "none".
    engine_.Types().AddObjectGenerator("NamedAfterNote", {}, [](const GeneratorArgs&, Engine&) {
        return Result<GeneratorInfo::ObjectFiller>([](SceneObject& object) {
            const Probe* probe = object.GetComponent<Probe>();
            object.GetScene().CreateObject(probe ? probe->note : "none", &object.GetTransform());
        });
    });
    // Late stands first in the file and Early last. The order of -5 puts Early ahead, so creation
    // follows the execution order before the order in the file.
    Write("scenes/ordered.json", R"({"executionOrder": {"Early": -5}, "objects": [
  {"name": "First", "components": [{"Late": {}}]},
  {"name": "Maker", "components": [{"Probe": {"note": "made"}}], "generate": {"generator": "NamedAfterNote"},
   "children": [{"name": "Own"}]},
  {"name": "Second", "components": [{"Early": {}}]}]})");
    ASSERT_TRUE(Load("Ordered", "scenes/ordered.json"));
    EXPECT_EQ(created, (std::vector<std::string>{"Early", "Late"}));
    ASSERT_NE(At("Maker/made"), nullptr);
    // Child 0 is Own, written in the file, and the generated child comes after it at index 1.
    EXPECT_EQ(At("Maker")->GetTransform().Child(1), &At("Maker/made")->GetTransform())
        << "after the object's own children";

    // The unknown type is refused by Read even though the scene has no objects that could use it.
    Write("scenes/unordered.json", R"({"executionOrder": {"Nobody": 1}, "objects": []})");
    const Result<ScenePlan> unknown = Read("scenes/unordered.json");
    ASSERT_FALSE(unknown);
    EXPECT_THAT(unknown.Error(), HasSubstr("there is no component type \"Nobody\""));
}

TEST_F(SceneReaderTest, LayerMasksAreWrittenByName) {
    Write("scenes/cameras.json", R"({"objects": [
  {"name": "Main", "components": [{"Camera": {"cullingMask": {"except": ["Ignore Raycast"]}}}]},
  {"name": "Inset", "components": [{"Camera": {"cullingMask": ["Default", "FirstPerson"],
                                               "targetTextureSize": [64, 32]}}]}]})");
    ASSERT_TRUE(Load("Cameras", "scenes/cameras.json"));
    // The "except" form starts from all layers and clears the named ones, here a single bit.
    EXPECT_EQ(At("Main")->GetComponent<Camera>()->cullingMask, ~(1u << Layers::kIgnoreRaycast));
    const Camera& inset = *At("Inset")->GetComponent<Camera>();
    // The shift binds tighter than the bitwise or, so this is two single-layer bits joined
    // together.
    EXPECT_EQ(inset.cullingMask, 1u << Layers::kDefault | 1u << Layers::kFirstPerson);
    // The file gives only a size, and the camera ends up with a render texture of 64 by 32 to draw
    // to.
    ASSERT_TRUE(inset.targetTexture);
    EXPECT_EQ(inset.targetTexture->Size(), glm::ivec2(64, 32));
}

TEST_F(SceneReaderTest, ATemplateReachesObjectsOfTheSceneItIsPlacedIn) {
    // The scene is built by code, its house hidden; the template names its objects by path.
    Scene& scene = engine_.Scenes().ActiveScene();
    SceneObject& street = scene.CreateObject("Street");
    SceneObject& house = scene.CreateObject("House", &street.GetTransform());
    SceneObject& door = scene.CreateObject("Door", &house.GetTransform());
    SceneObject& sign = scene.CreateObject("Sign", &street.GetTransform());
    sign.AddComponent<Text>();
    house.SetActive(false);
    // The first Probe mixes references that can be met with one that cannot, "Nowhere". The second
    // asks for a Text on House, which exists but has none, so the two kinds of failure are covered
    // apart.
    Write("templates/Plan.json", R"({"object": {"name": "Plan", "components": [
  {"Probe": {"target": {"scene": "House/Door"}, "label": {"scene": "Street/Sign"},
             "entries": [{"targets": ["Plan", {"scene": "Nowhere"}]}]}},
  {"Probe": {"label": {"scene": "House"}}}]}})");
    // Reading succeeds in spite of the bad scene paths, because they are looked up only when a
    // copy is made.
    const Result<Template> plan = SceneReader::TemplateFile(engine_, "templates/Plan.json");
    ASSERT_TRUE(plan) << plan.Error();

    // Set up after the reading, so the warnings checked below come from instantiation.
    LogCapture log;
    SceneObject& copy = engine_.Instantiate(*plan);
    const std::vector<Probe*> probes = copy.GetComponents<Probe>();
    ASSERT_EQ(probes.size(), 2u);
    EXPECT_EQ(probes[0]->target.Get(), &door) << "inactive objects are found too";
    EXPECT_EQ(probes[0]->label.Get(), sign.GetComponent<Text>());
    // The failed reference keeps its place in the list as an empty entry, so the size is still 2
    // and the entries around it do not shift.
    ASSERT_EQ(probes[0]->entries.at(0).targets.size(), 2u);
    EXPECT_EQ(probes[0]->entries[0].targets[0].Get(), &copy) << "the file's own objects first";
    EXPECT_FALSE(probes[0]->entries[0].targets[1]);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "matches \"Nowhere\""));
    EXPECT_FALSE(probes[1]->label);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "\"House\" has no component this field takes"));
}

// A file placed in a scene reaches what the scene's generators made, whichever comes first.
TEST_F(SceneReaderTest, ASceneReferenceReachesWhatAGeneratorMade) {
    // The button appears in no file: it exists only once this filler has run during the load.
    engine_.Types().AddObjectGenerator("Display", {}, [](const GeneratorArgs&, Engine&) {
        return Result<GeneratorInfo::ObjectFiller>([](SceneObject& object) {
            object.GetScene().CreateObject("button", &object.GetTransform()).AddComponent<Text>();
        });
    });
    Write("templates/Lesson.json", R"({"object": {"name": "Lesson", "components": [
  {"Probe": {"target": {"scene": "Display/button"}, "label": {"scene": "Display/button"},
             "entries": [{"targets": ["Lesson", {"scene": "Display/button"}]}]}}]}})");
    // Lesson comes before Display, so at its turn the button is not there yet. Its scene
    // references must wait until the generators have run, or they would be left empty.
    Write("scenes/lessons.json", R"({"objects": [
  {"template": "templates/Lesson.json"},
  {"name": "Display", "generate": {"generator": "Display"}}]})");
    LogCapture log;
    ASSERT_TRUE(Load("Lessons", "scenes/lessons.json"));
    const Probe& probe = *At("Lesson")->GetComponent<Probe>();
    EXPECT_EQ(probe.target.Get(), At("Display/button"));
    EXPECT_EQ(probe.label.Get(), At("Display/button")->GetComponent<Text>());
    ASSERT_EQ(probe.entries.at(0).targets.size(), 2u);
    // One list holds a reference to the file's own object and one to the scene. The late lookup
    // has to fill the second without disturbing the first.
    EXPECT_EQ(probe.entries[0].targets[0].Get(), At("Lesson"));
    EXPECT_EQ(probe.entries[0].targets[1].Get(), At("Display/button"));
    EXPECT_FALSE(log.Contains(LogLevel::Warning, "the reference is empty"));
}

TEST_F(SceneReaderTest, ACutSceneIsWrittenAsMovesActivationsAndTimedCalls) {
    // The track moves Shot from x = 0 to 4 over 2 s, the activation shows it from 0 to 1.5 s, and
    // the signal calls Poke(3) at 1 s. Shot starts inactive, so its being visible is the
    // director's doing.
    Write("scenes/cut.json", R"({"objects": [
  {"name": "Cut", "components": [
    {"TimelineDirector": {
      "tracks": [{"target": "Cut/Shot", "position": [{"time": 0, "value": [0, 0, 0]},
                                                     {"time": 2, "value": [4, 0, 0]}]}],
      "activations": [{"target": "Cut/Shot", "start": 0, "end": 1.5}],
      "signals": [{"time": 1, "name": "knock",
                   "onReached": [{"target": "Cut", "method": "Poke", "argument": 3}]}]}},
    {"Probe": {}}],
   "children": [{"name": "Shot", "active": false}]}]})");
    ASSERT_TRUE(Load("Cut", "scenes/cut.json"));
    auto* director = At("Cut")->GetComponent<TimelineDirector>();
    const Probe& probe = *At("Cut")->GetComponent<Probe>();
    SceneObject& shot = *At("Cut/Shot");
    // The length is taken from the latest time in use, the track's last key at 2 s, not from the
    // activation's end at 1.5 s.
    EXPECT_FLOAT_EQ(director->Duration(), 2.0f);

    director->Play();
    // Active before any frame has run: Play itself applies the state at time 0.
    EXPECT_TRUE(shot.ActiveSelf());
    for (int frame = 0; frame < 4; ++frame) engine_.RunFrame(0.25f);  // 1 s in
    // Halfway through the 2 s, the position is halfway to 4, so x is 2. The signal at exactly 1 s
    // has fired by now as well.
    EXPECT_NEAR(shot.GetTransform().LocalPosition().x, 2.0f, 1e-4f);
    EXPECT_EQ(probe.pokes, std::vector<int>{3});
    // Two more frames make 1.5 s. Shot is already inactive at that moment, so the end of an
    // activation does not count as part of it.
    for (int frame = 0; frame < 2; ++frame) engine_.RunFrame(0.25f);
    EXPECT_FALSE(shot.ActiveSelf()) << "its clip ended at 1.5 s";
    // The last two frames reach 2 s, where playback stops. The pokes are checked again to show
    // that the signal did not repeat.
    for (int frame = 0; frame < 2; ++frame) engine_.RunFrame(0.25f);
    EXPECT_FALSE(director->IsPlaying());
    EXPECT_EQ(probe.pokes, std::vector<int>{3}) << "once a playback";
}

TEST_F(SceneReaderTest, ATemplateThatContainsItselfIsRefused) {
    Write("templates/Loop.json",
          R"({"object": {"name": "Loop", "children": [{"template": "templates/Loop.json"}]}})");
    Write("scenes/loop.json", R"({"objects": [{"template": "templates/Loop.json"}]})");
    // The refusal has to come while reading, since expanding the template inside itself would have
    // no end.
    const Result<ScenePlan> plan = Read("scenes/loop.json");
    ASSERT_FALSE(plan);
    EXPECT_THAT(plan.Error(), HasSubstr("contains itself"));
    // The message also tells who placed the template. The scene is written on a single line, hence
    // the 1.
    EXPECT_THAT(plan.Error(), HasSubstr("used by " + folder_.File("scenes/loop.json") + ":1"));
}

}  // namespace
}  // namespace engine::test
