/*
 * Checks that methods registered by name can be called on components, both directly through the
 * method table and through events that hold such names as listeners. The fixture registers two
 * component types with an engine, and the tests then bind names or lambdas to an event, invoke it
 * and compare the shared call log with the expected entries. The log records order and arguments
 * as text, so one comparison shows what ran, when and with which value. Refusals are checked
 * through captured warnings for events and through returned text for direct calls.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/UiEvent.h"

namespace engine {
namespace {

// Shared by the component methods and the lambdas below. As a global it outlives each test, so it
// has to be emptied between them.
std::vector<std::string> calls;

class Panel : public Component {
public:
    void Close() { calls.push_back("Close"); }
    void SelectTab(int tab) { calls.push_back("SelectTab " + std::to_string(tab)); }
    // std::to_string writes a float with six decimals, so 0.25 is logged as "SetVolume 0.250000".
    void SetVolume(float volume) { calls.push_back("SetVolume " + std::to_string(volume)); }
    void Rename(const std::string& name) { calls.push_back("Rename " + name); }
    void Show(bool shown) { calls.push_back(shown ? "Show true" : "Show false"); }
    // Registered as a pointer to a virtual member, which dispatches on the object itself: a
    // ShopPanel runs its override without registering Refresh again.
    virtual void Refresh() { calls.push_back("Panel::Refresh"); }
};

// Inherits Close and Refresh; registers its own Show, which hides the base's.
class ShopPanel : public Panel {
public:
    void Refresh() override { calls.push_back("ShopPanel::Refresh"); }
    void Show() { calls.push_back("ShopPanel::Show"); }
};

class Unrelated : public Component {};

class UiEventTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so clearing here keeps one test's entries out
    // of the next.
    UiEventTest() {
        calls.clear();
        engine.Types().Add<Panel>("Panel").Methods({{"Close", &Panel::Close},
                                                    {"SelectTab", &Panel::SelectTab},
                                                    {"SetVolume", &Panel::SetVolume},
                                                    {"Rename", &Panel::Rename},
                                                    {"Show", &Panel::Show},
                                                    {"Refresh", &Panel::Refresh}});
        // Naming Panel as the base is what lets lookups on a ShopPanel reach Close and Refresh,
        // which are not listed here.
        engine.Types().Add<ShopPanel, Panel>("ShopPanel").Methods({{"Show", &ShopPanel::Show}});
    }
    SceneObject& Make(const char* name) { return engine.Scenes().ActiveScene().CreateObject(name); }
    Engine engine;
};

using Calls = std::vector<std::string>;

TEST_F(UiEventTest, SceneListenersRunFirstThenRunTimeOnesInOrder) {
    Panel& panel = Make("panel").AddComponent<Panel>();
    UiEvent<> onClick;
    onClick.AddListener([] { calls.push_back("first run-time"); });
    // Added between two run-time listeners, so the expected order shows grouping by kind and not
    // plain order of adding.
    onClick.AddSceneListener(&panel, "Close");
    onClick.AddListener([] { calls.push_back("second run-time"); });
    onClick.AddSceneListener(&panel, "SelectTab", 2);
    onClick.Invoke();
    EXPECT_EQ(calls, (Calls{"Close", "SelectTab 2", "first run-time", "second run-time"}));
    ASSERT_EQ(onClick.SceneListeners().size(), 2u);
    EXPECT_EQ(onClick.SceneListeners()[1].method, "SelectTab");
    EXPECT_EQ(onClick.RuntimeListeners().size(), 2u);
}

TEST_F(UiEventTest, RemovingAllListenersKeepsTheSceneBoundOnes) {
    Panel& panel = Make("panel").AddComponent<Panel>();
    UiEvent<> onClick;
    onClick.AddSceneListener(&panel, "Close");
    // The returned handle is kept because a lambda cannot be compared to find it again.
    const auto dropped = onClick.AddListener([] { calls.push_back("dropped"); });
    onClick.AddListener([] { calls.push_back("kept"); });
    onClick.RemoveListener(dropped);
    onClick.Invoke();
    EXPECT_EQ(calls, (Calls{"Close", "kept"}));

    calls.clear();
    onClick.RemoveAllListeners();
    onClick.Invoke();
    EXPECT_EQ(calls, (Calls{"Close"}));
    EXPECT_TRUE(onClick.RuntimeListeners().empty());
}

TEST_F(UiEventTest, ChangesMadeWhileRunningTakeEffectNextTime) {
    UiEvent<> onClick;
    // Removes every run-time listener, itself included, and adds one: the rest of this run
    // still happens as it was when the run began.
    onClick.AddListener([&onClick] {
        calls.push_back("resetter");
        onClick.RemoveAllListeners();
        // The capture is used after this lambda's own listener was removed, so the event has to
        // keep the running callable alive until it returns.
        onClick.AddListener([] { calls.push_back("added"); });
    });
    onClick.AddListener([] { calls.push_back("second"); });
    onClick.Invoke();
    EXPECT_EQ(calls, (Calls{"resetter", "second"}));
    calls.clear();
    onClick.Invoke();
    EXPECT_EQ(calls, (Calls{"added"}));
}

TEST_F(UiEventTest, BrokenSceneListenersAreSkippedAndTheOthersRun) {
    SceneObject& object = Make("panel");
    Panel& panel = object.AddComponent<Panel>();
    Panel& doomed = Make("doomed").AddComponent<Panel>();
    UiEvent<> onClick;
    onClick.AddSceneListener(&doomed, "Close");
    onClick.AddSceneListener(&panel, "SelectTab");  // needs an int it was not given
    onClick.AddSceneListener(&panel, "Missing");
    // The one valid listener comes last, so its call proves that the three broken ones before it
    // did not end the run.
    onClick.AddSceneListener(&panel, "Show", true);
    engine.Destroy(doomed.Owner());
    engine.RunFrame(1.0f / 60.0f);
    LogCapture capture;
    onClick.Invoke();
    EXPECT_EQ(calls, (Calls{"Show true"}));
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "\"SelectTab\" on \"panel\" takes an int"));
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "no method \"Missing\""));
}

TEST_F(UiEventTest, AValueEventHandsItsValueToListenersWithoutAFixedArgument) {
    Panel& panel = Make("panel").AddComponent<Panel>();
    UiEvent<float> onValueChanged;
    onValueChanged.AddSceneListener(&panel, "SetVolume");
    // A fixed argument wins over the event's value: invoking with 0.5 still logs 0.25 here.
    onValueChanged.AddSceneListener(&panel, "SetVolume", 0.25f);
    // Close takes no parameter, so the event's value is dropped. A direct call that passes Close a
    // value is refused instead, as the case table below shows.
    onValueChanged.AddSceneListener(&panel, "Close");
    float heard = 0.0f;
    onValueChanged.AddListener([&heard](float value) { heard = value; });
    onValueChanged.Invoke(0.5f);
    EXPECT_EQ(calls, (Calls{"SetVolume 0.500000", "SetVolume 0.250000", "Close"}));
    EXPECT_FLOAT_EQ(heard, 0.5f);
}

TEST_F(UiEventTest, TheMethodTableKnowsParametersAndConvertsArguments) {
    SceneObject& object = Make("panel");
    Panel& panel = object.AddComponent<Panel>();
    // Asserted, not just expected, because the next line dereferences the result.
    ASSERT_NE(MethodTable::Find(panel, "Close"), nullptr);
    EXPECT_EQ(MethodTable::Find(panel, "Close")->ParameterCount(), 0);
    EXPECT_EQ(MethodTable::Find(panel, "Rename")->ParameterCount(), 1);
    EXPECT_EQ(MethodTable::Find(panel, "Rename")->parameter, ParameterKind::String);
    EXPECT_EQ(MethodTable::Find(panel, "Nope"), nullptr);

    struct Case {
        const char* method;
        MethodArg arg;
        const char* call;  // null: refused
    };
    // An int widens to float, and a float passes as an int when it is whole: 3.0 becomes 3, 2.5 is
    // refused. Strings are not parsed as numbers, and bools and numbers do not stand in for each
    // other.
    const Case cases[] = {
        {"SelectTab", 3, "SelectTab 3"}, {"SelectTab", 3.0f, "SelectTab 3"},
        {"SelectTab", 2.5f, nullptr},    {"SelectTab", std::string("3"), nullptr},
        {"SelectTab", {}, nullptr},      {"SetVolume", 1, "SetVolume 1.000000"},
        {"SetVolume", true, nullptr},    {"Rename", std::string("Bob"), "Rename Bob"},
        {"Show", false, "Show false"},   {"Show", 1, nullptr},
        {"Close", {}, "Close"},          {"Close", 1, nullptr},
    };
    for (const Case& c : cases) {
        calls.clear();
        const std::string why = MethodTable::TryCall(panel, c.method, c.arg);
        if (c.call) {
            EXPECT_EQ(why, "") << c.method;
            EXPECT_EQ(calls, (Calls{c.call}));
        } else {
            EXPECT_NE(why, "") << c.method;
            // A refused call must leave no entry, so the argument has to be checked before the
            // method runs.
            EXPECT_TRUE(calls.empty()) << c.method;
        }
    }
}

TEST_F(UiEventTest, DerivedTypesInheritAndOverrideRegisteredMethods) {
    SceneObject& object = Make("shop");
    // Added ahead of the shop, so the search over the object's components has to pass one without
    // the method.
    object.AddComponent<Unrelated>();
    ShopPanel& shop = object.AddComponent<ShopPanel>();
    EXPECT_EQ(MethodTable::TryCall(shop, "Close"), "");
    EXPECT_EQ(MethodTable::TryCall(shop, "Refresh"), "");  // virtual: the override runs
    EXPECT_EQ(MethodTable::TryCall(shop, "Show"), "");     // its own registration wins
    // Panel's Show would accept a bool, but the lookup stops at ShopPanel's entry, which takes
    // nothing. Names are not overloaded across the hierarchy.
    EXPECT_NE(MethodTable::TryCall(shop, "Show", true), "");
    EXPECT_EQ(calls, (Calls{"Close", "ShopPanel::Refresh", "ShopPanel::Show"}));

    // On an object, the first component that has the method takes the call.
    calls.clear();
    EXPECT_EQ(MethodTable::TryCallOnObject(object, "SelectTab", 1), "");
    EXPECT_EQ(calls, (Calls{"SelectTab 1"}));
    EXPECT_EQ(MethodTable::TryCallOnObject(object, "Fly"),
              "no component of \"shop\" has a method \"Fly\"");
}

}  // namespace
}  // namespace engine
