/*
 * Tests the slider, the stick, the stick's touch zone and the hold button by sending pointer
 * events at screen positions and reading the values that result. Rects are placed by their offset
 * from the screen's centre at (640, 360), while pointers use screen coordinates, so the expected
 * numbers follow from the two together. Besides normal drags, the tests cover pointers that leave
 * a control and controls hidden while pressed.
 */
#include <vector>

#include "UiFixture.h"
#include "engine/ui/OnScreenButton.h"
#include "engine/ui/OnScreenStick.h"
#include "engine/ui/OnScreenStickZone.h"
#include "engine/ui/PointerUpHandler.h"
#include "engine/ui/Slider.h"

namespace engine {
namespace {

class ControlsTest : public UiFixture {};

// A 200 wide track from x 540 to 740 with a fill and a handle.
TEST_F(ControlsTest, PressingAndDraggingTheTrackSetsTheSliderValue) {
    Canvas& canvas = MakeCanvas();
    RectTransform& body = MakeRect("voicesSlider", canvas, {0, 0}, {200, 20});
    body.Owner().AddComponent<Image>();
    Slider& slider = body.Owner().AddComponent<Slider>();
    RectTransform& area = MakeRect("handleArea", body, {0, 0}, {200, 20});
    // Anchors at both corners with no size delta make the area exactly as large as the slider's
    // body.
    area.SetAnchors({0, 0}, {1, 1});
    area.SetSizeDelta({0, 0});
    RectTransform& handle = MakeRect("handle", area, {0, 0}, {20, 20});
    RectTransform& fill = MakeRect("fill", body, {0, 0}, {0, 0});
    slider.handleRect = &handle;
    slider.fillRect = &fill;
    std::vector<float> heard;
    slider.onValueChanged.AddListener([&heard](float value) { heard.push_back(value); });

    // The value is the pointer's share of the track: (590 - 540) / 200 = 0.25, and 690 gives 0.75.
    // The height of the pointer plays no part.
    events.PointerDown(1, {590, 360});
    EXPECT_FLOAT_EQ(slider.Value(), 0.25f);
    events.PointerMove(1, {690, 365});
    EXPECT_FLOAT_EQ(slider.Value(), 0.75f);
    events.PointerMove(1, {900, 365});  // past the end of the track
    EXPECT_FLOAT_EQ(slider.Value(), 1.0f);
    events.PointerUp(1, {900, 365});
    // The release comes at the same place as the last move, so it changes nothing and adds no
    // fourth entry.
    EXPECT_EQ(heard, (std::vector<float>{0.25f, 0.75f, 1.0f}));
    // At the full value the handle's centre sits on the end of the track, so half of its width
    // sticks out beyond it.
    EXPECT_FLOAT_EQ(handle.WorldRect().Center().x, 740);
    EXPECT_FLOAT_EQ(fill.WorldRect().max.x, 740);

    // A set to the value it has is no change; whole numbers round.
    slider.SetValue(1.0f);
    EXPECT_EQ(heard.size(), 3u);
    slider.SetRange(0, 10);
    slider.SetWholeNumbers(true);
    slider.SetValue(3.4f);
    EXPECT_FLOAT_EQ(slider.Value(), 3.0f);
    // The listener still has 3 as its last value, yet the fill moves: 7 of 10 over 200 units is
    // 140 from the left end.
    slider.SetValueWithoutNotify(7.0f);
    EXPECT_FLOAT_EQ(heard.back(), 3.0f);
    EXPECT_FLOAT_EQ(fill.WorldRect().max.x, 540 + 140);

    slider.interactable = false;
    // Near the left end, where a working slider would drop to almost nothing.
    events.PointerDown(1, {550, 360});
    events.PointerUp(1, {550, 360});
    EXPECT_FLOAT_EQ(slider.Value(), 7.0f);
}

TEST_F(ControlsTest, TheStickReportsItsOffsetOverTheRangeAndRecentresOnRelease) {
    Canvas& canvas = MakeCanvas();
    RectTransform& bed = MakeRect("joystickBed", canvas, {-400, -200}, {200, 200});
    RectTransform& knob = MakeRect("joystick", bed, {0, 0}, {80, 80});
    knob.Owner().AddComponent<Image>();
    OnScreenStick& stick = knob.Owner().AddComponent<OnScreenStick>();
    stick.movementRange = 50;
    engine.RunFrame(1.0f / 60.0f);
    // Kept as the resting place, which the knob must return to exactly after the release.
    const glm::vec2 centre = knob.WorldRect().Center();

    events.PointerDown(5, centre);
    // The value is the offset divided by the range, so 25 of 50 gives 0.5.
    events.PointerMove(5, centre + glm::vec2(25, 0));
    EXPECT_FLOAT_EQ(stick.Value().x, 0.5f);
    EXPECT_FLOAT_EQ(stick.Value().y, 0.0f);
    events.PointerMove(5, centre + glm::vec2(0, -300));  // far past the range
    EXPECT_FLOAT_EQ(stick.Value().y, -1.0f);
    EXPECT_FLOAT_EQ(knob.WorldRect().Center().y, centre.y - 50);
    // The limit is on the length of the offset, not on each axis, so a diagonal drag gives about
    // (0.71, 0.71) and not (1, 1).
    events.PointerMove(5, centre + glm::vec2(300, 300));
    EXPECT_NEAR(glm::length(stick.Value()), 1.0f, 1e-5f);

    // Released by hand with an empty event, as code does when the stick's touch is lost.
    PointerEvent empty;
    EXPECT_TRUE(EventSystem::Send(stick.Owner(), empty, &PointerUpHandler::OnPointerUp));
    EXPECT_EQ(stick.Value(), glm::vec2(0.0f));
    EXPECT_EQ(knob.WorldRect().Center(), centre);
    // The call above went straight to the stick, so the event system still has pointer 5 down.
    // This ends that press before the next one begins.
    events.PointerUp(5, centre);

    events.PointerDown(5, centre);
    events.PointerMove(5, centre + glm::vec2(-40, 0));
    EXPECT_FLOAT_EQ(stick.Value().x, -0.8f);
    knob.Owner().SetActive(false);  // hiding the control lets go of it
    EXPECT_EQ(stick.Value(), glm::vec2(0.0f));
}

TEST_F(ControlsTest, TheStickZoneTakesOnlyTouchesThatBeginOnFreeScreen) {
    Canvas& canvas = MakeCanvas();
    // The left half works the stick; a button sits on it, after it in the hierarchy.
    RectTransform& zone = MakeRect("joystickZone", canvas, {-320, 0}, {640, 720});
    zone.Owner().AddComponent<Image>();
    RectTransform& bed = MakeRect("joystickBed", canvas, {-400, -200}, {200, 200});
    RectTransform& knob = MakeRect("joystick", bed, {0, 0}, {80, 80});
    knob.Owner().AddComponent<Image>();
    OnScreenStick& stick = knob.Owner().AddComponent<OnScreenStick>();
    stick.movementRange = 50;
    // The zone holds no value of its own; it works the stick it points to.
    zone.Owner().AddComponent<OnScreenStickZone>().stick = &stick;
    int clicks = 0;
    MakeButton("jumpBtn", canvas, {-200, 200}, {120, 120}, clicks);
    engine.RunFrame(1.0f / 60.0f);

    // Free screen: the drag's offset from where it began.
    events.PointerDown(5, {300, 500});
    // The touch began far from the knob, which rests at (240, 160). Only the 25 units moved since
    // then count, which over a range of 50 gives 0.5.
    events.PointerMove(5, {325, 500});
    EXPECT_FLOAT_EQ(stick.Value().x, 0.5f);
    events.PointerUp(5, {325, 500});
    EXPECT_EQ(stick.Value(), glm::vec2(0.0f));

    // Begun on the button, the drag across the zone leaves the stick alone.
    const glm::vec2 onButton(440, 560);
    // The button is centred on this point and covers part of the zone. Both moves leave the button
    // but stay inside the zone, so the stick would react if the zone took touches by where they
    // are instead of where they began.
    events.PointerDown(5, onButton);
    events.PointerMove(5, onButton + glm::vec2(0, -200));
    events.PointerMove(5, onButton + glm::vec2(-60, -300));
    EXPECT_EQ(stick.Value(), glm::vec2(0.0f));
    events.PointerUp(5, onButton + glm::vec2(-60, -300));
    EXPECT_EQ(stick.Value(), glm::vec2(0.0f));
}

TEST_F(ControlsTest, AHoldButtonIsOneWhileHeld) {
    Canvas& canvas = MakeCanvas();
    Image& face = MakePanel("gasButton", canvas, {300, -200}, {100, 100});
    OnScreenButton& gas = face.Owner().AddComponent<OnScreenButton>();
    const glm::vec2 at = face.Rect()->WorldRect().Center();
    EXPECT_EQ(gas.Value(), 0.0f);
    events.PointerDown(1, at);
    EXPECT_EQ(gas.Value(), 1.0f);
    // The button reaches 50 units from its centre, so this is well outside it.
    events.PointerMove(1, at + glm::vec2(200, 0));  // sliding off still holds
    EXPECT_EQ(gas.Value(), 1.0f);
    events.PointerUp(1, at + glm::vec2(200, 0));
    EXPECT_EQ(gas.Value(), 0.0f);

    events.PointerDown(1, at);
    // No pointer up has come, so hiding the button has to end the hold itself, or it would still
    // count as held when shown again.
    face.Owner().SetActive(false);
    EXPECT_FALSE(gas.IsHeld());
}

}  // namespace
}  // namespace engine
