/*
 * Drives a Keyboard attached to an Engine by hand and checks which key state a component sees in
 * each frame. A test calls SetKey, then Frame; during the frame the probe component reads the
 * keyboard and appends its text to `seen`, which is compared at the end. The tests share this one
 * keyboard and probe setup, and replace the probe's function when they need other readings.
 * Changes made before or during the input phase count for that frame, later ones for the next.
 */
#include "engine/input/Keyboard.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"

namespace engine {
namespace {

// Runs `onFrame` in its per-frame step, where game code reads the devices.
struct FrameProbe : Component {
    std::function<void()> onFrame;
    void OnFrame() override {
        // The component is created before its function is assigned, and calling an empty
        // std::function throws.
        if (onFrame) onFrame();
    }
};

class KeyboardTest : public testing::Test {
protected:
    void SetUp() override {
        keyboard.Attach(engine);
        probe = &engine.Scenes().ActiveScene().CreateObject("probe").AddComponent<FrameProbe>();
        probe->onFrame = [this] { seen.push_back(Read("w")); };
    }

    // What a component sees of `key` now, e.g. "down pressed".
    [[nodiscard]] std::string Read(const std::string& key) const {
        // The level and the two edges are read independently, so a tap within one frame gives "up
        // pressed released".
        std::string state = keyboard.IsDown(key) ? "down" : "up";
        if (keyboard.WasPressedThisFrame(key)) state += " pressed";
        if (keyboard.WasReleasedThisFrame(key)) state += " released";
        return state;
    }
    void Frame() { engine.RunFrame(1.0f / 60.0f); }

    Engine engine;
    Keyboard keyboard;  // after the engine: detaches before the engine goes
    FrameProbe* probe = nullptr;
    std::vector<std::string> seen;
};

struct EdgeCase {
    const char* name;
    // Key changes made before each frame, in order.
    std::vector<std::vector<bool>> changesBeforeFrame;
    std::vector<std::string> expected;
};

class KeyboardEdgeTest : public KeyboardTest, public testing::WithParamInterface<EdgeCase> {};

// Each inner list is applied before one frame, and an empty list runs a frame without changes. For
// {true}, {false, true}, {} the second frame starts and ends down but still reports both edges,
// and the third reads plain "down".
TEST_P(KeyboardEdgeTest, EdgesBelongToTheFrameAfterTheChange) {
    for (const std::vector<bool>& changes : GetParam().changesBeforeFrame) {
        for (bool down : changes) keyboard.SetKey("w", down);
        Frame();
    }
    // The probe adds one entry per frame, so `expected` needs as many entries as
    // `changesBeforeFrame`.
    EXPECT_EQ(seen, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Sequences, KeyboardEdgeTest,
    testing::Values(EdgeCase{"PressHoldRelease",
                             {{true}, {}, {false}, {}},
                             {"down pressed", "down", "up released", "up"}},
                    EdgeCase{"TapBetweenFramesShowsBothEdges",
                             {{true, false}, {}},
                             {"up pressed released", "up"}},
                    EdgeCase{"ReleaseAndPressAgainWhileHeld",
                             {{true}, {false, true}, {}},
                             {"down pressed", "down pressed released", "down"}},
                    EdgeCase{"SettingTheSameStateAgainIsNoEdge",
                             {{true, true}, {true}},
                             {"down pressed", "down"}}),
    [](const testing::TestParamInfo<EdgeCase>& info) { return info.param.name; });

TEST_F(KeyboardTest, ChangesDuringTheInputPhaseCountForThatFrameInAnyHookOrder) {
    // One feeder hook runs before the keyboard's own, one after it.
    engine.AddFrameHook(FramePhase::Input, [this] {
        if (engine.GetTime().FrameCount() == 1) keyboard.SetKey("a", true);
    });
    // SetUp attached the keyboard already; attaching again after the first feeder puts its hook
    // between the two feeders.
    keyboard.Attach(engine);
    engine.AddFrameHook(FramePhase::Input, [this] {
        // This runs after the keyboard's own hook, yet "b" must still read as pressed in frame 1,
        // just like "a".
        if (engine.GetTime().FrameCount() == 1) keyboard.SetKey("b", true);
    });
    probe->onFrame = [this] { seen.push_back(Read("a") + ", " + Read("b")); };
    Frame();
    Frame();
    EXPECT_EQ(seen, (std::vector<std::string>{"down pressed, down pressed", "down, down"}));
}

TEST_F(KeyboardTest, AChangeMadeByAComponentWaitsForTheNextFrame) {
    probe->onFrame = [this] {
        if (engine.GetTime().FrameCount() == 1) keyboard.SetKey("w", true);
        // Read after the change: the rest of frame 1 must not see a half-frame edge.
        seen.push_back(Read("w"));
    };
    Frame();
    Frame();
    Frame();
    EXPECT_EQ(seen, (std::vector<std::string>{"up", "down pressed", "down"}));
}

TEST_F(KeyboardTest, RegistersWhileAttachedAndRefusesEmptyNames) {
    EXPECT_EQ(engine.Systems().Get<Keyboard>(), &keyboard);
    keyboard.SetKey("", true);
    Frame();
    EXPECT_FALSE(keyboard.IsDown(""));
    {
        // The second keyboard takes over the registration. When it is destroyed the slot becomes
        // empty and does not fall back to the first one.
        Keyboard other;
        other.Attach(engine);
        EXPECT_EQ(engine.Systems().Get<Keyboard>(), &other);
    }
    EXPECT_EQ(engine.Systems().Get<Keyboard>(), nullptr);
    keyboard.Detach();
    keyboard.SetKey("w", true);
    Frame();
    EXPECT_FALSE(keyboard.IsDown("w")) << "a detached keyboard no longer takes frames";
}

}  // namespace
}  // namespace engine
