/*
 * Exercises the route from a screen point to the object that answers it: which object is hit,
 * which handler above it gets the press, click or drag, and what becomes selected. Most tests
 * build a small scene, send pointer events and compare click counts or a recorded list of handler
 * calls, where the order matters as much as the content. Input comes either straight through the
 * event system, with a pointer id per gesture, or through the pointer device, which is read when a
 * frame runs. The last test leaves input aside and checks how nested transparency groups combine
 * into the alpha an image is drawn with. Expected positions assume a 1280x720 screen with y
 * counted from the bottom.
 */
#include <functional>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/ui/BeginDragHandler.h"
#include "engine/ui/DragHandler.h"
#include "engine/ui/EndDragHandler.h"
#include "engine/ui/PointerClickHandler.h"
#include "engine/ui/PointerDownHandler.h"
#include "engine/ui/PointerUpHandler.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"
#include "engine/ui/TransparencyGroup.h"

namespace engine {
namespace {

// Writes down every pointer event it hears, in order.
class Recorder : public Component,
                 public PointerDownHandler,
                 public PointerUpHandler,
                 public PointerClickHandler,
                 public BeginDragHandler,
                 public DragHandler,
                 public EndDragHandler {
public:
    std::vector<std::string> heard;
    void OnPointerDown(PointerEvent&) override { heard.push_back("down"); }
    void OnPointerUp(PointerEvent&) override { heard.push_back("up"); }
    void OnPointerClick(PointerEvent&) override { heard.push_back("click"); }
    void OnBeginDrag(PointerEvent&) override { heard.push_back("begin"); }
    // Writes the vertical step since the previous move, cut to a whole number, so the expected
    // lists can name exact deltas.
    void OnDrag(PointerEvent& e) override {
        heard.push_back("drag " + std::to_string(int(e.delta.y)));
    }
    void OnEndDrag(PointerEvent&) override { heard.push_back("end"); }
};

using Heard = std::vector<std::string>;

class EventSystemTest : public UiFixture {};

// Button at the screen centre (640, 360), 200x100; each case changes the scene around it.
TEST_F(EventSystemTest, OnlyTheFrontMostTouchReceiverGetsTheClick) {
    struct Case {
        const char* what;
        // Gets the fixture as an argument because the table is built once, while the canvas and
        // button are made afresh for each case.
        std::function<void(EventSystemTest&, Canvas&, Button&)> arrange;
        bool clicked;
    };
    const Case cases[] = {
        {"nothing in front", [](auto&, Canvas&, Button&) {}, true},
        {"a later sibling covers it",
         [](EventSystemTest& t, Canvas& c, Button&) {
             // Shifted by 50, the cover spans x 590 to 790, which still includes the tap at 640.
             t.MakePanel("cover", c, {50, 0}, {200, 200});
         },
         false},
        {"an earlier sibling lies behind it",
         [](EventSystemTest& t, Canvas& c, Button& b) {
             // Larger than the button but moved to the front of the sibling list, so it is drawn
             // and hit behind it.
             t.MakePanel("back", c, {0, 0}, {500, 500}).GetTransform().SetAsFirstSibling();
             (void)b;
         },
         true},
        {"the cover takes no touches",
         [](EventSystemTest& t, Canvas& c, Button&) {
             t.MakePanel("cover", c, {0, 0}, {300, 300}).receivesTouches = false;
         },
         true},
        {"the cover is inactive",
         [](EventSystemTest& t, Canvas& c, Button&) {
             t.MakePanel("cover", c, {0, 0}, {300, 300}).Owner().SetActive(false);
         },
         true},
        {"the cover's group lets touches through",
         [](EventSystemTest& t, Canvas& c, Button&) {
             Image& cover = t.MakePanel("cover", c, {0, 0}, {300, 300});
             cover.Owner().AddComponent<TransparencyGroup>().blocksTouches = false;
         },
         true},
        {"a transparent cover still blocks",
         [](EventSystemTest& t, Canvas& c, Button&) {
             Image& cover = t.MakePanel("cover", c, {0, 0}, {300, 300});
             // Alpha plays no part in hit testing; only blocksTouches lets a touch pass.
             cover.Owner().AddComponent<TransparencyGroup>().SetAlpha(0.0f);
         },
         false},
        {"the button is not interactable",
         [](EventSystemTest&, Canvas&, Button& b) { b.interactable = false; }, false},
        {"a group above makes it non-interactive",
         [](EventSystemTest&, Canvas& c, Button&) {
             c.Owner().AddComponent<TransparencyGroup>().interactable = false;
         },
         false},
        {"its own group ignores the parent group",
         [](EventSystemTest&, Canvas& c, Button& b) {
             // The same setting on the canvas as in the case before, which by itself stops the
             // click. The button's own group cuts that inheritance.
             c.Owner().AddComponent<TransparencyGroup>().interactable = false;
             b.Owner().AddComponent<TransparencyGroup>().ignoreParentGroups = true;
         },
         true},
        {"its own group lets touches through to nothing",
         [](EventSystemTest&, Canvas&, Button& b) {
             // The flag also applies to the object that carries the group, so the ray passes the
             // button and finds nothing else.
             b.Owner().AddComponent<TransparencyGroup>().blocksTouches = false;
         },
         false},
        {"a later canvas at the same order covers it",
         [](EventSystemTest& t, Canvas&, Button&) {
             // Both canvases have the default order, so the tie goes to the one made later.
             t.MakePanel("cover", t.MakeCanvas("Later"), {0, 0}, {300, 300});
         },
         false},
        {"an earlier canvas with a higher order covers it",
         [](EventSystemTest& t, Canvas& c, Button&) {
             c.sortOrder = -1;
             t.MakePanel("cover", t.MakeCanvas("Later"), {0, 0}, {300, 300});
         },
         false},
        {"a later canvas with a lower order lies behind",
         [](EventSystemTest& t, Canvas&, Button&) {
             // The order outweighs creation: at -1 the later canvas falls behind the button's.
             t.MakePanel("cover", t.MakeCanvas("Later", -1), {0, 0}, {300, 300});
         },
         true},
        {"a world-space canvas takes no screen touches",
         [](EventSystemTest& t, Canvas&, Button&) {
             // With order 5 and a size beyond the screen this panel would win if its canvas took
             // part, so the click proves that the mode leaves it out.
             Canvas& card = t.MakeCanvas("Card", 5);
             card.mode = CanvasMode::WorldSpace;
             t.MakePanel("cover", card, {0, 0}, {3000, 3000});
         },
         true},
        {"a mask clips it away",
         [](EventSystemTest& t, Canvas& c, Button& b) {
             // The viewport covers y 610 to 710 and the button y 310 to 410. Reparenting with true
             // keeps the button's world place, so it lies wholly outside the mask although the tap
             // is right on it.
             RectTransform& viewport = t.MakeRect("viewport", c, {0, 300}, {200, 100});
             viewport.Owner().AddComponent<RectMask>();
             b.GetComponent<RectTransform>()->SetParent(&viewport.GetTransform(), true);
         },
         false},
        {"a mask around it does not get in the way",
         [](EventSystemTest& t, Canvas& c, Button& b) {
             // The viewport spans 440 to 840 across and 160 to 560 up, so the tap lies inside the
             // mask.
             RectTransform& viewport = t.MakeRect("viewport", c, {0, 0}, {400, 400});
             viewport.Owner().AddComponent<RectMask>();
             b.GetComponent<RectTransform>()->SetParent(&viewport.GetTransform(), true);
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Canvas& canvas = MakeCanvas();
        int clicks = 0;
        Button& button = MakeButton("button", canvas, {0, 0}, {200, 100}, clicks);
        c.arrange(*this, canvas, button);
        Tap({640, 360});
        EXPECT_EQ(clicks, c.clicked ? 1 : 0);
        // Walks a copy of the root list, so changes to the scene's own list during destruction
        // cannot upset the loop.
        for (Transform* root : std::vector<Transform*>(ActiveScene().Roots())) {
            engine.Destroy(root->Owner());
        }
        // Runs a frame before the next case builds its canvas, so that objects of this case do not
        // cover or answer for the new ones.
        engine.RunFrame(1.0f / 60.0f);
    }
}

TEST_F(EventSystemTest, AClickNeedsPressAndReleaseOnTheSameHandler) {
    Canvas& canvas = MakeCanvas();
    int clicks = 0;
    Button& button = MakeButton("button", canvas, {0, 0}, {200, 100}, clicks);
    // A label that takes touches passes the click on to the button it belongs to.
    Text& label = MakeRect("label", button, {0, 0}, {100, 40}).Owner().AddComponent<Text>();
    label.text = "Sell";
    MakePanel("elsewhere", canvas, {400, 0}, {100, 100});

    Tap({640, 360});
    // The ray stops at the label, yet the click was counted on the button: the handler is looked
    // up from the hit object towards its parents.
    EXPECT_EQ(events.Raycast({640, 360}), &label.Owner());
    EXPECT_EQ(clicks, 1);

    // Pressed on the button and released on the other panel at 640 + 400, then the reverse. Both
    // objects take touches, but neither gesture has the button at both ends, so the count stays at
    // 1.
    events.PointerDown(EventSystem::kScriptPointer, {640, 360});
    events.PointerUp(EventSystem::kScriptPointer, {1040, 360});
    events.PointerDown(EventSystem::kScriptPointer, {1040, 360});
    events.PointerUp(EventSystem::kScriptPointer, {640, 360});
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, DraggingPastTheThresholdCancelsTheClick) {
    Canvas& canvas = MakeCanvas();
    Recorder& both =
        MakePanel("both", canvas, {-300, 0}, {200, 200}).Owner().AddComponent<Recorder>();
    const glm::vec2 at{340, 360};
    // The moves are offsets from the press point, not steps. The release repeats the last offset,
    // so it adds no movement of its own.
    const auto gesture = [&](std::vector<float> moves) {
        both.heard.clear();
        events.PointerDown(3, at);
        for (float dy : moves) events.PointerMove(3, at + glm::vec2(0, dy));
        events.PointerUp(3, at + glm::vec2(0, moves.empty() ? 0.0f : moves.back()));
        return both.heard;
    };
    EXPECT_EQ(gesture({}), (Heard{"down", "up", "click"}));
    // An offset of 9 is still a click and 12 is a drag, so the threshold lies between them.
    EXPECT_EQ(gesture({4, 9}), (Heard{"down", "up", "click"}));
    // Nothing is heard at 4. The move to 12 brings both the begin and its first drag, with delta
    // 12 - 4 = 8, and the move to 20 gives 8 again. The release sends up before end, and no click.
    EXPECT_EQ(gesture({4, 12, 20}), (Heard{"down", "begin", "drag 8", "drag 8", "up", "end"}));

    // A drag handler above the pressed object takes the drag and releases the press.
    RectTransform& list = MakeRect("list", canvas, {300, 0}, {300, 300});
    list.Owner().AddComponent<Recorder>();
    Recorder& row = MakePanel("row", list, {0, 0}, {200, 50}).Owner().AddComponent<Recorder>();
    // Only the row takes touches: the handlers above it are found from the hit upwards.
    struct DownOnly : Component, PointerDownHandler, PointerUpHandler {
        // Points at the list recorder's own vector, so calls on the row and on the list land in
        // one sequence and their order can be compared.
        std::vector<std::string>* heard = nullptr;
        void OnPointerDown(PointerEvent&) override { heard->push_back("row down"); }
        void OnPointerUp(PointerEvent&) override { heard->push_back("row up"); }
    };
    // Panel and recorder share an object. Disabled, the recorder no longer takes the drag, which
    // is then free to go up to the list.
    row.SetEnabled(false);
    Recorder& listRecorder = *list.Owner().GetComponent<Recorder>();
    DownOnly& rowHandler = row.Owner().AddComponent<DownOnly>();
    rowHandler.heard = &listRecorder.heard;
    events.PointerDown(4, {940, 360});
    // A move of 20 passes the threshold at once. The list's drag begins, the row's press is
    // released early, and the drag follows within the same call.
    events.PointerMove(4, {940, 380});
    events.PointerMove(4, {940, 390});
    // Only "end" is left to send, because the row already had its up when the drag began.
    events.PointerUp(4, {940, 390});
    EXPECT_EQ(listRecorder.heard,
              (Heard{"row down", "begin", "row up", "drag 20", "drag 10", "end"}));
}

TEST_F(EventSystemTest, ThePointerDeviceCountsFromTheTopLeft) {
    Canvas& canvas = MakeCanvas();
    int clicks = 0;
    MakeButton("top", canvas, {0, 300}, {200, 100}, clicks);  // screen y 610..710 from the bottom
    // 50 from the top is 720 - 50 = 670 from the bottom, inside the button's 610 to 710.
    pointer.SetPosition(640, 50);
    pointer.SetDown(true);
    engine.RunFrame(1.0f / 60.0f);
    // The device is read during the frame, so the press exists only after RunFrame, and it is gone
    // again after the frame that sees the release.
    EXPECT_NE(events.PressOf(EventSystem::kDevicePointer), nullptr);
    pointer.SetDown(false);
    engine.RunFrame(1.0f / 60.0f);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(events.PressOf(EventSystem::kDevicePointer), nullptr);

    // A tap that starts and ends between two frames still clicks.
    pointer.SetDown(true);
    // Both changes come before the next frame, so looking only at the final state would miss the
    // tap.
    pointer.SetDown(false);
    engine.RunFrame(1.0f / 60.0f);
    EXPECT_EQ(clicks, 2);

    // The bottom half of the screen is not the top.
    pointer.SetPosition(640, 670);
    // 670 from the top is 50 from the bottom, far below the button. If y were not flipped, 670
    // would hit it and the count would rise.
    pointer.SetDown(true);
    engine.RunFrame(1.0f / 60.0f);
    pointer.SetDown(false);
    engine.RunFrame(1.0f / 60.0f);
    EXPECT_EQ(clicks, 2);
}

TEST_F(EventSystemTest, PressingAControlSelectsItAndEmptySpaceClearsIt) {
    Canvas& canvas = MakeCanvas();
    int clicks = 0;
    Button& button = MakeButton("button", canvas, {0, 0}, {200, 100}, clicks);
    Tap({640, 360});
    EXPECT_EQ(events.CurrentSelection(), &button.Owner());
    Tap({10, 10});
    EXPECT_EQ(events.CurrentSelection(), nullptr);
    // Selection set from code need not be a control. It also gives the last tap something to
    // clear.
    events.SetSelected(&canvas.Owner());
    EXPECT_EQ(events.CurrentSelection(), &canvas.Owner());
    button.interactable = false;
    // A control that is not interactable is not selected by a press, and the old selection is
    // dropped just as on empty space.
    Tap({640, 360});
    EXPECT_EQ(events.CurrentSelection(), nullptr);
}

TEST_F(EventSystemTest, EffectiveGroupValuesCombineUpTheHierarchy) {
    Canvas& canvas = MakeCanvas();
    canvas.Owner().AddComponent<TransparencyGroup>().SetAlpha(0.25f);
    RectTransform& panel = MakeRect("panel", canvas, {0, 0}, {10, 10});
    TransparencyGroup& middle = panel.Owner().AddComponent<TransparencyGroup>();
    middle.SetAlpha(0.5f);
    Image& image = MakePanel("image", panel, {0, 0}, {10, 10});
    image.color.a = 0.8f;
    // The image's own alpha times each group above it: 0.8 * 0.5 * 0.25 = 0.1.
    EXPECT_FLOAT_EQ(image.DrawAlpha(), 0.1f);
    middle.ignoreParentGroups = true;
    // The middle group still counts but shuts out the canvas group: 0.8 * 0.5 = 0.4.
    EXPECT_FLOAT_EQ(image.DrawAlpha(), 0.4f);
    middle.SetEnabled(false);
    // A disabled group loses its alpha and its ignoreParentGroups alike, so the canvas group is
    // back: 0.8 * 0.25 = 0.2.
    EXPECT_FLOAT_EQ(image.DrawAlpha(), 0.2f);
    middle.SetAlpha(7.0f);
    // Alpha is clamped when set, even while the group is disabled: 7 becomes 1.
    EXPECT_FLOAT_EQ(middle.Alpha(), 1.0f);
}

}  // namespace
}  // namespace engine
