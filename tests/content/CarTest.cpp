/*
 * Checks the three car templates and the touch panel that drives them, from physics up to the
 * drawn picture. AllCars reads the templates in a fixed order, own car first, and the tests rely
 * on that order when they pick a car or the paint they expect. The driving tests drop cars on a
 * road, step frames and then measure; aiming is tested by casting the player's ray and looking up
 * the interactable it meets. The panel tests send pointer events at the places where the controls
 * stand, and the last test renders the cars offscreen and reads pixels back.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "content/CarControlPanel.h"
#include "engine/camera/Camera.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/platform/Window.h"
#include "engine/render/Light.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screenshot.h"
#include "engine/scene/SceneReader.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/vehicle/HoldButton.h"
#include "engine/vehicle/JoystickControl.h"
#include "engine/vehicle/SteeringWheelControl.h"
#include "engine/vehicle/VehicleSettings.h"
#include "game/frame/SingletonManager.h"
#include "game/items/CarInteraction.h"
#include "game/items/CarInventory.h"
#include "game/items/CarMobileControls.h"
#include "game/items/RewardedCarInteraction.h"
#include "game/items/VehicleComponentsContainer.h"
#include "game/ui/CanvasManager.h"
#include "game/world/InteractionLayer.h"
#include "tests/content/AllTypes.h"
#include "tests/content/TestCanvas.h"
#include "tests/engine/vehicle/CarFixture.h"

namespace content {
namespace {

using glm::vec3;

// The quaternion takes w first, so this is no rotation at all: a car made with it points along +z,
// which is why the tests read the distance driven from z.
const glm::quat kFacingZ{1.0f, 0.0f, 0.0f, 0.0f};

// Turns about +y, in degrees. Yaw(90) carries +z to +x and the car's left side, local -x, to +z.
glm::quat Yaw(float degrees) {
    return glm::angleAxis(glm::radians(degrees), vec3(0.0f, 1.0f, 0.0f));
}

// The own car and the two cars to borrow, as their files make them.
std::vector<engine::Template> AllCars(engine::Engine& engine) {
    std::vector<engine::Template> cars;
    // The order matters: index 0 is the own car, the borrowed cars start at 1, and the paint test
    // lists its colours in the same order.
    for (const char* file : {"templates/cars/OwnCar.json", "templates/cars/SaloonCar.json",
                             "templates/cars/EstateCar.json"}) {
        const engine::Result<engine::Template> car =
            engine::SceneReader::TemplateFile(engine, file);
        EXPECT_TRUE(car) << car.Error();
        // A template that fails to load is reported and left out, so the others are still tested,
        // but those after it move down one index.
        if (car) cars.push_back(*car);
    }
    return cars;
}

class CarTest : public engine::CarFixture {
protected:
    // The templates name components of the engine, the game and the content, so the types are
    // registered before a test body can read a file.
    CarTest() { ::test::RegisterAllTypes(engine.Types()); }

    // A car dropped onto the road and given a second to settle on its wheels.
    engine::SceneObject& Settled(const engine::Template& model, const vec3& position = {0, 0.6f, 0},
                                 const glm::quat& rotation = kFacingZ) {
        engine::SceneObject& root = engine.Instantiate(model, nullptr, position, rotation);
        // The default drop height of 0.6 m is just above the 0.57 m ride height, so the second is
        // spent settling and not falling.
        Frames(60);
        return root;
    }

    // The interactable the player's aim focuses along this line, or null; the car's own body
    // is on the aim's mask and stops it.
    game::ProwlmereZo::InteractableZo* Aimed(const vec3& eye, const vec3& at) {
        engine::RaycastHit hit;
        // The direction is normalised, so 5.0 is the reach in metres whatever the distance to
        // `at`; the ray doesn't end at `at` and may hit something behind it. `eye` and `at` must
        // differ, as a zero vector has no direction.
        if (!world.Raycast(eye, glm::normalize(at - eye), 5.0f, hit,
                           game::InteractionLayer::AimMask()))
            return nullptr;
        // When the collider hit belongs to a rigid body, the body's object is asked for the
        // interactable, otherwise the collider's own. An object without one gives null, the same
        // answer as a miss.
        const engine::SceneObject& object =
            hit.rigidBody ? hit.rigidBody->Owner() : hit.collider->Owner();
        return object.GetComponent<game::ProwlmereZo::InteractableZo>();
    }
};

// The cars take turns at the same spot. Each goes through settling, standing parked, pulling away,
// reaching top speed and steering, and every stage starts from the state the one before left
// behind.
TEST_F(CarTest, EveryCarStandsOnItsWheelsAndDrivesAtATownSpeed) {
    Road();
    for (const engine::Template& model : AllCars(engine)) {
        SCOPED_TRACE(model.Name());
        engine::SceneObject& root = Settled(model);
        auto& car = *root.GetComponent<engine::CarController>();
        auto& vehicle = *root.GetComponent<game::VehicleComponentsContainer>();
        EXPECT_EQ(vehicle.vehicleController.Get(), &car);
        ASSERT_EQ(car.wheels.size(), 4u);
        EXPECT_EQ(car.WheelsOnGround(), 4);
        // The exit point and the wheel models are laid out for this ride height.
        EXPECT_NEAR(root.GetTransform().Position().y, 0.57f, 0.05f);
        for (const engine::CarWheel& wheel : car.wheels) {
            ASSERT_TRUE(wheel.visual);
            // The road's surface is at y = 0, so a wheel model resting on it has its centre one
            // radius up.
            EXPECT_NEAR(wheel.visual->GetTransform().Position().y, wheel.radius, 0.05f);
        }

        // Parked, it holds still; driven, full throttle pulls it straight ahead.
        vehicles.SetDrivenCar(&car);
        // The throttle is pressed before the car may be controlled or its engine runs; for half a
        // second it must stay within 5 cm of its place. The pedal is still down when control is
        // given below, so the car pulls away at once.
        touch.throttle = 1.0f;
        Frames(30);
        EXPECT_NEAR(root.GetTransform().Position().z, 0.0f, 0.05f);
        car.canControl = true;
        car.StartEngine();
        // Three seconds at 60 frames each; more than 10 m in that time needs an average above 3.3
        // m/s.
        Frames(180);
        const vec3 moved = root.GetTransform().Position();
        EXPECT_GT(moved.z, 10.0f);
        EXPECT_NEAR(moved.x, 0.0f, 1.0f);
        EXPECT_GT(Uprightness(car), 0.95f);
        // The wheel models roll with the car.
        const engine::Transform& wheelModel = car.wheels[2].visual->GetTransform();
        // The wheel's rotation in the car's own frame, so that a pitch or turn of the body isn't
        // taken for rolling.
        const auto spin = [&] {
            return glm::inverse(root.GetTransform().Rotation()) * wheelModel.Rotation();
        };
        const glm::quat before = spin();
        Frames(1);
        // The dot of two unit quaternions is the cosine of half the angle between them, and its
        // sign is dropped because q and -q are the same rotation. Below 0.995 the half angle is
        // over 5.7 degrees, so the wheel has turned by more than about 11 degrees in this one
        // frame.
        EXPECT_LT(std::abs(glm::dot(spin(), before)), 0.995f);

        // A town car's top speed, and it never sinks into the road.
        Frames(25 * 60);
        EXPECT_GT(car.Speed(), 85.0f);
        EXPECT_LT(car.Speed(), 125.0f);
        // At rest the origin is at about 0.57 m; this leaves some 0.17 m for the suspension to
        // give at speed.
        EXPECT_GT(root.GetTransform().Position().y, 0.4f);
        // The front wheels steer: steering right turns it right.
        touch.steer = 1.0f;
        Frames(30);
        // The car was made facing +z and has driven straight so far, so the heading comes from the
        // half second of steering.
        EXPECT_GT(Heading(car), 2.0f);
        touch.steer = 0.0f;

        touch.throttle = 0.0f;
        // Pedal, steering and driven car are cleared while this car still exists; otherwise the
        // next one would start with the throttle down and the vehicles would keep pointing at a
        // destroyed car.
        vehicles.SetDrivenCar(nullptr);
        engine.Destroy(root);
        Frames(1);
    }
}

TEST_F(CarTest, TheDriverGetsOutOnTheLeftBesideTheCarNotInsideIt) {
    Road();
    // The cars stand at x = -20, 0 and 20 and are not removed between rounds; the 20 m gaps keep
    // one car out of another's exit box.
    float x = -20.0f;
    for (const engine::Template& model : AllCars(engine)) {
        SCOPED_TRACE(model.Name());
        // Turned, so the exit point is seen to turn with the car.
        engine::SceneObject& root = Settled(model, {x, 0.6f, 0.0f}, Yaw(90.0f));
        x += 20.0f;
        const engine::Transform& car = root.GetTransform();
        const auto& vehicle = *root.GetComponent<game::VehicleComponentsContainer>();
        ASSERT_TRUE(vehicle.playerExitTrans);
        const vec3 exit = vehicle.playerExitTrans->GetTransform().Position();
        const vec3 offset = exit - car.Position();
        // Clear of the body's side, with a player's girth to spare.
        EXPECT_LT(glm::dot(offset, car.Right()), -1.3f);
        EXPECT_LT(std::abs(glm::dot(offset, car.Forward())), 1.2f) << "beside the front seats";
        // A standing player's origin above the road, with room for the body.
        EXPECT_NEAR(exit.y, 1.05f, 0.1f);
        // Nothing may be inside the box around the exit point, the car itself included.
        EXPECT_TRUE(world.OverlapBox(exit, {0.4f, 0.95f, 0.4f}, kFacingZ).empty());
    }
}

TEST_F(CarTest, TheOwnCarsBootTakesSixItemsUpToFiftyKilosAndTheDoorLetsThePlayerIn) {
    Road();
    engine::SceneObject& root = Settled(AllCars(engine).at(0));
    const engine::Transform& car = root.GetTransform();
    const auto& vehicle = *root.GetComponent<game::VehicleComponentsContainer>();
    ASSERT_TRUE(vehicle.carInventory);
    game::CarInventory& boot = *vehicle.carInventory;
    EXPECT_EQ(boot.Owner().Name(), "CarInventory");
    EXPECT_FLOAT_EQ(boot.maxWeight, 50.0f);
    ASSERT_TRUE(boot.carStoreItemsContainer);
    EXPECT_EQ(boot.carStoreItemsContainer->Name(), "carStoreItemsContainer");

    // Asserted, not just expected, because the loop and the aiming below index the slots directly.
    ASSERT_EQ(boot.carStorageItemPoses.size(), 6u);
    for (std::size_t i = 0; i < 6; ++i) {
        const engine::SceneObject* slot = boot.carStorageItemPoses[i].pos.Get();
        ASSERT_NE(slot, nullptr);
        // The array counts from 0 and the names from 1, so index 2, used further down, is Slot3.
        EXPECT_EQ(slot->Name(), "Slot" + std::to_string(i + 1));
        EXPECT_EQ(slot->GetTransform().Parent(), &boot.carStoreItemsContainer->GetTransform());
        // In the bed behind the cab, on its floor.
        const vec3 local = car.InverseTransformPoint(slot->GetTransform().Position());
        EXPECT_LT(std::abs(local.x), 0.6f);
        EXPECT_GT(local.z, -2.0f);
        EXPECT_LT(local.z, -0.4f);
        EXPECT_NEAR(local.y, 0.13f, 0.03f);
    }

    // The weight card, hidden until the boot is aimed at.
    ASSERT_TRUE(boot.detailsCanvasObj);
    EXPECT_FALSE(boot.detailsCanvasObj->ActiveSelf());
    EXPECT_TRUE(boot.totalFillImg && boot.currentWeightTxt && boot.totalWeightTxt);

    // From behind the car or beside the bed, standing, the player aims into the empty bed or at
    // the tailgate and finds the boot; an item stored in a slot stands above the floor and is
    // found first.
    const vec3 eye = car.TransformPoint({0.0f, 1.1f, -2.8f});
    const vec3 slot3 = boot.carStorageItemPoses[2].pos->GetTransform().Position();
    EXPECT_EQ(Aimed(eye, slot3), &boot);
    for (const vec3& standing : {vec3(0.0f, 1.2f, -2.9f), vec3(-1.6f, 1.2f, -1.2f)}) {
        // Two standing places and six slots give twelve rays; the boot must be the first
        // interactable on each of them.
        for (const auto& slot : boot.carStorageItemPoses) {
            EXPECT_EQ(Aimed(car.TransformPoint(standing), slot.pos->GetTransform().Position()),
                      &boot)
                << slot.pos->Name() << " from " << standing.x << ", " << standing.z;
        }
    }
    // A level ray, 0.4 m above the car's origin, straight at the tailgate from behind.
    EXPECT_EQ(
        Aimed(car.TransformPoint({0.0f, 0.4f, -3.0f}), car.TransformPoint({0.0f, 0.4f, -2.1f})),
        &boot);
    // Made only after the checks of the empty boot, since it would stop the rays aimed at slot 3.
    engine::SceneObject& stored = engine.Scenes().ActiveScene().CreateObject(
        "StoredItem", &boot.carStorageItemPoses[2].pos->GetTransform());
    // Aimed casts against the aim mask, so the item must be on the interaction layer to be found.
    stored.SetLayer(game::InteractionLayer::Index());
    auto& storedCollider = stored.AddComponent<engine::BoxCollider>();
    storedCollider.SetSize(vec3(0.4f));
    // Raised by half its 0.4 m height, the box stands on the slot's origin instead of sinking
    // halfway through the boot's floor.
    storedCollider.SetCentre({0.0f, 0.2f, 0.0f});
    storedCollider.SetIsTrigger(true);
    auto& storedItem = stored.AddComponent<game::CarInteraction>();
    // The aim is at the middle of the box, so the ray enters the item before it can reach the
    // boot's floor below.
    EXPECT_EQ(Aimed(eye, slot3 + vec3(0.0f, 0.2f, 0.0f)), &storedItem);

    // The driver's door, from where the player stands after getting out.
    const vec3 exit = vehicle.playerExitTrans->GetTransform().Position();
    // With the exit point at about 1.05 m, 0.6 m more gives an eye height of about 1.65 m.
    auto* door = Aimed(exit + vec3(0.0f, 0.6f, 0.0f), car.TransformPoint({-0.9f, 0.55f, 0.35f}));
    ASSERT_NE(door, nullptr);
    EXPECT_EQ(door->Owner().Name(), "CarDoor");
    EXPECT_NE(dynamic_cast<game::CarInteraction*>(door), nullptr);
}

TEST_F(CarTest, ABorrowedCarOffersItselfWhereverItIsAimedAtAndWaitsParked) {
    Road();
    const std::vector<engine::Template> cars = AllCars(engine);
    // Starts at 1 to pass over the own car. The others stand at x = 20 and 40 and stay in the
    // world, clear of each other.
    for (std::size_t borrowed = 1; borrowed < cars.size(); ++borrowed) {
        SCOPED_TRACE(cars[borrowed].Name());
        engine::SceneObject& root =
            Settled(cars[borrowed], {static_cast<float>(borrowed) * 20.0f, 0.6f, 0.0f});
        const engine::Transform& car = root.GetTransform();
        auto& vehicle = *root.GetComponent<game::VehicleComponentsContainer>();
        EXPECT_FALSE(vehicle.carInventory);
        EXPECT_FALSE(vehicle.vehicleController->canControl);
        for (const vec3& at :
             {vec3(-0.9f, 0.5f, 1.5f), vec3(0.9f, 0.3f, -1.5f), vec3(0.0f, 0.3f, 2.1f)}) {
            const vec3 target = car.TransformPoint(at);
            // The eye is set 2.5 m further out on the line from the car's origin through the
            // target, so the ray comes from outside and heads for the origin. For (0, 0.3, 2.1)
            // that puts it at about (0, 0.65, 4.58) from the car, well within Aimed's 5 m.
            const vec3 eye = target + glm::normalize(target - car.Position()) * 2.5f;
            // The cast turns a miss and an interactable of another kind alike into null, so the
            // assert below covers both.
            auto* offer = dynamic_cast<game::RewardedCarInteraction*>(Aimed(eye, target));
            ASSERT_NE(offer, nullptr) << at.x << "," << at.y << "," << at.z;
            EXPECT_EQ(offer->mainVehicle.Get(), &vehicle);
        }
    }
}

// The car panel on a 1280x720 screen with the event system, in a world where cars drive.
class CarPanelTest : public engine::CarFixture {
protected:
    static constexpr glm::vec2 kScreen{1280.0f, 720.0f};

    CarPanelTest() {
        ::test::RegisterAllTypes(engine.Types());
        screen.SetSize(static_cast<int>(kScreen.x), static_cast<int>(kScreen.y));
        engine.Systems().Add(screen);
    }

    // Builds the HUD with the panel in it and sets `controls`, so a test calls this before it
    // reads any control.
    engine::SceneObject& Panel() {
        engine::SceneObject& hud = ::test::MakeCanvas(engine.Scenes().ActiveScene(), "HUD");
        // The on-foot stick goes by the same name.
        ::test::FillingElement(hud, "joystick");
        engine::SceneObject& panel =
            BuildCarControlPanel(engine.Scenes().ActiveScene(), hud.GetTransform());
        controls = panel.GetComponent<game::CarMobileControls>();
        return panel;
    }

    static glm::vec2 Centre(const engine::Component& control) {
        return control.Owner().GetComponent<engine::RectTransform>()->WorldRect().Center();
    }
    // Only a position is sent, so the event system has to find the target there itself: it must be
    // shown and uncovered. Press and release fall in the same frame.
    void Tap(const engine::SceneObject& target) {
        const glm::vec2 at = target.GetComponent<engine::RectTransform>()->WorldRect().Center();
        events.PointerDown(engine::EventSystem::kScriptPointer, at);
        events.PointerUp(engine::EventSystem::kScriptPointer, at);
    }

    engine::Screen screen;
    engine::EventSystem events{engine};
    game::CarMobileControls* controls = nullptr;
};

TEST_F(CarPanelTest, ThePanelStartsHiddenWithEveryControlNamedUnderIt) {
    engine::SceneObject& panel = Panel();
    EXPECT_EQ(panel.Name(), "carControlPnl");
    EXPECT_FALSE(panel.ActiveSelf());
    ASSERT_NE(controls, nullptr);
    const std::vector<std::pair<const char*, const engine::Component*>> wired{
        {"gasButton", controls->gasButton.Get()},
        {"gradualGasButton", controls->gradualGasButton.Get()},
        {"brakeButton", controls->brakeButton.Get()},
        {"leftButton", controls->leftButton.Get()},
        {"rightButton", controls->rightButton.Get()},
        {"handbrakeButton", controls->handbrakeButton.Get()},
        {"NOSButton", controls->NOSButton.Get()},
        {"NOSButtonSteeringWheel", controls->NOSButtonSteeringWheel.Get()},
        {"steeringWheel", controls->steeringWheel.Get()},
        {"joystick", controls->joystick.Get()},
    };
    for (const auto& [name, control] : wired) {
        ASSERT_NE(control, nullptr) << name;
        EXPECT_EQ(control->Owner().Name(), name);
        // The parent tells the panel's joystick from the on-foot one of the same name, which sits
        // directly under the HUD.
        EXPECT_EQ(control->GetTransform().Parent(), &panel.GetTransform()) << name;
    }
    for (const char* name :
         {"TouchModeBtn", "TiltModeBtn", "WheelModeBtn", "JoystickModeBtn", "CarExitBtn"}) {
        const engine::Transform* button = panel.GetTransform().Find(name);
        ASSERT_NE(button, nullptr) << name;
        EXPECT_NE(button->Owner().GetComponent<engine::Button>(), nullptr) << name;
    }
}

TEST_F(CarPanelTest, TheModeButtonsSwitchTheControlsWhichStayOnScreenWithoutOverlapping) {
    engine::SceneObject& panel = Panel();
    panel.SetActive(true);
    // A frame passes with the panel shown before the places of its controls are read.
    Frames(1);
    // The home places below are measured in touch mode, so the cases mean nothing if the panel
    // starts in another one.
    ASSERT_EQ(vehicles.settings.controlMode, engine::VehicleSettings::kTouchScreen);
    const glm::vec2 brakeHome = Centre(*controls->brakeButton);
    const glm::vec2 leftHome = Centre(*controls->leftButton);

    const engine::Component* left = controls->leftButton.Get();
    const engine::Component* right = controls->rightButton.Get();
    const engine::Component* wheel = controls->steeringWheel.Get();
    const engine::Component* stick = controls->joystick.Get();
    struct Case {
        const char* button;
        int mode;
        std::vector<const engine::Component*> shown;
        std::vector<const engine::Component*> hidden;
        // Where the brake's centre is expected in this mode.
        glm::vec2 brake;
    };
    // Tilt comes first: the panel is already in touch mode, so a tap on the touch button would
    // change nothing yet. Tilt also moves the brake to the left button's place, and the cases
    // after it check that it comes back.
    const std::vector<Case> cases{
        {"TiltModeBtn", engine::VehicleSettings::kGyro, {}, {left, right, wheel, stick}, leftHome},
        {"TouchModeBtn",
         engine::VehicleSettings::kTouchScreen,
         {left, right},
         {wheel, stick},
         brakeHome},
        {"WheelModeBtn",
         engine::VehicleSettings::kSteeringWheel,
         {wheel},
         {left, right, stick},
         brakeHome},
        {"JoystickModeBtn",
         engine::VehicleSettings::kJoystick,
         {stick},
         {left, right, wheel},
         brakeHome},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        Tap(panel.GetTransform().Find(c.button)->Owner());
        Frames(1);
        EXPECT_EQ(vehicles.settings.controlMode, c.mode);
        for (const engine::Component* control : c.shown)
            EXPECT_TRUE(control->Owner().ActiveInHierarchy()) << control->Owner().Name();
        for (const engine::Component* control : c.hidden)
            EXPECT_FALSE(control->Owner().ActiveInHierarchy()) << control->Owner().Name();
        EXPECT_NEAR(glm::distance(Centre(*controls->brakeButton), c.brake), 0.0f, 0.5f);

        // What shows is whole on the screen and apart from the rest; the two boost buttons
        // share one place by design, as do the two gas buttons.
        std::vector<const engine::SceneObject*> visible;
        // Only the second boost button is passed over by name. The gas buttons are not, so showing
        // both at once would fail as an overlap.
        for (const engine::Transform* child : panel.GetTransform().Children()) {
            if (child->Owner().ActiveInHierarchy() &&
                child->Owner().Name() != "NOSButtonSteeringWheel")
                visible.push_back(&child->Owner());
        }
        for (std::size_t i = 0; i < visible.size(); ++i) {
            const engine::UiRect a = visible[i]->GetComponent<engine::RectTransform>()->WorldRect();
            EXPECT_GE(a.min.x, 0.0f) << visible[i]->Name();
            EXPECT_GE(a.min.y, 0.0f) << visible[i]->Name();
            EXPECT_LE(a.max.x, kScreen.x) << visible[i]->Name();
            EXPECT_LE(a.max.y, kScreen.y) << visible[i]->Name();
            for (std::size_t j = i + 1; j < visible.size(); ++j) {
                const engine::UiRect b =
                    visible[j]->GetComponent<engine::RectTransform>()->WorldRect();
                // Two rectangles are apart when a gap separates them on at least one axis.
                // Touching edges count as apart: x from 0 to 100 beside x from 100 to 200 passes.
                const bool apart = a.max.x <= b.min.x || b.max.x <= a.min.x || a.max.y <= b.min.y ||
                                   b.max.y <= a.min.y;
                EXPECT_TRUE(apart) << visible[i]->Name() << " and " << visible[j]->Name();
            }
        }
    }
    // Steering on the left half, the pedals on the right.
    for (const engine::Component* control : {left, right, wheel, stick})
        EXPECT_LT(Centre(*control).x, kScreen.x * 0.5f) << control->Owner().Name();
    // This relies on the joystick case being last, with the brake in its own place; in tilt mode
    // the brake stands on the left half.
    for (const engine::Component* control :
         {static_cast<const engine::Component*>(controls->gasButton.Get()),
          static_cast<const engine::Component*>(controls->brakeButton.Get())})
        EXPECT_GT(Centre(*control).x, kScreen.x * 0.5f) << control->Owner().Name();
}

TEST_F(CarPanelTest, InTheOwnCarTheGasPedalDrivesItAndTheExitButtonGetsThePlayerOut) {
    Road();
    auto& registry = engine.Scenes()
                         .ActiveScene()
                         .CreateObject("SingletonManager")
                         .AddComponent<game::SingletonManager>();
    auto& display = engine.Scenes()
                        .ActiveScene()
                        .CreateObject("canvasManager")
                        .AddComponent<game::CanvasManager>();
    // Registry, display, panel and car are linked by hand before SwitchToCar is called.
    registry.canvasManager = &display;
    engine::SceneObject& panel = Panel();
    display.carControlPnl = &panel;
    engine::SceneObject& car =
        engine.Instantiate(AllCars(engine).at(0), nullptr, {0, 0.6f, 0}, kFacingZ);
    registry.mainVehicle = car.GetComponent<game::VehicleComponentsContainer>();
    Frames(60);

    display.SwitchToCar();
    ASSERT_TRUE(panel.ActiveSelf());
    Frames(1);
    const glm::vec2 gas = Centre(*controls->gasButton);
    // Unlike the driving test, this one neither writes the throttle nor starts the engine or gives
    // control itself; it leaves that to SwitchToCar and the pedal held for two seconds.
    events.PointerDown(engine::EventSystem::kScriptPointer, gas);
    Frames(120);
    events.PointerUp(engine::EventSystem::kScriptPointer, gas);
    EXPECT_GT(car.GetTransform().Position().z, 4.0f);

    Tap(panel.GetTransform().Find("CarExitBtn")->Owner());
    // No frame is run after the tap, so leaving the car has to take effect within the button's
    // click.
    EXPECT_EQ(display.playerType, game::PlayerType::Human);
    EXPECT_FALSE(panel.ActiveSelf());
    EXPECT_EQ(vehicles.DrivenCar(), nullptr);
}

// The cars drawn side by side, seen from the front left, as the player walking up sees them.
class CarRenderTest : public testing::Test {
protected:
    static constexpr int kWidth = 480;
    static constexpr int kHeight = 160;

    void SetUp() override {
        engine::WindowSettings settings;
        settings.width = kWidth;
        settings.height = kHeight;
        settings.vsync = false;
        settings.offscreen = true;
        // Skipping here also keeps the test body from running; TearDown still runs. The renderer
        // and target below need the context this opens.
        if (!window.Open(settings)) GTEST_SKIP() << "no OpenGL 3.3 context can be made here";
        ::test::RegisterAllTypes(engine.Types());
        screen.SetSize(kWidth, kHeight);
        engine.Systems().Add(screen);
        renderer = std::make_unique<engine::Renderer>(engine);
        ASSERT_TRUE(renderer->InitGraphics());
        ASSERT_TRUE(target.Create(kWidth, kHeight));
        engine::Scene& scene = engine.Scenes().ActiveScene();
        camera = &scene.CreateObject("Camera").AddComponent<engine::Camera>();
        scene.CreateObject("Sun").GetTransform().SetEulerAngles({50.0f, -30.0f, 0.0f});
        scene.Find("Sun")->AddComponent<engine::Light>();
    }
    void TearDown() override { engine.Shutdown(); }

    // Declared first and so destroyed last: the render target and the renderer are released while
    // the window's context still exists.
    engine::Window window;
    engine::Screen screen;
    engine::Engine engine;
    engine::PhysicsWorld physics{engine};
    std::unique_ptr<engine::Renderer> renderer;
    engine::RenderTarget target;
    engine::Camera* camera = nullptr;
};

TEST_F(CarRenderTest, EachCarShowsItsOwnPaint) {
    const std::vector<engine::Template> cars = AllCars(engine);
    std::vector<engine::SceneObject*> roots;
    for (std::size_t i = 0; i < cars.size(); ++i) {
        const float x = (static_cast<float>(i) - 1.0f) * 5.0f;
        // The cars stand at x = -5, 0 and 5. No frames are stepped, so nothing settles and they
        // are placed at the ride height directly. Yaw(200) turns the nose to about (-0.34, 0,
        // -0.94), towards the camera at z = -13.
        roots.push_back(&engine.Instantiate(cars[i], nullptr, {x, 0.57f, 0.0f}, Yaw(200.0f)));
    }
    camera->GetTransform().SetPosition({0.0f, 2.2f, -13.0f});
    camera->GetTransform().LookAt({0.0f, 0.6f, 0.0f});
    camera->fieldOfView = 32.0f;
    renderer->Render(target.Framebuffer(), target.Size());
    const engine::Screenshot::Picture picture =
        engine::Screenshot::ReadPixels(target.Framebuffer(), target.Size());

    // The flank below the windows: red, blue and green.
    const int strongest[] = {0, 2, 1};
    for (std::size_t i = 0; i < roots.size(); ++i) {
        SCOPED_TRACE(cars[i].Name());
        const vec3 flank = roots[i]->GetTransform().TransformPoint({-0.91f, 0.15f, 0.5f});
        const vec3 view = camera->WorldToViewportPoint(flank);
        // Viewport y grows upwards and the picture's rows downwards, hence the flip: y = 0.25
        // reads row 120 of 160.
        const std::uint8_t* pixel = picture.At(static_cast<int>(view.x * kWidth),
                                               static_cast<int>((1.0f - view.y) * kHeight));
        for (int channel = 0; channel < 3; ++channel) {
            if (channel == strongest[i]) continue;
            // The sum is an int, so a bright channel can't wrap round: 250 + 25 is 275, which no
            // pixel exceeds, and the check fails as it should.
            EXPECT_GT(pixel[strongest[i]], pixel[channel] + 25) << "channel " << channel;
        }
    }
}

}  // namespace
}  // namespace content
