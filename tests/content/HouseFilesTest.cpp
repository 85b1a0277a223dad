#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "content/ContentTypes.h"
#include "content/ItemCatalogue.h"
#include "engine/anim/Animator.h"
#include "engine/automation/ObjectPath.h"
#include "engine/core/Engine.h"
#include "engine/core/JsonReader.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/platform/ContentFolder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Outline.h"
#include "engine/scene/EngineTypes.h"
#include "engine/scene/SceneReader.h"
#include "game/frame/GameTypes.h"
#include "game/frame/SingletonManager.h"
#include "game/items/ItemCatalogueReader.h"
#include "game/player/PlayerScriptsContainer.h"
#include "game/world/BrokableWallsHandler.h"
#include "game/world/HouseDoorPlayerStatusHandler.h"
#include "game/world/HouseInteriorTriggerHandler.h"
#include "game/world/HouseManager.h"
#include "game/world/HouseWindowPlayerStatusHandler.h"
#include "game/world/InOutInteractable.h"
#include "game/world/InteractionLayer.h"
#include "tests/engine/platform/TempFolder.h"

namespace content {
namespace {

using engine::SceneObject;
using engine::Transform;
using glm::vec3;

constexpr float kFrame = 1.0f / 60.0f;

// What a house file says that its built objects do not show: the footprint of its shell (the lot
// x and z of the outer faces) and the doorways of its inner walls.
struct HouseFile {
    std::string file;
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};
    struct InnerWall {
        glm::vec2 from;
        glm::vec2 to;
        std::vector<float> doorways;
    };
    std::vector<InnerWall> innerWalls;
    std::string shape;  // footprint, height and roof, to tell the houses apart
};

glm::vec2 Vec2(const nlohmann::ordered_json& value) {
    return {value.at(0).get<float>(), value.at(1).get<float>()};
}

HouseFile ReadHouseFile(const std::string& file) {
    HouseFile house;
    house.file = file;
    const engine::Result<std::string> text = engine::ContentFolder::Current().Read(file);
    if (!text) return house;
    const auto json = engine::JsonReader::Parse(*text, file);
    if (!json) return house;
    for (const auto& child : json->at("object").at("children")) {
        if (child.value("name", "") != "Shell") continue;
        const auto& shell = child.at("generate");
        house.min = Vec2(shell.at("min"));
        house.max = Vec2(shell.at("max"));
        for (const auto& wall : shell.at("innerWalls"))
            house.innerWalls.push_back({Vec2(wall.at("from")), Vec2(wall.at("to")),
                                        wall.at("doorways").get<std::vector<float>>()});
        house.shape = shell.at("min").dump() + shell.at("max").dump() +
                      shell.at("wallHeight").dump() + shell.at("roof").dump();
    }
    return house;
}

// The City's house designs, one template file each.
const std::vector<HouseFile>& Houses() {
    static const std::vector<HouseFile> houses = [] {
        std::vector<HouseFile> files;
        for (const char* name :
             {"Cottage", "Townhouse", "Ranch", "Modern", "Farmhouse", "BrickHouse"})
            files.push_back(ReadHouseFile(std::string("templates/houses/") + name + ".json"));
        return files;
    }();
    return houses;
}

// Every house file built on its own lot, turned a quarter turn and moved away from the origin,
// so lot space and world space differ; a ground whose top is at y = 0 as in the City; a
// registry with a house manager and a player capsule (2 m tall, radius 0.4, tagged "Player",
// its root at its middle).
class HouseFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::RegisterEngineTypes(engine.Types());
        game::RegisterGameTypes(engine.Types());
        RegisterContentTypes(engine.Types());
        engine::Scene& scene = engine.Scenes().ActiveScene();
        SceneObject& ground = scene.CreateObject("Ground");
        ground.GetTransform().SetPosition({150.0f, -0.5f, 0.0f});
        ground.AddComponent<engine::BoxCollider>().SetSize({400.0f, 1.0f, 100.0f});

        registry = &scene.CreateObject("SingletonManager").AddComponent<game::SingletonManager>();
        houseManager = &scene.CreateObject("houseManager").AddComponent<game::HouseManager>();
        registry->houseManager = houseManager;

        for (std::size_t i = 0; i < Houses().size(); ++i) {
            SceneObject& lot = scene.CreateObject("Lot" + std::to_string(i + 1));
            lot.GetTransform().SetPosition({60.0f * static_cast<float>(i), 0.0f, 0.0f});
            lot.GetTransform().SetEulerAngles({0.0f, 90.0f, 0.0f});
            lots.push_back(&lot.GetTransform());
            const engine::Result<engine::Template> house =
                engine::SceneReader::TemplateFile(engine, Houses()[i].file);
            ASSERT_TRUE(house) << house.Error();
            // The house number is set as the City sets it, before the house is created.
            engine.GetLifecycle().BeginBatch();
            SceneObject& root = engine.Instantiate(*house, &lot.GetTransform());
            root.SetName("House" + std::to_string(i + 1));
            houses.push_back(root.GetComponent<game::HouseHandler>());
            ASSERT_NE(houses.back(), nullptr) << Houses()[i].file;
            houses.back()->houseNum = static_cast<int>(i) + 1;
            engine.GetLifecycle().EndBatch();
            houseManager->houses.push_back(houses.back());
        }

        SceneObject& body = scene.CreateObject("Player");
        body.SetTag("Player");
        player = &body.AddComponent<engine::CharacterCollider>();
        player->SetRadius(0.4f);
        player->SetHeight(2.0f);
        auto& scripts = body.AddComponent<game::PlayerScriptsContainer>();
        scripts.characterController = player;
        registry->mainPlayer = &scripts;
        eye = &scene.CreateObject("Eye", &body.GetTransform());
        eye->GetTransform().SetLocalPosition({0.0f, 0.7f, 0.0f});
        Frames(1);
    }

    void TearDown() override { engine.Shutdown(); }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) engine.RunFrame(kFrame);
    }

    // Stands the player on the ground or floor below `point`.
    void Stand(const vec3& point) {
        player->GetTransform().SetPosition({point.x, point.y + 1.2f, point.z});
        player->Move({0.0f, -0.5f, 0.0f});
        Frames(1);
    }

    // Walks towards `target` (ignoring height) 5 cm a frame, as the controller does, until it is
    // there or the walk has taken twice as long as it should; returns where the player ended.
    vec3 WalkTo(const vec3& target) {
        const Transform& t = player->GetTransform();
        vec3 flat = target - t.Position();
        flat.y = 0.0f;
        const int steps = static_cast<int>(glm::length(flat) / 0.05f) * 2 + 10;
        for (int i = 0; i < steps; ++i) {
            flat = target - t.Position();
            flat.y = 0.0f;
            if (glm::length(flat) < 0.02f) break;
            const vec3 step = glm::length(flat) > 0.05f ? glm::normalize(flat) * 0.05f : flat;
            player->Move(step + vec3(0.0f, -0.1f, 0.0f));
            Frames(1);
        }
        return t.Position();
    }

    // Metres between two points seen from above.
    static float Across(const vec3& a, const vec3& b) {
        return glm::length(glm::vec2(a.x - b.x, a.z - b.z));
    }

    static void ShowInterior(game::HouseHandler& house) {
        for (auto& interior : house.houseInteriorsObj) interior->SetActive(true);
    }

    // Which side of an opening a point is on: metres out of the house (negative: inside) from
    // the plane of a door leaf (shut) or window, whose forward axis points out.
    struct Side {
        vec3 point;
        vec3 out;
        [[nodiscard]] float Of(const vec3& at) const { return glm::dot(out, at - point); }
    };
    static Side SideOf(const Transform& opening) { return {opening.Position(), opening.Forward()}; }

    // The solid colliders touching the box collider's shape, a few millimetres shrunk.
    std::vector<engine::Collider*> Touching(const engine::BoxCollider& box) {
        world.SyncTransforms();
        const Transform& t = box.GetTransform();
        const vec3 half = glm::max(box.Size() * t.LossyScale() * 0.5f - vec3(0.005f), vec3(0.001f));
        std::vector<engine::Collider*> hits;
        for (const auto& hit :
             world.OverlapBox(t.TransformPoint(box.Centre()), half, t.Rotation(),
                              engine::Layers::kAll, engine::TriggerQuery::Ignore)) {
            if (hit && hit.Get() != &box && hit.Get() != player) hits.push_back(hit.Get());
        }
        return hits;
    }

    engine::Engine engine;
    engine::PhysicsWorld world{engine};
    game::SingletonManager* registry = nullptr;
    game::HouseManager* houseManager = nullptr;
    std::vector<Transform*> lots;
    std::vector<game::HouseHandler*> houses;
    engine::CharacterCollider* player = nullptr;
    SceneObject* eye = nullptr;
};

TEST_F(HouseFilesTest, EveryLayoutBuildsAHouseWhoseNamesAndFieldsFollowTheRules) {
    const engine::Result<game::ItemCatalogueReader::Catalogue> catalogue =
        game::ItemCatalogueReader::ReadFile(ItemCatalogueFile());
    ASSERT_TRUE(catalogue) << catalogue.Error();
    std::map<game::HouseItemType, bool> inBag;
    for (const auto& record : catalogue->items)
        inBag[record->houseItemType] = record->isInventoryItem;

    ASSERT_GE(Houses().size(), 6u);
    std::set<int> levels;
    int housesWithLevelOne = 0;
    std::set<std::string> shapes;
    int inDrawers = 0;
    int onShelves = 0;
    for (std::size_t i = 0; i < Houses().size(); ++i) {
        const HouseFile& layout = Houses()[i];
        SCOPED_TRACE(layout.file);
        shapes.insert(layout.shape);
        const int number = static_cast<int>(i) + 1;
        game::HouseHandler& house = *houses[i];
        SceneObject& root = house.Owner();
        const Transform& lot = *lots[i];
        EXPECT_EQ(root.Name(), "House" + std::to_string(number));
        EXPECT_EQ(root.GetTransform().Parent(), &lot);
        EXPECT_EQ(house.houseNum, number);

        // Doors: named in order, solid leaves to aim at, both lock levels used across houses.
        ASSERT_FALSE(house.doors.empty());
        bool levelOne = false;
        for (std::size_t d = 0; d < house.doors.size(); ++d) {
            const game::DoorHandler& door = *house.doors[d];
            EXPECT_EQ(door.Owner().Name(), "Door" + std::to_string(d + 1));
            EXPECT_TRUE(door.GetTransform().IsChildOf(root.GetTransform()));
            EXPECT_EQ(door.houseID, number);
            EXPECT_TRUE(door.isLocked);
            EXPECT_TRUE(door.anim);
            ASSERT_TRUE(door.outline);
            EXPECT_FALSE(door.outline->Enabled());
            EXPECT_EQ(door.Owner().Layer(), game::InteractionLayer::Index());
            const auto* leaf = door.GetComponent<engine::BoxCollider>();
            ASSERT_NE(leaf, nullptr);
            EXPECT_FALSE(leaf->IsTrigger());
            levels.insert(door.unlockingLvlRequire);
            levelOne = levelOne || door.unlockingLvlRequire == 1;
        }
        housesWithLevelOne += levelOne ? 1 : 0;

        // Windows: two or more, with matching intact and broken panes and the climb's points.
        ASSERT_GE(house.windows.size(), 2u);
        for (std::size_t w = 0; w < house.windows.size(); ++w) {
            const game::WindowHandler& window = *house.windows[w];
            EXPECT_EQ(window.Owner().Name(), "Window" + std::to_string(w + 1));
            EXPECT_EQ(window.houseID, number);
            EXPECT_TRUE(window.anim);
            EXPECT_EQ(window.Owner().Layer(), game::InteractionLayer::Index());
            ASSERT_FALSE(window.mirrorObjs.empty());
            ASSERT_EQ(window.mirrorObjs.size(), window.breakedMirrorObjs.size());
            for (std::size_t p = 0; p < window.mirrorObjs.size(); ++p) {
                EXPECT_TRUE(window.mirrorObjs[p]->ActiveInHierarchy());
                EXPECT_FALSE(window.breakedMirrorObjs[p]->ActiveSelf());
            }
            ASSERT_TRUE(window.pos1 && window.windowCenter && window.pos2);
            EXPECT_EQ(window.pos1->Name(), "pos1");
            EXPECT_EQ(window.windowCenter->Name(), "windowCenter");
            EXPECT_EQ(window.pos2->Name(), "pos2");
            ASSERT_FALSE(window.outlines.empty());
            for (const auto& outline : window.outlines) EXPECT_FALSE(outline->Enabled());
        }

        // One status trigger for every door and window.
        std::map<const void*, int> statuses;
        for (auto* status : root.GetComponentsInChildren<game::HouseDoorPlayerStatusHandler>()) {
            EXPECT_TRUE(status->GetComponent<engine::BoxCollider>()->IsTrigger());
            ++statuses[status->doorHandler.Get()];
        }
        for (auto* status : root.GetComponentsInChildren<game::HouseWindowPlayerStatusHandler>()) {
            EXPECT_TRUE(status->GetComponent<engine::BoxCollider>()->IsTrigger());
            ++statuses[status->windowHandler.Get()];
        }
        EXPECT_EQ(statuses.size(), house.doors.size() + house.windows.size());
        for (const auto& [handler, count] : statuses) EXPECT_EQ(count, 1);

        // Item places: 5 to 10 of the catalogue's loot, bag items and two-handed ones, some in
        // a drawer or on a shelf, which then lie inside the hidden interior.
        ASSERT_GE(house.pickableItemsPoses.size(), 5u);
        ASSERT_LE(house.pickableItemsPoses.size(), 10u);
        bool bagItem = false;
        bool twoHanded = false;
        bool attached = false;
        for (std::size_t p = 0; p < house.pickableItemsPoses.size(); ++p) {
            const game::HousePickableItemsPos& place = house.pickableItemsPoses[p];
            ASSERT_TRUE(place.trans);
            EXPECT_EQ(place.trans->Name(), "ItemPlace" + std::to_string(p + 1));
            // Loot on furniture waits hidden with it; a picture hangs on a wall of the shell.
            EXPECT_TRUE(place.trans->GetTransform().IsChildOf(root.GetTransform()));
            EXPECT_EQ(place.trans->ActiveInHierarchy(),
                      place.trans->GetTransform().Parent() == &root.GetTransform());
            ASSERT_TRUE(inBag.contains(place.type))
                << game::HouseItemTypeName(place.type) << " is not loot";
            bagItem = bagItem || inBag[place.type];
            twoHanded = twoHanded || !inBag[place.type];
            EXPECT_FALSE(place.item);
            if (!place.parentTrans) continue;
            attached = true;
            EXPECT_TRUE(place.parentTrans->GetTransform().IsChildOf(
                house.houseInteriorsObj.front()->GetTransform()));
            if (place.parentTrans->GetComponent<game::InOutInteractable>()) {
                ++inDrawers;
            } else {
                ++onShelves;
            }
        }
        EXPECT_TRUE(bagItem);
        EXPECT_TRUE(twoHanded);
        EXPECT_TRUE(attached);

        // Drawers and cupboards, numbered in order, and the boards over windows.
        const auto drawers = root.GetComponentsInChildren<game::InOutInteractable>(true);
        for (std::size_t d = 0; d < drawers.size(); ++d) {
            EXPECT_EQ(drawers[d]->Owner().Name(), "Drawer" + std::to_string(d + 1));
            EXPECT_TRUE(drawers[d]->anim);
            ASSERT_TRUE(drawers[d]->outline);
            EXPECT_FALSE(drawers[d]->outline->Enabled());
        }
        const auto boards = root.GetComponentsInChildren<game::BrokableWallsHandler>();
        for (std::size_t b = 0; b < boards.size(); ++b) {
            const game::BrokableWallsHandler& board = *boards[b];
            EXPECT_EQ(board.Owner().Name(), "Board" + std::to_string(b + 1));
            ASSERT_TRUE(board.mainCollider);
            EXPECT_TRUE(board.mainCollider->Enabled());
            EXPECT_GE(board.breakedPartsCol.size(), 3u);
            EXPECT_LE(board.breakedPartsCol.size(), 5u);
            ASSERT_EQ(board.breakedPartsRigi.size(), board.breakedPartsCol.size());
            // Recorded once the house was built, so the pieces can snap back.
            EXPECT_EQ(board.brakedPartsDefaultPos.size(), board.breakedPartsCol.size());
            for (std::size_t p = 0; p < board.breakedPartsCol.size(); ++p) {
                EXPECT_FALSE(board.breakedPartsCol[p]->Enabled());
                EXPECT_TRUE(board.breakedPartsRigi[p]->IsKinematic());
                EXPECT_FALSE(board.breakedPartsRigi[p]->UseGravity());
            }
        }

        // The furniture waits hidden; the shell with its doors and windows stays in view.
        ASSERT_FALSE(house.houseInteriorsObj.empty());
        for (const auto& interior : house.houseInteriorsObj) EXPECT_FALSE(interior->ActiveSelf());
        EXPECT_TRUE(house.doors.front()->Owner().ActiveInHierarchy());
        EXPECT_TRUE(house.windows.front()->Owner().ActiveInHierarchy());
        const Transform* trigger = root.GetTransform().Find("InteriorTrigger");
        ASSERT_NE(trigger, nullptr);
        const auto* interiorTrigger =
            trigger->Owner().GetComponent<game::HouseInteriorTriggerHandler>();
        ASSERT_NE(interiorTrigger, nullptr);
        EXPECT_EQ(interiorTrigger->currentHouse.Get(), &house);
        EXPECT_TRUE(trigger->Owner().GetComponent<engine::BoxCollider>()->IsTrigger());

        // Residents and where they leave to, in front of the house.
        ASSERT_TRUE(house.houseOutPos);
        EXPECT_EQ(house.houseOutPos->Name(), "HouseOutPos");
        EXPECT_LT(lot.InverseTransformPoint(house.houseOutPos->GetTransform().Position()).z,
                  layout.min.y);
        ASSERT_GE(house.houseAIActivationData.size(), 1u);
        ASSERT_LE(house.houseAIActivationData.size(), 2u);
        for (const game::HouseAIActivationData& resident : house.houseAIActivationData) {
            ASSERT_TRUE(resident.standingPlaceTras);
            const vec3 at =
                lot.InverseTransformPoint(resident.standingPlaceTras->GetTransform().Position());
            EXPECT_GT(at.x, layout.min.x);
            EXPECT_LT(at.x, layout.max.x);
            EXPECT_GT(at.z, layout.min.y);
            EXPECT_LT(at.z, layout.max.y);
            EXPECT_EQ(resident.isSitOnPlace, static_cast<bool>(resident.sitingPlaceTrans));
            EXPECT_EQ(resident.isMoveOnHouse, resident.allStandingPoses.size() > 1);
        }
        EXPECT_FALSE(house.aiSitingPoses.empty());
        EXPECT_FALSE(house.aiLaydownPoses.empty());
        EXPECT_EQ(house.aiWindowsPoses.size(), house.windows.size());

        // Everything drawn stays on the house's part of the lot.
        for (const auto* renderer : root.GetComponentsInChildren<engine::MeshRenderer>(true)) {
            const engine::Bounds bounds = renderer->WorldBounds();
            for (const vec3 corner :
                 {bounds.center - bounds.extents, bounds.center + bounds.extents}) {
                const vec3 local = lot.InverseTransformPoint(corner);
                EXPECT_GE(local.x, -10.001f) << renderer->Owner().Name();
                EXPECT_LE(local.x, 10.001f) << renderer->Owner().Name();
                EXPECT_GE(local.z, 2.999f) << renderer->Owner().Name();
                EXPECT_LE(local.z, 22.001f) << renderer->Owner().Name();
            }
        }
    }
    EXPECT_EQ(shapes.size(), Houses().size()) << "every design is a house of its own";
    EXPECT_EQ(levels, (std::set<int>{1, 2}));
    EXPECT_GE(housesWithLevelOne, 4);
    EXPECT_GT(inDrawers, 0);
    EXPECT_GT(onShelves, 0);
}

// The player can walk through every outer door once it is open, and only then; the leaf swings
// away from whoever opens it, shuts again, and the status triggers report the side the player
// stepped to.
TEST_F(HouseFilesTest, EveryDoorOpensAwayFromThePlayerAndLetsThemThrough) {
    for (std::size_t i = 0; i < Houses().size(); ++i) {
        game::HouseHandler& house = *houses[i];
        for (std::size_t d = 0; d < house.doors.size(); ++d) {
            SCOPED_TRACE(Houses()[i].file + " Door" + std::to_string(d + 1));
            game::DoorHandler& door = *house.doors[d];
            const Side side = SideOf(door.GetTransform());
            const vec3 outside = side.point + side.out * 2.0f;
            const vec3 inside = side.point - side.out * 1.6f;
            Stand(outside);
            ShowInterior(house);

            // Shut, the leaf stops the player short of the doorway.
            EXPECT_GT(side.Of(WalkTo(inside)), 0.4f);

            door.isLocked = false;
            door.playerCamTrans = eye;
            door.DoorStatusChange();
            Frames(60);
            EXPECT_TRUE(door.isOpened);
            EXPECT_LT(side.Of(door.GetTransform().Position()), -0.4f) << "swung outwards";
            EXPECT_TRUE(Touching(*door.GetComponent<engine::BoxCollider>()).empty());

            house.isPlayerInside = false;
            EXPECT_LT(side.Of(WalkTo(inside)), -1.5f);
            EXPECT_TRUE(house.isPlayerInside);
            EXPECT_TRUE(house.houseInteriorsObj.front()->ActiveSelf());
            EXPECT_GT(side.Of(WalkTo(outside)), 1.9f);
            EXPECT_FALSE(house.isPlayerInside);
            Frames(2);
            EXPECT_FALSE(house.houseInteriorsObj.front()->ActiveSelf());

            door.DoorStatusChange();
            Frames(60);
            EXPECT_NEAR(side.Of(door.GetTransform().Position()), 0.0f, 0.01f);

            // A reset of the shut door must not close it again the moment it is next opened,
            // here from inside, so outwards.
            door.DoorDataReset();
            Frames(2);
            door.isLocked = false;
            Stand(inside);
            door.DoorStatusChange();
            Frames(60);
            EXPECT_GT(side.Of(door.GetTransform().Position()), 0.4f) << "swung inwards";
            EXPECT_TRUE(Touching(*door.GetComponent<engine::BoxCollider>()).empty());
            door.DoorDataReset();
            Frames(60);
        }
    }
}

TEST_F(HouseFilesTest, EveryDoorwayInsideLetsThePlayerThrough) {
    for (std::size_t i = 0; i < Houses().size(); ++i) {
        ShowInterior(*houses[i]);
        const Transform& lot = *lots[i];
        for (const HouseFile::InnerWall& wall : Houses()[i].innerWalls) {
            const bool alongX =
                std::abs(wall.to.x - wall.from.x) > std::abs(wall.to.y - wall.from.y);
            for (const float doorway : wall.doorways) {
                SCOPED_TRACE(Houses()[i].file + " doorway at " + std::to_string(doorway));
                const vec3 middle =
                    alongX ? vec3(doorway, 0.0f, wall.from.y) : vec3(wall.from.x, 0.0f, doorway);
                const vec3 across = alongX ? vec3(0.0f, 0.0f, 1.0f) : vec3(1.0f, 0.0f, 0.0f);
                const vec3 one = lot.TransformPoint(middle - across * 1.1f);
                const vec3 other = lot.TransformPoint(middle + across * 1.1f);
                Stand(one);
                EXPECT_LT(Across(WalkTo(other), other), 0.1f);
                EXPECT_LT(Across(WalkTo(one), one), 0.1f);
            }
        }
    }
}

// Climbing in and out through each window: its points stand clear on both sides, the sash
// slides open, and the status trigger reports the side the climb ends on.
// A casing face in the plane of a wall face around its opening would flicker against it; every
// casing reaches past the opening's edges instead. Openings are read off the colliders filling
// them: a window's own box, a door's status volume.
TEST_F(HouseFilesTest, NoCasingFaceSharesAPlaneWithTheWallAroundItsOpening) {
    for (std::size_t i = 0; i < Houses().size(); ++i) {
        const Transform& house = houses[i]->GetTransform();
        for (const Transform* child : house.Children()) {
            const std::string& name = child->Owner().Name();
            const bool door = name.ends_with("Frame");
            if (!door && !name.starts_with("Window")) continue;
            SCOPED_TRACE(Houses()[i].file + " " + name);
            const Transform* volume = door ? child->Find("Status") : child;
            ASSERT_NE(volume, nullptr);
            const auto* box = volume->Owner().GetComponent<engine::BoxCollider>();
            const auto* casing = child->Find("Casing");
            ASSERT_TRUE(box && casing);
            const auto* mesh = casing->Owner().GetComponent<engine::MeshRenderer>()->mesh.get();
            // The opening's edges in the casing's space: x across, y up.
            const float halfWidth = box->Size().x * 0.5f;
            const float bottom = door ? 0.0f : -box->Size().y * 0.5f;
            const float top = bottom + box->Size().y;
            for (std::size_t v = 0; v < mesh->Vertices().size(); ++v) {
                const vec3& at = mesh->Vertices()[v];
                const vec3& normal = mesh->Normals()[v];
                if (std::abs(normal.x) > 0.99f) {
                    EXPECT_GT(std::abs(std::abs(at.x) - halfWidth), 2e-3f);
                }
                if (std::abs(normal.y) > 0.99f) {
                    EXPECT_GT(std::abs(at.y - top), 2e-3f);
                    if (!door) {
                        EXPECT_GT(std::abs(at.y - bottom), 2e-3f);
                    }
                }
            }
        }
    }
}

TEST_F(HouseFilesTest, EveryWindowOpensAndCanBeClimbedThrough) {
    for (std::size_t i = 0; i < Houses().size(); ++i) {
        game::HouseHandler& house = *houses[i];
        ShowInterior(house);
        for (std::size_t w = 0; w < house.windows.size(); ++w) {
            SCOPED_TRACE(Houses()[i].file + " Window" + std::to_string(w + 1));
            game::WindowHandler& window = *house.windows[w];
            const Transform& opening = window.GetTransform();
            const Side side = SideOf(opening);
            EXPECT_GT(side.Of(window.pos1->GetTransform().Position()), 0.5f);
            EXPECT_LT(side.Of(window.pos2->GetTransform().Position()), -0.5f);
            EXPECT_NEAR(side.Of(window.windowCenter->GetTransform().Position()), 0.0f, 1e-4f);

            // A player put on either point is not pushed by anything around it.
            for (const auto& point : {window.pos1, window.pos2}) {
                const vec3 at = point->GetTransform().Position();
                player->GetTransform().SetPosition(at);
                player->Move({0.0f, -0.2f, 0.0f});
                const vec3 moved = player->GetTransform().Position() - at;
                EXPECT_LT(glm::length(vec3(moved.x, 0.0f, moved.z)), 0.01f) << point->Name();
                EXPECT_TRUE(player->IsGrounded()) << point->Name();
            }

            const Transform* sash = opening.Find("Sash");
            ASSERT_NE(sash, nullptr);
            const float shut = sash->LocalPosition().y;
            window.anim->SetTrigger("Outside");
            Frames(45);
            EXPECT_GT(sash->LocalPosition().y - shut, 0.6f);

            window.isLocked = false;
            window.isOpened = true;
            player->GetTransform().SetPosition(window.pos1->GetTransform().Position());
            house.isPlayerInside = false;
            Frames(1);
            window.OnIntraction();
            // All the way through, the eye keeps clear of the walls around the opening, by as
            // much as the camera's near plane reaches, so no wall is ever seen from inside.
            bool clear = true;
            for (int frame = 0; frame < 70; ++frame) {
                Frames(1);
                world.SyncTransforms();
                for (const auto& hit : world.OverlapSphere(eye->GetTransform().Position(), 0.3f,
                                                           ~game::InteractionLayer::Mask(),
                                                           engine::TriggerQuery::Ignore)) {
                    if (hit && hit.Get() != player) clear = false;
                }
            }
            EXPECT_TRUE(clear);
            EXPECT_LT(glm::distance(player->GetTransform().Position(),
                                    window.pos2->GetTransform().Position()),
                      1e-3f);
            EXPECT_TRUE(house.isPlayerInside);
            window.OnIntraction();
            Frames(70);
            EXPECT_LT(glm::distance(player->GetTransform().Position(),
                                    window.pos1->GetTransform().Position()),
                      1e-3f);
            EXPECT_FALSE(house.isPlayerInside);
        }
    }
}

// Loot lies on the furniture it is written under (or hangs against a wall), inside the house,
// with room around it; and no piece of furniture stands in another or in a wall.
TEST_F(HouseFilesTest, FurnitureAndLootAreWhereTheyCanBe) {
    for (std::size_t i = 0; i < Houses().size(); ++i) {
        SCOPED_TRACE(Houses()[i].file);
        game::HouseHandler& house = *houses[i];
        const HouseFile& layout = Houses()[i];
        ShowInterior(house);
        world.SyncTransforms();
        const Transform& interior = house.houseInteriorsObj.front()->GetTransform();
        for (const game::HousePickableItemsPos& place : house.pickableItemsPoses) {
            ASSERT_TRUE(place.trans);
            SCOPED_TRACE(engine::ObjectPath::Of(*place.trans));
            const Transform& t = place.trans->GetTransform();
            const vec3 local = lots[i]->InverseTransformPoint(t.Position());
            EXPECT_GT(local.x, layout.min.x + 0.2f);
            EXPECT_LT(local.x, layout.max.x - 0.2f);
            EXPECT_GT(local.z, layout.min.y + 0.2f);
            EXPECT_LT(local.z, layout.max.y - 0.2f);
            // A picture hangs in the house itself; other loot is written under its furniture.
            const Transform* furniture = &t;
            while (furniture->Parent() && furniture->Parent() != &interior)
                furniture = furniture->Parent();
            const bool onWall = t.Parent() == &house.GetTransform();
            EXPECT_TRUE(onWall || furniture->Parent() == &interior)
                << "lies neither on furniture nor on the wall";
            engine::RaycastHit hit;
            // A picture's back faces +z; anything else lies on a surface right below it.
            const vec3 from = onWall ? t.Position() + t.Up() * 0.3f : t.Position() + t.Up() * 0.03f;
            const vec3 towards = onWall ? t.Forward() : -t.Up();
            const bool lies = world.Raycast(from, towards, 0.06f, hit,
                                            engine::PhysicsWorld::kDefaultRaycastLayers,
                                            engine::TriggerQuery::Ignore);
            EXPECT_TRUE(lies);
            if (lies && !onWall) {
                EXPECT_TRUE(hit.collider->GetTransform().IsChildOf(*furniture))
                    << "lies on " << engine::ObjectPath::Of(hit.collider->Owner()) << ", not on "
                    << furniture->Owner().Name();
            }
            // In a drawer it lies on the drawer's own tray, which carries it out and back.
            if (lies && place.parentTrans &&
                place.parentTrans->GetComponent<game::InOutInteractable>()) {
                EXPECT_EQ(&hit.collider->Owner(), place.parentTrans.Get())
                    << "rests on " << hit.collider->Owner().Name();
            }
            EXPECT_TRUE(world
                            .OverlapBox(from - towards * 0.03f, vec3(0.02f), t.Rotation(),
                                        engine::Layers::kAll, engine::TriggerQuery::Ignore)
                            .empty());
        }

        for (const Transform* piece : interior.Children()) {
            for (auto* box : piece->Owner().GetComponentsInChildren<engine::BoxCollider>()) {
                for (engine::Collider* other : Touching(*box)) {
                    EXPECT_TRUE(other->GetTransform().IsChildOf(*piece))
                        << piece->Owner().Name() << " " << box->Owner().Name() << " stands in "
                        << other->Owner().Name();
                }
            }
        }

        // A drawer fits its cavity shut and slides out clear of everything; it touches only
        // itself either way (the piece's own boards included).
        std::vector<game::InOutInteractable*> drawers;
        for (auto* drawer : interior.Owner().GetComponentsInChildren<game::InOutInteractable>()) {
            if (drawer->Owner().GetComponent<engine::Animator>()) drawers.push_back(drawer);
        }
        const auto touchesOnlyItself = [&](const char* state) {
            for (const game::InOutInteractable* drawer : drawers) {
                for (auto* box : drawer->Owner().GetComponents<engine::BoxCollider>()) {
                    for (engine::Collider* other : Touching(*box)) {
                        EXPECT_EQ(&other->Owner(), &drawer->Owner())
                            << state << " " << drawer->Owner().Name() << " meets "
                            << other->Owner().Name();
                    }
                }
            }
        };
        touchesOnlyItself("shut");
        for (game::InOutInteractable* drawer : drawers) drawer->OnIntraction();
        Frames(60);
        for (const game::InOutInteractable* drawer : drawers)
            EXPECT_LT(drawer->GetTransform().LocalPosition().z, -0.3f) << drawer->Owner().Name();
        touchesOnlyItself("open");
        for (game::InOutInteractable* drawer : drawers) drawer->OnIntraction();
        Frames(60);
    }
}

// A loot point written under furniture the house lacks, or a resident sitting on a seat that is
// not there, stops the file with its line and the field.
TEST(HouseFileErrors, ALootPointOrASeatTheHouseLacksIsRefusedWithItsLine) {
    const engine::ContentFolder game = engine::ContentFolder::Current();
    const engine::test::TempFolder folder;
    std::filesystem::create_directories(folder.File("templates/houses"));
    std::ofstream(folder.File("templates/houses/Lost.json")) << R"({"object": {"name": "Lost",
  "components": [{"HouseHandler": {
    "pickableItemsPoses": [{"type": "Radio", "trans": "Interior/LivingRoomSofa/ItemPlace1"}],
    "houseAIActivationData": [{"isSitOnPlace": true, "sitingPlaceTrans": "LivingRoomSofa/SitPlace"}]}}],
  "children": [{"name": "Interior"}]}})";
    engine::ContentFolder::SetCurrent(engine::ContentFolder::Locate(folder.Path()).Value());
    engine::Engine engine;
    engine::RegisterEngineTypes(engine.Types());
    game::RegisterGameTypes(engine.Types());
    const engine::Result<engine::Template> house =
        engine::SceneReader::TemplateFile(engine, "templates/houses/Lost.json");
    engine::ContentFolder::SetCurrent(game);
    ASSERT_FALSE(house);
    EXPECT_NE(house.Error().find("Lost.json:3: Lost: HouseHandler.pickableItemsPoses[0].trans: "
                                 "no object of templates/houses/Lost.json matches "
                                 "\"Interior/LivingRoomSofa/ItemPlace1\""),
              std::string::npos)
        << house.Error();
    engine.Shutdown();
}

}  // namespace
}  // namespace content
