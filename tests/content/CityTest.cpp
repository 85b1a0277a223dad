/*
 * Loads the "GamePlay" scene on the fixture's engine and checks the city that comes out of it:
 * references between managers and scene objects, the layout of lots and streets, where cars, loot
 * and the player stand, and what driving, walking and looking do there. The tests reach the scene
 * through SingletonManager::Instance, so SetUp has to load it before Manager(), Player() or
 * House() is called. Layout is mostly read by casting rays down with Below() and comparing the
 * names hit, or by measuring in an object's own space. Tests that need the player on foot call
 * GetOutOfTheCar() before MovePlayer(), because the game begins with the player at the wheel and
 * the player's object inactive.
 */
#include <algorithm>
#include <cctype>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Keyboard.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterCollider.h"
#include "engine/render/Outline.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerEvent.h"
#include "engine/ui/TransparencyGroup.h"
#include "engine/vehicle/CarCamera.h"
#include "engine/vehicle/CarController.h"
#include "game/economy/PawnShopDoorHandler.h"
#include "game/frame/GameManager.h"
#include "game/frame/SingletonManager.h"
#include "game/items/Item.h"
#include "game/items/ItemsManager.h"
#include "game/items/TempItemInitilizer.h"
#include "game/items/VehicleComponentsContainer.h"
#include "game/player/FPSControllerNewInputs.h"
#include "game/player/PlayerScriptsContainer.h"
#include "game/ui/CanvasManager.h"
#include "game/ui/PlayerType.h"
#include "game/world/DoorHandler.h"
#include "game/world/HouseHandler.h"
#include "game/world/HouseManager.h"
#include "game/world/InteractionLayer.h"
#include "tests/content/ContentFixture.h"

namespace content::test {
namespace {

using game::SingletonManager;
using testing::StartsWith;

// GoogleTest builds a new fixture for each test, so the scene is loaded afresh and a test may move
// cars, switch locations or drive without affecting the next. Manager() and Player() dereference
// the registry without a check and hold only once the scene is loaded.
class CityTest : public ContentFixture {
protected:
    void SetUp() override {
        engine_.Scenes().LoadSceneNow("GamePlay");
        RunFrame();  // the physics world takes the scene's colliders over
    }
    [[nodiscard]] static game::GameManager& Manager() {
        return *SingletonManager::Instance->gameManager;
    }
    [[nodiscard]] static game::PlayerScriptsContainer& Player() {
        return *SingletonManager::Instance->mainPlayer;
    }
    // The name of the solid thing straight below `point` within 5 m, or "" over nothing.
    std::string Below(const glm::vec3& point) {
        engine::RaycastHit hit;
        // Trigger volumes are left out, so a zone lying over a street does not answer in place of
        // the slab under it. The reach counts from the point itself: a ray from y = 2 ends at y =
        // -3, and anything lower counts as nothing.
        if (!physics_.Raycast(point, {0.0f, -1.0f, 0.0f}, 5.0f, hit,
                              engine::PhysicsWorld::kDefaultRaycastLayers,
                              engine::TriggerQuery::Ignore)) {
            return "";
        }
        return hit.collider->Owner().Name();
    }
    void MovePlayer(const glm::vec3& position) {
        engine::CharacterCollider& capsule = *Player().characterController;
        // The capsule is off while the position is written, which makes this a placement and not a
        // walk against whatever lies between. To test that something stops or admits the player,
        // use the capsule's Move() as the posts test does.
        capsule.SetEnabled(false);
        Player().GetTransform().SetPosition(position);
        capsule.SetEnabled(true);
    }
    // Looks a house up by its number, not by its place in the list, and skips empty entries. The
    // first match wins, and a number nobody has gives nullptr, so callers assert the result before
    // using it.
    static game::HouseHandler* House(int number) {
        for (const auto& house : SingletonManager::Instance->houseManager->houses) {
            if (house && house->houseNum == number) return house.Get();
        }
        return nullptr;
    }
};

// Drops the height so that a dot product of two results compares headings only: (3, 5, 4) becomes
// (0.6, 0, 0.8). The input needs some horizontal length, since a purely vertical vector would be
// normalized from zero.
glm::vec3 Flat(glm::vec3 v) {
    v.y = 0.0f;
    return glm::normalize(v);
}

TEST_F(CityTest, TheGameStartsInTheCityWithEveryLocationWiredIntoTheManagers) {
    game::GameManager& manager = Manager();
    ASSERT_TRUE(manager.fullCityObj && manager.mainHouseObj && manager.pawnShopObj);
    EXPECT_EQ(manager.fullCityObj->Name(), "FullCity");
    EXPECT_EQ(manager.mainHouseObj->Name(), "MainHouse");
    EXPECT_EQ(manager.pawnShopObj->Name(), "PawnShop");
    EXPECT_TRUE(manager.fullCityObj->ActiveInHierarchy());
    EXPECT_FALSE(manager.mainHouseObj->ActiveInHierarchy());
    EXPECT_FALSE(manager.pawnShopObj->ActiveInHierarchy());

    // Holds references to the manager's own fields, not copies, so the entries are good only while
    // the scene's manager lives. The name serves both as the expected object name and as the label
    // of a failure.
    struct Place {
        const engine::Ref<engine::SceneObject>& place;
        const engine::Ref<engine::SceneObject>& location;
        const char* name;
    };
    for (const Place& p :
         {Place{manager.playerStartingTrans, manager.fullCityObj, "playerStartingTrans"},
          Place{manager.carCityPos, manager.fullCityObj, "carCityPos"},
          Place{manager.playerHousePos, manager.mainHouseObj, "playerHousePos"},
          Place{manager.carHousePos, manager.mainHouseObj, "carHousePos"},
          Place{manager.playerPawnShopPos, manager.pawnShopObj, "playerPawnShopPos"},
          Place{manager.carPawnShopPos, manager.pawnShopObj, "carPawnShopPos"}}) {
        ASSERT_TRUE(p.place) << p.name;
        EXPECT_EQ(p.place->Name(), p.name);
        EXPECT_TRUE(p.place->GetTransform().IsChildOf(p.location->GetTransform())) << p.name;
    }

    const SingletonManager& registry = *SingletonManager::Instance;
    ASSERT_TRUE(registry.itemsManager && registry.houseManager && registry.inventoryManager);
    const game::ItemsManager& items = *registry.itemsManager;
    EXPECT_FALSE(items.allItemsData.empty());
    EXPECT_FALSE(items.allToolItemsData.empty());
    EXPECT_TRUE(items.itemTemplate.IsSet());
    ASSERT_TRUE(items.inventoryItemsMeshContainer);
    EXPECT_LT(items.inventoryItemsMeshContainer->GetTransform().Position().y, -100.0f);
    ASSERT_TRUE(items.iniItemsContainer);
    EXPECT_TRUE(items.iniItemsContainer->ActiveInHierarchy()) << "world items show in the City";

    // The cards find one icon per item type, and the items their own, in the engine's atlas.
    const engine::SpriteAtlas* atlas = engine_.Systems().Get<engine::SpriteAtlas>();
    ASSERT_NE(atlas, nullptr);
    ASSERT_EQ(manager.itemsTypeSP.size(), 3u);
    // A set drops repeats, so its size is 3 only if the three icons differ; two types sharing one
    // icon would give 2.
    EXPECT_EQ(std::set<std::string>(manager.itemsTypeSP.begin(), manager.itemsTypeSP.end()).size(),
              3u);
    for (const std::string& icon : manager.itemsTypeSP) EXPECT_TRUE(atlas->Find(icon)) << icon;
    EXPECT_TRUE(atlas->Find(items.GetSpriteWithName("TV")));
}

// The saved game's first frame puts the player at the wheel of the own car: driven, followed by
// the car camera, with the car's controls on screen and the on-foot ones out of reach; the cars
// a rewarded advertisement lends wait at their own places, off the own car's way.
TEST_F(CityTest, TheGameBeginsAtTheWheelOfTheOwnCarWithTheBorrowedCarsParkedClearOfIt) {
    const SingletonManager& registry = *SingletonManager::Instance;
    ASSERT_TRUE(registry.mainVehicle && registry.vehicleCam && registry.canvasManager &&
                registry.mainCamBrain);
    const game::VehicleComponentsContainer& car = *registry.mainVehicle;
    const game::CanvasManager& canvas = *registry.canvasManager;
    RunUntil(3.0);  // past the blend over to the car's camera, and the engine's restart

    EXPECT_EQ(canvas.playerType, game::PlayerType::Car);
    EXPECT_FALSE(Player().Owner().ActiveSelf());
    ASSERT_TRUE(car.vehicleController);
    EXPECT_EQ(vehicles_.DrivenCar(), car.vehicleController.Get());
    EXPECT_TRUE(car.vehicleController->canControl);
    EXPECT_TRUE(registry.vehicleCam->Owner().ActiveInHierarchy());
    EXPECT_EQ(registry.vehicleCam->Target(), car.vehicleController.Get());
    EXPECT_EQ(registry.mainCamBrain->ActiveVirtualCamera(),
              registry.vehicleCam->Owner().GetComponent<engine::VirtualCamera>());

    ASSERT_TRUE(canvas.carControlPnl && canvas.playerControlPnlCanvas);
    EXPECT_EQ(canvas.carControlPnl->Name(), "carControlPnl");
    EXPECT_TRUE(canvas.carControlPnl->ActiveInHierarchy());
    // The on-foot panel is judged by its transparency and touch flags, not by whether its object
    // is active. It has to be invisible and also let touches through, or it would catch those
    // meant for the car's controls.
    const engine::TransparencyGroup::Combined onFoot =
        engine::TransparencyGroup::Combine(*canvas.playerControlPnlCanvas);
    EXPECT_EQ(onFoot.alpha, 0.0f);
    EXPECT_FALSE(onFoot.interactable);
    EXPECT_FALSE(onFoot.blocksTouches);
    engine::SceneObject* use = engine_.Find("interactBtnImg");
    ASSERT_NE(use, nullptr);
    EXPECT_TRUE(use->GetTransform().IsChildOf(canvas.playerControlPnlCanvas->GetTransform()));
    engine::LogCapture log;
    engine::PointerEvent tap;
    // The click goes straight to the button, past any search for what lies under the finger, so
    // the button itself has to refuse it. The capture is opened first because it has to be
    // listening when a press would be logged.
    use->GetComponent<engine::Button>()->OnPointerClick(tap);
    EXPECT_FALSE(log.Contains(engine::LogLevel::Info, "ButtonPress"));

    // The strip the own car sweeps driving straight on from where it is parked.
    const engine::Transform& own = car.GetTransform();
    const auto* ownBody = car.Owner().GetComponent<engine::BoxCollider>();
    ASSERT_NE(ownBody, nullptr);
    const float ownHalfWidth = ownBody->Size().x * 0.5f;
    const auto& borrowed = Manager().rewardedVehicles;
    ASSERT_EQ(borrowed.size(), 2u);
    for (std::size_t i = 0; i < borrowed.size(); ++i) {
        // The places are numbered from 1 and the list from 0, so borrowed[0] belongs at
        // "borrowedCarPos1".
        const std::string name = "borrowedCarPos" + std::to_string(i + 1);
        SCOPED_TRACE(name);
        ASSERT_TRUE(borrowed[i]);
        const engine::Transform* place = Manager().fullCityObj->GetTransform().Find(name);
        ASSERT_NE(place, nullptr);
        const engine::Transform& parked = borrowed[i]->GetTransform();
        const glm::vec3 at = parked.Position();
        // Only x and z are compared, so the height at which the car has come to rest does not
        // matter. The heading check below allows about 8 degrees, the angle whose cosine is 0.99.
        EXPECT_LT(glm::distance(glm::vec2(at.x, at.z),
                                glm::vec2(place->Position().x, place->Position().z)),
                  0.1f);
        EXPECT_GT(glm::dot(parked.Forward(), place->Forward()), 0.99f);
        EXPECT_NE(vehicles_.DrivenCar(), borrowed[i]->vehicleController.Get());

        const auto* body = borrowed[i]->Owner().GetComponent<engine::BoxCollider>();
        ASSERT_NE(body, nullptr);
        // Every corner of its body lies to one side of that strip, with room to pass.
        const glm::vec3 half = body->Size() * 0.5f;
        // The two start at opposite extremes so that the first corner replaces both. lowest() is
        // needed here: min() of a float is a tiny positive number, and a body wholly to the left,
        // with negative distances, would never get below it as its farthest point.
        float nearest = std::numeric_limits<float>::max();
        float farthest = std::numeric_limits<float>::lowest();
        for (const float x : {-half.x, half.x}) {
            for (const float z : {-half.z, half.z}) {
                const glm::vec3 corner = parked.TransformPoint(body->Centre() + glm::vec3(x, 0, z));
                // Signed distance from the own car's middle line, positive to its right. Taking
                // the corners through the parked car's transform makes the span right for a car
                // standing at an angle as well.
                const float across = glm::dot(corner - own.Position(), own.Right());
                nearest = std::min(nearest, across);
                farthest = std::max(farthest, across);
            }
        }
        // With an own car 2 m wide this is 1.0 + 0.3 = 1.3 m. A body spanning 1.5 to 3.4 passes on
        // the right, one from -4 to -2 passes on the left, and one from -0.5 to 2 fails. Distance
        // ahead plays no part, so the strip has no end.
        const float clearance = ownHalfWidth + 0.3f;
        EXPECT_TRUE(nearest > clearance || farthest < -clearance)
            << "its body spans " << nearest << " to " << farthest << " m across the strip";
    }
}

TEST_F(CityTest, HousesAreRegisteredUnderTheirOwnNumbersOnLotsFacingASidewalk) {
    const auto& houses = SingletonManager::Instance->houseManager->houses;
    EXPECT_GE(houses.size(), 6u);
    // Every design is used: six footprints at least.
    std::set<std::pair<float, float>> footprints;
    for (const engine::Ref<game::HouseHandler>& house : houses) {
        const engine::Transform* floor = house->GetTransform().Find("Shell/Floor");
        ASSERT_NE(floor, nullptr);
        const glm::vec3 size = floor->Owner().GetComponent<engine::BoxCollider>()->Size();
        // Designs are told apart by the floor's width and depth alone. Houses with the same floor
        // fall together into one entry, and a 10 by 8 floor counts as different from an 8 by 10
        // one.
        footprints.emplace(size.x, size.z);
    }
    EXPECT_GE(footprints.size(), 6u);
    std::set<int> numbers;
    for (const engine::Ref<game::HouseHandler>& house : houses) {
        ASSERT_TRUE(house);
        const std::string name = house->Owner().Name();
        EXPECT_EQ(name, "House" + std::to_string(house->houseNum));
        // insert() reports false in second when the number is already there. Numbers must be
        // unique because House() returns the first match and would hide a second house behind it.
        EXPECT_TRUE(numbers.insert(house->houseNum).second) << name;
        EXPECT_TRUE(house->GetTransform().IsChildOf(Manager().fullCityObj->GetTransform()));

        // The lot's street edge runs along a sidewalk, and the lot itself is clear of the
        // streets at every corner.
        const engine::Transform& lot = *house->GetTransform().Parent();
        // In the lot's own space the street edge is at z = 0 and the lot extends towards positive
        // z, so z = -1.5 lies outside it, on the street side. The corners below start half a metre
        // inside that edge and span 23 by 23 m.
        EXPECT_THAT(Below(lot.TransformPoint({0.0f, 2.0f, -1.5f})), StartsWith("SideWalk")) << name;
        for (const glm::vec3& corner :
             {glm::vec3(-11.5f, 2.0f, 0.5f), glm::vec3(11.5f, 2.0f, 0.5f),
              glm::vec3(-11.5f, 2.0f, 23.5f), glm::vec3(11.5f, 2.0f, 23.5f)}) {
            const std::string under = Below(lot.TransformPoint(corner));
            EXPECT_THAT(under,
                        testing::Not(testing::AnyOf(StartsWith("Road"), StartsWith("SideWalk"),
                                                    StartsWith("Crossing"))))
                << name << " corner " << corner.x << ", " << corner.z;
        }
    }
}

TEST_F(CityTest, EveryStreetPieceIsASolidSlabNumberedInTurn) {
    const engine::Transform* streets = Manager().fullCityObj->GetTransform().Find("Streets");
    ASSERT_NE(streets, nullptr);
    // The three keys are put in beforehand for two reasons: a piece of any other kind is rejected
    // by the count() check, and a kind with no pieces still shows up in the last loop as an empty
    // list.
    std::map<std::string, std::vector<int>> numbers{
        {"Road", {}}, {"SideWalk", {}}, {"Crossing", {}}};
    for (const engine::Transform* piece : streets->Children()) {
        const std::string& name = piece->Owner().Name();
        const auto digits = std::find_if(name.begin(), name.end(),
                                         [](unsigned char c) { return std::isdigit(c) != 0; });
        const std::string kind(name.begin(), digits);
        ASSERT_TRUE(numbers.count(kind)) << name;
        // The name is cut at its first digit: "SideWalk12" gives the kind "SideWalk" and the
        // number 12. A piece named just "Road" leaves an empty string, on which std::stoi throws
        // and so fails the test.
        numbers[kind].push_back(std::stoi(std::string(digits, name.end())));
        const auto* slab = piece->Owner().GetComponent<engine::BoxCollider>();
        ASSERT_NE(slab, nullptr) << name;
        EXPECT_FALSE(slab->IsTrigger()) << name;
    }
    for (auto& [kind, seen] : numbers) {
        ASSERT_FALSE(seen.empty()) << kind;
        // Sorting makes the order of the children irrelevant. Comparing each entry with its index
        // plus one then finds gaps and repeats alike: 1, 2, 2, 4 fails at the third entry, where 3
        // is expected.
        std::sort(seen.begin(), seen.end());
        for (std::size_t i = 0; i < seen.size(); ++i)
            EXPECT_EQ(seen[i], static_cast<int>(i) + 1) << kind;
    }
}

TEST_F(CityTest, ThePlayerSpawnsOnASidewalkFacingHouse1sFrontDoorAndStaysThereOnFoot) {
    const engine::Transform& spawn = Manager().playerStartingTrans->GetTransform();
    const glm::vec3 start = spawn.Position();
    EXPECT_THAT(Below(start), StartsWith("SideWalk"));
    const game::HouseHandler* house1 = House(1);
    ASSERT_NE(house1, nullptr);
    const game::DoorHandler* nearest = nullptr;
    for (const auto& door : house1->doors) {
        if (door && (!nearest || glm::distance(door->GetTransform().Position(), start) <
                                     glm::distance(nearest->GetTransform().Position(), start))) {
            nearest = door.Get();
        }
    }
    ASSERT_NE(nearest, nullptr);
    const glm::vec3 door = nearest->GetTransform().Position();
    EXPECT_LT(glm::distance(door, start), 8.0f) << "a short walk";
    // Both directions are flattened first, so the height of the door's origin relative to the
    // spawn does not count. A dot product of 0.95 allows about 18 degrees off the door.
    EXPECT_GT(glm::dot(Flat(spawn.Forward()), Flat(door - start)), 0.95f);

    // On foot there, the player neither sinks nor is pushed off.
    GetOutOfTheCar();
    MovePlayer(start);
    // RunUntil() takes a time since the engine started, not a duration, and getting out of the car
    // uses a varying number of frames. Adding 2 s to the present time gives eight full frames of
    // standing there.
    const double settled = engine_.GetTime().ScaledTime() + 2.0;
    RunUntil(settled);
    const glm::vec3 later = Player().GetTransform().Position();
    EXPECT_TRUE(Player().characterController->IsGrounded());
    EXPECT_NEAR(later.y, start.y, 0.1f) << "neither fallen through nor thrown up";
    EXPECT_LT(glm::distance(glm::vec2(later.x, later.z), glm::vec2(start.x, start.z)), 0.15f)
        << "not pushed aside";
}

// The posts along the lots' street edge: a car driven at House1's lawn stops at them, the player
// walks on between them. Real frames here: cars need the physics' whole time.
TEST_F(CityTest, PostsAlongTheLotsKeepTheCarOffTheLawnButLetThePlayerThrough) {
    RunUntil(3.0);
    const SingletonManager& registry = *SingletonManager::Instance;
    ASSERT_TRUE(registry.mainVehicle && registry.mainVehicle->vehicleController);
    engine::CarController& car = *registry.mainVehicle->vehicleController;
    // On the road before the lawn (the lot's street edge is at z = 7), heading straight for it.
    car.Owner().SetActive(false);
    // glm takes w first, so this quaternion is no rotation at all and the car faces along positive
    // z, towards the lawn. The car is inactive during the jump; being driven and the running
    // engine are set up again once it is active.
    car.GetTransform().SetPositionAndRotation({-44.0f, 0.6f, 0.0f}, glm::quat(1, 0, 0, 0));
    car.Owner().SetActive(true);
    vehicles_.SetDrivenCar(&car);
    car.StartEngine();
    engine::Keyboard keyboard;
    keyboard.Attach(engine_);
    keyboard.SetKey("w", true);
    float furthest = 0.0f;
    for (int frame = 0; frame < 4 * 60; ++frame) {
        engine_.RunFrame(1.0f / 60.0f);
        // The greatest z is kept, not the last one, so a car that reaches the lawn and rolls back
        // is still caught.
        furthest = std::max(furthest, car.GetTransform().Position().z);
    }
    keyboard.SetKey("w", false);
    // Its nose (2.1 m ahead of its middle) stopped at the posts.
    EXPECT_LT(furthest + 2.1f, 7.1f);
    // Without this bound a car that never moved would pass, its nose still at 2.1. Together the
    // two checks want the car's middle to have got between z = 2.9 and z = 5.0.
    EXPECT_GT(furthest + 2.1f, 5.0f) << "it got as far as the sidewalk";

    GetOutOfTheCar();
    MovePlayer({-44.0f, 1.3f, 5.5f});
    engine::CharacterCollider& capsule = *Player().characterController;
    // Eighty steps of 0.05 m make 4 m, from z = 5.5 to 9.5 if nothing is in the way, so passing
    // 8.5 leaves 1 m for brushing along a post. The equal downward part presses the capsule to the
    // ground. It walks the same x = -44 line on which the car was stopped.
    for (int step = 0; step < 80; ++step) capsule.Move({0.0f, -0.05f, 0.05f});
    EXPECT_GT(Player().GetTransform().Position().z, 8.5f) << "on the lawn";
}

TEST_F(CityTest, AFirstRunSeedsCheapLootOnTheSidewalkAroundTheStart) {
    const auto* seeder = engine_.FindObjectOfType<game::TempItemInitilizer>();
    ASSERT_NE(seeder, nullptr);
    ASSERT_GE(seeder->poses.size(), 5u);
    EXPECT_LE(seeder->poses.size(), 8u);
    const glm::vec3 start = Manager().playerStartingTrans->GetTransform().Position();
    for (const auto& pose : seeder->poses) {
        ASSERT_TRUE(pose);
        const glm::vec3 at = pose->GetTransform().Position();
        EXPECT_THAT(Below(at), StartsWith("SideWalk"));
        EXPECT_LT(glm::distance(at, start), 6.0f);
        EXPECT_GT(glm::distance(glm::vec2(at.x, at.z), glm::vec2(start.x, start.z)), 1.0f)
            << "clear of the player";
    }
    const game::ItemsManager& items = *SingletonManager::Instance->itemsManager;
    ASSERT_FALSE(seeder->itemsName.empty());
    for (const game::HouseItemType type : seeder->itemsName) {
        const auto data = items.FindItemData(type);
        ASSERT_NE(data, nullptr) << game::HouseItemTypeName(type);
        EXPECT_TRUE(data->isInventoryItem) << game::HouseItemTypeName(type);
        EXPECT_LE(data->salePrice, 30) << game::HouseItemTypeName(type);
    }

    // One item at every pose but the first, each come to rest on the sidewalk where it fell.
    RunUntil(3.0);
    ASSERT_EQ(items.allIniItems.size(), seeder->poses.size() - 1);
    for (std::size_t i = 1; i < seeder->poses.size(); ++i) {
        const glm::vec3 pose = seeder->poses[i]->GetTransform().Position();
        // Items are matched to poses by where they lie, so the order of the list is free. Being
        // lower than the pose shows that the item fell, and being above 0.1 that it did not sink
        // through the sidewalk.
        const auto rests = [&](const engine::Ref<game::Item>& item) {
            const glm::vec3 at = item->GetTransform().Position();
            return glm::distance(glm::vec2(at.x, at.z), glm::vec2(pose.x, pose.z)) < 0.5f &&
                   at.y > 0.1f && at.y < pose.y;
        };
        EXPECT_TRUE(std::any_of(items.allIniItems.begin(), items.allIniItems.end(), rests))
            << "pose " << i;
    }
}

TEST_F(CityTest, EachLocationStandsThePlayerOnItsFloorAndParksTheCarOnItsRoad) {
    game::GameManager& manager = Manager();
    GetOutOfTheCar();
    struct Location {
        const engine::Ref<engine::SceneObject>& root;
        const engine::Ref<engine::SceneObject>& arrival;
        const engine::Ref<engine::SceneObject>& parking;
        const char* surface;  // under the parked car
    };
    // The City entry names its parking place twice, which marks it as having no arrival to check
    // here; the loop leaves it after the ray cast. The player's place in the City has its own
    // test.
    for (const Location& location :
         {Location{manager.mainHouseObj, manager.playerHousePos, manager.carHousePos,
                   "HomeDriveway"},
          Location{manager.pawnShopObj, manager.playerPawnShopPos, manager.carPawnShopPos,
                   "PawnShopParking"},
          Location{manager.fullCityObj, manager.carCityPos, manager.carCityPos, "Road1"}}) {
        SCOPED_TRACE(location.root->Name());
        for (const auto* root : {&manager.mainHouseObj, &manager.pawnShopObj, &manager.fullCityObj})
            (*root)->SetActive(root->Get() == location.root.Get());
        // The switch above leaves exactly one location active. The frame lets the physics world
        // take over its colliders before a ray is cast at them.
        RunFrame();
        EXPECT_EQ(Below(location.parking->GetTransform().Position()), location.surface);
        if (location.arrival.Get() == location.parking.Get()) continue;

        const glm::vec3 arrival = location.arrival->GetTransform().Position();
        MovePlayer(arrival);
        RunFrame();
        RunFrame();
        RunFrame();
        RunFrame();
        EXPECT_TRUE(Player().characterController->IsGrounded());
        EXPECT_NEAR(Player().GetTransform().Position().y, arrival.y, 0.1f);
    }
}

TEST_F(CityTest, TheTravelTriggerLiesByTheParkedCarAndOfficersSetOutFromTheRoads) {
    engine::Transform& city = Manager().fullCityObj->GetTransform();
    const engine::Transform* picker = city.Find("CityLocationPicker");
    ASSERT_NE(picker, nullptr);
    const auto* zone = picker->Owner().GetComponent<engine::BoxCollider>();
    ASSERT_NE(zone, nullptr);
    EXPECT_TRUE(zone->IsTrigger());
    EXPECT_LT(glm::distance(picker->Position(), Manager().carCityPos->GetTransform().Position()),
              15.0f);
    // Not where the player spawns: walking off must not open the picker.
    EXPECT_GT(
        glm::distance(picker->Position(), Manager().playerStartingTrans->GetTransform().Position()),
        5.0f);

    int spawns = 0;
    for (const engine::Transform* child : city.Children()) {
        // rfind() with position 0 can match only at the very start, so this skips children whose
        // name does not begin with the prefix.
        if (child->Owner().Name().rfind("PoliceSpawnPoint", 0) != 0) continue;
        ++spawns;
        // The counter has already gone up, so the first point must be number 1. Unlike the street
        // pieces, these have to stand among the children in the order of their numbers.
        EXPECT_EQ(child->Owner().Name(), "PoliceSpawnPoint" + std::to_string(spawns));
        // The ray starts 1 m above the marker, so a marker lying level with the road still has the
        // slab below it.
        EXPECT_THAT(Below(child->Position() + glm::vec3(0.0f, 1.0f, 0.0f)), StartsWith("Road"));
    }
    EXPECT_GE(spawns, 1);
}

// What the player aims at in the home and the shop, waiting for their behaviour.
TEST_F(CityTest, TheUsableThingsAtHomeAndInTheShopCanBeAimedAt) {
    game::GameManager& manager = Manager();
    // Both locations are inactive at this point, so this part reads only structure: objects,
    // colliders and layers. Nothing is aimed at until the shop is switched on below.
    const std::vector<std::pair<engine::SceneObject*, std::vector<std::string>>> locations{
        {manager.mainHouseObj.Get(), {"Bed", "Computer", "HomeLocationPicker"}},
        {manager.pawnShopObj.Get(),
         {"Counter", "ShopKeeper", "PawnShopDoor", "PawnShopLocationPicker"}}};
    for (const auto& [root, names] : locations) {
        for (const std::string& name : names) {
            const engine::Transform* found = root->GetTransform().Find(name);
            ASSERT_NE(found, nullptr) << name;
            const auto* collider = found->Owner().GetComponent<engine::BoxCollider>();
            ASSERT_NE(collider, nullptr) << name;
            EXPECT_FALSE(collider->IsTrigger()) << name;
            if (name == "Counter") continue;  // furniture, not a usable thing
            EXPECT_EQ(found->Owner().Layer(), game::InteractionLayer::Index()) << name;
        }
    }

    // In the shop, the door lights up while the player looks at it.
    GetOutOfTheCar();
    manager.fullCityObj->SetActive(false);
    manager.pawnShopObj->SetActive(true);
    MovePlayer(manager.playerPawnShopPos->GetTransform().Position());
    RunFrame();
    engine::SceneObject& door = manager.pawnShopObj->GetTransform().Find("PawnShopDoor")->Owner();
    const auto* outline = door.GetComponent<engine::Outline>();
    ASSERT_NE(outline, nullptr);
    // Checked before the player turns to the door, so that the outline found on at the end is
    // known to come from looking at it.
    EXPECT_FALSE(outline->Enabled());
    // The target is given in the door's own space, 0.7 m to the side and 1.4 m up from its origin,
    // so it stays on the door however the shop is placed or turned.
    Player().fpsController->LookTowards(door.GetTransform().TransformPoint({0.7f, 1.4f, 0.0f}));
    RunFrame();
    RunFrame();
    EXPECT_EQ(manager.intractable.Get(), door.GetComponent<game::PawnShopDoorHandler>());
    EXPECT_TRUE(outline->Enabled());
}

}  // namespace
}  // namespace content::test
