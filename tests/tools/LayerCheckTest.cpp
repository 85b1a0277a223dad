/*
 * Feeds the include checker small invented source trees held in memory and compares its report
 * with the expected one. Every case is a list of paths and texts plus the problems they should
 * raise, and one parameterised test runs them all. Positions must match exactly and in order,
 * while a message only has to contain the given piece. The cases cover the direction of the
 * layers, the separation of tests and tools, library wrappers, names found beside the includer,
 * and cycles between engine folders.
 */
#include "tools/layer_check/LayerCheck.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace tools {
namespace {

using Files = std::vector<LayerCheck::SourceFile>;

// The name also becomes the suffix of the generated test's name, so it must be unique and made of
// letters, digits and underscores.
struct Case {
    const char* name;
    // Paths are written from the source root, because the checker places a file by the start of
    // its path.
    Files files;
    // "file:line" of each problem, in the order reported, and a piece of its message.
    std::vector<std::pair<std::string, std::string>> expected;
};

// GoogleTest finds this by argument-dependent lookup; without it, a failing parameter would be
// printed as raw bytes.
void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

class LayerCheckTest : public testing::TestWithParam<Case> {};

TEST_P(LayerCheckTest, ReportsEachBrokenRuleAtItsInclude) {
    const Case& c = GetParam();
    const std::vector<LayerCheck::Problem> problems = LayerCheck::Check(c.files);
    // Must be fatal: the loop indexes `expected` by the position in `problems`, so different sizes
    // could run past its end.
    ASSERT_EQ(problems.size(), c.expected.size());
    for (std::size_t i = 0; i < problems.size(); ++i) {
        // Adds the full message to a failure, since the checks themselves show only the position
        // or that a piece was not found.
        SCOPED_TRACE(problems[i].message);
        EXPECT_EQ(problems[i].file + ":" + std::to_string(problems[i].line), c.expected[i].first);
        EXPECT_NE(problems[i].message.find(c.expected[i].second), std::string::npos);
    }
}

const char* const kFine = "#include <vector>\n#include \"engine/core/Log.h\"\n";

INSTANTIATE_TEST_SUITE_P(
    Rules, LayerCheckTest,
    testing::Values(
        Case{
            "LayersPointDown",
            {{"engine/core/Engine.cpp",
              "#include \"engine/core/Engine.h\"\n"
              "\n#include \"game/frame/GameManager.h\"\n"},
             {"engine/ui/Text.cpp", "  #  include \"content/UiPalette.h\"\n"},
             {"game/items/Bag.cpp", "#include \"engine/ui/Text.h\"\n#include \"content/X.h\"\n"},
             {"content/City.cpp", "#include \"game/items/Bag.h\"\n#include \"engine/ui/Text.h\"\n"},
             {"apps/prowl/main.cpp", "#include \"content/City.h\"\n"},
             {"tools/nav_baker/main.cpp", "#include \"content/City.h\"\n"},
             {"content/Town.cpp", "#include \"tools/nav_baker/Bake.h\"\n"}},
            {{"content/Town.cpp:1", "the content must not include the navigation baker"},
             {"engine/core/Engine.cpp:3", "the engine must not include the game"},
             {"engine/ui/Text.cpp:1", "the engine must not include the content"},
             {"game/items/Bag.cpp:2", "the game must not include the content"}}},
        Case{"TestsSitWithTheirBinary",
             {{"tests/engine/ui/TextTest.cpp",
               "#include \"tests/engine/ui/UiFixture.h\"\n#include \"content/UiPalette.h\"\n"
               "#include \"game/items/Bag.h\"\n"},
              {"tests/game/items/BagTest.cpp", "#include \"content/City.h\"\n"},
              {"game/items/Bag.cpp", "#include \"tests/support/ProwlProcess.h\"\n"},
              {"tools/gen/main.cpp", "#include \"engine/core/Log.h\"\n#include \"Gen.h\"\n"},
              {"tools/gen/Gen.h", kFine}},
             {{"game/items/Bag.cpp:1", "must not include test code"},
              {"tests/engine/ui/TextTest.cpp:2", "an engine test must not include the content"},
              {"tests/engine/ui/TextTest.cpp:3", "an engine test must not include the game"},
              {"tools/gen/Gen.h:2", "a tool must not include the engine"},
              {"tools/gen/main.cpp:1", "a tool must not include the engine"}}},
        Case{"LibrariesStayInTheirWrappers",
             {{"engine/platform/Window.cpp", "#include <SDL.h>\n#include <epoxy/gl.h>\n"},
              {"engine/render/Renderer.cpp", "#include <epoxy/gl.h>\n#include <SDL_events.h>\n"},
              {"engine/render/Renderer.h", "#include <epoxy/gl.h>\n"},
              {"engine/physics/BodyProxy.h", "#include <btBulletDynamicsCommon.h>\n"},
              {"game/player/Look.cpp", "#include \"SDL.h\"\n#include <glm/glm.hpp>\n"},
              {"engine/nav/NavMesh.cpp", "#include <recastnavigation/DetourNavMesh.h>\n"},
              {"engine/anim/Animator.cpp", "#include <DetourCrowd.h>\n#include <imgui.h>\n"}},
             {{"engine/anim/Animator.cpp:1", "Recast/Detour header <DetourCrowd.h> outside"},
              {"engine/anim/Animator.cpp:2", "Dear ImGui header <imgui.h>"},
              {"engine/render/Renderer.cpp:2", "(engine/platform/Window.cpp, "},
              {"engine/render/Renderer.h:1", "OpenGL header <epoxy/gl.h>"},
              {"game/player/Look.cpp:1", "SDL header <SDL.h>"}}},
        Case{"AQuotedNameBesideTheFileIsThatFile",
             {{"game/player/SDL_keys.h", "#include <vector>\n"},
              {"game/player/Look.cpp", "#include \"SDL_keys.h\"\n"},
              {"game/player/Walk.cpp", "#include \"SDL_video.h\"\n"},
              {"tools/gen/Gen.h", "#include <vector>\n"},
              {"tools/gen/main.cpp", "#include \"Gen.h\"\n"}},
             {{"game/player/Walk.cpp:1", "SDL header <SDL_video.h>"}}},
        Case{"EngineFoldersFormNoCycle",
             {{"engine/ui/Button.cpp", "#include \"engine/automation/Steps.h\"\n"},
              {"engine/automation/Steps.cpp", "#include <map>\n#include \"engine/ui/Button.h\"\n"},
              {"engine/anim/A.h", "#include \"engine/audio/B.h\"\n"},
              {"engine/audio/B.h", "#include \"engine/camera/C.h\"\n"},
              {"engine/camera/C.cpp", "#include \"engine/anim/A.h\"\n"},
              {"engine/core/Engine.cpp", "#include \"engine/anim/A.h\"\n"},
              {"engine/input/Keys.cpp", "#include \"engine/core/Engine.h\"\n"}},
             {{"engine/anim/A.h:1",
               "anim → audio → camera → anim form a cycle:\n"
               "    engine/anim/A.h:1 includes \"engine/audio/B.h\"\n"
               "    engine/audio/B.h:1 includes \"engine/camera/C.h\"\n"
               "    engine/camera/C.cpp:1 includes \"engine/anim/A.h\""},
              {"engine/automation/Steps.cpp:2",
               "automation → ui → automation form a cycle:\n"
               "    engine/automation/Steps.cpp:2 includes \"engine/ui/Button.h\"\n"
               "    engine/ui/Button.cpp:1 includes \"engine/automation/Steps.h\""}}}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tools
