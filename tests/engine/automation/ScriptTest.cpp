/*
 * Checks how script text becomes a list of steps, and what is reported when it cannot. Parse and
 * Keep turn the result into either a script or a list of error lines, so the tests can check how
 * many errors there are and which line each one names. No step is ever run here; the built-in step
 * table serves only to tell known steps and their fields from bad ones.
 */
#include "engine/automation/Script.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/automation/BuiltInSteps.h"
#include "tests/engine/platform/TempFolder.h"

namespace engine {
namespace {

class ScriptTest : public testing::Test {
protected:
    void SetUp() override { RegisterBuiltInSteps(steps); }

    // The script, or nothing with one entry of `errors` per bad line.
    std::optional<Script> Parse(std::string_view text) {
        return Keep(Script::Parse(text, "play.jsonl", steps));
    }
    // Clears the errors of the previous call first, so `errors` speaks only for the latest one and
    // is empty after a success.
    std::optional<Script> Keep(Result<Script> read) {
        errors.clear();
        if (read) return std::move(read).Value();
        std::string_view message = read.Error();
        // Cuts the message at its newlines: "a\nb" adds "a" in the loop, and the rest, "b", after
        // it. The last error has no newline behind it, which is why it needs that extra step.
        for (std::size_t end; (end = message.find('\n')) != std::string_view::npos;
             message.remove_prefix(end + 1))
            errors.emplace_back(message.substr(0, end));
        errors.emplace_back(message);
        return std::nullopt;
    }

    StepTable steps;
    std::vector<std::string> errors;
};

struct BadLine {
    const char* line;
    const char* why;  // expected in the error after "play.jsonl:3: "
};

// Takes the step table and the parsing helpers from ScriptTest and runs once for each BadLine.
class ScriptBadLineTest : public ScriptTest, public testing::WithParamInterface<BadLine> {};

// The bad line is the third and a valid quit follows it. One error and no script show that the
// good line neither adds an error nor survives on its own.
TEST_P(ScriptBadLineTest, IsReportedWithItsLineNumberAndNothingIsKept) {
    // A comment and a blank line first: they count as lines but are not steps.
    const std::string text =
        std::string("# warm up\n\n") + GetParam().line + "\n" + R"({"do": "quit"})" + "\n";
    EXPECT_FALSE(Parse(text).has_value());
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_TRUE(errors[0].starts_with("play.jsonl:3: ")) << errors[0];
    EXPECT_NE(errors[0].find(GetParam().why), std::string::npos) << errors[0];
}

// The numbers fail at different limits. 1e400 is too large for a double, so the JSON parser itself
// refuses it; 1e300 fits a double but not a float; 3000000000 is whole but above the largest
// 32-bit int, 2147483647.
INSTANTIATE_TEST_SUITE_P(
    Lines, ScriptBadLineTest,
    testing::Values(
        BadLine{R"({"do": "wait", "frames": 3)", "not valid JSON"},
        BadLine{R"([{"do": "quit"}])", "a step must be a JSON object"},
        BadLine{R"("quit")", "a step must be a JSON object"},
        BadLine{R"({"frames": 3})", R"(missing field "do")"},
        BadLine{R"({"do": 4})", R"("do" must be a string)"},
        BadLine{R"({"do": "dance"})", R"(unknown step "dance")"},
        BadLine{R"({"do": "wait"})", R"(needs exactly one of "seconds", "frames")"},
        BadLine{R"({"do": "wait", "frames": 1, "seconds": 1})", "needs exactly one of"},
        BadLine{R"({"do": "wait", "frames": -1})", R"("frames" must be a whole number, 0 or more)"},
        BadLine{R"({"do": "wait", "frames": 2.5})", R"("frames" must be a whole number)"},
        BadLine{R"({"do": "wait", "seconds": "1"})", R"("seconds" must be a number of seconds)"},
        BadLine{R"({"do": "key", "down": true})", R"(missing field "key")"},
        BadLine{R"({"do": "key", "key": ""})", R"("key" must be a non-empty string)"},
        BadLine{R"({"do": "key", "key": "w", "down": "yes"})", R"("down" must be true or false)"},
        BadLine{R"({"do": "pointer", "x": "10", "y": 5})", R"("x" must be a number)"},
        BadLine{R"({"do": "pointer", "x": 1e300, "y": 5})", "within the float range"},
        BadLine{R"({"do": "wait", "seconds": 1e400})", "number overflow"},
        BadLine{
            R"({"do": "wait", "seconds": [[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]})",
            "nested deeper than"},
        BadLine{R"({"do": "set_pref", "key": "Coins"})", "needs exactly one of"},
        BadLine{R"({"do": "set_pref", "key": "Coins", "int": 1.5})", R"("int" must be a whole)"},
        BadLine{R"({"do": "set_pref", "key": "Coins", "int": 3000000000})", "int range"},
        BadLine{R"({"do": "snapshot", "label": "a", "lable": "b"})", R"(unknown field "lable")"},
        BadLine{R"({"do": "snapshot"})", R"(missing field "label")"},
        BadLine{R"({"do": "click"})", R"(missing field "target")"},
        BadLine{R"({"do": "teleport", "position": [1, 2]})", "an array of three numbers"},
        BadLine{R"({"do": "teleport", "target": "Bed", "position": [1, 2, 3]})",
                "needs exactly one of"},
        BadLine{R"({"do": "call", "target": "a", "method": "B", "arg": [1]})",
                R"("arg" must be a number, string or bool)"}));

TEST_F(ScriptTest, SkipsCommentsAndBlankLinesAndKeepsLineNumbers) {
    const auto script = Parse(
        "# scene: Empty\r\n"
        "{\"do\": \"wait\", \"frames\": 2}\r\n"
        "\n"
        "   # an indented comment\n"
        "   \t\n"
        "  {\"do\": \"key\", \"key\": \"space\"}  \n"
        "{\"do\": \"quit\"}");
    ASSERT_TRUE(script.has_value()) << testing::PrintToString(errors);
    EXPECT_EQ(script->StartScene(), "Empty");
    EXPECT_EQ(script->StartSceneLine(), 1);
    ASSERT_EQ(script->Steps().size(), 3u);
    EXPECT_EQ(script->Steps()[0].line, 2);
    EXPECT_EQ(script->Steps()[0].action, "wait");
    EXPECT_EQ(script->Steps()[1].line, 6);
    EXPECT_EQ(script->Steps()[1].fields.at("key"), "space");
    EXPECT_EQ(script->Steps()[2].line, 7);
    EXPECT_EQ(script->Steps()[2].action, "quit");
}

TEST_F(ScriptTest, ReportsEveryBadLine) {
    EXPECT_FALSE(Parse("{\"do\": \"quit\"}\nnope\n{\"do\": \"wait\"}\n# scene: Late\n"));
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_TRUE(errors[0].starts_with("play.jsonl:2: not valid JSON")) << errors[0];
    EXPECT_TRUE(errors[1].starts_with("play.jsonl:3: step \"wait\"")) << errors[1];
    EXPECT_TRUE(errors[2].starts_with("play.jsonl:4: \"# scene:\" must come before")) << errors[2];
}

// A script with nothing but comments is valid and simply has no steps and no start scene.
TEST_F(ScriptTest, AnEmptyScriptHasNoStepsAndAMissingFileIsAnError) {
    const auto empty = Parse("\n# nothing to do\n");
    ASSERT_TRUE(empty.has_value());
    EXPECT_TRUE(empty->Steps().empty());
    EXPECT_TRUE(empty->StartScene().empty());

    test::TempFolder folder;
    const std::string missing = folder.File("missing.jsonl");
    // Load returns the same kind of result as Parse, so Keep can split its error too. With no file
    // there is no line to name, and the message starts with the path alone.
    EXPECT_FALSE(Keep(Script::Load(missing, steps)).has_value());
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_TRUE(errors[0].starts_with(missing + ": ")) << errors[0];
}

}  // namespace
}  // namespace engine
