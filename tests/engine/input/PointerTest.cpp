/*
 * Checks that a Pointer attached to an Engine turns raw position and button calls into state that
 * holds for one frame. Each test sets values, runs Frame, then reads the results directly from the
 * pointer, so every read reflects the latest completed frame.
 */
#include "engine/input/Pointer.h"

#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"

namespace engine {
namespace {

class PointerTest : public testing::Test {
protected:
    void SetUp() override { pointer.Attach(engine); }
    void Frame() { engine.RunFrame(1.0f / 60.0f); }

    Engine engine;
    // Declared after the engine so that it is destroyed first, while the engine it is attached to
    // still exists.
    Pointer pointer;
};

TEST_F(PointerTest, DeltaIsTheMovementSinceThePreviousFrame) {
    EXPECT_EQ(engine.Systems().Get<Pointer>(), &pointer);
    pointer.SetPosition(100.0f, 50.0f);
    Frame();
    EXPECT_EQ(pointer.Position(), glm::vec2(100.0f, 50.0f));
    EXPECT_EQ(pointer.Delta(), glm::vec2(0.0f)) << "the first position is no movement";

    // Two moves between frames add up; y grows downwards, so moving up is negative.
    pointer.SetPosition(110.0f, 45.0f);
    pointer.SetPosition(130.0f, 20.0f);
    Frame();
    EXPECT_EQ(pointer.Position(), glm::vec2(130.0f, 20.0f));
    // Measured from the last frame's position, not the last call: 130 - 100 = 30 and 20 - 50 =
    // -30.
    EXPECT_EQ(pointer.Delta(), glm::vec2(30.0f, -30.0f));

    Frame();
    EXPECT_EQ(pointer.Delta(), glm::vec2(0.0f)) << "standing still";
}

TEST_F(PointerTest, PressAndReleaseAreSeenInTheFrameAfter) {
    pointer.SetPosition(10.0f, 10.0f);
    pointer.SetDown(true);
    EXPECT_FALSE(pointer.IsDown()) << "not before the frame";
    Frame();
    EXPECT_TRUE(pointer.IsDown());
    EXPECT_TRUE(pointer.WasPressedThisFrame());
    pointer.SetPosition(20.0f, 10.0f);  // a drag
    Frame();
    EXPECT_TRUE(pointer.IsDown());
    EXPECT_FALSE(pointer.WasPressedThisFrame());
    // Movement is tracked while the button is held: x goes from 10 to 20, and y stays at 10.
    EXPECT_EQ(pointer.Delta(), glm::vec2(10.0f, 0.0f));
    pointer.SetDown(false);
    Frame();
    EXPECT_FALSE(pointer.IsDown());
    EXPECT_TRUE(pointer.WasReleasedThisFrame());
    Frame();
    EXPECT_FALSE(pointer.WasReleasedThisFrame());
}

}  // namespace
}  // namespace engine
