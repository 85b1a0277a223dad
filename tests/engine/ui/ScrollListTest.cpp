#include "UiFixture.h"
#include "engine/input/Mouse.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/TransparencyGroup.h"
#include "engine/ui/VerticalListLayout.h"

namespace engine {
namespace {

// A 300x200 viewport at the screen centre (top edge at y 460) with a content rectangle pinned
// to its top, rows stacked by a vertical layout 17 apart, and the height managed by the test as
// the game manages it: 10, plus 17 and the row's height per row.
class ScrollListTest : public UiFixture {
protected:
    ScrollListTest() {
        Canvas& canvas = MakeCanvas();
        RectTransform& view = MakeRect("scroll", canvas, {0, 0}, {300, 200});
        view.Owner().AddComponent<Image>();
        view.Owner().AddComponent<RectMask>();
        list = &view.Owner().AddComponent<ScrollList>();
        content = &MakeRect("itemsContainerTrans", view, {0, 0}, {0, 10}, {0, 1});
        content->SetAnchors({0, 1}, {1, 1});
        content->SetPivot({0.5f, 1.0f});
        list->content = content;
        layout = &content->Owner().AddComponent<VerticalListLayout>();
        layout->spacing = 17;
        layout->paddingTop = 10;
    }

    RectTransform& AddRow(const char* name, float height) {
        RectTransform& row = MakeRect(name, *content, {0, 0}, {100, height});
        row.Owner().AddComponent<Image>();
        content->SetHeight(content->Size().y + 17 + height);
        return row;
    }

    void Drag(float dy) {
        events.PointerDown(2, {640, 360});
        events.PointerMove(2, {640, 360 + dy});
        events.PointerUp(2, {640, 360 + dy});
    }

    ScrollList* list = nullptr;
    RectTransform* content = nullptr;
    VerticalListLayout* layout = nullptr;
};

TEST_F(ScrollListTest, DraggingScrollsWithinContentMinusViewport) {
    for (const char* name : {"r0", "r1", "r2", "r3", "r4", "r5"}) AddRow(name, 40);
    // 10 + 6 * (17 + 40) = 352 tall in a 200 tall viewport: 152 to scroll.
    EXPECT_FLOAT_EQ(content->Size().y, 352);
    EXPECT_FLOAT_EQ(list->MaxScrollOffset().y, 152);
    EXPECT_FLOAT_EQ(list->ScrollOffset().y, 0);

    Drag(100);
    EXPECT_FLOAT_EQ(list->ScrollOffset().y, 100);
    Drag(100);
    EXPECT_FLOAT_EQ(list->ScrollOffset().y, 152);
    EXPECT_FLOAT_EQ(content->WorldRect().min.y, 260);  // bottom on the viewport's bottom
    Drag(-500);
    EXPECT_FLOAT_EQ(list->ScrollOffset().y, 0);
    EXPECT_FLOAT_EQ(content->WorldRect().max.y, 460);
    Drag(-500);  // no room above the top either
    EXPECT_FLOAT_EQ(list->ScrollOffset().y, 0);

    // Sideways drags move nothing on a vertical list.
    events.PointerDown(2, {640, 360});
    events.PointerMove(2, {700, 360});
    events.PointerUp(2, {700, 360});
    EXPECT_FLOAT_EQ(content->WorldRect().Center().x, 640);
}

TEST_F(ScrollListTest, TheMouseWheelScrollsTheListUnderThePointer) {
    for (const char* name : {"r0", "r1", "r2", "r3", "r4", "r5"}) AddRow(name, 40);
    Mouse mouse;
    mouse.Attach(engine);
    const auto turn = [&](float steps) {
        mouse.AddScroll({0.0f, steps});
        for (int i = 0; i < 2; ++i) engine.RunFrame(1.0f / 60.0f);
    };
    pointer.SetPosition(640, 360);  // over the list
    turn(-1.0f);                    // towards the user: further down the list
    EXPECT_FLOAT_EQ(list->ScrollOffset().y, 80);
    turn(-3.0f);
    EXPECT_FLOAT_EQ(list->ScrollOffset().y, 152);
    turn(1.0f);
    EXPECT_FLOAT_EQ(list->ScrollOffset().y, 72);
    // Away from the list the wheel moves nothing.
    pointer.SetPosition(100, 100);
    turn(-1.0f);
    EXPECT_FLOAT_EQ(list->ScrollOffset().y, 72);
}

TEST_F(ScrollListTest, ShrinkingTheContentPullsItBackAndShortContentStaysAtTheTop) {
    for (const char* name : {"r0", "r1", "r2", "r3", "r4", "r5"}) AddRow(name, 40);
    list->SetScrollOffset({0, 150});
    EXPECT_FLOAT_EQ(list->ScrollOffset().y, 150);
    content->SetHeight(300);  // rows removed by the game
    engine.RunFrame(1.0f / 60.0f);
    EXPECT_FLOAT_EQ(list->ScrollOffset().y, 100);
    content->SetHeight(120);
    engine.RunFrame(1.0f / 60.0f);
    EXPECT_FLOAT_EQ(list->ScrollOffset().y, 0);
    EXPECT_FLOAT_EQ(list->MaxScrollOffset().y, 0);
    Drag(80);
    EXPECT_FLOAT_EQ(content->WorldRect().max.y, 460);
}

TEST_F(ScrollListTest, TheLayoutStacksActiveRowsAndKeepsTheSlotOfATransparentOne) {
    RectTransform& r0 = AddRow("r0", 40);
    RectTransform& r1 = AddRow("r1", 60);
    RectTransform& r2 = AddRow("r2", 40);
    engine.RunFrame(1.0f / 60.0f);
    // Content top at 460: r0 from 450 down, then 17 apart; rows stretched to the width.
    EXPECT_FLOAT_EQ(r0.WorldRect().max.y, 450);
    EXPECT_FLOAT_EQ(r1.WorldRect().max.y, 450 - 40 - 17);
    EXPECT_FLOAT_EQ(r2.WorldRect().max.y, 450 - 40 - 17 - 60 - 17);
    EXPECT_FLOAT_EQ(r1.Size().x, 300);

    r1.Owner().AddComponent<TransparencyGroup>().SetAlpha(0.0f);
    engine.RunFrame(1.0f / 60.0f);
    EXPECT_FLOAT_EQ(r2.WorldRect().max.y, 450 - 40 - 17 - 60 - 17);

    r1.Owner().SetActive(false);
    engine.RunFrame(1.0f / 60.0f);
    EXPECT_FLOAT_EQ(r2.WorldRect().max.y, 450 - 40 - 17);
}

TEST_F(ScrollListTest, RowsScrolledOutOfViewTakeNoTouches) {
    RectTransform* rows[6] = {};
    const char* names[6] = {"r0", "r1", "r2", "r3", "r4", "r5"};
    for (int i = 0; i < 6; ++i) rows[i] = &AddRow(names[i], 40);
    engine.RunFrame(1.0f / 60.0f);
    // r5 lies below the viewport's bottom (y 260) until the list is scrolled.
    const glm::vec2 r5 = rows[5]->WorldRect().Center();
    ASSERT_LT(r5.y, 260);
    EXPECT_NE(events.Raycast(r5), &rows[5]->Owner());
    list->SetScrollOffset({0, 152});
    EXPECT_EQ(events.Raycast(rows[5]->WorldRect().Center()), &rows[5]->Owner());
}

}  // namespace
}  // namespace engine
