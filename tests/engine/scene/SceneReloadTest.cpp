/*
 * Drives a scene reload as a player would and checks both outcomes: a file that reads rebuilds the
 * scene, and one that does not leaves it running with the message on show. A test writes a scene
 * file, loads it, writes it anew and presses F5, then looks at the objects, the texts of the
 * persistent scene and the log. The last test gives a broken file to a whole headless host, whose
 * run ends with an exit code instead.
 */
#include "engine/scene/SceneReload.h"

#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/automation/GameHost.h"
#include "engine/core/Log.h"
#include "engine/input/Keyboard.h"
#include "engine/ui/Text.h"
#include "tests/engine/scene/SceneFileFixture.h"

namespace engine::test {
namespace {

using ::testing::HasSubstr;

constexpr const char* kYard = R"({"objects": [
  {"name": "Gate", "components": [{"Probe": {"note": "first"}}]}
]})";

class SceneReloadTest : public SceneFileFixture {
protected:
    SceneReloadTest() { keyboard_.Attach(engine_); }
    ~SceneReloadTest() override { keyboard_.Detach(); }

    // F5 pressed and let go, as the player's keyboard reports it.
    void PressF5() {
        keyboard_.SetKey("f5", true);
        engine_.RunFrame(0.1f);
        // The release gets a frame of its own, so the key is up again before the next call presses
        // it.
        keyboard_.SetKey("f5", false);
        engine_.RunFrame(0.1f);
    }
    // Every active text of the objects kept across loads.
    std::string ShownProblem() {
        std::string shown;
        for (Text* text : engine_.Scenes().PersistentScene().FindObjectsOfType<Text>())
            shown += text->text;
        return shown;
    }

    // Both members are destroyed before the inherited engine_, and the destructor's body detaches
    // the keyboard while it still exists.
    Keyboard keyboard_;
    SceneReload reload_{engine_};
};

TEST_F(SceneReloadTest, F5RebuildsTheSceneFromItsFilesOrShowsWhyAndKeepsItAsItWas) {
    Write("scenes/yard.json", kYard);
    ASSERT_TRUE(Load("Yard", "scenes/yard.json"));
    SceneObject* gate = At("Gate");
    ASSERT_NE(gate, nullptr);

    // The number 3 stands where Probe wants a text. It is on the second line of the JSON, hence
    // the "yard.json:2" expected below.
    Write("scenes/yard.json", R"({"objects": [
  {"name": "Gate", "components": [{"Probe": {"note": 3}}]}
]})");
    LogCapture log;
    PressF5();
    // Comparing addresses shows that this is the very same object, not an equal one built again.
    EXPECT_EQ(At("Gate"), gate) << "the running scene stays as it was";
    EXPECT_TRUE(gate->IsAlive());
    EXPECT_EQ(gate->GetComponent<Probe>()->note, "first");
    EXPECT_THAT(ShownProblem(), HasSubstr("yard.json:2: Gate: Probe.note: expects a text"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "yard.json:2"));

    Write("scenes/yard.json", R"({"objects": [
  {"name": "Gate", "components": [{"Probe": {"note": "second"}}]}
]})");
    PressF5();
    // The gate is looked up afresh because a reload that works replaces the objects, so the
    // earlier pointer must not be used from here on.
    ASSERT_NE(At("Gate"), nullptr);
    EXPECT_EQ(At("Gate")->GetComponent<Probe>()->note, "second");
    EXPECT_EQ(ShownProblem(), "") << "the message goes once a reload works";
}

TEST_F(SceneReloadTest, ABrokenFileStopsTheStartWithItsMessage) {
    Write("scenes/yard.json", R"({"objects": [{"name": "Gate", "components": [{"Probe": {}},
  {"Text": {"style": "Heavy"}}]}]})");
    HostOptions options;
    options.headless = true;
    options.dataDir = folder_.File("data");
    const auto scenes = [](SceneManager& manager) {
        manager.RegisterSceneReader("Splash", SceneReader::FileScene("scenes/yard.json"));
    };
    // The probe type the file uses, as a game registers its own.
    const auto types = [](TypeRegistry& registry) { registry.Add<Probe>("Probe"); };
    LogCapture log;
    EXPECT_EQ(GameHost(options, scenes, {}, types).Run(), GameHost::ExitBadInput);
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "yard.json:2: Gate: Text.style: \"Heavy\" is not a "
                             "FontStyle"));
}

}  // namespace
}  // namespace engine::test
