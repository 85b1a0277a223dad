/*
 * Drives the gamepad, mouse, pointer and window through whole engine frames and checks what each
 * reports afterwards. Input reaches the devices in two ways: through the pad's own setters, or as
 * events put in SDL's queue that the window passes on during a frame. Either way a test must run a
 * frame before it reads the result. Tests that need a window open it offscreen and skip where no
 * OpenGL context can be made.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include "engine/core/Engine.h"

#include "engine/input/Gamepad.h"
#include "engine/input/Mouse.h"
#include "engine/input/Pointer.h"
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
    // The values are out of range on purpose. Each stick axis is clamped by itself, so (2, -0.5)
    // becomes (1, -0.5) and is not scaled as a vector; the trigger's 1.5 becomes 1.
    pad.SetLeftStick({2.0f, -0.5f});
    pad.SetRightTrigger(1.5f);
    pad.SetButton("buttonSouth", true);
    // The setters only store: until a frame runs, the pad still reads as at rest.
    EXPECT_EQ(pad.LeftStick(), glm::vec2(0.0f));
    EXPECT_FALSE(pad.IsDown("buttonSouth"));
    engine.RunFrame(1.0f / 60.0f);
    EXPECT_EQ(pad.LeftStick(), glm::vec2(1.0f, -0.5f));
    EXPECT_EQ(pad.RightTrigger(), 1.0f);
    EXPECT_TRUE(pad.WasPressedThisFrame("buttonSouth"));
    engine.RunFrame(1.0f / 60.0f);
    EXPECT_TRUE(pad.IsDown("buttonSouth"));
    // The press edge lasts one frame, while the held state goes on until release.
    EXPECT_FALSE(pad.WasPressedThisFrame("buttonSouth"));

    // A pad pulled out mid-press lets go of everything.
    pad.SetConnected(false);
    // No button was released by hand, so the release edge seen after this frame comes from the
    // disconnection alone.
    engine.RunFrame(1.0f / 60.0f);
    EXPECT_FALSE(pad.IsDown("buttonSouth"));
    EXPECT_TRUE(pad.WasReleasedThisFrame("buttonSouth"));
    EXPECT_EQ(pad.LeftStick(), glm::vec2(0.0f));
    EXPECT_EQ(pad.RightTrigger(), 0.0f);
}

// Letters count up from 4, so w, 22 places after a, is 26. The digits start with 1, which puts 0
// at 39, after 9. The last two numbers lie outside the scancode range and must be handled without
// reading past a table.
TEST(WindowTest, KeysHaveTheirBindingPathNames) {
    // USB usage ids, which SDL's scancodes follow.
    const std::pair<int, std::string_view> cases[] = {
        {4, "a"},          {26, "w"},     {30, "1"},   {39, "0"},         {41, "escape"},
        {44, "space"},     {60, "f3"},    {69, "f12"}, {80, "leftArrow"}, {225, "leftShift"},
        {224, "leftCtrl"}, {40, "enter"}, {-1, ""},    {100000, ""},
    };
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
    // The screen has to be registered before the window attaches, because its size is checked
    // straight afterwards, with no frame in between.
    engine.Systems().Add(screen);
    window.Attach(engine);
    EXPECT_EQ(engine.Systems().Get<Window>(), &window);
    EXPECT_EQ(screen.Width(), 96);
    EXPECT_EQ(screen.Height(), 48);
    engine.RunFrame(1.0f / 60.0f);
    EXPECT_FALSE(window.CloseRequested());
    // The window is declared before the engine and so outlives it; detaching takes it out of the
    // systems while the engine still exists.
    window.Detach();
    EXPECT_EQ(engine.Systems().Get<Window>(), nullptr);
}

// A window on SDL's offscreen driver with the devices attached, fed by events pushed into SDL's
// queue as the system would send them.
class WindowEventsTest : public testing::Test {
protected:
    void SetUp() override {
        WindowSettings settings;
        settings.width = 200;
        settings.height = 100;
        settings.vsync = false;
        settings.offscreen = true;
        // Skipping in SetUp also keeps the test body from running, so the tests can take an open
        // window for granted.
        if (!window.Open(settings)) GTEST_SKIP() << "no OpenGL 3.3 context can be made here";
        // The devices are attached first, so the window joins an engine that already has them.
        pointer.Attach(engine);
        mouse.Attach(engine);
        pad.Attach(engine);
        window.Attach(engine);
    }
    // GoogleTest calls this even when SetUp skipped, so Detach must also cope with a window that
    // was never attached.
    void TearDown() override { window.Detach(); }

    // SDL copies the event into its queue, so the address of a parameter is enough. A result of 0
    // means the event was filtered out and a negative one an error. A failed assertion leaves only
    // this helper, not the calling test.
    static void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }
    // The place, (50, 40), differs from where the tests leave the pointer, so a captured press
    // that moved it would show.
    static SDL_Event Button(Uint32 type, Uint8 button) {
        SDL_Event event{};
        event.type = type;
        event.button.button = button;
        event.button.x = 50;
        event.button.y = 40;
        return event;
    }
    // Carries both the absolute place and the step: the pointer's position is checked against the
    // first, the look delta against the second.
    static SDL_Event Motion(int x, int y, int dx, int dy) {
        SDL_Event event{};
        event.type = SDL_MOUSEMOTION;
        event.motion.x = x;
        event.motion.y = y;
        event.motion.xrel = dx;
        event.motion.yrel = dy;
        return event;
    }
    void Frame() { engine.RunFrame(1.0f / 60.0f); }

    Window window;
    Engine engine;
    Pointer pointer;
    Mouse mouse;
    Gamepad pad;
};

TEST_F(WindowEventsTest, TheRightButtonCapturesTheMouseForLookingAndTheWheelScrolls) {
    // Permission has to be given before the right button is pressed for the capture checked below.
    mouse.SetLookAllowed(true);
    // Free: motion moves the pointer, the mouse has no look delta.
    Push(Motion(60, 40, 10, 0));
    Frame();
    EXPECT_EQ(pointer.Position(), glm::vec2(60, 40));
    EXPECT_EQ(mouse.Delta(), glm::vec2(0.0f));

    // Held right button: captured, motion is a look delta and the pointer stays put.
    Push(Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT));
    // Queued behind the press in the same frame: events are handled in order, so the capture is
    // already in force when this motion is read.
    Push(Motion(90, 20, 30, -20));
    Frame();
    EXPECT_TRUE(mouse.IsDown("rightButton"));
    EXPECT_TRUE(mouse.Captured());
    EXPECT_FALSE(pointer.IsDown()) << "the right button is no touch";
    EXPECT_EQ(mouse.Delta(), glm::vec2(30, -20));
    EXPECT_EQ(pointer.Position(), glm::vec2(60, 40));

    Push(Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT));
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    // Both the whole and the precise amount are filled in and agree, so the result is -2 whichever
    // is read.
    wheel.wheel.y = -2;
    wheel.wheel.preciseY = -2.0f;
    Push(wheel);
    Frame();
    EXPECT_FALSE(mouse.Captured());
    EXPECT_EQ(mouse.Scroll(), glm::vec2(0.0f, -2.0f));
    Frame();
    // Scroll belongs to one frame: with no new wheel event it is back to zero.
    EXPECT_EQ(mouse.Scroll(), glm::vec2(0.0f));
}

TEST_F(WindowEventsTest, APluggedInGamepadPlaysAndAnotherTakesOverWhenItIsPulledOut) {
    // The offscreen window never has the focus, which a pad's input otherwise needs.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    // Makes a pad with 6 axes, 15 buttons and no hats. The result is a device index, negative on
    // failure.
    const int first = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 6, 15, 0);
    if (first < 0) GTEST_SKIP() << "no virtual joysticks here: " << SDL_GetError();
    Frame();
    EXPECT_TRUE(pad.Connected());
    SDL_Joystick* stick = SDL_JoystickOpen(first);
    ASSERT_NE(stick, nullptr);
    SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_A, 1);
    // SDL's vertical axis grows downwards, so full negative is the stick pushed away, and the pad
    // must flip its sign to report 1.
    SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_LEFTY, -32767);
    // Moves the virtual button and axis values into SDL's state, from which the events are made.
    SDL_JoystickUpdate();
    // Pad values arrive with the next frame, so two frames cover an event that is polled after the
    // pad has already updated.
    Frame();
    Frame();
    EXPECT_TRUE(pad.IsDown("buttonSouth"));
    EXPECT_NEAR(pad.LeftStick().y, 1.0f, 1e-3f) << "pushed away reads as up";

    const int second = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 6, 15, 0);
    ASSERT_GE(second, 0);
    Frame();
    // The button is still held when the first pad goes, so only the change of pad can let go of
    // it.
    SDL_JoystickClose(stick);
    SDL_JoystickDetachVirtual(first);
    Frame();
    Frame();
    EXPECT_TRUE(pad.Connected()) << "the other pad took over";
    EXPECT_FALSE(pad.IsDown("buttonSouth")) << "nothing stays held from the one pulled out";

    // Device indices shift when one is removed, so the earlier index may be stale. With pads at 0
    // and 1, detaching 0 moves the other to 0, which is the count of 1 less 1.
    SDL_JoystickDetachVirtual(SDL_NumJoysticks() - 1);
    Frame();
    Frame();
    EXPECT_FALSE(pad.Connected());
}

}  // namespace
}  // namespace engine
