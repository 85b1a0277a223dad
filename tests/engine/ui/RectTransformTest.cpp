#include <glm/gtc/epsilon.hpp>

#include "UiFixture.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

::testing::AssertionResult Near(glm::vec2 actual, glm::vec2 expected, float epsilon = 1e-3f) {
    if (glm::all(glm::epsilonEqual(actual, expected, epsilon)))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ") != ("
                                         << expected.x << ", " << expected.y << ")";
}

class RectTransformTest : public UiFixture {};

TEST_F(RectTransformTest, AnchorsAndPivotPlaceTheRectangle) {
    Canvas& canvas = MakeCanvas();
    // A 400x200 panel whose bottom-left corner sits at screen (100, 50).
    RectTransform& panel = MakeRect("panel", canvas, {0, 0}, {400, 200}, {0, 0});
    panel.SetPivot({0, 0});
    panel.SetAnchoredPosition({100, 50});
    struct Case {
        const char* what;
        glm::vec2 anchorMin, anchorMax, pivot, position, sizeDelta;
        glm::vec2 worldMin, worldMax;
    };
    const Case cases[] = {
        {"centre anchor, centre pivot",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0, 0},
         {40, 20},
         {280, 140},
         {320, 160}},
        {"top-left anchor, top-left pivot",
         {0, 1},
         {0, 1},
         {0, 1},
         {10, -5},
         {40, 20},
         {110, 225},
         {150, 245}},
        {"bottom-right anchor, centre pivot",
         {1, 0},
         {1, 0},
         {0.5f, 0.5f},
         {-20, 10},
         {40, 20},
         {460, 50},
         {500, 70}},
        {"stretched across, insets of 10",
         {0, 0},
         {1, 1},
         {0.5f, 0.5f},
         {0, 0},
         {-20, -20},
         {110, 60},
         {490, 240}},
        {"stretched width, top strip",
         {0, 1},
         {1, 1},
         {0.5f, 1},
         {0, 0},
         {0, 30},
         {100, 220},
         {500, 250}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RectTransform& child = MakeRect("child", panel, {0, 0}, {0, 0});
        child.SetAnchors(c.anchorMin, c.anchorMax);
        child.SetPivot(c.pivot);
        child.SetSizeDelta(c.sizeDelta);
        child.SetAnchoredPosition(c.position);
        const UiRect rect = child.WorldRect();
        EXPECT_TRUE(Near(rect.min, c.worldMin));
        EXPECT_TRUE(Near(rect.max, c.worldMax));
        EXPECT_TRUE(Near(child.Size(), c.worldMax - c.worldMin));
    }
}

TEST_F(RectTransformTest, ParentResizeMovesAnchoredChildren) {
    Canvas& canvas = MakeCanvas();
    RectTransform& list = MakeRect("list", canvas, {0, 0}, {300, 100});
    list.SetPivot({0.5f, 1.0f});
    // A row pinned 10 below the list's top, stretched to its width.
    RectTransform& row = MakeRect("row", list, {0, -10}, {0, 40}, {0, 1});
    row.SetAnchors({0, 1}, {1, 1});
    row.SetPivot({0.5f, 1.0f});
    const float topBefore = row.WorldRect().max.y;

    list.SetHeight(500);  // the list grows downwards from its top pivot
    list.SetWidth(600);
    EXPECT_FLOAT_EQ(row.WorldRect().max.y, topBefore);
    EXPECT_TRUE(Near(row.Size(), {600, 40}));
    // The Transform itself follows at once, for code that reads world positions directly.
    EXPECT_TRUE(Near(glm::vec2(row.GetTransform().Position()),
                     row.WorldRect().Center() + glm::vec2(0, 20)));
}

TEST_F(RectTransformTest, MovingTheTransformIsTakenIntoTheLayout) {
    Canvas& canvas = MakeCanvas();
    RectTransform& a = MakeRect("a", canvas, {-300, 0}, {200, 200});
    RectTransform& b = MakeRect("b", canvas, {-400, -300}, {100, 100}, {1, 1});
    b.SetPivot({0, 0});  // so b's size moves the centre its children are anchored to
    RectTransform& item = MakeRect("item", a, {20, 30}, {50, 50});
    const glm::vec2 world = item.WorldRect().Center();

    // Reparenting through the Transform keeps the world place: the layout values follow.
    item.GetTransform().SetParent(&b.GetTransform(), true);
    EXPECT_TRUE(Near(item.WorldRect().Center(), world));
    EXPECT_TRUE(Near(item.AnchoredPosition(), world - b.WorldRect().Center()));

    // A world position set on the Transform becomes the layout values of that moment: growing
    // b by 60 to the right then carries the item along with b's centre, by 30.
    item.GetTransform().SetPosition({700, 400, 0});
    b.SetSizeDelta({160, 100});
    EXPECT_TRUE(Near(item.WorldRect().Center(), {730, 400}));

    // Keeping local values keeps the layout values: the element takes the same place in the
    // new parent.
    item.SetAnchoredPosition({5, 6});
    item.GetTransform().SetParent(&a.GetTransform(), false);
    EXPECT_TRUE(Near(item.WorldRect().Center(), a.WorldRect().Center() + glm::vec2(5, 6)));
    item.SetParent(&b.GetTransform(), false);
    EXPECT_TRUE(Near(item.WorldRect().Center(), b.WorldRect().Center() + glm::vec2(5, 6)));
    item.SetParent(&a.GetTransform(), true);
    EXPECT_TRUE(Near(item.WorldRect().Center(), b.WorldRect().Center() + glm::vec2(5, 6)));
}

// What the renderer draws from: the Transform's world position and the laid-out size, read
// without any layout query that would bring them up to date on the way.
glm::vec2 DrawnCentre(const RectTransform& rect) {
    const UiRect local = rect.LocalRect();
    return glm::vec2(rect.GetTransform().TransformPoint({local.Center(), 0.0f}));
}

TEST_F(RectTransformTest, ChangesDeepInTheTreeReachWhatIsDrawn) {
    Canvas& canvas = MakeCanvas();
    RectTransform& panel = MakeRect("panel", canvas, {0, 0}, {600, 400});
    RectTransform& group = MakeRect("group", panel, {0, 0}, {200, 100}, {0, 0});
    group.SetPivot({0, 0});
    // Pinned 10 inside the group's top-right corner.
    RectTransform& badge = MakeRect("badge", group, {-10, -10}, {20, 20}, {1, 1});
    RectTransform& other = MakeRect("other", panel, {100, 0}, {50, 50}, {1, 1});
    engine.RunFrame(1.0f / 60.0f);
    EXPECT_TRUE(Near(DrawnCentre(badge), {340 + 200 - 10, 160 + 100 - 10}));

    // A size two levels up moves it at once.
    group.SetSizeDelta({300, 150});
    EXPECT_TRUE(Near(DrawnCentre(badge), {340 + 300 - 10, 160 + 150 - 10}));

    // A new parent given through the Transform, keeping the local values: placed by the next
    // frame under the new parent's anchors, with no query in between.
    badge.GetTransform().SetParent(&other.GetTransform(), false);
    engine.RunFrame(1.0f / 60.0f);
    EXPECT_TRUE(Near(DrawnCentre(badge), {940 + 100 + 25 - 10, 560 + 25 - 10}));
    // Frames with nothing new leave it where it is.
    engine.RunFrame(1.0f / 60.0f);
    EXPECT_TRUE(Near(DrawnCentre(badge), {940 + 100 + 25 - 10, 560 + 25 - 10}));
}

TEST_F(RectTransformTest, AnInactivePanelIsPlacedWhenItBecomesActive) {
    Canvas& canvas = MakeCanvas();
    RectTransform& panel = MakeRect("panel", canvas, {0, 0}, {600, 400});
    RectTransform& left = MakeRect("left", panel, {0, 0}, {100, 100}, {0, 0.5f});
    RectTransform& right = MakeRect("right", panel, {0, 0}, {200, 100}, {1, 0.5f});
    // 5 inside its parent's top-right corner.
    RectTransform& icon = MakeRect("icon", left, {-5, -5}, {10, 10}, {1, 1});
    engine.RunFrame(1.0f / 60.0f);
    panel.Owner().SetActive(false);
    engine.RunFrame(1.0f / 60.0f);
    // Moved while nothing of it is drawn: the canvas does not lay it out meanwhile...
    icon.GetTransform().SetParent(&right.GetTransform(), false);
    engine.RunFrame(1.0f / 60.0f);
    engine.RunFrame(1.0f / 60.0f);
    // ...but by the frame it shows again it stands in its new place.
    panel.Owner().SetActive(true);
    engine.RunFrame(1.0f / 60.0f);
    EXPECT_TRUE(Near(DrawnCentre(icon), {640 + 300 + 100 - 5, 360 + 50 - 5}));
}

TEST_F(RectTransformTest, RotatedAndScaledRectsHitTestInTheirOwnSpace) {
    Canvas& canvas = MakeCanvas();
    RectTransform& bar = MakeRect("bar", canvas, {0, 0}, {200, 20});
    bar.GetTransform().SetLocalEulerAngles({0, 0, 90});  // now tall and thin
    bar.GetTransform().SetLocalScale({2, 1, 1});
    EXPECT_TRUE(bar.ContainsWorldPoint({640, 360 + 190}));
    EXPECT_FALSE(bar.ContainsWorldPoint({640 + 30, 360}));
    const UiRect box = bar.WorldRect();
    EXPECT_TRUE(Near(box.min, {630, 160}));
    EXPECT_TRUE(Near(box.max, {650, 560}));
}

TEST_F(RectTransformTest, OverlayScalesFromTheReferenceResolution) {
    struct Case {
        int width, height;
        float match, scale;
    };
    // Reference 1920x1080.
    const Case cases[] = {{1280, 720, 0.5f, 2.0f / 3.0f},
                          {1920, 1080, 0.0f, 1.0f},
                          {960, 1080, 0.0f, 0.5f},
                          {960, 1080, 1.0f, 1.0f},
                          {960, 1080, 0.5f, 0.70710678f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.width << "x" << c.height << " match " << c.match);
        screen.SetSize(c.width, c.height);
        SceneObject& object = ActiveScene().CreateObject("HUD");
        Canvas& canvas = object.AddComponent<Canvas>();  // brings its own RectTransform
        canvas.matchWidthOrHeight = c.match;
        canvas.Fit();
        EXPECT_NEAR(canvas.ScaleFactor(), c.scale, 1e-4f);
        RectTransform& rect = *object.GetComponent<RectTransform>();
        // The canvas covers the screen: its world space is screen pixels.
        EXPECT_TRUE(Near(rect.WorldRect().min, {0, 0}));
        EXPECT_TRUE(Near(rect.WorldRect().max, {c.width, c.height}));
        // A corner element written in reference units lands in the scaled place.
        RectTransform& corner = MakeRect("corner", canvas, {100, 100}, {50, 50}, {0, 0});
        EXPECT_TRUE(Near(corner.WorldRect().Center(), glm::vec2(100, 100) * c.scale));
        EXPECT_TRUE(Near(canvas.ScreenToCanvasPoint(corner.WorldRect().Center()), {100, 100}));
        engine.Destroy(object);
        engine.RunFrame(1.0f / 60.0f);
    }
}

TEST_F(RectTransformTest, CanvasRefitsWhenTheScreenChanges) {
    Canvas& canvas = MakeCanvas();
    RectTransform& topRight = MakeRect("topRight", canvas, {-10, -10}, {20, 20}, {1, 1});
    engine.RunFrame(1.0f / 60.0f);
    EXPECT_TRUE(Near(topRight.WorldRect().Center(), {1270, 710}));
    screen.SetSize(2560, 1440);
    engine.RunFrame(1.0f / 60.0f);
    EXPECT_FLOAT_EQ(canvas.ScaleFactor(), 2.0f);
    EXPECT_TRUE(Near(topRight.WorldRect().Center(), {2540, 1420}));
}

TEST_F(RectTransformTest, ScreenRefusesEmptySizes) {
    LogCapture capture;
    EXPECT_FALSE(screen.SetSize(0, 720));
    EXPECT_EQ(screen.Width(), 1280);
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "0x720"));
    engine.Systems().Remove<Screen>();
    EXPECT_EQ(Screen::SizeOf(engine), glm::vec2(Screen::kDefaultWidth, Screen::kDefaultHeight));
}

}  // namespace
}  // namespace engine
