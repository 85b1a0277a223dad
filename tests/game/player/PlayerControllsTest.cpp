/*
 * Checks the player's input asset from its stored data up to the callbacks it fires. The first
 * tests read the asset as built: actions and bindings must match fixed tables in order, and the
 * constructor must refuse an asset with a renamed map or action, or with broken JSON. The later
 * tests run it live: devices and asset are attached to an engine, the controls are enabled, a
 * device value is set, frames are run, and what the subscribers heard is compared with the
 * expected sequence.
 */
#include "game/player/PlayerControlls.h"

#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/input/CallbackContext.h"
#include "engine/input/Keyboard.h"
#include "engine/input/VirtualControls.h"
#include "game/player/IPlayerActionActions.h"
#include "game/player/IPlayerMovementActions.h"

namespace game {
namespace {

using engine::InputActionPhase;

// One row of the binding table. The flags default to false, so a plain binding needs only its
// three strings, a composite adds true, and a part of a composite adds false, true.
struct Expected {
    std::string action;
    std::string name;
    std::string path;
    bool composite = false;
    bool part = false;
};

TEST(PlayerControllsTest, TheAssetHoldsTheMapsActionsAndBindingsInOrder) {
    PlayerControlls controls;
    EXPECT_EQ(controls.asset().Name(), "PlayerControlls");
    EXPECT_TRUE(controls.controlSchemes().empty());

    std::vector<std::string> actions;
    for (const engine::InputAction* action : controls.Actions()) {
        actions.push_back(action->ActionMap().Name() + "/" + action->Name());
        // The map alone decides both the type and the control type, so an action added to either
        // map must follow the rest of that map or this loop fails.
        const bool movement = action->ActionMap().Name() == "Player Movement";
        EXPECT_EQ(action->Type(), movement ? engine::InputActionType::PassThrough
                                           : engine::InputActionType::Button);
        EXPECT_EQ(action->ExpectedControlType(), movement ? "Vector2" : "Button");
        EXPECT_FALSE(action->InitialStateCheck());
    }
    // The map name is part of each entry, so an action that moved to the other map fails even if
    // its own name stayed the same.
    EXPECT_EQ(actions, (std::vector<std::string>{
                           "Player Movement/Movement", "Player Movement/Camera", "Player Action/B",
                           "Player Action/Jump", "Player Action/Crouch", "Player Action/FlyingMode",
                           "Player Action/IntrectItemClick", "Player Action/AttackInput"}));

    // Rows stand in the asset's own order, not grouped by action: Jump has its space key and its
    // gamepad button with four rows between them. The parts of a composite follow it directly and
    // carry the same action name.
    const std::vector<Expected> expected = {
        {"Movement", "WASD", "2DVector(mode=2)", true},
        {"Movement", "up", "<Keyboard>/w", false, true},
        {"Movement", "down", "<Keyboard>/s", false, true},
        {"Movement", "left", "<Keyboard>/a", false, true},
        {"Movement", "right", "<Keyboard>/d", false, true},
        {"Movement", "Left Stick", "2DVector(mode=2)", true},
        {"Movement", "up", "<Gamepad>/leftStick/up", false, true},
        {"Movement", "down", "<Gamepad>/leftStick/down", false, true},
        {"Movement", "left", "<Gamepad>/leftStick/left", false, true},
        {"Movement", "right", "<Gamepad>/leftStick/right", false, true},
        {"Camera", "", "<Mouse>/delta"},
        {"Camera", "Right Stick", "2DVector", true},
        {"Camera", "up", "<Gamepad>/rightStick/up", false, true},
        {"Camera", "down", "<Gamepad>/rightStick/down", false, true},
        {"Camera", "left", "<Gamepad>/rightStick/left", false, true},
        {"Camera", "right", "<Gamepad>/rightStick/right", false, true},
        {"B", "", "<Gamepad>/buttonEast"},
        {"B", "", "<Keyboard>/shift"},
        {"B", "", "<Keyboard>/leftShift"},
        {"Jump", "", "<Keyboard>/space"},
        {"FlyingMode", "", "<Keyboard>/t"},
        {"IntrectItemClick", "", "<Keyboard>/f"},
        {"AttackInput", "", "<Keyboard>/ctrl"},
        {"Crouch", "", "<Keyboard>/c"},
        {"Jump", "", "<Gamepad>/buttonSouth"},
        {"IntrectItemClick", "", "<Gamepad>/buttonWest"},
        {"Crouch", "", "<Gamepad>/buttonNorth"},
    };
    const std::vector<engine::InputBinding>& bindings = controls.bindings();
    // Must stop the test on a mismatch, because the loop below uses one index for both lists.
    ASSERT_EQ(bindings.size(), expected.size());
    for (std::size_t i = 0; i < bindings.size(); ++i) {
        // Failures are reported counting from 1, so "binding 11" is the mouse row at index 10.
        SCOPED_TRACE("binding " + std::to_string(i + 1));
        EXPECT_EQ(bindings[i].action, expected[i].action);
        EXPECT_EQ(bindings[i].name, expected[i].name);
        EXPECT_EQ(bindings[i].path, expected[i].path);
        EXPECT_EQ(bindings[i].isComposite, expected[i].composite);
        EXPECT_EQ(bindings[i].isPartOfComposite, expected[i].part);
        EXPECT_TRUE(bindings[i].groups.empty());
        EXPECT_TRUE(bindings[i].processors.empty());
        EXPECT_TRUE(bindings[i].interactions.empty());
    }
}

// One way to break the asset: which entry to rename, by index into the JSON arrays, and the old
// name that the error must mention.
struct Renamed {
    int map;
    int action;  // -1: the map itself
    std::string missing;
};

class PlayerControllsMissingTest : public testing::TestWithParam<Renamed> {};

// Renames one entry in a copy of the real asset, so the rest stays valid and the failure can only
// come from the name that is gone.
TEST_P(PlayerControllsMissingTest, AMissingNameFailsAtConstruction) {
    const Renamed& renamed = GetParam();
    nlohmann::json asset = nlohmann::json::parse(PlayerControlls::AssetJson());
    nlohmann::json& map = asset["maps"][renamed.map];
    if (renamed.action < 0) {
        map["name"] = "Renamed";
    } else {
        map["actions"][renamed.action]["name"] = "Renamed";
        // The bindings that refer to the action are renamed with it. Otherwise they would point at
        // an action that no longer exists, and the constructor could fail for that reason instead
        // of the missing name.
        for (nlohmann::json& binding : map["bindings"]) {
            if (binding["action"] == renamed.missing) binding["action"] = "Renamed";
        }
    }
    try {
        PlayerControlls controls(asset.dump());
        FAIL() << "built without " << renamed.missing;
    } catch (const std::invalid_argument& fault) {
        // The type of the exception is not enough: the message has to contain the old name, so a
        // fault raised for some other cause does not pass.
        EXPECT_NE(std::string(fault.what()).find(renamed.missing), std::string::npos)
            << fault.what();
    }
}

// The action indices follow the order of the first test's list within each map. In map 1, B is 0
// and Jump is 1, which puts IntrectItemClick at 4 and AttackInput at 5; reordering the asset means
// changing these too.
INSTANTIATE_TEST_SUITE_P(Names, PlayerControllsMissingTest,
                         testing::Values(Renamed{0, -1, "Player Movement"},
                                         Renamed{1, -1, "Player Action"}, Renamed{0, 1, "Camera"},
                                         Renamed{1, 4, "IntrectItemClick"},
                                         Renamed{1, 5, "AttackInput"}));

TEST(PlayerControllsTest, AnUnreadableAssetFailsAtConstruction) {
    // The array and the object are never closed. A parse_error from nlohmann does not derive from
    // std::invalid_argument, so one that escaped unconverted would fail this check.
    EXPECT_THROW(PlayerControlls("{\"maps\": ["), std::invalid_argument);
}

// Counts the phases each action sends.
class Recorder : public IPlayerActionActions, public IPlayerMovementActions {
public:
    // Entries such as "Jump started", in the order they arrived, so tests can check sequence and
    // repeats and not just totals.
    std::vector<std::string> heard;

    void OnB(const engine::CallbackContext& c) override { Note("B", c); }
    void OnJump(const engine::CallbackContext& c) override { Note("Jump", c); }
    void OnCrouch(const engine::CallbackContext& c) override { Note("Crouch", c); }
    void OnFlyingMode(const engine::CallbackContext& c) override { Note("FlyingMode", c); }
    // Recorded under the shorter name "Use", as OnAttackInput is under "Attack"; expected lists
    // must use these names.
    void OnIntrectItemClick(const engine::CallbackContext& c) override { Note("Use", c); }
    void OnAttackInput(const engine::CallbackContext& c) override { Note("Attack", c); }
    void OnMovement(const engine::CallbackContext& c) override { Note("Movement", c); }
    void OnCamera(const engine::CallbackContext& c) override { Note("Camera", c); }

private:
    void Note(const std::string& action, const engine::CallbackContext& context) {
        // The phase's numeric value is the index, so this list must keep the order of the enum.
        static constexpr const char* kPhases[] = {"started", "performed", "cancelled"};
        heard.push_back(action + " " + kPhases[static_cast<int>(context.Phase())]);
    }
};

class PlayerControllsCallbackTest : public testing::Test {
protected:
    // Devices and asset are all attached to the same engine before the actions are enabled, so a
    // test can press keys from its first line.
    PlayerControllsCallbackTest() {
        keyboard_.Attach(engine_);
        virtualControls_.Attach(engine_);
        controls_.asset().Attach(engine_);
        controls_.Enable();
    }

    // Two frames are needed: the key is held through the first and up through the second. Without
    // the second the release would go unseen, and with it the "cancelled" that the Jump test
    // expects.
    void Press(const std::string& key) {
        keyboard_.SetKey(key, true);
        engine_.RunFrame(1.0f / 60.0f);
        keyboard_.SetKey(key, false);
        engine_.RunFrame(1.0f / 60.0f);
    }

    // Declared first, so the engine is built before and destroyed after the devices and the
    // controls that are attached to it.
    engine::Engine engine_;
    engine::Keyboard keyboard_;
    engine::VirtualControls virtualControls_;
    PlayerControlls controls_;
};

TEST_F(PlayerControllsCallbackTest, RegisteringTwiceOrRemovingAStrangerChangesNothing) {
    Recorder first;
    Recorder stranger;
    PlayerActionActions actions = controls_.PlayerAction();
    actions.AddCallbacks(&first);
    actions.AddCallbacks(&first);
    actions.AddCallbacks(nullptr);
    actions.RemoveCallbacks(&stranger);
    Press("space");
    // Three entries, not six: a second registration that counted would have recorded each phase
    // twice.
    EXPECT_EQ(first.heard,
              (std::vector<std::string>{"Jump started", "Jump performed", "Jump cancelled"}));

    first.heard.clear();
    // A single removal is enough although the recorder was added twice, which shows that the
    // second add left nothing behind.
    actions.RemoveCallbacks(&first);
    Press("space");
    EXPECT_TRUE(first.heard.empty());
}

TEST_F(PlayerControllsCallbackTest, SetCallbacksReplacesEveryRegistration) {
    Recorder first;
    Recorder second;
    PlayerMovementActions movement = controls_.PlayerMovement();
    movement.AddCallbacks(&first);
    movement.SetCallbacks(&second);
    Press("w");
    EXPECT_TRUE(first.heard.empty());
    // A pass-through action reports the press and the return to zero, both as performed.
    EXPECT_EQ(second.heard, (std::vector<std::string>{"Movement performed", "Movement performed"}));

    second.heard.clear();
    // Passing null still clears the existing registration, so this is the way to leave the map
    // without listeners.
    movement.SetCallbacks(nullptr);
    Press("w");
    EXPECT_TRUE(second.heard.empty());
}

// Subscribes to the actions' own events instead of going through a callback interface, so the
// values can be read as well as the phases. The lambdas refer to locals of this test, so the
// frames must run inside its body.
TEST_F(PlayerControllsCallbackTest, OnScreenControlsReachTheSameActions) {
    std::vector<glm::vec2> movement;
    int sprints = 0;
    controls_.PlayerMovement().Movement().performed.Subscribe(
        [&](const engine::CallbackContext& c) { movement.push_back(c.ReadValue<glm::vec2>()); });
    controls_.PlayerAction().B().performed.Subscribe(
        [&](const engine::CallbackContext&) { ++sprints; });

    // What the display's stick and sprint button hand to the virtual device.
    virtualControls_.SetValue("<Gamepad>/leftStick", glm::vec2(0.0f, 0.5f));
    virtualControls_.SetValue("<Gamepad>/buttonEast", 1.0f);
    engine_.RunFrame(1.0f / 60.0f);
    virtualControls_.SetValue("<Gamepad>/leftStick", glm::vec2(0.0f));
    virtualControls_.SetValue("<Gamepad>/buttonEast", 0.0f);
    engine_.RunFrame(1.0f / 60.0f);
    // The half push arrives as 0.5 and is not raised to a full 1, even though the stick is bound
    // through four separate direction parts. Movement reports the return to zero as well, giving
    // two entries, while the button counts its press only.
    EXPECT_EQ(movement, (std::vector<glm::vec2>{{0.0f, 0.5f}, {0.0f, 0.0f}}));
    EXPECT_EQ(sprints, 1);
}

}  // namespace
}  // namespace game
