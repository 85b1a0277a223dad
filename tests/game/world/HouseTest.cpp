/*
 * Walks the player in and out of a house's trigger volume and checks what the house shows, makes
 * and puts away. SetUp wires the item catalogue, house 7, its volume and the suspense sound into
 * the registry; the tests then call MovePlayer and read items back through HouseItem, which asks
 * the house manager. Items are made on the first entry, or beforehand by hand, and the same
 * objects are hidden and shown from then on. The length of allIniItems would reveal a second
 * making.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/SceneReader.h"
#include "game/audio/PlaySfx.h"
#include "game/audio/SoundCollection.h"
#include "game/items/Item.h"
#include "game/items/ItemsManager.h"
#include "game/missions/MissionManager.h"
#include "game/npc/AIBase.h"
#include "game/npc/AISpawner.h"
#include "game/world/HouseHandler.h"
#include "game/world/HouseInteriorTriggerHandler.h"
#include "tests/game/world/WorldFixture.h"

namespace game::test {
namespace {

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

// Builds a catalogue record. The bagItem flag decides where a taken item ends up: with true it
// goes into the bag, as the radio does, and with false into the player's hands, as the TV does.
std::shared_ptr<ItemDataScriptable> Loot(HouseItemType type, bool bagItem) {
    auto data = std::make_shared<ItemDataScriptable>();
    data->houseItemType = type;
    data->type = ItemType::lootType;
    data->weight = 2.0f;
    data->salePrice = 50;
    data->isInventoryItem = bagItem;
    return data;
}

// A resident as the spawner holds it, counting how often it is brought out and put away.
class StandInResident : public AIBase {
public:
    int activations = 0;
    int deactivations = 0;
    void OnActivated() override { ++activations; }
    void OnDeactivated() override { ++deactivations; }
    engine::Routine AIBehavior() override { co_return; }
};

// House 7, 20 m ahead of the player: a hidden interior, a TV (carried in both hands) on a
// turned shelf and a radio (a bag item) on the floor, and the interior volume over it all. The
// item catalogue knows both, and the sound catalogue has the suspense music.
class HouseTest : public WorldFixture {
protected:
    // The interior volume is centred on z 20 and 6 deep, so it spans z 17 to 23: this point lies
    // in its middle, and kOutside, at z 0, lies 17 short of it.
    static constexpr glm::vec3 kInside{0.0f, kStandY, 20.0f};
    static constexpr glm::vec3 kOutside{0.0f, kStandY, 0.0f};
    static constexpr glm::vec3 kTvAt{2.0f, 1.2f, 21.0f};

    // The base fixture comes first because the registry used here is not set in this method. The
    // objects are wired inside one lifecycle batch, so their references are in place when EndBatch
    // is called.
    void SetUp() override {
        WorldFixture::SetUp();
        engine::Scene& scene = engine.Scenes().ActiveScene();
        engine.GetLifecycle().BeginBatch();
        items = &scene.CreateObject("itemsManager").AddComponent<ItemsManager>();
        const engine::Result<engine::Template> worldItem =
            engine::SceneReader::TemplateFile(engine, "templates/items/WorldItem.json");
        ASSERT_TRUE(worldItem) << worldItem.Error();
        items->itemTemplate = *worldItem;
        items->allItemsData = {Loot(HouseItemType::TV, false), Loot(HouseItemType::Radio, true)};
        registry->itemsManager = items;

        house = &scene.CreateObject("House7").AddComponent<HouseHandler>();
        house->houseNum = 7;
        interior = &scene.CreateObject("Interior");
        interior->SetActive(false);
        house->houseInteriorsObj.emplace_back(interior);
        shelf = &scene.CreateObject("Shelf");
        shelf->GetTransform().SetPosition({2.0f, 1.0f, 21.0f});
        shelf->GetTransform().SetRotation(glm::angleAxis(glm::radians(30.0f), glm::vec3(0, 1, 0)));
        engine::SceneObject& tvPlace = scene.CreateObject("TvPlace");
        tvPlace.GetTransform().SetPosition(kTvAt);
        tvPlace.GetTransform().SetRotation(
            glm::angleAxis(glm::radians(-45.0f), glm::vec3(0, 1, 0)));
        engine::SceneObject& radioPlace = scene.CreateObject("RadioPlace");
        radioPlace.GetTransform().SetPosition({-2.0f, 0.5f, 19.0f});
        // The TV row names the shelf, and the made TV becomes the shelf's child; the radio row
        // leaves that value empty. Neither shelf nor places sit under the interior, so hiding the
        // interior does not hide the items, which have to be switched off themselves.
        house->pickableItemsPoses = {{HouseItemType::TV, &tvPlace, shelf, {}},
                                     {HouseItemType::Radio, &radioPlace, {}, {}}};
        registry->houseManager->houses.emplace_back(house);

        engine::SceneObject& volume = scene.CreateObject("InteriorVolume");
        volume.GetTransform().SetPosition({0.0f, 1.5f, 20.0f});
        auto& trigger = volume.AddComponent<engine::BoxCollider>();
        trigger.SetIsTrigger(true);
        trigger.SetSize({8.0f, 3.0f, 6.0f});
        volume.AddComponent<HouseInteriorTriggerHandler>().currentHouse = house;

        auto& sounds = scene.CreateObject("SoundCollection").AddComponent<SoundCollection>();
        engine::SceneObject& bedObject = scene.CreateObject("suspense");
        auto& source = bedObject.AddComponent<engine::AudioSource>();
        source.SetClip(engine::AudioClip::FromSamples(
            "suspense", std::vector<std::int16_t>(10000, 1000), 1, 1000));
        source.SetLoop(true);
        suspense = &bedObject.AddComponent<PlaySfx>();
        suspense->source = &source;
        suspense->playOnAwake = false;
        sounds.bgLoopSounds.push_back({SoundId::GamePlaySuspenceBG, {suspense}});
        engine.GetLifecycle().EndBatch();
        // Loose items are shown by the location logic once the player is in the City.
        items->iniItemsContainer->SetActive(true);
    }

    // Gives null for an unregistered house, for items not made yet and for items already taken,
    // even one still in the player's hands. Null therefore does not mean that the object is gone.
    [[nodiscard]] Item* HouseItem(HouseItemType type, int number = 7) const {
        return registry->houseManager->GetHouseItem(number, type);
    }

    ItemsManager* items = nullptr;
    HouseHandler* house = nullptr;
    engine::SceneObject* interior = nullptr;
    engine::SceneObject* shelf = nullptr;
    PlaySfx* suspense = nullptr;
};

// The pointers taken on the first visit are compared on the second. Equal pointers and a count
// that stays at 2, one TV and one radio, rule out that the return made new items.
TEST_F(HouseTest, EnteringMakesTheItemsOnceLeavingHidesThemAndReturningShowsTheSameOnes) {
    EXPECT_EQ(HouseItem(HouseItemType::TV), nullptr);
    MovePlayer(kInside);
    EXPECT_TRUE(interior->ActiveSelf());
    EXPECT_TRUE(suspense->source->IsPlaying());
    Item* tv = HouseItem(HouseItemType::TV);
    Item* radio = HouseItem(HouseItemType::Radio);
    ASSERT_TRUE(tv && radio);
    EXPECT_EQ(items->allIniItems.size(), 2u);
    // On its shelf where its place is, held still until taken.
    EXPECT_EQ(tv->GetTransform().Parent(), &shelf->GetTransform());
    // The shelf stands at height 1.0 and is turned, yet the TV must end at the world position of
    // its place, height 1.2. Using that position as an offset from the shelf would put it far
    // away.
    ExpectNear(tv->GetTransform().Position(), kTvAt);
    ASSERT_TRUE(tv->rigi);
    EXPECT_TRUE(tv->rigi->IsKinematic());
    EXPECT_TRUE(tv->Owner().ActiveInHierarchy());
    EXPECT_TRUE(radio->Owner().ActiveInHierarchy());

    MovePlayer(kOutside);
    EXPECT_FALSE(interior->ActiveSelf());
    EXPECT_FALSE(tv->Owner().ActiveSelf());
    EXPECT_FALSE(radio->Owner().ActiveSelf());

    MovePlayer(kInside);
    EXPECT_EQ(HouseItem(HouseItemType::TV), tv);
    EXPECT_EQ(HouseItem(HouseItemType::Radio), radio);
    EXPECT_TRUE(tv->Owner().ActiveSelf());
    EXPECT_TRUE(radio->Owner().ActiveSelf());
    EXPECT_EQ(items->allIniItems.size(), 2u);
}

// Covers both ways of taking. Both items drop out of the house lookup at once, and a second entry
// must not make them again. The count goes from 2 to 1 because the bagged radio leaves the list
// while the carried TV stays on it.
TEST_F(HouseTest, TakenItemsStayTakenAndACarriedOneLeavesWithThePlayer) {
    MovePlayer(kInside);
    Item* tv = HouseItem(HouseItemType::TV);
    Item* radio = HouseItem(HouseItemType::Radio);
    ASSERT_TRUE(tv && radio);

    radio->OnIntraction();
    EXPECT_EQ(HouseItem(HouseItemType::Radio), nullptr);
    EXPECT_TRUE(Bag().FindItemByName("Radio"));
    tv->OnIntraction();
    ASSERT_EQ(Controller().pickedItem.Get(), tv);
    EXPECT_EQ(HouseItem(HouseItemType::TV), nullptr);

    MovePlayer(kOutside);
    EXPECT_TRUE(tv->Owner().ActiveInHierarchy());
    MovePlayer(kInside);
    EXPECT_EQ(HouseItem(HouseItemType::TV), nullptr);
    EXPECT_EQ(HouseItem(HouseItemType::Radio), nullptr);
    // Only the carried TV is left of the house's items; nothing was made again.
    EXPECT_EQ(items->allIniItems.size(), 1u);
}

TEST_F(HouseTest, ItemsMadeBeforeAnyVisitWaitHiddenUntilTheFirstEntryShowsThem) {
    registry->houseManager->InstantiateHouseItemWithoutTriger(99);
    EXPECT_TRUE(items->allIniItems.empty());

    registry->houseManager->InstantiateHouseItemWithoutTriger(7);
    Item* tv = HouseItem(HouseItemType::TV);
    ASSERT_NE(tv, nullptr);
    // The lookup goes by house number as well as type: a TV exists in house 7, but asking for 99
    // still gives null.
    EXPECT_EQ(HouseItem(HouseItemType::TV, 99), nullptr);
    EXPECT_FALSE(tv->Owner().ActiveSelf());
    EXPECT_FALSE(interior->ActiveSelf());
    EXPECT_EQ(items->allIniItems.size(), 2u);

    MovePlayer(kInside);
    EXPECT_EQ(HouseItem(HouseItemType::TV), tv);
    EXPECT_TRUE(tv->Owner().ActiveSelf());
    EXPECT_EQ(items->allIniItems.size(), 2u);
}

// Makes three visits. With a mission left, the first departure puts the resident away once and the
// second entry brings nobody out. With the mission list empty, the third entry activates the
// resident exactly once.
TEST_F(HouseTest, ResidentsComeOutOnlyOnceTheStorysMissionsAreDone) {
    engine::Scene& scene = engine.Scenes().ActiveScene();
    engine::SceneObject& residentObject = scene.CreateObject("Resident");
    residentObject.SetActive(false);
    auto& resident = residentObject.AddComponent<StandInResident>();
    auto& spawner = scene.CreateObject("aiSpawner").AddComponent<AISpawner>();
    spawner.houseAIPool = {{7, {&resident}}};
    registry->aiSpawner = &spawner;
    // One mission left to play; the manager itself stays out of the way.
    auto& missions = scene.CreateObject("missionManager").AddComponent<MissionManager>();
    missions.SetEnabled(false);
    missions.missions.resize(1);
    registry->missionManager = &missions;

    MovePlayer(kInside);
    MovePlayer(kOutside);
    // Putting away happens although the resident was never brought out, so OnDeactivated can
    // arrive without an earlier OnActivated.
    EXPECT_EQ(resident.deactivations, 1) << "put away with the house";
    MovePlayer(kInside);
    EXPECT_EQ(resident.activations, 0) << "while a mission remains";
    EXPECT_FALSE(residentObject.ActiveSelf());

    MovePlayer(kOutside);
    missions.missions.clear();  // the story is done
    MovePlayer(kInside);
    EXPECT_EQ(resident.activations, 1);
    EXPECT_TRUE(residentObject.ActiveSelf());
}

TEST_F(HouseTest, DoorLockingActsOnOneHouseAndTheResetOnEveryDoorOfEveryHouse) {
    engine::Scene& scene = engine.Scenes().ActiveScene();
    auto& ownDoor = scene.CreateObject("Door7").AddComponent<DoorHandler>();
    auto& otherDoor = scene.CreateObject("Door8").AddComponent<DoorHandler>();
    auto& otherHouse = scene.CreateObject("House8").AddComponent<HouseHandler>();
    otherHouse.houseNum = 8;
    otherHouse.doors.emplace_back(&otherDoor);
    house->doors.emplace_back(&ownDoor);
    registry->houseManager->houses.emplace_back(&otherHouse);

    house->AllDoorsLockStatusSet(false);
    EXPECT_FALSE(ownDoor.isLocked);
    // The second door is not touched before this check, so it relies on doors starting out locked.
    EXPECT_TRUE(otherDoor.isLocked);

    otherDoor.isLocked = false;
    // Door 7 is already unlocked by the call above, so both doors are now unlocked and open, and
    // the reset has to change both flags on both.
    ownDoor.isOpened = otherDoor.isOpened = true;
    registry->houseManager->ResetAllHousesDoorsData();
    for (const DoorHandler* door : {&ownDoor, &otherDoor}) {
        EXPECT_TRUE(door->isLocked);
        EXPECT_FALSE(door->isOpened);
    }
}

}  // namespace
}  // namespace game::test
