#include <array>
#include <string>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/scene/SceneReader.h"
#include "tests/engine/scene/SceneFileFixture.h"

namespace engine::test {
namespace {

using ::testing::HasSubstr;

// What a panel holds: a fixed row of texts and a link to the display it belongs to.
class Row : public Component {
public:
    // The length is part of the type, so a file has to give exactly two entries; the
    // ShortFixedList case gives one and is refused.
    std::array<Ref<Text>, 2> cells;
    Ref<Probe> display;
    float width = 0.0f;
};

class SceneLinksTest : public SceneFileFixture {
protected:
    // The base constructor has already registered the engine's types and Probe. Row has to be
    // added before a template naming it is read, since field names and types are looked up then.
    SceneLinksTest() {
        engine_.Types()
            .Add<Row>("Row")
            .Field("cells", &Row::cells)
            .Field("display", &Row::display)
            .Field("width", &Row::width);
    }

    // Returns the result unchecked, so that each test can assert on it and print its error.
    [[nodiscard]] Result<Template> TemplateOf(const std::string& file, const std::string& text) {
        Write(file, text);
        return SceneReader::TemplateFile(engine_, file);
    }
};

TEST_F(SceneLinksTest, APanelReachesTheScenesComponentOfATypeWhereverItIs) {
    SceneObject& hidden = engine_.Scenes().ActiveScene().CreateObject("Display");
    Probe& display = hidden.AddComponent<Probe>();
    // The only Probe in the scene before the copy is made is now on an inactive object, so a
    // search of active objects alone would leave the links empty.
    hidden.SetActive(false);
    const Result<Template> panel = TemplateOf("templates/Panel.json", R"({"object": {
  "name": "Panel", "components": [
    {"Row": {"display": {"sceneComponent": "Probe"}, "cells": ["Panel/A", "Panel/B"]}},
    {"Probe": {"target": {"sceneComponent": "Probe"},
               "onPoke": [{"target": {"sceneComponent": "Probe"}, "method": "Poke", "argument": 3}]}}],
  "children": [
    {"name": "A", "components": [{"RectTransform": {}}, {"Text": {"text": "a"}}]},
    {"name": "B", "components": [{"RectTransform": {}}, {"Text": {"text": "b"}}]}]}})");
    ASSERT_TRUE(panel) << panel.Error();

    SceneObject& copy = engine_.Instantiate(*panel);
    const Row& row = *copy.GetComponent<Row>();
    // The panel carries a Probe of its own, so a match here also shows that the link did not
    // settle on the copy itself.
    EXPECT_EQ(row.display.Get(), &display) << "inactive objects are found too";
    ASSERT_TRUE(row.cells[0] && row.cells[1]);
    EXPECT_EQ(row.cells[1]->text, "b");
    Probe& own = *copy.GetComponent<Probe>();
    EXPECT_EQ(own.target.Get(), &hidden) << "an object field takes the component's object";
    // The listener is on the panel's Probe but its target is the scene's: the 3 lands in
    // display.pokes and the panel's own list stays empty.
    own.onPoke.Invoke();
    EXPECT_EQ(display.pokes, std::vector<int>{3});
    EXPECT_TRUE(own.pokes.empty());
}

TEST_F(SceneLinksTest, WithoutThatComponentInTheSceneTheLinkIsEmptyAndSaysSo) {
    const Result<Template> panel = TemplateOf("templates/Lonely.json", R"({"object": {
  "name": "Lonely", "components": [{"Row": {"display": {"sceneComponent": "Probe"}}}]}})");
    // Reading succeeds although no Probe exists in the scene, because the type is known and the
    // search waits for instantiation.
    ASSERT_TRUE(panel) << panel.Error();
    LogCapture log;
    const SceneObject& copy = engine_.Instantiate(*panel);
    EXPECT_FALSE(copy.GetComponent<Row>()->display);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "has no Probe"));
}

struct BrokenLink {
    const char* name;
    const char* components;
    const char* problem;
};

class SceneLinkErrors : public SceneLinksTest, public ::testing::WithParamInterface<BrokenLink> {};

TEST_P(SceneLinkErrors, AreRefusedAsTheFileIsRead) {
    // Doubled braces come out of fmt::format as single ones; the lone {} takes the case's
    // component. Nothing is instantiated here, so the errors have to come from reading.
    Write("templates/broken.json", fmt::format(R"({{"object": {{"name": "Broken",
  "components": [{}]}}}})",
                                               GetParam().components));
    const Result<Template> read = SceneReader::TemplateFile(engine_, "templates/broken.json");
    ASSERT_FALSE(read);
    EXPECT_THAT(read.Error(), HasSubstr(GetParam().problem));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SceneLinkErrors,
    ::testing::Values(BrokenLink{"UnknownType",
                                 R"({"Row": {"display": {"sceneComponent": "Prob"}}})",
                                 "Broken: Row.display: expects the name of a component type"},
                      BrokenLink{"TypeThatDoesNotFit",
                                 R"({"Row": {"display": {"sceneComponent": "Text"}}})",
                                 "Broken: Row.display: a Text is not a Probe"},
                      BrokenLink{"MethodTheTypeLacks",
                                 R"({"Probe": {"onPoke": [{"target": {"sceneComponent": "Row"},
                                             "method": "Poke"}]}})",
                                 "Broken: Probe.onPoke[0]: no Row has a method \"Poke\""},
                      BrokenLink{"ArgumentThatDoesNotFit",
                                 R"({"Probe": {"onPoke": [{"target": {"sceneComponent": "Probe"},
                                             "method": "Poke", "argument": "twice"}]}})",
                                 "Poke takes an int"},
                      BrokenLink{"ShortFixedList", R"({"Row": {"cells": [null]}})",
                                 "Broken: Row.cells: expects a list of 2"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SceneLinksTest, AStandInTakesTheRootsComponentWithItsFieldsAndTheLinksToIt) {
    // The code made the display elsewhere and set a field of its own on it.
    SceneObject& manager = engine_.Scenes().ActiveScene().CreateObject("manager");
    // This component lives on another object than the template's root, yet it is to be filled as
    // if it were the root's Probe.
    Probe& display = manager.AddComponent<Probe>();
    display.note = "from code";
    Write("templates/Hud.json", R"({"object": {
  "name": "Hud", "components": [
    {"Probe": {"label": "Hud/Coins", "size": 4}},
    {"Row": {"display": "Hud", "cells": ["Coins", "Coins"], "width": 2}}],
  "children": [
    {"name": "Coins", "components": [{"RectTransform": {}}, {"Text": {"text": "$0"}},
      {"Probe": {"onPoke": [{"target": "Hud", "method": "Poke", "argument": 7}]}}]}]}})");
    const Result<Template> hud =
        SceneReader::TemplateFile(engine_, "templates/Hud.json", Ref<Component>(&display));
    ASSERT_TRUE(hud) << hud.Error();

    SceneObject& root = engine_.Instantiate(*hud);
    EXPECT_EQ(root.GetComponent<Probe>(), nullptr) << "the root's own is not made";
    ASSERT_TRUE(display.label) << "references are followed from the root";
    EXPECT_EQ(display.label->text, "$0");
    EXPECT_FLOAT_EQ(display.size, 4.0f);
    EXPECT_EQ(display.note, "from code") << "what the file leaves keeps the code's value";
    const Row& row = *root.GetComponent<Row>();
    // Row is second in the file but the first of these two actually created on the root. Its width
    // of 2 must still reach it, so fields cannot be matched to components by plain position.
    EXPECT_FLOAT_EQ(row.width, 2.0f) << "the root's later components keep their own fields";
    EXPECT_EQ(row.display.Get(), &display);
    // Only the root's Probe is replaced. Coins keeps its own, and its listener, aimed at "Hud",
    // calls Poke(7) on display.
    root.GetTransform().Child(0)->Owner().GetComponent<Probe>()->onPoke.Invoke();
    EXPECT_EQ(display.pokes, std::vector<int>{7});
}

TEST_F(SceneLinksTest, GeneratorsSeeTheFieldsTheFileSets) {
    // Neither Row's default width of 0 nor the file's 5, so a filler that did not run would be
    // noticed.
    float seen = -1.0f;
    // A generator works in two stages: this call returns a filler, and the filler later receives
    // the object. The width is read in the second stage, where the components and their fields
    // must already be in place.
    engine_.Types().AddObjectGenerator("Ruler", {}, [&seen](const GeneratorArgs&, Engine&) {
        return Result<GeneratorInfo::ObjectFiller>(GeneratorInfo::ObjectFiller(
            [&seen](SceneObject& object) { seen = object.GetComponent<Row>()->width; }));
    });
    const Result<Template> ruled = TemplateOf("templates/Ruled.json", R"({"object": {
  "name": "Ruled", "components": [{"Row": {"width": 5}}], "generate": {"generator": "Ruler"}}})");
    ASSERT_TRUE(ruled) << ruled.Error();
    engine_.Instantiate(*ruled);
    EXPECT_FLOAT_EQ(seen, 5.0f);
}

}  // namespace
}  // namespace engine::test
