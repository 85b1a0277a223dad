/*
 * Checks how a gamepad and a window join the engine as systems and take part in its frames. Attach
 * makes each one findable through Systems. Gamepad setters only record input, and RunFrame then
 * publishes it, so readers see one steady state for the whole frame.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/input/Gamepad.h"
#include "engine/platform/Window.h"
#include "engine/ui/Screen.h"

namespace engine {
namespace {

TEST(GamepadTest, ValuesAndEdgesArriveWithTheNextFrame) {
    Engine engine;
    Gamepad pad;
    pad.Attach(engine);
    EXPECT_EQ(engine.Systems().Get<Gamepad>(), &pad);

    pad.SetConnected(true);
    pad.SetLeftStick({2.0f, -0.5f});
    pad.SetRightTrigger(1.5f);
    pad.SetButton("buttonSouth", true);
    EXPECT_EQ(pad.LeftStick(), glm::vec2(0.0f));
    EXPECT_FALSE(pad.IsDown("buttonSouth"));
    engine.RunFrame(1.0f / 60.0f);
    // Each axis is clamped on its own: 2.0 becomes 1.0 while -0.5 is kept, although the resulting
    // vector is longer than 1.
    EXPECT_EQ(pad.LeftStick(), glm::vec2(1.0f, -0.5f));
    EXPECT_EQ(pad.RightTrigger(), 1.0f);
    EXPECT_TRUE(pad.WasPressedThisFrame("buttonSouth"));
    engine.RunFrame(1.0f / 60.0f);
    EXPECT_TRUE(pad.IsDown("buttonSouth"));
    EXPECT_FALSE(pad.WasPressedThisFrame("buttonSouth"));

    // A pad pulled out mid-press lets go of everything.
    pad.SetConnected(false);
    // Disconnecting also waits for the next frame, so the release shows up as an ordinary edge.
    engine.RunFrame(1.0f / 60.0f);
    EXPECT_FALSE(pad.IsDown("buttonSouth"));
    EXPECT_TRUE(pad.WasReleasedThisFrame("buttonSouth"));
    EXPECT_EQ(pad.LeftStick(), glm::vec2(0.0f));
    EXPECT_EQ(pad.RightTrigger(), 0.0f);
}

TEST(WindowTest, KeysHaveTheirBindingPathNames) {
    // USB usage ids, which SDL's scancodes follow.
    const std::pair<int, std::string_view> cases[] = {
        {4, "a"},          {26, "w"},     {30, "1"},   {39, "0"},         {41, "escape"},
        {44, "space"},     {60, "f3"},    {69, "f12"}, {80, "leftArrow"}, {225, "leftShift"},
        {224, "leftCtrl"}, {40, "enter"}, {-1, ""},    {100000, ""},
    };
    // Scancodes outside the known range, negative ones included, give an empty name.
    for (const auto& [scancode, name] : cases)
        EXPECT_EQ(Window::KeyName(scancode), name) << scancode;
}

TEST(WindowTest, AttachedWindowSizesTheScreenAndPollsEachFrame) {
    Window window;
    WindowSettings settings;
    settings.width = 96;
    settings.height = 48;
    settings.vsync = false;
    settings.offscreen = true;
    if (!window.Open(settings)) GTEST_SKIP() << "no OpenGL 3.3 context can be made here";
    EXPECT_EQ(window.DrawableSize(), glm::ivec2(96, 48));
    Engine engine;
    Screen screen;
    // The screen is registered before Attach, because its size is checked right afterwards, before
    // a frame has run.
    engine.Systems().Add(screen);
    window.Attach(engine);
    EXPECT_EQ(engine.Systems().Get<Window>(), &window);
    EXPECT_EQ(screen.Width(), 96);
    EXPECT_EQ(screen.Height(), 48);
    engine.RunFrame(1.0f / 60.0f);
    EXPECT_FALSE(window.CloseRequested());
    window.Detach();
    EXPECT_EQ(engine.Systems().Get<Window>(), nullptr);
}

}  // namespace
}  // namespace engine
