/*
 * Runs the GamePlay scene frame by frame and checks the player in it: the spawn, the hand-over
 * from the car, the on-screen buttons, the bag's camera, the swap of body models during camera
 * blends, and the automation steps that move and turn the player. The static accessors go through
 * SingletonManager::Instance without a check, so a test calls Load() before it uses them. Where a
 * test needs the player on foot, RunFrame() first seats them in the car and GetOutOfTheCar() then
 * puts them on the road.
 */
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/automation/BuiltInSteps.h"
#include "engine/automation/ObjectPath.h"
#include "engine/automation/Script.h"
#include "engine/automation/ScriptRunner.h"
#include "engine/automation/SnapshotWriter.h"
#include "engine/automation/StepTable.h"
#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/RenderTexture.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvent.h"
#include "game/frame/GameManager.h"
#include "game/frame/PlayerLookup.h"
#include "game/frame/SingletonManager.h"
#include "game/items/InventoryItemLayer.h"
#include "game/items/ItemDetailsCanvasHandler.h"
#include "game/items/PlayerInventory.h"
#include "game/items/PlayerInventoryModelHandler.h"
#include "game/items/VehicleComponentsContainer.h"
#include "game/player/FPSControllerNewInputs.h"
#include "game/player/FPSUIDrag.h"
#include "game/player/PlayerAutomation.h"
#include "game/player/PlayerScriptsContainer.h"
#include "game/ui/CanvasManager.h"
#include "game/world/HouseItemDetailHandler.h"
#include "game/world/InteractableZo.h"
#include "tests/content/ContentFixture.h"

namespace content::test {
namespace {

using game::SingletonManager;

class GamePlayPlayerTest : public ContentFixture {
protected:
    // Runs no frame itself, so a test can still see what creation left behind before the first
    // frame changes it.
    void Load() { engine_.Scenes().LoadSceneNow("GamePlay"); }
    // Valid only after Load(). A reference kept across another load would point into the scene
    // that has gone.
    [[nodiscard]] static game::GameManager& Manager() {
        return *SingletonManager::Instance->gameManager;
    }
    [[nodiscard]] static game::PlayerScriptsContainer& Player() {
        return *SingletonManager::Instance->mainPlayer;
    }
    [[nodiscard]] static game::FPSControllerNewInputs& Controller() {
        return *Player().fpsController;
    }
    // As a tap does: a hidden or locked button takes none.
    void Click(const std::string& name) {
        // The ASSERT below ends only Click, not the test that called it, which goes on with its
        // next line.
        engine::SceneObject* object = engine_.Find(name);
        ASSERT_NE(object, nullptr) << name;
        engine::PointerEvent tap;
        // Calls the button's handler directly, with no screen position, so the test does not
        // depend on the layout or on what lies over the button. The named object must carry a
        // Button.
        object->GetComponent<engine::Button>()->OnPointerClick(tap);
    }
};

// Counts its uses.
class UseCounter : public game::ProwlmereZo::InteractableZo {
public:
    int uses = 0;
    // The rest is inert: the setters drop their values and the distance stays 3, so only
    // OnIntraction changes this object.
    [[nodiscard]] float IntrectionDistance() const override { return 3.0f; }
    void SetIntrectionDistance(float) override {}
    [[nodiscard]] bool IsUseTrigger() const override { return false; }
    void SetIsUseTrigger(bool) override {}
    [[nodiscard]] bool IsHover() const override { return false; }
    void SetIsHover(bool) override {}
    void OnIntraction() override { ++uses; }
    void OnHovering(bool) override {}
};

TEST_F(GamePlayPlayerTest, CreationSpawnsThePlayerAtTheStartAndMakesTheHiddenCards) {
    Load();
    game::GameManager& manager = Manager();
    ASSERT_TRUE(SingletonManager::Instance->mainPlayer);
    // Has to be compared before the first frame, which takes the player away from the start and
    // into the car.
    EXPECT_EQ(Player().GetTransform().Position(),
              manager.playerStartingTrans->GetTransform().Position());
    EXPECT_EQ(Player().Owner().Tag(), "Player");
    EXPECT_EQ(Controller().playerCamera, manager.mainCamObj);
    ASSERT_TRUE(manager.fpsUIDrag);
    EXPECT_EQ(manager.fpsUIDrag->fpsController, Player().fpsController);
    EXPECT_TRUE(Controller().fpsModel->GetTransform().IsChildOf(
        Controller().fpsCameraChildPos->GetTransform()));

    ASSERT_TRUE(manager.itemDetailsCanvas);
    EXPECT_FALSE(manager.itemDetailsCanvas->Owner().ActiveSelf());
    EXPECT_EQ(manager.itemDetailsCanvas->nameTxt->text, "");
    ASSERT_TRUE(manager.houseItemDetailsCanvas);
    EXPECT_FALSE(manager.houseItemDetailsCanvas->Owner().ActiveSelf());
    EXPECT_EQ(manager.houseItemDetailsCanvas->nameTxt->text, "");

    // The saved game's first frame seats the player in the own car, parked in the City.
    RunFrame();
    ASSERT_TRUE(SingletonManager::Instance->mainVehicle);
    const game::VehicleComponentsContainer& car = *SingletonManager::Instance->mainVehicle;
    EXPECT_FALSE(Player().Owner().ActiveSelf());
    EXPECT_EQ(vehicles_.DrivenCar(), car.vehicleController.Get());
    // Only x and z are compared, so the height at which the car rests on its wheels does not
    // matter.
    const glm::vec3 parked = car.GetTransform().Position();
    const glm::vec3 place = manager.carCityPos->GetTransform().Position();
    EXPECT_LT(glm::distance(glm::vec2(parked.x, parked.z), glm::vec2(place.x, place.z)), 0.1f);
    // The dot product of two unit vectors is the cosine of the angle between them; 0.99 allows
    // about 8 degrees.
    EXPECT_GT(glm::dot(car.GetTransform().Forward(), manager.carCityPos->GetTransform().Forward()),
              0.99f);

    // Out of it, they stand on the road at the car's exit point.
    GetOutOfTheCar();
    EXPECT_TRUE(Player().Owner().ActiveSelf());
    EXPECT_EQ(vehicles_.DrivenCar(), nullptr);
    const glm::vec3 exit = car.playerExitTrans->GetTransform().Position();
    const glm::vec3 standing = Player().GetTransform().Position();
    EXPECT_LT(glm::distance(glm::vec2(standing.x, standing.z), glm::vec2(exit.x, exit.z)), 0.1f);
    // Covers the height, which the flat distance above leaves out.
    EXPECT_TRUE(Player().characterController->IsGrounded());
}

TEST_F(GamePlayPlayerTest, TheUseButtonUsesTheFocusAndTheCrouchButtonCrouches) {
    Load();
    RunFrame();
    GetOutOfTheCar();
    // Made before the click, so the message that the click logs falls within the capture.
    engine::LogCapture log;
    Click("interactBtnImg");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "ButtonPress"));

    auto& counter =
        engine_.Scenes().ActiveScene().CreateObject("counter").AddComponent<UseCounter>();
    // No frame runs between setting the focus and clicking, so no per-frame update can replace the
    // counter before the button reads it.
    Manager().intractable = &counter;
    Click("interactBtnImg");
    EXPECT_EQ(counter.uses, 1);
    // The count must stay at 1: the button reads the focus at each press and keeps no target from
    // the press before.
    Manager().intractable = nullptr;
    Click("interactBtnImg");
    EXPECT_EQ(counter.uses, 1);

    Click("crouchBtnImg");
    // RunUntil takes a point in time, not a duration, so the second is added to the time that
    // getting out of the car has already used.
    RunUntil(engine_.GetTime().ScaledTime() + 1.0);
    EXPECT_TRUE(Controller().isCrouching);
}

TEST_F(GamePlayPlayerTest, TheBagScreenRunsTheInspectionCameraOnlyWhileOpen) {
    Load();
    RunFrame();
    GetOutOfTheCar();
    game::PlayerInventory* bag = game::PlayerLookup::Bag();
    ASSERT_NE(bag, nullptr);
    // Gives the bag something to select; the checks on selectedItemModel below need an item whose
    // preview can be shown.
    ASSERT_TRUE(bag->StoreItemOnStorage(std::make_shared<game::InventoryItem>(
        "Radio", 1, 1.5f, 40, true, false, game::ItemType::lootType)));
    game::CanvasManager& display = *SingletonManager::Instance->canvasManager;
    ASSERT_TRUE(display.inventoryCam);
    const engine::Camera* inspection = display.inventoryCam->GetComponent<engine::Camera>();
    ASSERT_NE(inspection, nullptr);
    ASSERT_TRUE(inspection->targetTexture);
    const std::uint32_t previews = game::InventoryItemLayer::Mask();
    EXPECT_EQ(inspection->cullingMask, previews);
    // Together with the line above this splits the drawing: the inspection camera draws the
    // preview layer alone and the main camera none of it, so a preview does not turn up in the
    // world view.
    EXPECT_EQ(Manager().mainCamObj->cullingMask & previews, 0u);
    EXPECT_FALSE(inspection->IsActiveAndEnabled());

    Click("playerInventoryBtn");
    EXPECT_TRUE(inspection->IsActiveAndEnabled());
    // The screen shows the camera's picture.
    const engine::SceneObject* picture = engine_.Find("inventoryItemPicture");
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->GetComponent<engine::Image>()->texture, inspection->targetTexture);
    // It looks at the selected item's preview, which is on the layer it draws.
    ASSERT_TRUE(display.selectedItemModel);
    const engine::SceneObject& model = display.selectedItemModel->Owner();
    EXPECT_TRUE(model.ActiveInHierarchy());
    // Layer() is an index and Mask() a set of bits: layer 5, for example, gives 1u << 5 = 32.
    // Equality also means that the mask holds no second layer.
    EXPECT_EQ(1u << model.Layer(), previews);
    // A positive z means in front of the lens; whether the model lies within the picture's edges
    // is not tested.
    EXPECT_GT(inspection->WorldToViewportPoint(model.GetTransform().Position()).z, 0.0f);

    Click("closeBtn");
    EXPECT_FALSE(inspection->IsActiveAndEnabled());
    // Asks the same object again, so closing must hide the model and not destroy it.
    EXPECT_FALSE(model.ActiveInHierarchy());
}

// The times matter. The close-up takes over at about 1.0 s with a blend of 1 s, and is switched
// off at about 1.5 s, which starts a second blend ending just after 2.5 s. Were the arms tied to
// the first blend, they would be back at about 2.0 s and the check at 2.5 s would fail; by 3.0 s
// both blends are over.
TEST_F(GamePlayPlayerTest, ABlendShowsTheBodyUntilTheLatestBlendEnds) {
    Load();
    RunUntil(1.0);
    const game::FPSControllerNewInputs& controller = Controller();
    // Reads both models anew at each call. It is false as soon as the body shows, even if the arms
    // show too.
    const auto showsArms = [&] {
        return controller.fpsModel->ActiveSelf() && !controller.tpsModel->ActiveSelf();
    };
    ASSERT_TRUE(showsArms());
    engine::CameraBrain& brain = *SingletonManager::Instance->mainCamBrain;
    // Set before the second camera exists, so that the change to it already uses this blend.
    brain.defaultBlend = {engine::CameraBlendStyle::EaseInOut, 1.0f};

    auto& closeUp = engine_.Scenes()
                        .ActiveScene()
                        .CreateObject("closeUp")
                        .AddComponent<engine::VirtualCamera>();
    closeUp.priority = 50;
    RunFrame();  // the brain goes over in this frame's late step
    EXPECT_FALSE(showsArms());
    RunUntil(1.5);
    // Back to the player's view half way through: the arms wait for this newer blend.
    closeUp.SetEnabled(false);
    RunFrame();
    RunUntil(2.5);
    EXPECT_FALSE(showsArms());
    RunUntil(3.0);
    EXPECT_TRUE(showsArms());

    // A cut swaps nothing.
    brain.defaultBlend = {engine::CameraBlendStyle::Cut, 0.0f};
    // The view still changes to the close-up, but a blend of no length leaves no time in which the
    // body would have to be seen.
    closeUp.SetEnabled(true);
    RunFrame();
    EXPECT_TRUE(showsArms());
}

TEST_F(GamePlayPlayerTest, ScriptsTeleportThePlayerAndTurnTheViewToATarget) {
    engine::StepTable steps;
    engine::RegisterBuiltInSteps(steps);
    std::ostringstream out;
    engine::SnapshotWriter snapshots(engine_, out);
    // The player's steps join the built-in ones before Parse, which is given this table.
    game::RegisterPlayerAutomation(engine_, steps, snapshots);
    // Parsed before the scene is loaded, so targets are looked up only when their step runs. That
    // is why NoSuchThing parses without an error and fails the script at its last step, as the
    // checks below expect.
    engine::Result<engine::Script> script = engine::Script::Parse(
        R"({"do": "teleport", "position": [10, 1.2, 5.5], "yaw": 90}
{"do": "wait", "frames": 4}
{"do": "snapshot", "label": "moved"}
{"do": "look_at", "target": "House1/Door1Frame/Hinge/Door1"}
{"do": "snapshot", "label": "looking"}
{"do": "look_at", "target": "NoSuchThing"}
)",
        "look.jsonl", steps);
    ASSERT_TRUE(script) << script.Error();
    Load();
    RunFrame();
    GetOutOfTheCar();
    engine::ScriptRunner runner(std::move(*script), steps);
    runner.Attach(engine_);
    // The cap of 20 frames ends the loop even if a step never finishes; the script itself waits
    // for only 4.
    for (int i = 0; i < 20 && runner.GetState() == engine::ScriptRunner::State::Running; ++i) {
        RunFrame();
    }
    runner.Detach();
    EXPECT_EQ(runner.GetState(), engine::ScriptRunner::State::Failed);
    EXPECT_NE(runner.Failure().find("NoSuchThing"), std::string::npos) << runner.Failure();

    std::istringstream lines(out.str());
    std::string line;
    // Each snapshot is one line of JSON, in the order taken: "moved" first, then "looking".
    std::getline(lines, line);
    const nlohmann::json moved = nlohmann::json::parse(line);
    const glm::vec3 eye{moved["camera"]["position"][0], moved["camera"]["position"][1],
                        moved["camera"]["position"][2]};
    EXPECT_NEAR(eye.x, 10.0f, 1e-3f);
    EXPECT_NEAR(eye.z, 5.5f, 1e-3f);
    // Yaw 0 looks along +z, and a turn of 90 degrees brings the view to +x, so forward.x is 1.
    EXPECT_NEAR(moved["camera"]["forward"][0].get<float>(), 1.0f, 1e-3f) << "facing yaw 90";

    std::getline(lines, line);
    const nlohmann::json looking = nlohmann::json::parse(line);
    const glm::vec3 from{looking["camera"]["position"][0], looking["camera"]["position"][1],
                         looking["camera"]["position"][2]};
    const glm::vec3 forward{looking["camera"]["forward"][0], looking["camera"]["forward"][1],
                            looking["camera"]["forward"][2]};
    engine::SceneObject* door = engine::ObjectPath::Find(engine_, "House1/Door1Frame/Hinge/Door1");
    ASSERT_NE(door, nullptr);
    // Read after the run, so the comparison relies on the door not having moved since the
    // snapshot.
    const glm::vec3 target = door->GetTransform().Position();
    const glm::vec3 toward = glm::normalize(target - from);
    // Measured from the recorded eye, not from the player's root; 0.9999 allows about 0.8 degrees.
    EXPECT_GT(glm::dot(forward, toward), 0.9999f);
}

}  // namespace
}  // namespace content::test
