/*
 * Tests input actions end to end, from a JSON asset to the notices that listeners receive. The
 * fixture attaches devices and an asset to one Engine; a test sets device state and runs a frame,
 * in which the actions evaluate their bindings and send started, performed and cancelled notices.
 * A Recorder turns these into text lines, so content and order are compared in one step. Disabling
 * differs in that it cancels a held button at once, without a frame. A separate parameterized
 * suite feeds broken assets to the loader and checks its messages, without an engine.
 */
#include "engine/input/InputActionAsset.h"

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/CallbackContext.h"
#include "engine/input/Gamepad.h"
#include "engine/input/Keyboard.h"
#include "engine/input/Mouse.h"
#include "engine/input/Pointer.h"
#include "engine/input/VirtualControls.h"

namespace engine {
namespace {

// Two maps in the shape the game's controls use: analog and digital 2D composites, the mouse,
// buttons bound more than once, one value action and one action that checks its initial state.
constexpr const char* kControls = R"json({
  "name": "TestControls",
  "maps": [
    {
      "name": "Movement",
      "id": "1f0c",
      "actions": [
        {"name": "Move", "type": "PassThrough", "id": "aa01", "expectedControlType": "Vector2",
         "processors": "", "interactions": "", "initialStateCheck": false},
        {"name": "Look", "type": "PassThrough", "id": "aa02", "expectedControlType": "Vector2",
         "processors": "", "interactions": "", "initialStateCheck": false},
        {"name": "Steer", "type": "Value", "id": "aa03", "expectedControlType": "Vector2",
         "processors": "", "interactions": "", "initialStateCheck": false}
      ],
      "bindings": [
        {"name": "WASD", "id": "b01", "path": "2DVector(mode=2)", "interactions": "",
         "processors": "", "groups": "", "action": "Move", "isComposite": true,
         "isPartOfComposite": false},
        {"name": "up", "id": "b02", "path": "<Keyboard>/w", "interactions": "",
         "processors": "", "groups": "", "action": "Move", "isComposite": false,
         "isPartOfComposite": true},
        {"name": "down", "path": "<Keyboard>/s", "action": "Move", "isPartOfComposite": true},
        {"name": "left", "path": "<Keyboard>/a", "action": "Move", "isPartOfComposite": true},
        {"name": "right", "path": "<Keyboard>/d", "action": "Move", "isPartOfComposite": true},
        {"name": "Left Stick", "path": "2DVector(mode=2)", "action": "Move", "isComposite": true},
        {"name": "up", "path": "<Gamepad>/leftStick/up", "action": "Move", "isPartOfComposite": true},
        {"name": "down", "path": "<Gamepad>/leftStick/down", "action": "Move", "isPartOfComposite": true},
        {"name": "left", "path": "<Gamepad>/leftStick/left", "action": "Move", "isPartOfComposite": true},
        {"name": "right", "path": "<Gamepad>/leftStick/right", "action": "Move", "isPartOfComposite": true},
        {"name": "", "id": "b11", "path": "<Mouse>/delta", "action": "Look"},
        {"name": "Right Stick", "path": "2DVector", "action": "Look", "isComposite": true},
        {"name": "up", "path": "<Gamepad>/rightStick/up", "action": "Look", "isPartOfComposite": true},
        {"name": "down", "path": "<Gamepad>/rightStick/down", "action": "Look", "isPartOfComposite": true},
        {"name": "left", "path": "<Gamepad>/rightStick/left", "action": "Look", "isPartOfComposite": true},
        {"name": "right", "path": "<Gamepad>/rightStick/right", "action": "Look", "isPartOfComposite": true},
        {"path": "<Gamepad>/leftTrigger", "action": ""},
        {"path": "<Keyboard>/q", "action": ""},
        {"path": "<Gamepad>/leftStick", "action": "Steer"}
      ]
    },
    {
      "name": "Actions",
      "id": "2e0d",
      "actions": [
        {"name": "Sprint", "type": "Button", "id": "ab01", "expectedControlType": "Button"},
        {"name": "Jump", "type": "Button", "id": "ab02", "expectedControlType": "Button"},
        {"name": "Crouch", "type": "Button", "id": "ab03", "expectedControlType": "Button",
         "initialStateCheck": true}
      ],
      "bindings": [
        {"path": "<Gamepad>/buttonEast", "action": "Sprint", "groups": "Gamepad"},
        {"path": "<Keyboard>/shift", "action": "Sprint", "groups": "Keyboard;Desktop"},
        {"path": "<Keyboard>/leftShift", "action": "Sprint", "groups": "Keyboard"},
        {"id": "b22", "path": "<Keyboard>/space", "action": "Jump", "groups": "Keyboard"},
        {"path": "<Keyboard>/c", "action": "Crouch", "groups": "Keyboard"}
      ]
    }
  ],
  "controlSchemes": []
})json";

// Each notice of one action as text, e.g. "performed (0.00, 1.00) <Keyboard>/w".
struct Recorder {
    // Subscribes to all three notices, so a line that should not have been sent shows up in a
    // comparison as well. The callbacks hold this recorder's address, so it must stay in place
    // while they are subscribed.
    void Listen(InputAction& action) {
        const auto record = [this](const char* phase) {
            return [this, phase](const CallbackContext& context) {
                // The read type follows the action, since asking for the wrong one logs an error
                // and yields zero. A single value goes into x, so a pressed button prints as
                // (1.00, 0.00).
                const glm::vec2 value = context.Action().ValueType() == InputControlType::Vector2
                                            ? context.ReadValue<glm::vec2>()
                                            : glm::vec2(context.ReadValue<float>(), 0.0f);
                seen.push_back(fmt::format("{} ({:.2f}, {:.2f}) {}", phase, value.x, value.y,
                                           context.ControlPath()));
            };
        };
        action.started.Subscribe(record("started"), this);
        action.performed.Subscribe(record("performed"), this);
        action.cancelled.Subscribe(record("cancelled"), this);
    }
    // What was recorded since the previous call.
    std::vector<std::string> Take() { return std::exchange(seen, {}); }

    // Lines stand in the order the notices came, also when several actions are listened to. They
    // carry no action name; the control path tells them apart.
    std::vector<std::string> seen;
};

using Lines = std::vector<std::string>;

class InputActionTest : public testing::Test {
protected:
    // A fatal failure in SetUp keeps the test body from running, so the tests may use the asset
    // without checking for null.
    void SetUp() override {
        keyboard.Attach(engine);
        pointer.Attach(engine);
        mouse.Attach(engine);
        gamepad.Attach(engine);
        onScreen.Attach(engine);
        Result<std::unique_ptr<InputActionAsset>> loaded = InputActionAsset::FromJson(kControls);
        ASSERT_TRUE(loaded) << loaded.Error();
        asset = std::move(loaded).Value();
        asset->Attach(engine);
        asset->Enable();
    }

    // Asks for the throwing lookup, so a misspelled name ends the test with a message instead of
    // dereferencing null.
    InputAction& Action(std::string_view name) { return *asset->FindAction(name, true); }
    void Listen(std::string_view name) { recorder.Listen(Action(name)); }
    // What a test sets on a device reaches the actions when the next frame is run; the fixed step
    // keeps runs alike.
    void Frame() { engine.RunFrame(1.0f / 60.0f); }

    Engine engine;
    // After the engine, so they detach before it goes.
    Keyboard keyboard;
    Pointer pointer;
    Mouse mouse;
    Gamepad gamepad;
    VirtualControls onScreen;
    std::unique_ptr<InputActionAsset> asset;
    Recorder recorder;
};

TEST_F(InputActionTest, ReadsMapsActionsAndBindingsAndFindsThem) {
    EXPECT_EQ(asset->Name(), "TestControls");
    ASSERT_EQ(asset->ActionMaps().size(), 2u);
    std::vector<std::string> names;
    for (const InputAction* action : asset->Actions()) names.push_back(action->Name());
    EXPECT_EQ(names, (Lines{"Move", "Look", "Steer", "Sprint", "Jump", "Crouch"}));
    EXPECT_EQ(Action("Move").Type(), InputActionType::PassThrough);
    EXPECT_EQ(Action("Steer").Type(), InputActionType::Value);
    EXPECT_EQ(Action("Jump").Type(), InputActionType::Button);
    EXPECT_TRUE(asset->ControlSchemes().empty());

    // The asset's list holds every map's bindings in order; a map sees its own part.
    ASSERT_EQ(asset->Bindings().size(), 24u);
    // Movement has 19 bindings, counting composite headers, their parts and the two bound to no
    // action, so index 19 is the first of the second map. Index 3 in that map is therefore 22 in
    // the asset's list.
    EXPECT_EQ(asset->Bindings()[19].path, "<Gamepad>/buttonEast");
    const InputActionMap& actions = *asset->FindActionMap("Actions", true);
    ASSERT_EQ(actions.Bindings().size(), 5u);
    EXPECT_EQ(actions.Bindings()[3].path, "<Keyboard>/space");
    EXPECT_TRUE(asset->Bindings()[0].isComposite);
    EXPECT_TRUE(asset->Bindings()[1].isPartOfComposite);

    InputAction& jump = Action("Jump");
    // An action can be found by name with its map in front, by its id, or by the id in braces, and
    // each form gives the same object.
    EXPECT_EQ(asset->FindAction("Actions/Jump"), &jump);
    EXPECT_EQ(asset->FindAction("ab02"), &jump);
    EXPECT_EQ(asset->FindAction("{ab02}"), &jump);
    EXPECT_EQ(actions.FindAction("Jump"), &jump);
    EXPECT_EQ(asset->FindActionMap("{2e0d}"), &actions);
    EXPECT_EQ(asset->FindAction("Movement/Jump"), nullptr) << "Jump is not in that map";
    EXPECT_EQ(asset->FindAction("Fly"), nullptr);
    EXPECT_EQ(asset->FindActionMap("Flying"), nullptr);
    EXPECT_EQ(asset->FindActionMap("Movement")->FindAction("Jump"), nullptr);
    EXPECT_TRUE(asset->Contains(jump));

    // The same JSON loaded twice gives separate objects, so Contains has to go by identity; a
    // match by name or id would accept this action too.
    Result<std::unique_ptr<InputActionAsset>> other = InputActionAsset::FromJson(kControls);
    ASSERT_TRUE(other);
    EXPECT_FALSE(asset->Contains(*(*other)->FindAction("Jump")));
}

TEST_F(InputActionTest, ThrowingLookupsNameWhatIsMissing) {
    // Returns the text of the exception, or a fixed phrase that no expected message equals.
    // Another exception type isn't caught here and fails the test.
    const auto message = [](const std::function<void()>& lookup) -> std::string {
        try {
            lookup();
        } catch (const std::invalid_argument& error) {
            return error.what();
        }
        return "no exception";
    };
    EXPECT_EQ(message([&] { (void)asset->FindAction("Fly", true); }),
              "Cannot find action \"Fly\" in input actions \"TestControls\"");
    EXPECT_EQ(message([&] { (void)asset->FindActionMap("Flying", true); }),
              "Cannot find action map \"Flying\" in input actions \"TestControls\"");
    // A lookup through a map searches that map alone: Move exists in the asset, but in Movement,
    // and the message names the map instead of the asset.
    EXPECT_EQ(message([&] { (void)asset->FindActionMap("Actions")->FindAction("Move", true); }),
              "Cannot find action \"Move\" in action map \"Actions\"");
    EXPECT_NO_THROW((void)asset->FindAction("Jump", true));
}

TEST_F(InputActionTest, FindBindingReturnsTheFirstMatchAndItsAction) {
    const auto mask = [](std::string path, std::string groups, std::string id = "") {
        InputBinding binding;
        binding.path = std::move(path);
        binding.groups = std::move(groups);
        binding.id = std::move(id);
        return binding;
    };
    struct Case {
        InputBinding mask;
        // Position in the asset's whole list, not in the map, or -1 if nothing matches.
        int index;
        const char* action;
    };
    // Conditions in one mask must hold together, while one shared group is enough: "Touch;Desktop"
    // picks 20, whose groups include Desktop, though no binding has Touch. The path for space is
    // at 22, but asking for the Gamepad group as well gives -1.
    const std::vector<Case> cases = {
        {mask("<Keyboard>/space", ""), 22, "Jump"},
        {mask("", "Gamepad"), 19, "Sprint"},
        {mask("", "Touch;Desktop"), 20, "Sprint"},
        {mask("<Gamepad>/rightStick/up", ""), 12, "Look"},  // a part: its composite's action
        {mask("", "", "b11"), 10, "Look"},
        {mask("<Keyboard>/q", ""), 17, nullptr},  // bound to no action
        {mask("<Keyboard>/space", "Gamepad"), -1, nullptr},
    };
    for (const Case& c : cases) {
        // Starts at an action that no case expects, so a null result proves FindBinding cleared
        // the pointer, both for a miss and for a binding without an action.
        InputAction* action = &Action("Move");
        EXPECT_EQ(asset->FindBinding(c.mask, action), c.index) << c.mask.path << c.mask.groups;
        EXPECT_EQ(action, c.action ? &Action(c.action) : nullptr) << c.mask.path << c.mask.groups;
    }
}

TEST_F(InputActionTest, PassThroughPerformsEveryChangeIncludingTheReturnToZero) {
    Listen("Move");
    // Pass-through has no start or cancel: the recorder listens for those too, yet the expected
    // lines hold performed alone, even for the way back to zero.
    keyboard.SetKey("w", true);
    Frame();
    EXPECT_EQ(recorder.Take(), (Lines{"performed (0.00, 1.00) <Keyboard>/w"}));
    Frame();
    EXPECT_EQ(recorder.Take(), Lines{}) << "no change, no notice";
    keyboard.SetKey("d", true);
    Frame();
    // The path names w, which is still held, although d is what changed.
    EXPECT_EQ(recorder.Take(), (Lines{"performed (1.00, 1.00) <Keyboard>/w"}))
        << "analog mode adds the parts without normalizing";
    keyboard.SetKey("w", false);
    Frame();
    EXPECT_EQ(recorder.Take(), (Lines{"performed (1.00, 0.00) <Keyboard>/d"}));
    keyboard.SetKey("d", false);
    Frame();
    // With both keys up the path stays at d, the last key that drove the value.
    EXPECT_EQ(recorder.Take(), (Lines{"performed (0.00, 0.00) <Keyboard>/d"}));
    EXPECT_EQ(Action("Move").ReadValue<glm::vec2>(), glm::vec2(0.0f));

    // Each binding reports its own changes: the stick moving while a key is held, then both
    // letting go.
    keyboard.SetKey("s", true);
    gamepad.SetLeftStick({0.5f, 0.0f});
    Frame();
    keyboard.SetKey("s", false);
    gamepad.SetLeftStick({0.0f, 0.0f});
    Frame();
    // Both frames are read at once, two lines from each. The keyboard composite gives its own (0,
    // -1) and the stick its own (0.5, 0); they are not added up.
    EXPECT_EQ(recorder.Take(), (Lines{"performed (0.00, -1.00) <Keyboard>/s",
                                      "performed (0.50, 0.00) <Gamepad>/leftStick/right",
                                      "performed (0.00, 0.00) <Keyboard>/s",
                                      "performed (0.00, 0.00) <Gamepad>/leftStick/right"}));
}

struct StickCase {
    // Becomes the last part of the test's name, so it must be unique and made of letters, digits
    // or underscores.
    const char* name;
    glm::vec2 stick;
    glm::vec2 analog;   // left stick through "2DVector(mode=2)"
    glm::vec2 digital;  // right stick through "2DVector"
};

class InputCompositeTest : public InputActionTest, public testing::WithParamInterface<StickCase> {};

// One vector goes to both sticks; Move reads the left as analog and Look the right as digital.
// Digital parts count as 0 or 1, so (0.7, 0.7) becomes (1, 1) and is normalized to 0.7071 each,
// while 0.3 and 0.4 stay below the press point and give 0. In (-0.3, 0.8) just the upward part
// counts, giving (0, 1).
TEST_P(InputCompositeTest, AnalogPartsKeepTheirValueDigitalOnesAreNormalized) {
    gamepad.SetLeftStick(GetParam().stick);
    gamepad.SetRightStick(GetParam().stick);
    Frame();
    const glm::vec2 analog = Action("Move").ReadValue<glm::vec2>();
    const glm::vec2 digital = Action("Look").ReadValue<glm::vec2>();
    EXPECT_NEAR(analog.x, GetParam().analog.x, 1e-5f);
    EXPECT_NEAR(analog.y, GetParam().analog.y, 1e-5f);
    EXPECT_NEAR(digital.x, GetParam().digital.x, 1e-5f);
    EXPECT_NEAR(digital.y, GetParam().digital.y, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(
    Sticks, InputCompositeTest,
    testing::Values(StickCase{"Diagonal", {0.7f, 0.7f}, {0.7f, 0.7f}, {0.70710677f, 0.70710677f}},
                    StickCase{"BelowThePressPoint", {0.3f, -0.4f}, {0.3f, -0.4f}, {0.0f, 0.0f}},
                    StickCase{"OneAxisPressed", {-0.3f, 0.8f}, {-0.3f, 0.8f}, {0.0f, 1.0f}},
                    StickCase{"FullLeft", {-1.0f, 0.0f}, {-1.0f, 0.0f}, {-1.0f, 0.0f}}),
    [](const testing::TestParamInfo<StickCase>& info) { return info.param.name; });

TEST_F(InputActionTest, TheCapturedMouseDeltaPassesThroughWithYUpAndAFreeCursorGivesNone) {
    Listen("Look");
    // A free cursor is a finger: moving it (or its pointer) looks nowhere.
    pointer.SetPosition(100.0f, 100.0f);
    Frame();
    pointer.SetPosition(110.0f, 90.0f);
    // Motion arrives along with the pointer's move, but without capture it must not reach Look.
    mouse.AddMotion({10.0f, -10.0f});
    Frame();
    EXPECT_EQ(recorder.Take(), Lines{});

    // Captured while looking is allowed and the right button is held.
    mouse.SetLookAllowed(true);
    mouse.SetButton("rightButton", true);
    Frame();
    mouse.AddMotion({10.0f, -4.0f});
    mouse.AddMotion({0.0f, -6.0f});
    Frame();
    // Motions within one frame add up, -4 and -6 to -10, and screen y grows downward, so the sign
    // is turned: +10 is up.
    EXPECT_EQ(recorder.Take(), (Lines{"performed (10.00, 10.00) <Mouse>/delta"}))
        << "moving up the screen looks up";
    Frame();
    // The delta covers one frame's motion, so a frame without any brings it back to zero, and that
    // change is a notice too.
    EXPECT_EQ(recorder.Take(), (Lines{"performed (0.00, 0.00) <Mouse>/delta"}));

    // Letting go frees it; the look toggle holds it without a button.
    mouse.SetButton("rightButton", false);
    Frame();
    mouse.AddMotion({5.0f, 0.0f});
    Frame();
    EXPECT_EQ(recorder.Take(), Lines{});
    // The toggle captures at once: motion added right after it, with no frame between, is counted.
    mouse.ToggleLook();
    mouse.AddMotion({5.0f, 0.0f});
    Frame();
    EXPECT_EQ(recorder.Take(), (Lines{"performed (5.00, 0.00) <Mouse>/delta"}));
    // Disallowing looking (a menu opens) frees it and clears the toggle.
    mouse.SetLookAllowed(false);
    EXPECT_FALSE(mouse.Captured());
    mouse.SetLookAllowed(true);
    EXPECT_FALSE(mouse.Captured());
}

TEST_F(InputActionTest, ButtonStartsAndPerformsOnPressAndCancelsOnRelease) {
    InputAction& jump = Action("Jump");
    Listen("Jump");
    std::vector<std::string> frames;
    // What a component sees in its step of each frame.
    struct Probe : Component {
        // Has to be set before the first frame, since calling an empty std::function throws.
        std::function<void()> step;
        void OnFrame() override { step(); }
    };
    // The step refers to locals of this test, so no frame may run after the test body has
    // returned.
    engine.Scenes().ActiveScene().CreateObject("probe").AddComponent<Probe>().step = [&] {
        frames.push_back(fmt::format("{}{}{}", jump.IsPressed() ? "pressed" : "up",
                                     jump.WasPressedThisFrame() ? " +down" : "",
                                     jump.WasReleasedThisFrame() ? " +up" : ""));
        // Notices go out before component steps, so draining the recorder here puts each line with
        // the frame that sent it.
        for (const std::string& line : recorder.Take()) frames.back() += " | " + line;
    };

    keyboard.SetKey("space", true);
    Frame();
    Frame();
    keyboard.SetKey("space", false);
    Frame();
    // Pressed and released between two frames: the press still counts.
    keyboard.SetKey("space", true);
    keyboard.SetKey("space", false);
    Frame();
    Frame();
    // A tap within one frame gives started, performed and cancelled together: IsPressed is already
    // false, yet the pressed and released flags are both set for that frame and gone in the next.
    EXPECT_EQ(frames, (Lines{"pressed +down | started (1.00, 0.00) <Keyboard>/space | performed "
                             "(1.00, 0.00) <Keyboard>/space",
                             "pressed", "up +up | cancelled (0.00, 0.00) <Keyboard>/space",
                             "up +down +up | started (1.00, 0.00) <Keyboard>/space | performed "
                             "(1.00, 0.00) <Keyboard>/space | cancelled (0.00, 0.00) "
                             "<Keyboard>/space",
                             "up"}));
}

TEST_F(InputActionTest, EitherShiftPressesTheButtonOnceWhateverIsHeld) {
    Listen("Sprint");
    keyboard.SetKey("rightShift", true);
    Frame();
    // The right key satisfies the "shift" path, and the notice names the key itself, not the path
    // it was bound by.
    EXPECT_EQ(recorder.Take(), (Lines{"started (1.00, 0.00) <Keyboard>/rightShift",
                                      "performed (1.00, 0.00) <Keyboard>/rightShift"}));
    // Left shift is bound twice ("shift" and "leftShift"); the button is already down.
    keyboard.SetKey("leftShift", true);
    Frame();
    // Neither the second shift going down nor the first coming up is a change while one of them is
    // held; the press ends with the last release.
    keyboard.SetKey("rightShift", false);
    Frame();
    EXPECT_EQ(recorder.Take(), Lines{});
    keyboard.SetKey("leftShift", false);
    Frame();
    // The cancel names right shift, which started the press, although left shift was released
    // last.
    EXPECT_EQ(recorder.Take(), (Lines{"cancelled (0.00, 0.00) <Keyboard>/rightShift"}));

    keyboard.SetKey("leftShift", true);
    Frame();
    // Both bindings that match left shift go down together here, but the action starts once.
    EXPECT_EQ(recorder.Take(), (Lines{"started (1.00, 0.00) <Keyboard>/leftShift",
                                      "performed (1.00, 0.00) <Keyboard>/leftShift"}));
}

TEST_F(InputActionTest, ValueStartsOffZeroPerformsOnChangeCancelsAtZero) {
    Listen("Steer");
    // A push of 0.2 is enough to start a Value action, and the start is followed at once by a
    // performed with the same value.
    gamepad.SetLeftStick({0.2f, 0.0f});
    Frame();
    gamepad.SetLeftStick({0.6f, 0.0f});
    Frame();
    Frame();
    gamepad.SetLeftStick({0.0f, 0.0f});
    Frame();
    // The return to zero is sent as cancelled and not as performed, unlike pass-through. The frame
    // with an unchanged stick adds no line.
    EXPECT_EQ(recorder.Take(), (Lines{"started (0.20, 0.00) <Gamepad>/leftStick",
                                      "performed (0.20, 0.00) <Gamepad>/leftStick",
                                      "performed (0.60, 0.00) <Gamepad>/leftStick",
                                      "cancelled (0.00, 0.00) <Gamepad>/leftStick"}));
}

TEST_F(InputActionTest, NoticesArriveAfterEveryInputHookAndBeforeComponentSteps) {
    // A feeder added after the asset attached still counts for this frame's evaluation.
    engine.AddFrameHook(FramePhase::Input, [this] {
        // The frame count already stands at 1 during the input phase of the first frame, so the
        // key goes down in exactly the frame the test runs.
        if (engine.GetTime().FrameCount() == 1) keyboard.SetKey("space", true);
    });
    std::vector<std::string> order;
    Action("Jump").performed.Subscribe([&](const CallbackContext&) { order.push_back("jump"); });
    struct Probe : Component {
        std::vector<std::string>* order = nullptr;
        void OnFrame() override { order->push_back("step"); }
    };
    engine.Scenes().ActiveScene().CreateObject("probe").AddComponent<Probe>().order = &order;
    Frame();
    EXPECT_EQ(order, (Lines{"jump", "step"}));
}

TEST_F(InputActionTest, DisabledActionsAreSilentAndDisablingCancelsAHeldButton) {
    Listen("Jump");
    Listen("Move");
    InputActionMap& actions = *asset->FindActionMap("Actions");
    keyboard.SetKey("space", true);
    Frame();
    // Drops the started and performed lines of the press, so what follows shows just the effect of
    // Disable.
    recorder.Take();

    // Disabling ends a held button at once: the cancel is there without another frame, so a
    // listener that acts between start and cancel is not left hanging.
    actions.Disable();
    EXPECT_EQ(recorder.Take(), (Lines{"cancelled (0.00, 0.00) <Keyboard>/space"}));
    EXPECT_FALSE(actions.Enabled());
    EXPECT_FALSE(Action("Jump").IsPressed());
    EXPECT_TRUE(asset->Enabled()) << "the other map is still on";
    keyboard.SetKey("space", false);
    Frame();
    keyboard.SetKey("space", true);
    // The key stays down from here, so Enable below meets a held control.
    Frame();
    EXPECT_EQ(recorder.Take(), Lines{});

    // Enabled again with the key down: without the initial state check a held key waits for
    // its next press.
    actions.Enable();
    Frame();
    EXPECT_EQ(recorder.Take(), Lines{});
    keyboard.SetKey("space", false);
    Frame();
    keyboard.SetKey("space", true);
    Frame();
    EXPECT_EQ(recorder.Take(), (Lines{"started (1.00, 0.00) <Keyboard>/space",
                                      "performed (1.00, 0.00) <Keyboard>/space"}));

    // Jump is held again from the press above, so disabling the asset sends its cancel.
    asset->Disable();
    keyboard.SetKey("w", true);
    Frame();
    EXPECT_FALSE(asset->Enabled());
    EXPECT_EQ(recorder.Take(), (Lines{"cancelled (0.00, 0.00) <Keyboard>/space"}))
        << "only the held button's cancel; the pass-through stays silent";
}

TEST_F(InputActionTest, InitialStateCheckSeesAControlHeldWhenEnabled) {
    asset->Disable();
    keyboard.SetKey("c", true);
    keyboard.SetKey("space", true);
    Frame();
    // Subscribed before Enable, so a notice is recorded whether it comes from Enable or from the
    // frame after it.
    Listen("Crouch");
    Listen("Jump");
    asset->Enable();
    Frame();
    // Crouch and Jump are both held, but initialStateCheck is set for Crouch alone; Jump would
    // need a release and a new press.
    EXPECT_EQ(recorder.Take(),
              (Lines{"started (1.00, 0.00) <Keyboard>/c", "performed (1.00, 0.00) <Keyboard>/c"}));
}

TEST_F(InputActionTest, UnsubscribingRemovesExactlyWhatWasSubscribed) {
    InputAction& jump = Action("Jump");
    std::vector<std::string> calls;
    // These two serve as owners: just their addresses matter, the values are never read.
    int first = 0;
    int second = 0;
    const auto note = [&](std::string what) {
        return [&calls, what](const CallbackContext&) { calls.push_back(what); };
    };
    jump.performed.Subscribe(note("first performed"), &first);
    jump.cancelled.Subscribe(note("first cancelled"), &first);
    jump.performed.Subscribe(note("second performed"), &second);
    // A callback without an owner is not reached by UnsubscribeAll, so its token has to be kept to
    // remove it.
    const InputActionNotice::Token loose = jump.performed.Subscribe(note("loose"));

    // Each notice keeps its own list: this removes first's callback from performed, and its one on
    // cancelled still runs on release.
    EXPECT_EQ(jump.performed.UnsubscribeAll(&first), 1u);
    EXPECT_EQ(jump.performed.UnsubscribeAll(&first), 0u) << "removing twice removes nothing";
    EXPECT_EQ(jump.performed.UnsubscribeAll(nullptr), 0u) << "not the callbacks without owner";
    EXPECT_TRUE(jump.performed.Unsubscribe(loose));
    EXPECT_FALSE(jump.performed.Unsubscribe(loose));
    keyboard.SetKey("space", true);
    Frame();
    keyboard.SetKey("space", false);
    Frame();
    EXPECT_EQ(calls, (Lines{"second performed", "first cancelled"}));

    // Leaving in the middle of a notice: a callback removed by an earlier one is not called.
    calls.clear();
    jump.performed.UnsubscribeAll(&second);
    // Filled in after the leaver is subscribed, since the leaver has to run first to remove the
    // other in time; it captures this variable by reference and so sees the token assigned later.
    InputActionNotice::Token later = InputActionNotice::Token::None;
    jump.performed.Subscribe([&](const CallbackContext&) {
        calls.push_back("leaver");
        jump.performed.Unsubscribe(later);
    });
    later = jump.performed.Subscribe(note("later"));
    keyboard.SetKey("space", true);
    Frame();
    EXPECT_EQ(calls, (Lines{"leaver"}));
    // The removal during the notice lasts and is not just a skipped call: the leaver alone
    // remains.
    EXPECT_EQ(jump.performed.Count(), 1u);
}

TEST_F(InputActionTest, OnScreenControlsDriveTheSameActions) {
    Listen("Move");
    Listen("Jump");
    // Values set on screen stay until set again: the 0.75 still holds in the next frame, where the
    // real stick's 0.5 changes nothing.
    onScreen.SetValue("<Gamepad>/leftStick", glm::vec2(0.0f, 0.75f));
    onScreen.SetValue("<Keyboard>/space", 1.0f);
    Frame();
    EXPECT_EQ(recorder.Take(), (Lines{"performed (0.00, 0.75) <Gamepad>/leftStick/up",
                                      "started (1.00, 0.00) <Keyboard>/space",
                                      "performed (1.00, 0.00) <Keyboard>/space"}));
    // The stronger of the real stick and the on-screen one wins.
    gamepad.SetLeftStick({0.0f, 0.5f});
    Frame();
    EXPECT_EQ(recorder.Take(), Lines{});
    onScreen.SetValue("<Gamepad>/leftStick", glm::vec2(0.0f));
    onScreen.SetValue("<Keyboard>/space", 0.0f);
    Frame();
    // With the on-screen stick at zero, the real stick's 0.5 takes over in the same frame, with no
    // zero reported in between.
    EXPECT_EQ(recorder.Take(), (Lines{"performed (0.00, 0.50) <Gamepad>/leftStick/up",
                                      "cancelled (0.00, 0.00) <Keyboard>/space"}));
}

TEST_F(InputActionTest, OnScreenControlsRefuseWhatNoWidgetCanStandFor) {
    LogCapture log;
    onScreen.SetValue("<Keyboard>/shift", 1.0f);                   // two keys
    onScreen.SetValue("<Gamepad>/leftStick/up", 1.0f);             // one axis of a stick
    onScreen.SetValue("<Mouse>/leftButton", 1.0f);                 // the pointer is real
    onScreen.SetValue("<Gamepad>/leftStick", 1.0f);                // a stick takes two axes
    onScreen.SetValue("<Keyboard>/space", glm::vec2(1.0f, 1.0f));  // a key takes one
    onScreen.SetValue("leftStick", glm::vec2(1.0f, 1.0f));         // not a path
    Frame();
    // One warning for each refused call; the checks after it show that no refused value reached an
    // action.
    EXPECT_EQ(log.Lines().size(), 6u);
    for (const LogLine& line : log.Lines()) EXPECT_EQ(line.level, LogLevel::Warning) << line.text;
    EXPECT_FALSE(Action("Sprint").IsPressed());
    EXPECT_FALSE(Action("Jump").IsPressed());
    EXPECT_EQ(Action("Move").ReadValue<glm::vec2>(), glm::vec2(0.0f));
}

TEST_F(InputActionTest, BindingMaskAndDevicesLimitTheBindingsInUse) {
    Listen("Sprint");
    InputBinding gamepadOnly;
    gamepadOnly.groups = "Gamepad";
    asset->SetBindingMask(gamepadOnly);
    keyboard.SetKey("leftShift", true);
    Frame();
    // Neither binding that matches left shift has the Gamepad group, so the mask keeps the held
    // key from pressing Sprint.
    EXPECT_EQ(recorder.Take(), Lines{});
    gamepad.SetButton("buttonEast", true);
    Frame();
    EXPECT_EQ(recorder.Take(), (Lines{"started (1.00, 0.00) <Gamepad>/buttonEast",
                                      "performed (1.00, 0.00) <Gamepad>/buttonEast"}));

    // Bindings coming back into use start from the current state: the held shift waits.
    asset->SetBindingMask(std::nullopt);
    // Lifting the mask brings the shift bindings back; limiting the devices to Keyboard takes out
    // the pad button, which is still held and therefore gets cancelled.
    asset->SetDevices(std::vector<std::string>{"Keyboard"});
    EXPECT_EQ(asset->Devices()->size(), 1u);
    Frame();
    EXPECT_EQ(recorder.Take(), (Lines{"cancelled (0.00, 0.00) <Gamepad>/buttonEast"}));
    keyboard.SetKey("leftShift", false);
    Frame();
    keyboard.SetKey("leftShift", true);
    Frame();
    EXPECT_EQ(recorder.Take(), (Lines{"started (1.00, 0.00) <Keyboard>/leftShift",
                                      "performed (1.00, 0.00) <Keyboard>/leftShift"}));
}

TEST_F(InputActionTest, ReadingTheWrongValueTypeLogsOnceAndReadsZero) {
    LogCapture log;
    keyboard.SetKey("w", true);
    keyboard.SetKey("space", true);
    Frame();
    // w makes Move (0, 1), so the zero here comes from the type mismatch, not from an idle
    // control.
    EXPECT_EQ(Action("Move").ReadValue<float>(), 0.0f);
    EXPECT_EQ(Action("Move").ReadValue<float>(), 0.0f);
    EXPECT_EQ(Action("Jump").ReadValue<float>(), 1.0f);
    EXPECT_EQ(Action("Jump").ReadValue<glm::vec2>(), glm::vec2(0.0f));
    // Three mismatched reads give two lines: the repeated read of Move is not logged again, while
    // Jump gets a line of its own.
    EXPECT_EQ(log.Lines().size(), 2u);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "\"Move\" holds a two-axis value"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "\"Jump\" holds a single value"));
}

struct LoadErrorCase {
    const char* name;
    std::string json;
    // Every fragment must be in the message.
    std::vector<std::string> fragments;
};

// An asset with one map "M" whose actions and bindings are given as JSON text.
std::string OneMap(const std::string& actions, const std::string& bindings) {
    // Both arguments go in as the contents of a JSON array, so several records need commas between
    // them.
    return R"({"name": "Broken", "maps": [{"name": "M", "actions": [)" + actions +
           R"(], "bindings": [)" + bindings + "]}]}";
}

// Jump is a button and Move a two-axis action, so a case can pick the one its binding suits or, as
// ValueTypeMismatch does, the one it doesn't.
const std::string kJump = R"({"name": "Jump", "type": "Button"})";
const std::string kMove =
    R"({"name": "Move", "type": "PassThrough", "expectedControlType": "Vector2"})";

class InputAssetErrorTest : public testing::TestWithParam<LoadErrorCase> {};

TEST_P(InputAssetErrorTest, RefusesTheAssetNamingTheRecord) {
    LogCapture log;
    // The second argument names the asset in messages when the text can't be parsed and its own
    // name can't be read; once parsed, as in NoMaps, the message says "Broken".
    const Result<std::unique_ptr<InputActionAsset>> loaded =
        InputActionAsset::FromJson(GetParam().json, "Fallback");
    ASSERT_FALSE(loaded);
    // Checking fragments lets the wording around them change, as long as the record and the
    // offending text are still named.
    for (const std::string& fragment : GetParam().fragments) {
        EXPECT_NE(loaded.Error().find(fragment), std::string::npos)
            << "'" << fragment << "' missing from: " << loaded.Error();
    }
    // A refusal is also logged as an error with the text it returns, so a caller need not log it
    // again.
    EXPECT_TRUE(log.Contains(LogLevel::Error, loaded.Error()));
}

// Messages count bindings from 1, composite headers included, so "forward" right after its WASD
// header is binding 2. 1e400 is well-formed JSON but lies beyond a double's largest value of about
// 1.8e308, so parsing fails and the message uses the fallback name. The 5000 nested brackets are
// balanced and are refused for their depth. The function at the end turns each case's name into
// the test's name.
INSTANTIATE_TEST_SUITE_P(
    Assets, InputAssetErrorTest,
    testing::Values(
        LoadErrorCase{"NotJson",
                      R"j({"name": "Broken", "maps": [)j",
                      {"Input actions \"Fallback\"", "not valid JSON"}},
        LoadErrorCase{"NoMaps", R"j({"name": "Broken"})j", {"\"Broken\"", "\"maps\""}},
        LoadErrorCase{
            "BindingNamesAMissingAction",
            OneMap(kJump, R"j({"path": "<Keyboard>/space", "action": "Jmup"})j"),
            {"\"Broken\"", "map \"M\", binding 1 (path \"<Keyboard>/space\")", "\"Jmup\""}},
        LoadErrorCase{"UnknownComposite",
                      OneMap(kMove, R"j({"name": "Axis", "path": "1DAxis", "action": "Move",
                                         "isComposite": true})j"),
                      {"binding 1 \"Axis\"", "\"1DAxis\""}},
        LoadErrorCase{"UnknownCompositeMode",
                      OneMap(kMove, R"j({"name": "WASD", "path": "2DVector(mode=7)",
                                        "action": "Move", "isComposite": true})j"),
                      {"binding 1 \"WASD\"", "(mode=7)"}},
        LoadErrorCase{"PartWithoutComposite",
                      OneMap(kMove, R"j({"name": "up", "path": "<Keyboard>/w", "action": "Move",
                                        "isPartOfComposite": true})j"),
                      {"binding 1 \"up\"", "follows none"}},
        LoadErrorCase{"UnknownPartName",
                      OneMap(kMove, R"j({"name": "WASD", "path": "2DVector", "action": "Move",
                                        "isComposite": true},
                                       {"name": "forward", "path": "<Keyboard>/w",
                                        "action": "Move", "isPartOfComposite": true})j"),
                      {"binding 2 \"forward\"", "up, down, left or right"}},
        LoadErrorCase{"UnknownDevice",
                      OneMap(kJump, R"j({"path": "<Joystick>/trigger", "action": "Jump"})j"),
                      {"binding 1", "\"Joystick\""}},
        LoadErrorCase{"UnknownPadButton",
                      OneMap(kJump, R"j({"path": "<Gamepad>/buttonEats", "action": "Jump"})j"),
                      {"binding 1", "<Gamepad>/buttonEats"}},
        LoadErrorCase{"ValueTypeMismatch",
                      OneMap(kMove, R"j({"path": "<Keyboard>/w", "action": "Move"})j"),
                      {"binding 1", "\"Move\" holds a Vector2"}},
        LoadErrorCase{"UnknownActionType",
                      OneMap(R"j({"name": "Jump", "type": "Toggle"})j", ""),
                      {"action \"Jump\"", "\"Toggle\""}},
        LoadErrorCase{
            "DuplicateAction", OneMap(kJump + "," + kJump, ""), {"action \"Jump\"", "twice"}},
        LoadErrorCase{"Interactions",
                      OneMap(R"j({"name": "Jump", "type": "Button", "interactions": "Hold"})j", ""),
                      {"action \"Jump\"", "\"Hold\""}},
        LoadErrorCase{"FieldOfTheWrongType",
                      OneMap(kJump, R"j({"path": 3, "action": "Jump"})j"),
                      {"map \"M\", binding 1", "text"}},
        LoadErrorCase{"NumberBeyondADouble",
                      OneMap(kJump, R"j({"path": 1e400, "action": "Jump"})j"),
                      {"Input actions \"Fallback\"", "not valid JSON", "number overflow"}},
        LoadErrorCase{"NestedTooDeep",
                      OneMap(kJump, std::string(5000, '[') + std::string(5000, ']')),
                      {"Input actions \"Fallback\"", "nested deeper than"}}),
    [](const testing::TestParamInfo<LoadErrorCase>& info) { return info.param.name; });

}  // namespace
}  // namespace engine
