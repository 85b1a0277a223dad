/*
 * Plays short JSON scripts against a small HUD scene and checks both what the scene received and
 * what the runner reported. The fixture builds the canvas, fills a StepTable with step kinds and
 * points a SnapshotWriter at a string stream. Tests hand script lines to Play, which parses them
 * against that table, attaches a runner to the engine and runs frames until the runner stops.
 * Results are then read from the click counters, the ShopPanel, the runner's state and failure
 * text, and the parsed snapshots. The last test leaves scripts aside and checks how ObjectPath
 * resolves names in the scene tree.
 */
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/automation/BuiltInSteps.h"
#include "engine/automation/ObjectPath.h"
#include "engine/automation/Script.h"
#include "engine/automation/ScriptRunner.h"
#include "engine/automation/SnapshotWriter.h"
#include "engine/automation/StepTable.h"
#include "engine/automation/UiAutomation.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/OnScreenButton.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/Text.h"
#include "engine/ui/TransparencyGroup.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine {
namespace {

// Counts the frames its hold button is down and takes by-name calls.
class ShopPanel : public Component {
public:
    OnScreenButton* gas = nullptr;
    // Grows by one per frame while gas reads above zero, so at a fixed frame rate it measures how
    // long the button was held.
    int heldFrames = 0;
    // Starts at a value no script here passes, so reading 2 later proves that the call arrived.
    int tab = -1;
    void SelectTab(int index) { tab = index; }

protected:
    void OnFrame() override {
        if (gas && gas->Value() > 0.0f) ++heldFrames;
    }
};

class UiAutomationTest : public UiFixture {
public:
    UiAutomationTest() {
        // Makes SelectTab reachable by its name, which is what a call step carries in "method".
        engine.Types().Add<ShopPanel>("ShopPanel").Methods({{"SelectTab", &ShopPanel::SelectTab}});
        RegisterBuiltInSteps(steps);
        // Play parses scripts against this table, so both registrations have to be done before the
        // first script.
        RegisterUiAutomation(engine, steps, writer);

        Canvas& canvas = MakeCanvas("HUD");
        shop = &canvas.Owner().AddComponent<ShopPanel>();
        MakeButton("sellBtn", canvas, {-400, 0}, {160, 60}, sells);
        Text& label =
            MakeRect("saleBtnTxt", canvas, {-400, 0}, {100, 30}).Owner().AddComponent<Text>();
        label.text = "Sell";
        // The label shares the button's centre and was made after it. If it took touches, the
        // click meant for sellBtn would land on the label.
        label.receivesTouches = false;
        MakeButton("coveredBtn", canvas, {0, 0}, {160, 60}, covered);
        // Made after coveredBtn, at the same centre and larger (200 by 200 over 160 by 60), so it
        // lies in front and takes the touch.
        MakePanel("cover", canvas, {0, 0}, {200, 200});
        MakeButton("lockedBtn", canvas, {400, 0}, {160, 60}, locked).interactable = false;
        Text& hidden =
            MakeRect("hiddenTxt", canvas, {0, 300}, {100, 30}).Owner().AddComponent<Text>();
        hidden.text = "never shown";
        // The object stays active and is merely transparent, which separates "visible" from
        // "active" in the snapshot test.
        hidden.Owner().AddComponent<TransparencyGroup>().SetAlpha(0.0f);

        // The view is 100 high and its content 400, which leaves 300 units to scroll: the drag
        // test's 150 does not run into the end.
        RectTransform& view = MakeRect("scroll", canvas, {0, -250}, {300, 100});
        view.Owner().AddComponent<Image>();
        view.Owner().AddComponent<RectMask>();
        ScrollList& list = view.Owner().AddComponent<ScrollList>();
        content = &MakeRect("content", view, {0, 0}, {300, 400}, {0.5f, 1.0f});
        // With the pivot on its top edge the content starts flush with the view's top, the 160
        // from which the drag test counts.
        content->SetPivot({0.5f, 1.0f});
        list.content = content;

        Image& gasFace = MakePanel("gasButton", canvas, {550, -250}, {100, 100});
        shop->gas = &gasFace.Owner().AddComponent<OnScreenButton>();
    }

    // Plays the script to its end; the snapshots it took come back parsed.
    std::vector<nlohmann::json> Play(const std::string& text) {
        Result<Script> script = Script::Parse(text, "test.jsonl", steps);
        EXPECT_TRUE(script) << script.Error();
        // A script that does not parse fails the test here and yields no snapshots; runner stays
        // as the last Play left it.
        if (!script) return {};
        // Kept in the fixture rather than in a local, so that tests can read the state and the
        // failure text after Play returns.
        runner = std::make_unique<ScriptRunner>(std::move(*script), steps);
        runner->Attach(engine);
        // At most 600 frames, ten seconds of engine time: a script that never ends leaves the
        // state at Running and fails the caller's check instead of hanging the test.
        for (int i = 0; i < 600 && runner->GetState() == ScriptRunner::State::Running; ++i) {
            engine.RunFrame(1.0f / 60.0f);
        }
        std::vector<nlohmann::json> snapshots;
        // The writer gives each snapshot a line of its own, so every line parses by itself.
        std::string line;
        while (std::getline(out, line)) snapshots.push_back(nlohmann::json::parse(line));
        return snapshots;
    }

    // Has to stand before writer, whose initialiser uses it: members are built in the order of
    // their declaration.
    std::stringstream out;
    SnapshotWriter writer{engine, out};
    StepTable steps;
    std::unique_ptr<ScriptRunner> runner;
    ShopPanel* shop = nullptr;
    RectTransform* content = nullptr;
    int sells = 0, covered = 0, locked = 0;
};

// Three clicks with three outcomes: one is received, one is caught by the panel in front, one
// meets a button that is not interactable. All three steps count as carried out, so the runner
// still finishes, and the stray touch shows up only in the log.
TEST_F(UiAutomationTest, ClicksGoThroughTheEventSystemAsATouchWould) {
    LogCapture capture;
    const auto snapshots = Play(R"(
{"do": "click", "target": "sellBtn"}
{"do": "snapshot", "label": "sold"}
{"do": "click", "target": "HUD/coveredBtn"}
{"do": "click", "target": "lockedBtn"}
)");
    EXPECT_EQ(runner->GetState(), ScriptRunner::State::Finished) << runner->Failure();
    EXPECT_EQ(sells, 1);
    EXPECT_EQ(covered, 0);
    EXPECT_EQ(locked, 0);
    EXPECT_TRUE(capture.Contains(LogLevel::Info,
                                 "The touch on \"HUD/coveredBtn\" landed on \"HUD/cover\""));
    // The click is over by the time the next step runs.
    ASSERT_EQ(snapshots.size(), 1u);
    EXPECT_EQ(snapshots[0]["frame"], 2);
}

TEST_F(UiAutomationTest, SnapshotsListVisibleTextsAndActiveButtons) {
    // Takes coveredBtn out of the expected list. lockedBtn stays in it, since a button that is not
    // interactable is reported as such and not skipped.
    engine.Find("coveredBtn")->SetActive(false);
    const auto snapshots = Play(R"({"do": "snapshot", "label": "hud"})");
    ASSERT_EQ(snapshots.size(), 1u);
    // Compared as a whole array, so an extra entry, such as the transparent hiddenTxt, fails just
    // like a missing one.
    EXPECT_EQ(snapshots[0]["ui"],
              nlohmann::json::parse(R"([{"path": "HUD/saleBtnTxt", "text": "Sell"}])"));
    EXPECT_EQ(snapshots[0]["buttons"], nlohmann::json::parse(R"([
        {"path": "HUD/sellBtn", "interactable": true},
        {"path": "HUD/lockedBtn", "interactable": false}])"));
}

TEST_F(UiAutomationTest, DragHoldAndCallReachTheirTargets) {
    Play(R"(
{"do": "drag", "target": "scroll", "dx": 0, "dy": -150, "frames": 5}
{"do": "hold", "target": "gasButton", "seconds": 0.5}
{"do": "call", "target": "HUD", "method": "SelectTab", "arg": 2}
)");
    EXPECT_EQ(runner->GetState(), ScriptRunner::State::Finished) << runner->Failure();
    // Dragging up on the screen (dy counts downwards) scrolls the list up.
    EXPECT_FLOAT_EQ(content->WorldRect().max.y, 160 + 150);
    // Half a second at 60 frames a second is 30 frames; one frame either way is allowed for where
    // the press and the release fall.
    EXPECT_NEAR(shop->heldFrames, 30, 1);
    EXPECT_EQ(shop->tab, 2);
}

TEST_F(UiAutomationTest, StepsThatCannotBeCarriedOutFailTheScript) {
    // Can be found by name but has no interface components, so a click on it fails for another
    // reason than a missing object.
    SceneObject& plain = ActiveScene().CreateObject("plainObject");
    (void)plain;
    struct Case {
        const char* line;
        const char* why;
    };
    // The cases fail at different points: finding the target, checking its kind, finding the
    // method, fitting the argument. "Other/sellBtn" names an existing button under a parent it
    // does not have, so the last name alone is not enough.
    const Case cases[] = {
        {R"({"do": "click", "target": "nothingLikeThis"})",
         "no active object matches \"nothingLikeThis\""},
        {R"({"do": "click", "target": "plainObject"})",
         "\"plainObject\" is not an interface element"},
        {R"({"do": "hold", "target": "Other/sellBtn", "seconds": 1})", "no active object matches"},
        {R"({"do": "call", "target": "HUD", "method": "SelectTab", "arg": "two"})",
         "method \"SelectTab\" on \"HUD\" takes an int"},
        {R"({"do": "call", "target": "HUD", "method": "Explode"})", "has a method \"Explode\""},
    };
    for (const Case& c : cases) {
        // The cases share the expectations below; this names the script line that was playing when
        // one of them fails.
        SCOPED_TRACE(c.line);
        Play(c.line);
        // The lines themselves parse, so the failure has to come from running the step, and it
        // ends up in the runner's state.
        EXPECT_EQ(runner->GetState(), ScriptRunner::State::Failed);
        EXPECT_NE(runner->Failure().find(c.why), std::string::npos) << runner->Failure();
    }
    // Off the screen is not clickable either.
    engine.Find("sellBtn")->GetComponent<RectTransform>()->SetAnchoredPosition({-2000, 0});
    // The button is still active and interactable; only its new position stops the click.
    Play(R"({"do": "click", "target": "sellBtn"})");
    EXPECT_NE(runner->Failure().find("lies off the screen"), std::string::npos)
        << runner->Failure();
}

// Two windows share a name and three objects are called pos1, so each lookup hangs on the other
// parts of the path or on scene order.
TEST_F(UiAutomationTest, PathsMatchTheNearestAncestorsInSceneOrder) {
    Scene& scene = ActiveScene();
    SceneObject& window1 = scene.CreateObject("Window1");
    SceneObject& pos1 = scene.CreateObject("pos1", &window1.GetTransform());
    SceneObject& window2 = scene.CreateObject("Window1");
    SceneObject& deep = scene.CreateObject("frame", &window2.GetTransform());
    SceneObject& pos1b = scene.CreateObject("pos1", &deep.GetTransform());
    SceneObject& kept = scene.CreateObject("keeper");
    kept.KeepAcrossSceneLoads();
    SceneObject& keptChild = scene.CreateObject("pos1", &kept.GetTransform());

    EXPECT_EQ(ObjectPath::Find(engine, "Window1/pos1"), &pos1);
    // A path may begin anywhere in the tree: frame is itself a child of the second window.
    EXPECT_EQ(ObjectPath::Find(engine, "frame/pos1"), &pos1b);
    EXPECT_EQ(ObjectPath::Find(engine, "Window1/frame/pos1"), &pos1b);
    EXPECT_EQ(ObjectPath::Find(engine, "Window1/pos2"), nullptr);
    // Every part has to match: the unknown outer name gives null although Window1/pos1 exists.
    EXPECT_EQ(ObjectPath::Find(engine, "Outer/Window1/pos1"), nullptr);
    window1.SetActive(false);
    window2.SetActive(false);
    EXPECT_EQ(ObjectPath::Find(engine, "pos1"), &keptChild);  // objects kept across loads come last
    // Gives the path from the root down, even though the object is inactive by now.
    EXPECT_EQ(ObjectPath::Of(pos1b), "Window1/frame/pos1");
}

}  // namespace
}  // namespace engine
