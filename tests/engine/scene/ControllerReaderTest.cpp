/*
 * Writes animator controllers as JSON into a temporary content folder, then checks how they play
 * and how broken ones are reported. The good file is loaded through a scene whose Animator
 * components name it, and frames are run until the motion is over. The broken texts go straight to
 * ControllerReader::Read, whose message must hold the path, the line and the problem. Line breaks
 * in those texts are placed so that the fault falls on the line the case expects.
 */
#include "engine/scene/ControllerReader.h"

#include <string>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "tests/engine/scene/SceneFileFixture.h"

namespace engine::test {
namespace {

using ::testing::HasSubstr;

class ControllerReaderTest : public SceneFileFixture {};

// A door on its hinge, opened by a trigger and shut again by another, as a file.
constexpr const char* kSwing = R"({
  "parameters": [{"name": "open", "type": "Trigger"}, {"name": "shut", "type": "Trigger"}],
  "layers": [{"name": "Base Layer", "states": [
      {"name": "Closed", "motions": [{"target": "Leaf", "property": "Rotation", "to": [0, 0, 0],
                                      "fromCurrent": true, "duration": 0.5}]},
      {"name": "Opened", "motions": [{"target": "Leaf", "property": "Rotation", "to": [0, 90, 0],
                                      "fromCurrent": true, "duration": 0.5, "ease": "InOut"}]}],
    "transitions": [
      {"from": "Closed", "to": "Opened", "conditions": [{"trigger": "open"}]},
      {"from": "Opened", "to": "Closed", "conditions": [{"trigger": "shut"}]}]}]
})";

// Both files have to be written before Load, which reads the scene and, through it, the
// controller. The motion's target "Leaf" is a path below the animated object, so the trigger set
// on Hinge turns Hinge/Leaf.
TEST_F(ControllerReaderTest, AnAnimatorPlaysTheControllerItsFileNames) {
    Write("anim/Swing.json", kSwing);
    Write("scenes/door.json", R"({"objects": [
  {"name": "Hinge", "components": [{"Animator": {"controller": "anim/Swing.json"}}],
   "children": [{"name": "Leaf"}]},
  {"name": "Other", "components": [{"Animator": {"controller": "anim/Swing.json"}}]}]})");
    ASSERT_TRUE(Load("Door", "scenes/door.json"));
    Animator& animator = *At("Hinge")->GetComponent<Animator>();
    ASSERT_TRUE(animator.Controller());
    EXPECT_EQ(animator.Controller(), At("Other")->GetComponent<Animator>()->Controller())
        << "one reading shares one controller";
    EXPECT_EQ(animator.Controller()->Parameters().size(), 2u);
    animator.SetTrigger("open");
    // Forty frames of 1/60 s are about 0.67 s, which leaves time to spare after the 0.5 s motion
    // to Opened.
    for (int i = 0; i < 40; ++i) engine_.RunFrame(1.0f / 60.0f);
    EXPECT_NEAR(At("Hinge/Leaf")->GetTransform().LocalEulerAngles().y, 90.0f, 0.01f);
}

struct BrokenController {
    const char* name;
    const char* text;
    int line;
    const char* problem;
};

// The base fixture is already a gtest Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class ControllerReaderErrors : public ControllerReaderTest,
                               public ::testing::WithParamInterface<BrokenController> {};

TEST_P(ControllerReaderErrors, NameTheFileAndTheLine) {
    Write("anim/Broken.json", GetParam().text);
    const auto controller = ControllerReader::Read("anim/Broken.json");
    ASSERT_FALSE(controller);
    // The temporary folder's path is known only at run time, so the expected text is put together
    // here. A substring match leaves room for anything the reader writes around it.
    EXPECT_THAT(controller.Error(),
                HasSubstr(fmt::format("{}:{}: {}", folder_.File("anim/Broken.json"),
                                      GetParam().line, GetParam().problem)));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ControllerReaderErrors,
    ::testing::Values(
        BrokenController{"UnknownParameterType",
                         "{\"parameters\": [\n  {\"name\": \"go\", \"type\": \"Boolean\"}],\n"
                         "\"layers\": []}",
                         2, "\"Boolean\" is not one of Bool, Float, Int, Trigger"},
        BrokenController{"TransitionToAMissingState",
                         "{\"layers\": [{\"name\": \"L\", \"states\": [{\"name\": \"A\"}],\n"
                         "  \"transitions\": [\n    {\"to\": \"B\", \"exitTime\": 1}]}]}",
                         3, "the transition names a state or parameter the controller lacks"},
        BrokenController{"RepeatedState",
                         "{\"layers\": [{\"name\": \"L\", \"states\": [\n  {\"name\": \"A\"},\n"
                         "  {\"name\": \"A\"}]}]}",
                         3, "the state \"A\" is there already"},
        BrokenController{"NegativeDuration",
                         "{\"layers\": [{\"name\": \"L\", \"states\": [{\"name\": \"A\", "
                         "\"motions\": [\n  {\"duration\": -1}]}]}]}",
                         2, "a duration is not negative"},
        BrokenController{"ConditionOfTwoParameters",
                         "{\"parameters\": [{\"name\": \"a\", \"type\": \"Bool\"}], \"layers\": "
                         "[{\"name\": \"L\", \"states\": [{\"name\": \"A\"}], \"transitions\": "
                         "[{\"to\": \"A\", \"conditions\": [\n  {\"true\": \"a\", \"false\": "
                         "\"a\"}]}]}]}",
                         2, "a condition tests one parameter"}),
    [](const ::testing::TestParamInfo<BrokenController>& info) {
        // gtest accepts only letters, digits and underscores in these suffixes, and they must be
        // unique, so a new case needs a name that fits.
        return std::string(info.param.name);
    });

}  // namespace
}  // namespace engine::test
