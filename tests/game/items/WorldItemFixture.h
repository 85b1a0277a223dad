/*
 * Builds a small but real gameplay world around the items manager, so that tests can drop, save
 * and remove items as the game does. SetUp creates and wires the objects inside one lifecycle
 * batch and then runs a few frames; afterwards tests act through `items_`, advance time with
 * `Run`, and read results from memory with `SavedItems` or from disk with `SavedFile`. A derived
 * fixture that needs an existing save file has to write it before it calls this SetUp.
 */
#pragma once

#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include <gtest/gtest.h>
#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json.hpp>

#include "content/HandToolModel.h"
#include "content/ItemModels.h"
#include "engine/audio/AudioDevice.h"
#include "engine/camera/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/scene/SceneReader.h"
#include "game/frame/GameManager.h"
#include "game/frame/SingletonManager.h"
#include "game/frame/StorageManager.h"
#include "game/items/Item.h"
#include "game/items/ItemDetailsCanvasHandler.h"
#include "game/items/ItemsManager.h"
#include "game/items/PlayerInventory.h"
#include "game/player/FPSControllerNewInputs.h"
#include "game/player/PlayerScriptsContainer.h"
#include "tests/content/AllTypes.h"
#include "tests/content/TemplateFile.h"
#include "tests/engine/platform/TempFolder.h"

namespace game::test {

// The tolerance applies to each axis separately, not to the distance. The checks are non-fatal, so
// one call can report several wrong axes.
inline void ExpectNear(const glm::vec3& actual, const glm::vec3& expected,
                       float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// A gameplay world for world items: the registry, the saved game in a fresh folder, the items
// manager with the game's world item template and a small catalogue, the game manager with the
// item card and the main camera, and the game's player standing on a floor (top at y = 0) at the
// origin, facing +Z, after its first frames.
//
// Catalogue: TV (carried in both hands, 8 kg, 150), Radio (bag, 3 kg, 100), Cash (250 coins),
// Toaster (bag, 1.5 kg, 40, on `PlainModel`) and the tool SimpleLockPick (buy price 75). All but
// the Toaster use the game's item models, which carry a model handler with two grips.
class WorldItemFixture : public testing::Test {
protected:
    // A fixed step makes frame counts stand for known times: `Run(10)` is about 0.17 seconds,
    // however fast the machine is.
    static constexpr float kDelta = 1.0f / 60.0f;

    // PlainModel: no model handler; a "Body" child at (0.2, 0.1, 0) scaled (2, 1, 1) draws a
    // 0.3 x 0.2 x 0.4 box centred at (0.05, 0.1, 0) of its own space.
    static engine::Template PlainModel() {
        // The offset inside the mesh and the uneven scale of the child are both needed to expose
        // wrong bounds. Seen from the root, x runs from 0.2 + 2 * (-0.1) = 0 to 0.2 + 2 * 0.2 =
        // 0.6, so the box is 0.6 wide and centred at (0.3, 0.2, 0).
        engine::Mesh mesh;
        mesh.Append(engine::Primitives::Box({0.3f, 0.2f, 0.4f}),
                    glm::translate(glm::mat4(1.0f), {0.05f, 0.1f, 0.0f}));
        auto shared = std::make_shared<engine::Mesh>(mesh);
        // The builder runs after this function has returned, so it captures the shared pointer by
        // value to keep the mesh alive. Instances share that mesh, but each gets its own material.
        return engine::Template("PlainModel", [shared](engine::SceneObject& root) {
            engine::SceneObject& body = root.GetScene().CreateObject("Body", &root.GetTransform());
            body.GetTransform().SetLocalPosition({0.2f, 0.1f, 0.0f});
            body.GetTransform().SetLocalScale({2.0f, 1.0f, 1.0f});
            body.AddComponent<engine::MeshRenderer>(shared, std::make_shared<engine::Material>());
        });
    }

    static std::shared_ptr<ItemDataScriptable> Record(HouseItemType type, bool bagItem,
                                                      float weight, int price,
                                                      engine::Template model) {
        auto data = std::make_shared<ItemDataScriptable>();
        data->houseItemType = type;
        data->isInventoryItem = bagItem;
        data->weight = weight;
        data->salePrice = price;
        data->itemModelObj = std::move(model);
        // Built from the type's name, so that each record has an icon of its own and a mix-up
        // shows.
        data->itemIcon = "icon_" + std::string(HouseItemTypeName(type));
        return data;
    }

    // The component types have to be registered before SetUp reads templates from files. The
    // leading `::` is needed because a plain `test::` would mean `game::test` here.
    WorldItemFixture() {
        engine_.Systems().Add(dataFolder_);
        engine_.Systems().Add(prefs_);
        ::test::RegisterAllTypes(engine_.Types());
    }

    // Components receive their references only after `AddComponent`, so the wiring is kept between
    // `BeginBatch` and `EndBatch`. A failed ASSERT leaves this function, and the test framework
    // then skips the test body.
    void SetUp() override {
        engine::Scene& scene = engine_.Scenes().ActiveScene();
        engine_.GetLifecycle().SetExecutionOrder(typeid(SingletonManager), -1000);
        engine_.GetLifecycle().BeginBatch();
        registry_ = &scene.CreateObject("SingletonManager").AddComponent<SingletonManager>();
        engine::SceneObject& cameraObject = scene.CreateObject("Main Camera");
        auto& camera = cameraObject.AddComponent<engine::Camera>();
        engine::SceneObject& floor = scene.CreateObject("Floor");
        // The box is 1 high and centred at -0.5, which puts its top at y = 0. It reaches 30 units
        // to each side, well beyond the places where tests put items.
        floor.GetTransform().SetPosition({0.0f, -0.5f, 0.0f});
        floor.AddComponent<engine::BoxCollider>().SetSize({60.0f, 1.0f, 60.0f});

        registry_->storageManager =
            &scene.CreateObject("storageManager").AddComponent<StorageManager>();
        items_ = &scene.CreateObject("itemsManager").AddComponent<ItemsManager>();
        const engine::Result<engine::Template> worldItem =
            engine::SceneReader::TemplateFile(engine_, "templates/items/WorldItem.json");
        // The result may hold an error in place of a template, so it is checked, and the error
        // text printed, before it is dereferenced.
        ASSERT_TRUE(worldItem) << worldItem.Error();
        items_->itemTemplate = *worldItem;
        // The order is part of the contract: tests refer to TV as index 0 and Radio as index 1.
        items_->allItemsData = {
            Record(HouseItemType::TV, false, 8.0f, 150, content::ItemModel(HouseItemType::TV)),
            Record(HouseItemType::Radio, true, 3.0f, 100, content::ItemModel(HouseItemType::Radio)),
            Record(HouseItemType::Cash, true, 0.0f, 250, content::ItemModel(HouseItemType::Cash)),
            Record(HouseItemType::Toaster, true, 1.5f, 40, PlainModel())};
        auto lockPick = std::make_shared<ToolItemDataScriptable>();
        lockPick->houseItemType = HouseItemType::SimpleLockPick;
        // An odd price, so that halving it to 37 also shows the truncation.
        lockPick->buyPrice = 75;
        lockPick->weight = 0.2f;
        lockPick->canBeInHand = true;
        // The two models differ in role: the converted item data takes the world model, so a loose
        // lock pick uses `ItemModel` and not the hand model.
        lockPick->itemModelObj = content::HandToolModel(HouseItemType::SimpleLockPick);
        lockPick->worldModelObj = content::ItemModel(HouseItemType::SimpleLockPick);
        lockPick->itemIcon = "icon_SimpleLockPick";
        items_->allToolItemsData = {lockPick};
        registry_->itemsManager = items_;

        engine::SceneObject& start = scene.CreateObject("playerStartingTrans");
        start.GetTransform().SetPosition({0.0f, 1.1f, 0.0f});
        gameManager_ = &scene.CreateObject("gameManager").AddComponent<GameManager>();
        gameManager_->mainCamObj = &camera;
        const engine::Result<engine::Template> player =
            engine::SceneReader::TemplateFile(engine_, "templates/player/Player.json");
        ASSERT_TRUE(player) << player.Error();
        gameManager_->playerTemplate = *player;
        gameManager_->playerStartingTrans = &start;
        gameManager_->itemDetailsCanvasTemplate =
            ::test::TemplateFile(engine_, "templates/ui/ItemDetailsCard.json");
        gameManager_->itemsTypeSP = {"LootIcon", "ToolIcon", "KeyIcon"};
        registry_->gameManager = gameManager_;
        engine_.GetLifecycle().EndBatch();
        // The player has to exist once the batch has ended, before any frame. The accessors below
        // dereference it unchecked, so a missing player must stop the test here.
        ASSERT_TRUE(registry_->mainPlayer);
        // Work left to the first frames, such as putting saved items back, is finished before a
        // test body begins.
        Run(5);
    }

    // Runs before the members are destroyed, so the engine shuts down while physics, audio and
    // preferences still exist.
    void TearDown() override { engine_.Shutdown(); }

    void Run(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine_.RunFrame(kDelta);
    }

    [[nodiscard]] PlayerScriptsContainer& Player() const { return *registry_->mainPlayer; }
    [[nodiscard]] FPSControllerNewInputs& Controller() const { return *Player().fpsController; }
    [[nodiscard]] PlayerInventory& Bag() const { return *Player().playerInventory; }
    [[nodiscard]] StorageManager& Storage() const { return *registry_->storageManager; }
    [[nodiscard]] ItemDetailsCanvasHandler& Card() const {
        return *gameManager_->itemDetailsCanvas;
    }
    // This is the live list and not a snapshot. References to its elements can dangle once an item
    // is dropped or removed.
    [[nodiscard]] const std::vector<EnvironmentIniItems>& SavedItems() const {
        return Storage().storageDetails.environmentIniItems;
    }
    // The save file as it is on disk.
    [[nodiscard]] nlohmann::json SavedFile() const {
        // A file that cannot be read counts as an empty object, so a test sees a size of 0 for a
        // missing list instead of a parse error.
        return nlohmann::json::parse(
            engine::Files::ReadText(folder_.File(StorageManager::FileName)).value_or("{}"));
    }

    // An empty object at a world pose, for the operations that place items at a transform.
    engine::SceneObject& Pose(const glm::vec3& position,
                              const glm::quat& rotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f)) {
        // Each call leaves another object in the scene. The default rotation is the identity,
        // since glm's constructor takes w first.
        engine::SceneObject& pose = engine_.Scenes().ActiveScene().CreateObject("pose");
        pose.GetTransform().SetPositionAndRotation(position, rotation);
        return pose;
    }

    // A loose item dropped (and so saved) at `position`, in a world where loose items show.
    Item& Dropped(HouseItemType type, const glm::vec3& position = {0.0f, 0.0f, 2.0f}) {
        // The container starts inactive, and items parented to it would stay inactive too. It
        // remains switched on for the rest of the test.
        items_->iniItemsContainer->SetActive(true);
        // The type must be in the catalogue, because an unknown one yields null and no item to
        // return.
        Item* item = items_->GenerateEnvItemAfterPlayerDrop(Pose(position), type);
        EXPECT_NE(item, nullptr);
        return *item;
    }

    // The order of these members matters: the data folder and preferences use paths in this
    // folder, the engine is given both of them, and physics and audio are built on the engine.
    // Destruction runs in reverse, so the folder goes last.
    engine::test::TempFolder folder_;
    engine::DataFolder dataFolder_ = engine::DataFolder::Resolve(folder_.Path());
    engine::Preferences prefs_{folder_.File("prefs.json")};
    engine::Engine engine_;
    engine::PhysicsWorld physics_{engine_};
    engine::AudioDevice audio_{engine_, SilentAudio()};
    SingletonManager* registry_ = nullptr;
    GameManager* gameManager_ = nullptr;
    ItemsManager* items_ = nullptr;

private:
    // Static, because it is called while the fixture's members are still being initialised. Silent
    // output spares the tests from playing sound.
    static engine::AudioDevice::Settings SilentAudio() {
        engine::AudioDevice::Settings settings;
        settings.output = engine::AudioDevice::Output::Silent;
        return settings;
    }
};

}  // namespace game::test
