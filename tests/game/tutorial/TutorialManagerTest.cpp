/*
 * Checks the tutorial overlay, which puts a working copy of one button on the screen and runs that
 * button's listeners, then a callback, when the copy is tapped. The manager makes the copy once,
 * in its first frame, and reuses it; showing a button moves the copy into place, takes over the
 * listeners and hides the original, and a tap or HideTutorial undoes this. Three ways in are
 * covered: a darkened screen, a row of a scroll list, and a silent exchange without darkening. The
 * tests look at the state between those steps and use real taps to find out what lies in front.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Text.h"
#include "engine/ui/TransparencyGroup.h"
#include "engine/ui/VerticalListLayout.h"
#include "game/tutorial/TutorialManager.h"
#include "tests/engine/ui/UiFixture.h"

namespace game::test {
namespace {

// What the buttons' listeners did, in order.
class Recorder : public engine::Component {
public:
    // Shared by the listeners and by the lambdas of the tests, so one list shows the order in
    // which they all ran.
    std::vector<std::string> calls;
    void First() { calls.emplace_back("first"); }
    void Second() { calls.emplace_back("second"); }
    // Its parameter is what matters: the manager does not carry over listeners that take one.
    void WithArg(int /*value*/) { calls.emplace_back("with argument"); }
};

// A display of 1280x720 pixels: a panel for buttons, the overlay's branch with the dark layer
// over it, and the manager, whose first frame has made the copy button.
class TutorialManagerTest : public engine::UiFixture {
protected:
    TutorialManagerTest() {
        // The methods are registered under names because AddSceneListener refers to them by
        // string.
        engine.Types()
            .Add<Recorder>("Recorder")
            .Methods({{"First", &Recorder::First},
                      {"Second", &Recorder::Second},
                      {"WithArg", &Recorder::WithArg}});
        canvas_ = &MakeCanvas("HUD");
        // Made before the overlay's branch, so it comes earlier among the canvas's children and
        // lies beneath the dark layer.
        controls_ = &MakeRect("controls", *canvas_, {0.0f, 0.0f}, {1280.0f, 720.0f});
        recorder_ = &ActiveScene().CreateObject("recorder").AddComponent<Recorder>();
        // The overlay's own branch, as on the display.
        engine::RectTransform& overlay =
            MakeRect("tutorialManager", *canvas_, {0.0f, 0.0f}, {1280.0f, 720.0f});
        engine::Image& dark =
            MakePanel("blackTransparentImage", overlay, {0.0f, 0.0f}, {1280.0f, 720.0f});
        dark.color = {0.0f, 0.0f, 0.0f, 0.7f};
        dark.Owner().SetActive(false);
        manager_ = &ActiveScene().CreateObject("tutorialManager").AddComponent<TutorialManager>();
        // Set before the first frame, in which the manager makes its copy. Copy() may be used only
        // after that frame.
        manager_->blackTransparentImage = &dark.Owner();
        Frame();
    }

    void Frame() { engine.RunFrame(1.0f / 60.0f); }
    // Adds no listener, unlike MakeButton, so a test decides what a press does. The sprite and
    // colour give the face a look that the copy can be checked against.
    engine::Button& NewButton(const char* name, engine::Component& parent, glm::vec2 at) {
        engine::Image& face = MakePanel(name, parent, at, {200.0f, 100.0f});
        face.sprite = "face";
        face.color = {0.2f, 0.4f, 0.8f, 1.0f};
        return face.Owner().AddComponent<engine::Button>();
    }
    [[nodiscard]] static glm::vec2 Centre(const engine::Component& element) {
        return element.Owner().GetComponent<engine::RectTransform>()->WorldRect().Center();
    }
    [[nodiscard]] static engine::UiRect RectOf(const engine::Component& element) {
        return element.Owner().GetComponent<engine::RectTransform>()->WorldRect();
    }
    [[nodiscard]] engine::SceneObject& Copy() { return manager_->tutorialButton->Owner(); }
    [[nodiscard]] engine::SceneObject& Dark() { return *manager_->blackTransparentImage; }
    // The copy's parts by name, active or not.
    [[nodiscard]] std::vector<engine::SceneObject*> CopyParts(const std::string& name) {
        // Looks through the direct children only, so a part that sat deeper in the original is
        // found only if the copy holds it at its top level.
        std::vector<engine::SceneObject*> parts;
        for (engine::Transform* child : Copy().GetTransform().Children())
            if (child->Owner().Name() == name) parts.push_back(&child->Owner());
        return parts;
    }

    engine::Canvas* canvas_ = nullptr;
    engine::RectTransform* controls_ = nullptr;
    Recorder* recorder_ = nullptr;
    TutorialManager* manager_ = nullptr;
};

void ExpectSameRect(const engine::UiRect& a, const engine::UiRect& b) {
    // Positions pass through several transforms in floating point, so the edges may differ by a
    // hundredth of a pixel.
    EXPECT_NEAR(a.min.x, b.min.x, 0.01f);
    EXPECT_NEAR(a.min.y, b.min.y, 0.01f);
    EXPECT_NEAR(a.max.x, b.max.x, 0.01f);
    EXPECT_NEAR(a.max.y, b.max.y, 0.01f);
}

TEST_F(TutorialManagerTest, TheCopyAloneTakesATouchAndRunsTheButtonsListenersBeforeTheCallback) {
    engine::Button& target = NewButton("target", *controls_, {300.0f, -100.0f});
    target.onClick.AddSceneListener(recorder_, "First");
    target.onClick.AddSceneListener(recorder_, "Second");
    // A listener added by code stands after the two named ones, so the test covers both kinds and
    // their order.
    target.onClick.AddListener([this] { recorder_->calls.emplace_back("run-time"); });
    int besideClicks = 0;
    engine::Button& beside =
        MakeButton("beside", *controls_, {-300.0f, -100.0f}, {200.0f, 100.0f}, besideClicks);
    // Noted inside the callback, because a check after the tap could not tell whether the button
    // came back before or after the callback ran.
    bool targetBackAtCallback = false;
    bool darkGoneAtCallback = false;
    manager_->ShowTutorial(&target, [&] {
        recorder_->calls.emplace_back("callback");
        targetBackAtCallback = target.Owner().ActiveSelf();
        darkGoneAtCallback = !Dark().ActiveSelf();
    });
    Frame();

    EXPECT_TRUE(Dark().ActiveSelf());
    EXPECT_TRUE(Copy().ActiveInHierarchy());
    EXPECT_FALSE(target.Owner().ActiveSelf());
    EXPECT_EQ(Copy().GetTransform().Parent(), &Dark().GetTransform());
    // The original is inactive by now but still reports its rectangle, which the copy has to cover
    // exactly.
    ExpectSameRect(RectOf(*manager_->tutorialButton), RectOf(target));
    EXPECT_EQ(manager_->tutorialButton->Owner().GetComponent<engine::Image>()->sprite, "face");

    // Under the dark layer nothing else answers.
    Tap(Centre(beside));
    EXPECT_EQ(besideClicks, 0);
    EXPECT_TRUE(recorder_->calls.empty());

    Tap(Centre(*manager_->tutorialButton));
    EXPECT_EQ(recorder_->calls,
              (std::vector<std::string>{"first", "second", "run-time", "callback"}));
    EXPECT_TRUE(targetBackAtCallback);
    EXPECT_TRUE(darkGoneAtCallback);
    EXPECT_FALSE(Copy().ActiveSelf());
    // The listeners taken over are let go after the press, so they cannot run for the next button
    // shown.
    EXPECT_TRUE(manager_->savedButtonListeners.empty());

    Frame();
    Tap(Centre(beside));
    EXPECT_EQ(besideClicks, 1);
}

TEST_F(TutorialManagerTest, AListenerThatTakesAnArgumentIsLeftOffTheCopyWithAWarning) {
    engine::Button& target = NewButton("target", *controls_, {0.0f, 0.0f});
    target.onClick.AddSceneListener(recorder_, "WithArg", 3);
    target.onClick.AddSceneListener(recorder_, "Second");
    // Has to be in place before ShowTutorial, since the warning is given while the listeners are
    // carried over and not at the tap.
    engine::LogCapture log;
    bool called = false;
    manager_->ShowTutorial(&target, [&called] { called = true; });
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Warning, "Method WithArg has unsupported parameters"));
    Frame();

    Tap(Centre(*manager_->tutorialButton));
    // Only the listener with the argument is dropped; the one after it still runs, and so does the
    // callback.
    EXPECT_EQ(recorder_->calls, std::vector<std::string>{"second"});
    EXPECT_TRUE(called);
}

TEST_F(TutorialManagerTest, TheCopyWearsTheButtonsIconAndLabelInTheirPlacesAndShedsThemAfter) {
    engine::Button& target = NewButton("target", *controls_, {200.0f, 150.0f});
    // The icon and the caption sit off the button's centre, so a copy that ignored their offsets
    // would fail the rectangle checks below.
    engine::Image& icon = MakePanel("icon", target, {-50.0f, 0.0f}, {60.0f, 60.0f});
    icon.sprite = "crowbar";
    engine::RectTransform& caption = MakeRect("caption", target, {40.0f, -20.0f}, {100.0f, 40.0f});
    engine::Text& label = caption.Owner().AddComponent<engine::Text>();
    label.text = "HAND";
    label.fontSize = 30.0f;
    // A badge deeper down that shows only now and then stays hidden on the copy.
    engine::Image& badge = MakePanel("badge", icon, {20.0f, 20.0f}, {20.0f, 20.0f});
    // Hidden itself, not through a parent, so the copy has to carry over the part's own flag.
    badge.Owner().SetActive(false);

    manager_->ShowTutorial(&target);
    Frame();

    const std::vector<engine::SceneObject*> images = CopyParts("TempImg");
    // The icon and the badge, which is a child of the icon, both become direct parts of the copy.
    ASSERT_EQ(images.size(), 2u);
    const engine::SceneObject* iconCopy = nullptr;
    const engine::SceneObject* badgeCopy = nullptr;
    // The conditional picks which pointer receives the image: the one with the crowbar sprite is
    // the icon's copy and the other is the badge's. Their order among the children does not
    // matter.
    for (engine::SceneObject* image : images)
        (image->GetComponent<engine::Image>()->sprite == "crowbar" ? iconCopy : badgeCopy) = image;
    ASSERT_TRUE(iconCopy && badgeCopy);
    EXPECT_TRUE(iconCopy->ActiveSelf());
    EXPECT_FALSE(badgeCopy->ActiveSelf());
    // The originals are hidden with their button, so their places are read from its layout.
    target.Owner().SetActive(true);
    ExpectSameRect(RectOf(*iconCopy->GetComponent<engine::Image>()), RectOf(icon));
    const std::vector<engine::SceneObject*> texts = CopyParts("TempTxt");
    ASSERT_EQ(texts.size(), 1u);
    const engine::Text& labelCopy = *texts.front()->GetComponent<engine::Text>();
    EXPECT_EQ(labelCopy.text, "HAND");
    EXPECT_EQ(labelCopy.fontSize, 30.0f);
    ExpectSameRect(RectOf(labelCopy), RectOf(label));
    // Hidden again to restore what ShowTutorial left, so that the button being active at the end
    // is the work of the tap.
    target.Owner().SetActive(false);

    Tap(Centre(*manager_->tutorialButton));
    Frame();
    EXPECT_TRUE(CopyParts("TempImg").empty());
    EXPECT_TRUE(CopyParts("TempTxt").empty());
    // Only the added parts are removed; the copy's own face has to stay, as the same object serves
    // the next button.
    EXPECT_NE(Copy().GetComponent<engine::Image>(), nullptr);
    EXPECT_TRUE(target.Owner().ActiveSelf());
}

TEST_F(TutorialManagerTest, AScrollListRowStaysInItsSlotWhileShownSoTheRowsBelowKeepTheirPlaces) {
    engine::RectTransform& list = MakeRect("list", *controls_, {0.0f, 0.0f}, {400.0f, 600.0f});
    list.Owner().AddComponent<engine::VerticalListLayout>().spacing = 10.0f;
    std::vector<engine::Button*> rows;
    // The rows get no position of their own, because the list layout places them.
    for (const char* name : {"row0", "row1", "row2"}) rows.push_back(&NewButton(name, list, {}));
    // The layout needs a frame to place the rows before the position of the last one is noted.
    Frame();
    const engine::UiRect below = RectOf(*rows[2]);
    bool called = false;

    manager_->ShowTutorialForScrollRect(rows[1], [&called] { called = true; });
    Frame();
    EXPECT_TRUE(rows[1]->Owner().ActiveSelf());
    // The row is made transparent instead of inactive. An inactive row would drop out of the
    // layout and the rows below would move up.
    EXPECT_EQ(rows[1]->Owner().GetComponent<engine::TransparencyGroup>()->Alpha(), 0.0f);
    ExpectSameRect(RectOf(*rows[2]), below);
    ExpectSameRect(RectOf(*manager_->tutorialButton), RectOf(*rows[1]));

    Tap(Centre(*manager_->tutorialButton));
    Frame();
    EXPECT_TRUE(called);
    EXPECT_EQ(rows[1]->Owner().GetComponent<engine::TransparencyGroup>()->Alpha(), 1.0f);
    EXPECT_FALSE(Dark().ActiveSelf());
    // Checked once more after the tap, as giving the row its alpha back must not disturb the list
    // either.
    ExpectSameRect(RectOf(*rows[2]), below);
}

TEST_F(TutorialManagerTest, HidingPutsTheButtonBackUnderItsParentInItsOrder) {
    NewButton("first", *controls_, {-300.0f, 0.0f});
    engine::Button& target = NewButton("target", *controls_, {0.0f, 0.0f});
    NewButton("last", *controls_, {300.0f, 0.0f});
    // Shown with no callback, and taken down by HideTutorial instead of a tap.
    manager_->ShowTutorial(&target);
    // Something moves it while it is shown.
    target.GetTransform().SetParent(&canvas_->GetTransform());

    manager_->HideTutorial(&target);
    EXPECT_EQ(target.GetTransform().Parent(), &controls_->GetTransform());
    // The target was made second of three, so its place is index 1; simply adding it to its old
    // parent again would put it last, at index 2.
    EXPECT_EQ(target.GetTransform().SiblingIndex(), 1);
    EXPECT_TRUE(target.Owner().ActiveSelf());
    EXPECT_FALSE(Copy().ActiveSelf());
    EXPECT_FALSE(Dark().ActiveSelf());
    // The notes of the old parent and place are dropped once used, so they cannot be applied to a
    // later showing.
    EXPECT_TRUE(manager_->originalParents.empty());
    EXPECT_TRUE(manager_->originalSiblingIndexes.empty());
}

TEST_F(TutorialManagerTest, TheSilentExchangeLeavesTheScreenLitAndTheButtonWorking) {
    engine::Button& target = NewButton("target", *controls_, {300.0f, 0.0f});
    target.onClick.AddSceneListener(recorder_, "First");
    int besideClicks = 0;
    engine::Button& beside =
        MakeButton("beside", *controls_, {-300.0f, 0.0f}, {200.0f, 100.0f}, besideClicks);
    bool noticed = false;

    manager_->ButtonActionWithOutTutorial(&target, [&noticed] { noticed = true; });
    Frame();
    EXPECT_FALSE(Dark().ActiveSelf());
    // The copy sits beside the dark layer here, not under it: the layer stays inactive, and a
    // child of an inactive object would be neither shown nor touchable.
    EXPECT_EQ(Copy().GetTransform().Parent(), Dark().GetTransform().Parent());
    Tap(Centre(beside));
    // Nothing covers the screen, so the neighbour answers while the copy is up, unlike under the
    // dark layer.
    EXPECT_EQ(besideClicks, 1);

    Tap(Centre(*manager_->tutorialButton));
    EXPECT_EQ(recorder_->calls, std::vector<std::string>{"first"});
    EXPECT_TRUE(noticed);
    EXPECT_TRUE(target.Owner().ActiveSelf());
    EXPECT_FALSE(Copy().ActiveSelf());
}

// A panel that brought itself in front of the overlay since (the hand-slot strip does) still
// has the copy in front of it, whether the screen darkens or not.
TEST_F(TutorialManagerTest, TheCopyComesInFrontOfAPanelThatCameForward) {
    for (const bool darken : {true, false}) {
        SCOPED_TRACE(darken ? "darkened" : "silent");
        // Made after the overlay's branch on the same canvas, so it lies in front of it and would
        // take the tap unless the copy is brought forward.
        engine::Image& strip = MakePanel("strip", *canvas_, {0.0f, 0.0f}, {800.0f, 300.0f});
        engine::Button& slot = NewButton("slot", strip, {0.0f, 0.0f});
        int presses = 0;
        // A run-time listener on the original: a press counts only if the tap lands on the copy
        // and is passed on.
        slot.onClick.AddListener([&presses] { ++presses; });
        if (darken)
            manager_->ShowTutorial(&slot);
        else
            manager_->ButtonActionWithOutTutorial(&slot, nullptr);
        Frame();
        Tap(Centre(*manager_->tutorialButton));
        EXPECT_EQ(presses, 1);
        // The strip goes, with a frame to carry it out, before the next pass makes another at the
        // same spot.
        engine.Destroy(strip.Owner());
        Frame();
    }
}

// All three ways in, and hiding as well, accept a null button and leave the overlay as it was, so
// a caller need not check first.
TEST_F(TutorialManagerTest, AMissingButtonShowsAndHidesNothing) {
    manager_->ShowTutorial(nullptr, [] {});
    manager_->ShowTutorialForScrollRect(nullptr, [] {});
    manager_->ButtonActionWithOutTutorial(nullptr, [] {});
    EXPECT_FALSE(Dark().ActiveSelf());
    EXPECT_FALSE(Copy().ActiveSelf());
    manager_->HideTutorial(nullptr);
    EXPECT_FALSE(Dark().ActiveSelf());
}

}  // namespace
}  // namespace game::test
