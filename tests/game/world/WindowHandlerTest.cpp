#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Outline.h"
#include "game/frame/InventoryItem.h"
#include "game/world/WindowHandler.h"
#include "tests/game/world/WorldFixture.h"

namespace game::test {
namespace {

const glm::vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};
const glm::vec4 kRed = HouseItemDetailHandler::UnmetColor;

// The tolerance can be widened for positions read in the middle of a move, where a frame more or
// less matters.
void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// A locked window at standing height 4 m ahead of the player, its front facing +Z (away from
// the player), with two panes, two outlines and its climb points a metre either side of the
// opening; after the frame in which it took the card and the player.
class WindowHandlerTest : public WorldFixture {
protected:
    static constexpr glm::vec3 kWindowAt{0.0f, kStandY, 4.0f};
    static constexpr glm::vec3 kPos1{0.0f, kStandY, 3.0f};
    static constexpr glm::vec3 kPos2{0.0f, kStandY, 5.0f};

    void SetUp() override {
        WorldFixture::SetUp();
        engine::Scene& scene = engine.Scenes().ActiveScene();
        engine::SceneObject& object = scene.CreateObject("Window");
        object.GetTransform().SetPosition(kWindowAt);
        // The animator knows just these two triggers and has no transitions to use them up, so a
        // trigger that was set can still be read afterwards.
        anim = &TriggerAnimator(object, {"Outside", "Inside"});
        window = &object.AddComponent<WindowHandler>();
        window->anim = anim;
        for (int i = 0; i < 2; ++i) {
            // Whole and broken panes exist from the start and breaking only swaps which set is
            // active, so both lists need the same starting state as an unbroken window.
            window->mirrorObjs.emplace_back(&Child(object, "pane", true));
            window->breakedMirrorObjs.emplace_back(&Child(object, "brokenPane", false));
            auto& line = Child(object, "frame", true).AddComponent<engine::Outline>();
            line.SetEnabled(false);
            window->outlines.emplace_back(&line);
        }
        // The climb points are not children of the window, so the positions given are world
        // positions.
        window->pos1 = &Point("pos1", kPos1);
        window->windowCenter = &Point("windowCenter", kWindowAt);
        window->pos2 = &Point("pos2", kPos2);
        CameraInFront(false);
        // The window finds the card and the player during this frame. The two checks below stop a
        // test early if either link is absent.
        Frames(1);
        ASSERT_EQ(window->detailsCanvasObj.Get(), &Card());
        ASSERT_EQ(window->playerTransform.Get(), &Player().Owner());
    }

    engine::SceneObject& Child(engine::SceneObject& parent, const std::string& name, bool active) {
        engine::SceneObject& child =
            engine.Scenes().ActiveScene().CreateObject(name, &parent.GetTransform());
        child.SetActive(active);
        return child;
    }
    engine::SceneObject& Point(const std::string& name, const glm::vec3& at) {
        engine::SceneObject& point = engine.Scenes().ActiveScene().CreateObject(name);
        point.GetTransform().SetPosition(at);
        return point;
    }

    // The card is seen over `point`: it lies on the line from the camera to it.
    void ExpectSeenOver(const glm::vec3& point) const {
        const glm::vec3 eye = camera->GetTransform().Position();
        ExpectNear(glm::normalize(Card().GetTransform().Position() - eye),
                   glm::normalize(point - eye));
    }

    // The camera two metres off the pane on one side, looking at the window.
    void CameraInFront(bool front) {
        camera->GetTransform().SetPosition(kWindowAt + glm::vec3(0.0f, 0.5f, front ? 2.0f : -2.0f));
        camera->GetTransform().LookAt(kWindowAt);
    }

    // Gives one flag per pane, so a whole set can be compared at once and a pane that was missed
    // shows in the failure.
    [[nodiscard]] std::vector<bool> PanesShown(
        const std::vector<engine::Ref<engine::SceneObject>>& panes) const {
        std::vector<bool> shown;
        for (const auto& pane : panes) shown.push_back(pane->ActiveSelf());
        return shown;
    }

    // Sets only the name of the held item; nothing is added to the bag, so a test can hold a
    // crowbar it does not own.
    void Hand(const std::string& item) { Bag().selectedHandItemName = item; }

    // Broken open (without the glass) and slid open, ready to climb through.
    void OpenWindow() {
        Hand("Hand");
        // With no crowbar in hand the hit releases the lock and leaves the panes whole; the use
        // that follows slides the window open.
        window->OnHit();
        window->OnIntraction();
        ASSERT_TRUE(window->isOpened);
    }

    [[nodiscard]] glm::vec3 PlayerAt() const { return Player().GetTransform().Position(); }

    engine::Animator* anim = nullptr;
    WindowHandler* window = nullptr;
};

TEST_F(WindowHandlerTest, ALockedWindowsCardAsksForLevelAndAGlassKnifeInTheHand) {
    struct Case {
        int totalLevels;
        const char* hand;
        bool knifeInBag;
        bool cameraInFront;
        glm::vec4 levelColour;
        glm::vec4 toolColour;
    };
    for (const Case& c : {Case{3, "GlassKnife", true, true, kWhite, kWhite},
                          Case{3, "Crowbar", true, false, kWhite, kRed},
                          Case{2, "Hand", false, true, kRed, kRed}}) {
        SCOPED_TRACE(testing::Message() << "levels " << c.totalLevels << ", hand " << c.hand);
        Level() = c.totalLevels;
        const auto knife = std::make_shared<InventoryItem>("GlassKnife", 1, 0.3f, 40, true, true,
                                                           ItemType::toolType);
        if (c.knifeInBag) {
            ASSERT_TRUE(Bag().AddItem(knife));
        }
        Hand(c.hand);
        CameraInFront(c.cameraInFront);
        // Looking at where the card belongs: on the camera's side of the pane. There it stays,
        // in the middle of the view that the display leaves free.
        const glm::vec3 out(0.0f, 0.0f, c.cameraInFront ? 1.0f : -1.0f);
        camera->GetTransform().LookAt(kWindowAt + window->detailsOffset * out);

        window->ShowDetails();
        ASSERT_TRUE(CardShown());
        EXPECT_EQ(Card().nameTxt->text, "Window - Locked");
        EXPECT_EQ(Card().unlockLvlTxt->text, "LockPicking lvl 4");
        EXPECT_EQ(Card().toolRequireTxt->text, "Glass Knife");
        EXPECT_EQ(Card().unlockLvlTxt->color, c.levelColour);
        EXPECT_EQ(Card().toolRequireTxt->color, c.toolColour);
        // On the camera's side of the pane, facing it.
        ExpectSeenOver(kWindowAt + window->detailsOffset * out);
        ExpectNear(Card().GetTransform().Forward(), -camera->GetTransform().Forward());

        window->HideDetails();
        EXPECT_FALSE(CardShown());
        if (c.knifeInBag) Bag().RemoveItem(knife);
    }

    // Lifted above the frame, it stays on the camera's side but leaves the glass clear; seen
    // from a few steps back, looking at where it belongs.
    window->detailsLift = 0.9f;
    const glm::vec3 lifted = kWindowAt + window->detailsOffset * glm::vec3(0.0f, 0.0f, 1.0f) +
                             glm::vec3(0.0f, 0.9f, 0.0f);
    camera->GetTransform().SetPosition(kWindowAt + glm::vec3(0.0f, 0.5f, 5.0f));
    camera->GetTransform().LookAt(lifted);
    window->ShowDetails();
    ExpectSeenOver(lifted);
}

TEST_F(WindowHandlerTest, AHitForcesTheLockOnceAndOnlyTheCrowbarBreaksTheGlass) {
    for (bool crowbar : {true, false}) {
        SCOPED_TRACE(crowbar ? "crowbar in hand" : "no crowbar");
        // Both passes use the same window, so everything a hit changes is put back first. The card
        // is hidden too, which proves that the hit itself brings it up.
        window->isLocked = true;
        window->isBreaked = false;
        for (int i = 0; i < 2; ++i) {
            window->mirrorObjs[i]->SetActive(true);
            window->breakedMirrorObjs[i]->SetActive(false);
        }
        Card().Owner().SetActive(false);
        Hand(crowbar ? "Crowbar" : "Hand");

        window->OnHit();
        EXPECT_FALSE(window->isLocked);
        // Set in both passes: isBreaked records that the lock was forced, and does not mean that
        // the glass is gone.
        EXPECT_TRUE(window->IsBreaked());
        ASSERT_TRUE(CardShown());
        EXPECT_EQ(Card().nameTxt->text, "Window - Closed");
        EXPECT_FALSE(Card().toolRequireObj->ActiveSelf());
        EXPECT_EQ(PanesShown(window->mirrorObjs), std::vector<bool>(2, !crowbar));
        EXPECT_EQ(PanesShown(window->breakedMirrorObjs), std::vector<bool>(2, crowbar));

        // Hitting it again, now with the crowbar, does nothing more.
        Hand("Crowbar");
        // Matters most in the second pass, where the glass is still whole: a crowbar would break
        // it if the hit were not ignored once the lock is open.
        window->OnHit();
        EXPECT_EQ(PanesShown(window->mirrorObjs), std::vector<bool>(2, !crowbar));
        EXPECT_EQ(PanesShown(window->breakedMirrorObjs), std::vector<bool>(2, crowbar));
    }
}

TEST_F(WindowHandlerTest, UsingAnUnlockedWindowSlidesItOpenFromTheCamerasSide) {
    // Still locked here, so the use must neither open the window nor start an animation.
    window->OnIntraction();
    EXPECT_FALSE(window->isOpened);
    EXPECT_FALSE(anim->GetBool("Outside") || anim->GetBool("Inside"));

    for (bool inFront : {true, false}) {
        SCOPED_TRACE(inFront ? "camera in front" : "camera behind");
        window->isLocked = true;
        window->isOpened = false;
        // A trigger set in the first pass would still read as set in the second, where only
        // "Inside" is expected.
        anim->ResetTrigger("Outside");
        anim->ResetTrigger("Inside");
        CameraInFront(inFront);
        // Unlocks the window and shows its card, which is needed to see the card change when the
        // window opens.
        window->OnHit();
        ASSERT_TRUE(CardShown());

        window->OnIntraction();
        EXPECT_TRUE(window->isOpened);
        EXPECT_EQ(anim->GetBool("Outside"), inFront);
        EXPECT_EQ(anim->GetBool("Inside"), !inFront);
        // The card on show follows the window's new state.
        EXPECT_EQ(Card().nameTxt->text, "Window - Opened");

        // An open window only lights up.
        window->OnHovering(false);
        EXPECT_FALSE(CardShown());
        window->OnHovering(true);
        for (const auto& line : window->outlines) EXPECT_TRUE(line->Enabled());
        EXPECT_FALSE(CardShown());
        window->OnHovering(false);
        for (const auto& line : window->outlines) EXPECT_FALSE(line->Enabled());
    }
}

// 60 frames a second: each half-second move takes 30 frames, give or take one for rounding.
TEST_F(WindowHandlerTest, ClimbingMovesThePlayerIntoTheOpeningThenOutOnTheFarSide) {
    // The window stays open for both cases, so each use below starts a climb.
    OpenWindow();
    struct Case {
        glm::vec3 start;
        glm::vec3 exit;
    };
    // The player leaves by the point on the other side from where they start: from z 5.5 through
    // the centre at 4 to 3, then from 2.5 through 4 to 5.
    for (const Case& c : {Case{kPos2 + glm::vec3(0.0f, 0.0f, 0.5f), kPos1},
                          Case{kPos1 - glm::vec3(0.0f, 0.0f, 0.5f), kPos2}}) {
        SCOPED_TRACE(testing::Message() << "starting at z " << c.start.z);
        MovePlayer(c.start);
        // Read back after the frame that MovePlayer runs, because the climb sets off from where
        // the player really is by then.
        const glm::vec3 start = PlayerAt();

        window->OnIntraction();
        // Control is taken away at once, but the first step of the move comes with the next frame.
        EXPECT_FALSE(Controller().CanMove());
        ExpectNear(PlayerAt(), start);
        Frames(15);
        // Fifteen of thirty frames is half the first move: from z 5.5 towards 4 the player should
        // be at 4.75.
        ExpectNear(PlayerAt(), glm::mix(start, kWindowAt, 0.5f), 0.02f);
        // Using it again mid-climb changes nothing.
        window->OnIntraction();

        // Starts at 15 for the frames already run. A full climb takes about 60, so the limit of 90
        // ends the loop if control never comes back.
        int frames = 15;
        bool reachedCentre = false;
        while (!Controller().CanMove() && frames < 90) {
            Frames(1);
            ++frames;
            // The first move has to end on the centre itself; a path that cut past it would leave
            // reachedCentre false.
            if (glm::distance(PlayerAt(), kWindowAt) < 1e-4f) {
                reachedCentre = true;
                EXPECT_NEAR(frames, 30, 1);
            }
        }
        EXPECT_TRUE(reachedCentre);
        // Two moves of 30 frames, with one frame of rounding allowed for each. A climb restarted
        // by the second use would take longer.
        EXPECT_NEAR(frames, 60, 2);
        ASSERT_TRUE(Controller().CanMove());
        ExpectNear(PlayerAt(), c.exit);
        // No second climb goes on moving the player.
        float drift = 0.0f;
        for (int i = 0; i < 20; ++i) {
            Frames(1);
            const glm::vec3 off = PlayerAt() - c.exit;
            // Keeps the largest distance seen, so a move that comes back is caught too. Height is
            // left out, as the player has control again and may settle on the floor.
            drift = std::max(drift, glm::length(glm::vec2(off.x, off.z)));
        }
        EXPECT_LT(drift, 1e-3f);
    }
}

}  // namespace
}  // namespace game::test
