/*
 * Checks how a CameraBrain chooses among virtual cameras and carries that choice over to the real
 * camera. The fixture puts the brain on the same object as a Camera and writes its cameraActivated
 * notices into a journal as "from>to", followed by cut or blend. Tests create virtual cameras,
 * change their priority or switch them on and off, run frames, and compare the shown position, the
 * field of view and the journal. The choice is made while a frame runs, so a change has to be
 * followed by Frames before its effect can be read.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Engine.h"

namespace engine {
namespace {

// A power of two, so blend times add up exactly.
constexpr float kDelta = 1.0f / 64.0f;

class CameraBrainTest : public ::testing::Test {
protected:
    CameraBrainTest() {
        SceneObject& main = engine.Scenes().ActiveScene().CreateObject("Main Camera");
        camera = &main.AddComponent<Camera>();
        brain = &main.AddComponent<CameraBrain>();
        // IsBlending is read inside the notice, so the brain must have set up the blend, or
        // decided on a cut, before it sends the notice.
        brain->cameraActivated.Add([this](VirtualCamera* from, VirtualCamera* to) {
            journal.push_back(Name(from) + ">" + Name(to) +
                              (brain->IsBlending() ? " blend" : " cut"));
        });
    }

    // Null is a normal value here: the first activation has no camera to come from and reads
    // "none>High cut".
    static std::string Name(const VirtualCamera* camera) {
        return camera ? camera->Owner().Name() : "none";
    }
    VirtualCamera& MakeVirtual(const char* name, int priority, const glm::vec3& position,
                               float fieldOfView = 60.0f) {
        SceneObject& object = engine.Scenes().ActiveScene().CreateObject(name);
        object.GetTransform().SetPosition(position);
        VirtualCamera& virtualCamera = object.AddComponent<VirtualCamera>();
        virtualCamera.priority = priority;
        virtualCamera.fieldOfView = fieldOfView;
        return virtualCamera;
    }
    // 64 frames make exactly one second, so Frames(16) is a quarter of a one-second blend.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) engine.RunFrame(kDelta);
    }
    // The brain sits on the Camera's own object, so its transform is the place the view is taken
    // from.
    glm::vec3 Shown() const { return brain->GetTransform().Position(); }

    // Declared ahead of engine and so destroyed after it: the listener writes here for as long as
    // the brain can send notices.
    std::vector<std::string> journal;
    Engine engine;
    Camera* camera = nullptr;
    CameraBrain* brain = nullptr;
};

TEST_F(CameraBrainTest, HighestPriorityWinsAndLatestEnabledBreaksTies) {
    // With cuts, one frame is enough for the shown position to equal that of the chosen camera.
    brain->defaultBlend.style = CameraBlendStyle::Cut;
    VirtualCamera& low = MakeVirtual("Low", 5, {1, 0, 0});
    VirtualCamera& high = MakeVirtual("High", 20, {2, 0, 0});
    Frames(1);
    EXPECT_EQ(brain->ActiveVirtualCamera(), &high);
    EXPECT_EQ(Shown(), glm::vec3(2, 0, 0));

    low.priority = 30;
    Frames(1);
    EXPECT_EQ(brain->ActiveVirtualCamera(), &low);
    EXPECT_EQ(Shown(), glm::vec3(1, 0, 0));

    // Equal priorities: the one enabled last is shown.
    high.priority = 30;
    // High was created second and so was also enabled second, which decides the tie at 30.
    Frames(1);
    EXPECT_EQ(brain->ActiveVirtualCamera(), &high);
    // Switching Low off and on makes it the one enabled last, without touching either priority.
    low.SetEnabled(false);
    low.SetEnabled(true);
    Frames(1);
    EXPECT_EQ(brain->ActiveVirtualCamera(), &low);
    low.Owner().SetActive(false);
    Frames(1);
    EXPECT_EQ(brain->ActiveVirtualCamera(), &high);
    // Five single frames ran above and each brought one change, so there are five entries.
    EXPECT_EQ(journal, (std::vector<std::string>{"none>High cut", "High>Low cut", "Low>High cut",
                                                 "High>Low cut", "Low>High cut"}));
}

TEST_F(CameraBrainTest, EaseInOutBlendPassesBetweenTheViews) {
    brain->defaultBlend = {CameraBlendStyle::EaseInOut, 1.0f};
    MakeVirtual("First", 10, {0, 0, 0}, 40.0f);
    Frames(1);  // the first camera is shown at once, even with a blend set
    EXPECT_FALSE(brain->IsBlending());
    EXPECT_FLOAT_EQ(camera->fieldOfView, 40.0f);

    VirtualCamera& second = MakeVirtual("Second", 11, {8, 0, 0}, 80.0f);
    second.GetTransform().SetEulerAngles({0, 90, 0});
    // The frame that starts a blend still shows the old view, at blend time zero. One second of
    // blend therefore ends on the 65th frame: 1 + 16 + 16 + 32.
    Frames(1);
    EXPECT_TRUE(brain->IsBlending());
    EXPECT_FLOAT_EQ(brain->ActiveBlendDuration(), 1.0f);
    EXPECT_EQ(Shown(), glm::vec3(0, 0, 0));

    Frames(16);  // a quarter in: eased, so less than a quarter of the way
    // A straight-line blend would stand at 8 * 0.25 = 2 here.
    EXPECT_GT(Shown().x, 0.0f);
    EXPECT_LT(Shown().x, 2.0f);
    Frames(16);  // halfway
    EXPECT_TRUE(brain->IsBlending());
    // Half the time is also half the way: x is 4 of 8, the field of view 60 between 40 and 80, the
    // yaw 45 of 90 degrees.
    EXPECT_NEAR(Shown().x, 4.0f, 1e-4f);
    EXPECT_NEAR(camera->fieldOfView, 60.0f, 1e-3f);
    EXPECT_NEAR(brain->GetTransform().EulerAngles().y, 45.0f, 1e-2f);

    Frames(32);
    EXPECT_FALSE(brain->IsBlending());
    EXPECT_FLOAT_EQ(brain->ActiveBlendDuration(), 0.0f);
    EXPECT_NEAR(Shown().x, 8.0f, 1e-5f);
    EXPECT_FLOAT_EQ(camera->fieldOfView, 80.0f);
    EXPECT_EQ(journal, (std::vector<std::string>{"none>First cut", "First>Second blend"}));
    EXPECT_EQ(brain->ActiveVirtualCamera(), &second);
}

TEST_F(CameraBrainTest, ACameraMarkedCutInIsShownAtOnceWhileOthersStillBlend) {
    brain->defaultBlend = {CameraBlendStyle::EaseInOut, 1.0f};
    MakeVirtual("Eyes", 10, {0, 0, 0});
    Frames(1);
    VirtualCamera& shot = MakeVirtual("Shot", 20, {8, 0, 0});
    // Counts when Shot is the camera being switched to. Leaving Shot again uses the default blend,
    // as the second half shows.
    shot.cutIn = true;
    Frames(1);
    EXPECT_EQ(Shown(), glm::vec3(8, 0, 0));
    shot.Owner().SetActive(false);
    Frames(1);
    EXPECT_TRUE(brain->IsBlending()) << "back to the eyes with the brain's own blend";
    EXPECT_EQ(journal,
              (std::vector<std::string>{"none>Eyes cut", "Eyes>Shot cut", "Shot>Eyes blend"}));
}

TEST_F(CameraBrainTest, InterruptedBlendStartsFromWhatIsShown) {
    brain->defaultBlend = {CameraBlendStyle::EaseInOut, 1.0f};
    MakeVirtual("A", 10, {0, 0, 0});
    VirtualCamera& b = MakeVirtual("B", 11, {8, 0, 0});
    Frames(1);  // B is first: shown at once
    b.priority = 0;
    // The first of these frames starts the blend at time zero; the other 32 are half of its 64.
    Frames(33);  // halfway back to A
    ASSERT_NEAR(Shown().x, 4.0f, 1e-4f);
    // Turning back to B in the middle starts a new blend from the shown x of 4, not from A's 0,
    // and with the full second, not the half that was left.
    b.priority = 20;
    Frames(1);
    EXPECT_NEAR(Shown().x, 4.0f, 1e-4f);
    EXPECT_FLOAT_EQ(brain->ActiveBlendDuration(), 1.0f);
    Frames(64);
    EXPECT_NEAR(Shown().x, 8.0f, 1e-5f);
}

TEST_F(CameraBrainTest, DestroyedVirtualCameraIsDropped) {
    brain->defaultBlend = {CameraBlendStyle::EaseInOut, 0.5f};
    MakeVirtual("Fallback", 10, {0, 0, 0});
    VirtualCamera& close = MakeVirtual("CloseUp", 50, {4, 0, 0});
    Frames(1);
    ASSERT_EQ(brain->ActiveVirtualCamera(), &close);
    engine.Destroy(close.Owner());
    Frames(1);  // destroyed at the end of this frame
    // The destroyed camera reads as null, and no other is chosen until the brain's next frame.
    EXPECT_EQ(brain->ActiveVirtualCamera(), nullptr);
    Frames(1);
    ASSERT_NE(brain->ActiveVirtualCamera(), nullptr);
    EXPECT_EQ(Name(brain->ActiveVirtualCamera()), "Fallback");
    EXPECT_TRUE(brain->IsBlending());  // from the close-up's last view
    EXPECT_EQ(Shown(), glm::vec3(4, 0, 0));
    // Half a second is 32 frames, so after 40 the blend is over and the position can be compared
    // exactly.
    Frames(40);
    EXPECT_EQ(Shown(), glm::vec3(0, 0, 0));
    // The journal says "none" because the old camera no longer exists, yet this is a blend and not
    // a cut: the last view outlives the camera it came from.
    EXPECT_EQ(journal.back(), "none>Fallback blend");
}

TEST_F(CameraBrainTest, FollowAndLookAtPlaceTheView) {
    SceneObject& car = engine.Scenes().ActiveScene().CreateObject("Car");
    car.GetTransform().SetPosition({10, 0, 0});
    car.GetTransform().SetEulerAngles({0, 90, 0});  // facing +x
    VirtualCamera& chase = MakeVirtual("Chase", 10, {0, 0, 0});
    chase.follow = &car;
    chase.followOffset = {0, 2, -5};  // above and behind, in the car's axes
    chase.lookAt = &car;
    Frames(1);
    // Turned by the car's yaw of 90 degrees, the offset (0, 2, -5) becomes (-5, 2, 0); added to
    // the car's (10, 0, 0) it gives (5, 2, 0).
    EXPECT_NEAR(glm::distance(Shown(), glm::vec3(5, 2, 0)), 0.0f, 1e-4f);
    const glm::vec3 towards = glm::normalize(glm::vec3(10, 0, 0) - glm::vec3(5, 2, 0));
    // The dot product of two unit vectors is 1 only when they point the same way.
    EXPECT_NEAR(glm::dot(brain->GetTransform().Forward(), towards), 1.0f, 1e-5f);
}

}  // namespace
}  // namespace engine
