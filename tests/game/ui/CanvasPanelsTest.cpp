/*
 * Covers the display's panels with the player in the city: the tool button, the model inspection
 * view, the inventory screens and the hand strip. Set-up gets the player out of the car and builds
 * a stage far below the world with two hidden models, a camera and lights. The tests call the
 * canvas directly and look at what it switched on, hid or moved. For the inspection view the order
 * of calls matters, since the camera's starting pose must be stored before a selection can return
 * to it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvent.h"
#include "game/items/InHandInventoryHandlerNew.h"
#include "game/items/PlayerInventory.h"
#include "game/items/PlayerInventoryModelHandler.h"
#include "game/items/PlayerInventoryUIHandler.h"
#include "game/player/IToolAction.h"
#include "game/ui/CanvasManager.h"
#include "tests/game/ui/DrivingFixture.h"

namespace game {
namespace {

// Counts what the display asks of the tool in the hand.
class CountingTool : public engine::Component, public IToolAction {
public:
    void OnEquip() override { ++equipped; }
    void OnUnEquip() override { ++unequipped; }
    void Execute() override { ++executed; }
    int equipped = 0;
    int unequipped = 0;
    int executed = 0;
};

// Allows a small error on each axis, since the orbit's rotations and a stage 500 below the origin
// both cost float precision.
void ExpectNear(const glm::vec3& actual, const glm::vec3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

// The player on foot in the City, the display's panels and the inspection view: two preview
// models made already, the inspection camera 2 m in front of them, and its lights.
class CanvasPanelsTest : public test::DrivingFixture {
protected:
    void SetUp() override {
        StartInCity();
        // The city starts at the wheel, and these tests expect to begin on foot.
        Canvas().SwitchToPlayer();
        Run(1);
        engine::Scene& scene = engine_.Scenes().ActiveScene();
        engine::SceneObject& stage = scene.CreateObject("inventoryItemsMeshContainer");
        stage.GetTransform().SetPosition(kStage);
        for (const char* name : {"TV", "Laptop"}) {
            engine::SceneObject& model = scene.CreateObject(name, &stage.GetTransform());
            // Each model starts a radian off, so a test can tell whether selecting it really
            // squares it up.
            model.GetTransform().SetRotation(glm::angleAxis(1.0f, glm::vec3(0.0f, 1.0f, 0.0f)));
            model.SetActive(false);
            models_[name] = &model;
            // The canvas is given only a name when a model is selected; this list ties that name
            // to the model's handler.
            Bag().playerInventoryModelsData.push_back(
                {name, &model.AddComponent<PlayerInventoryModelHandler>()});
        }
        engine::SceneObject& camera = scene.CreateObject("inventoryCam", &stage.GetTransform());
        // A child of the stage, so this local offset puts the camera at (0, -500, -2) in the
        // world.
        camera.GetTransform().SetLocalPosition({0.0f, 0.0f, -2.0f});
        Canvas().inventoryCam = &camera;
        engine::SceneObject& lights = scene.CreateObject("lightsObj");
        lights.SetActive(false);
        Canvas().lightsObj = &lights;
        Canvas().playerCarActiveObjPnl = &scene.CreateObject("playerCarActiveObjPnl");
    }

    [[nodiscard]] PlayerInventory& Bag() const { return *Player().playerInventory; }
    // The map's operator[] adds an empty reference for an unknown name, so pass only the names
    // created in SetUp.
    [[nodiscard]] engine::SceneObject& Model(const std::string& name) { return *models_[name]; }
    [[nodiscard]] engine::Transform& Camera() const {
        return Canvas().inventoryCam->GetTransform();
    }
    [[nodiscard]] bool LightsOn() const { return Canvas().lightsObj->ActiveSelf(); }

    static constexpr glm::vec3 kStage{0.0f, -500.0f, 0.0f};
    std::map<std::string, engine::Ref<engine::SceneObject>> models_;
};

TEST_F(CanvasPanelsTest, TheToolButtonUsesOnlyAnEquippedTool) {
    // With no tool selected both calls must do nothing.
    Canvas().OnToolBtnPress();
    Canvas().OnUnequipeTool();
    EXPECT_FALSE(Canvas().currentToolAction);

    auto& tool =
        engine_.Scenes().ActiveScene().CreateObject("crowbar").AddComponent<CountingTool>();
    Canvas().SelectTool(&tool);
    Canvas().OnToolBtnPress();
    Canvas().OnToolBtnPress();
    EXPECT_EQ(tool.executed, 2);

    Canvas().OnUnequipeTool();
    EXPECT_EQ(tool.unequipped, 1);
    EXPECT_FALSE(Canvas().currentToolAction);
    // After unequipping, the tool is out of the display's reach, so neither this press nor the
    // second unequip changes its counts.
    Canvas().OnToolBtnPress();
    Canvas().OnUnequipeTool();
    EXPECT_EQ(tool.executed, 2);
    EXPECT_EQ(tool.unequipped, 1) << "a tool is unequipped once";
}

TEST_F(CanvasPanelsTest, SelectingAModelShowsItSquareToTheStoredCameraPose) {
    // Stores the pose (0, 0, -2). The camera is then moved away on purpose, so that finding it
    // back there proves the selection restored it.
    Canvas().SetStartingTransformOfInventoryCam();
    Camera().SetLocalPosition({3.0f, 1.0f, 0.0f});

    Canvas().SetSelectedModel("TV");
    EXPECT_TRUE(Model("TV").ActiveSelf());
    EXPECT_TRUE(LightsOn());
    EXPECT_NEAR(glm::angle(Model("TV").GetTransform().Rotation()), 0.0f, 1e-4f);
    ExpectNear(Camera().LocalPosition(), {0.0f, 0.0f, -2.0f});

    Canvas().SetSelectedModel("Laptop");
    EXPECT_FALSE(Model("TV").ActiveSelf());
    EXPECT_TRUE(Model("Laptop").ActiveSelf());

    // An empty name hides the model and leaves the lights as they are.
    Canvas().SetSelectedModel("");
    EXPECT_FALSE(Model("Laptop").ActiveSelf());
    EXPECT_TRUE(LightsOn());

    // The screens show and hide the kept selection and the lights together.
    Canvas().SetSelectedModelStatus(true);
    // The empty name hid the laptop without forgetting it, so the laptop is what comes back here.
    EXPECT_TRUE(Model("Laptop").ActiveSelf());
    Canvas().SetSelectedModelStatus(false);
    EXPECT_FALSE(Model("Laptop").ActiveSelf());
    EXPECT_FALSE(LightsOn());
}

TEST_F(CanvasPanelsTest, ADragOrbitsTheCameraAboutTheModelWhichNeverTurns) {
    engine::PointerEvent drag;
    drag.delta = {900.0f, 0.0f};
    // No pose has been stored and no model chosen yet, so this drag must leave the camera where it
    // is.
    Canvas().HandleObjectRotate(drag);
    ExpectNear(Camera().Position(), kStage + glm::vec3(0.0f, 0.0f, -2.0f));

    Canvas().SetStartingTransformOfInventoryCam();
    Canvas().SetSelectedModel("TV");
    const glm::quat modelTurn = Model("TV").GetTransform().Rotation();
    // 900 px across is a quarter turn about the world's up axis.
    Canvas().HandleObjectRotate(drag);
    // 900 px for 90 degrees is a tenth of a degree per pixel. The camera goes from 2 behind the
    // stage to 2 beside it, at the same height.
    ExpectNear(Camera().Position(), kStage + glm::vec3(-2.0f, 0.0f, 0.0f));
    // Then 300 px up tilts it 30 degrees about its own right axis, keeping the distance.
    drag.delta = {0.0f, 300.0f};
    Canvas().HandleObjectRotate(drag);
    EXPECT_NEAR(glm::distance(Camera().Position(), kStage), 2.0f, 1e-3f);
    // At distance 2, a tilt of 30 degrees changes the height by 2 * sin(30°) = 1. The absolute
    // value leaves open whether an upward drag raises or lowers the camera.
    EXPECT_NEAR(std::abs(Camera().Position().y - kStage.y), 1.0f, 1e-3f);
    // The dot product of two equal unit quaternions is 1, so this shows that the model kept its
    // rotation through both drags.
    EXPECT_NEAR(glm::dot(Model("TV").GetTransform().Rotation(), modelTurn), 1.0f, 1e-5f);
}

TEST_F(CanvasPanelsTest, AScreenHidesTheWalkingOrDrivingControlsUntilItCloses) {
    auto& screen = engine_.Scenes()
                       .ActiveScene()
                       .CreateObject("playerInventoryUIHandler")
                       .AddComponent<PlayerInventoryUIHandler>();
    Canvas().playerInventoryUIHandler = &screen;

    Canvas().OpenPlayerInventory();
    // On foot the controls are faded out through their transparency; in the car, further down,
    // their panel is switched off instead.
    EXPECT_FLOAT_EQ(OnFootControls().alpha, 0.0f);
    EXPECT_FALSE(Canvas().playerCarActiveObjPnl->ActiveSelf());
    Canvas().ClosePlayerInventory();
    EXPECT_FLOAT_EQ(OnFootControls().alpha, 1.0f);
    EXPECT_TRUE(Canvas().playerCarActiveObjPnl->ActiveSelf());

    Canvas().SwitchToCar();
    Canvas().OpenPlayerInventory();
    EXPECT_FALSE(Canvas().carControlPnl->ActiveSelf());
    EXPECT_FALSE(Canvas().playerCarActiveObjPnl->ActiveSelf());
    // A different close call from the one that matches the opening: it too must bring back the
    // controls for the current way of moving.
    Canvas().ClosePawnShopInventory();
    EXPECT_TRUE(Canvas().carControlPnl->ActiveSelf());
    EXPECT_TRUE(Canvas().playerCarActiveObjPnl->ActiveSelf());
}

TEST_F(CanvasPanelsTest, ClosingTheHandStripShowsTheToolButtonOnlyForARealItem) {
    engine::Scene& scene = engine_.Scenes().ActiveScene();
    auto& strip =
        scene.CreateObject("inHandInventoryHandler").AddComponent<InHandInventoryHandlerNew>();
    Canvas().inHandInventoryHandler = &strip;
    Canvas().handInventoryImg =
        &scene.CreateObject("handInventoryImg").AddComponent<engine::Image>();
    Canvas().handInventoryPressSP = "hand_pressed";
    Canvas().handInventoryUnPressSP = "hand_released";
    Canvas().selectedToolBtnObj = &scene.CreateObject("selectedToolBtnObj");

    struct Case {
        const char* chosen;
        bool holdsItem;
    };
    // "Hand" and an empty name both mean that nothing is held, so they must give the same result.
    for (const Case& c : {Case{"Crowbar", true}, Case{"Hand", false}, Case{"", false}}) {
        SCOPED_TRACE(c.chosen);
        // The previous round's close switched the strip off, so it is switched on again to make
        // the check below meaningful.
        strip.Owner().SetActive(true);
        strip.selectedSlotItemName = c.chosen;
        Canvas().CloseInHandInventory();
        EXPECT_FALSE(strip.Owner().ActiveSelf());
        EXPECT_EQ(Canvas().handInventoryImg->sprite,
                  c.holdsItem ? "hand_pressed" : "hand_released");
        EXPECT_EQ(Canvas().selectedToolBtnObj->ActiveSelf(), c.holdsItem);
    }
}

}  // namespace
}  // namespace game
