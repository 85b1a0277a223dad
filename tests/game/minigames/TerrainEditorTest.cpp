#include "game/minigames/TerrainEditor.h"

#include <gtest/gtest.h>

#include <string>

#include <glm/glm.hpp>

#include "game/minigames/DiggingMaster.h"
#include "tests/game/minigames/TerrainFixture.h"

namespace game::test {
namespace {

// The free camera, flown through one of the editors.
class FreeCameraTest : public TerrainFixture<DiggingMaster> {
protected:
    [[nodiscard]] engine::Transform& View() const { return camera->GetTransform(); }
    // Holds `keys` for one second of frames.
    void HoldForASecond(std::initializer_list<const char*> keys) {
        for (const char* key : keys) keyboard.SetKey(key, true);
        Frames(60);
        for (const char* key : keys) keyboard.SetKey(key, false);
        Frames(1);
    }
};

TEST_F(FreeCameraTest, TheAxesAndQAndEMoveAlongTheCamerasOwnAxesAtMoveSpeed) {
    editor->moveSpeed = 3.0f;
    Start();
    // Looking straight down: its forward is down, its up is +z, its right +x.
    const struct {
        std::initializer_list<const char*> keys;
        glm::vec3 move;
    } cases[] = {
        {{"w"}, {0, -3, 0}},         {{"s"}, {0, 3, 0}},       {{"d"}, {3, 0, 0}},
        {{"leftArrow"}, {-3, 0, 0}}, {{"e"}, {0, 0, 3}},       {{"q"}, {0, 0, -3}},
        {{"q", "e"}, {0, 0, 3}},     {{"w", "d"}, {3, -3, 0}}, {{"a", "d"}, {0, 0, 0}},
    };
    for (const auto& c : cases) {
        const glm::vec3 before = View().Position();
        HoldForASecond(c.keys);
        const glm::vec3 moved = View().Position() - before;
        std::string keys;
        for (const char* key : c.keys) keys += std::string(key) + " ";
        EXPECT_NEAR(glm::length(moved - c.move), 0.0f, 1e-3f)
            << keys << "moved " << moved.x << ", " << moved.y << ", " << moved.z;
    }
}

TEST_F(FreeCameraTest, TheRightButtonLooksAroundAndThePitchStopsAtStraightUpAndDown) {
    editor->lookSpeed = 2.0f;
    Start();
    // Without the right button the mouse is not captured: its motion only moves the pointer.
    mouse.AddMotion({50.0f, -20.0f});
    Frames(1);
    EXPECT_FALSE(mouse.Captured());
    EXPECT_EQ(editor->rotationX, 90.0f);
    EXPECT_EQ(editor->rotationY, 0.0f);

    mouse.SetButton("rightButton", true);
    Frames(1);
    ASSERT_TRUE(mouse.Captured()) << "the free camera looks with the mouse";
    // 50 pixels right and 20 up: five and two units of look.
    mouse.AddMotion({50.0f, -20.0f});
    Frames(1);
    EXPECT_FLOAT_EQ(editor->rotationY, 10.0f);
    EXPECT_FLOAT_EQ(editor->rotationX, 86.0f);
    EXPECT_NEAR(View().LocalEulerAngles().x, 86.0f, 1e-3f);
    EXPECT_NEAR(View().LocalEulerAngles().y, 10.0f, 1e-3f);
    EXPECT_NEAR(View().LocalEulerAngles().z, 0.0f, 1e-3f);

    mouse.AddMotion({0.0f, 1740.0f});  // far down: looks far down, no further than straight
    Frames(1);
    EXPECT_EQ(editor->rotationX, 90.0f);
    mouse.AddMotion({0.0f, -7000.0f});
    Frames(1);
    EXPECT_EQ(editor->rotationX, -90.0f);

    mouse.SetButton("rightButton", false);
    Frames(1);
    mouse.AddMotion({-600.0f, -160.0f});
    Frames(1);
    EXPECT_EQ(editor->rotationX, -90.0f);
    EXPECT_FLOAT_EQ(editor->rotationY, 10.0f);
}

}  // namespace
}  // namespace game::test
