/*
 * Checks the item catalogue from three sides: the records read into an ItemsManager, the icon and
 * model made for each item, and the look of two models once rendered. The catalogue fixture fills
 * a manager before its test body runs, and the tests then read the loot and tool lists from it.
 * The art and broken-file tests build their own engine, so they do not depend on that fill. The
 * render fixture needs an OpenGL context and skips its test where none can be made. Loops over the
 * items go through AllItems, whose range hangs on the last enumerator.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "content/ItemCatalogue.h"
#include "content/ItemIcons.h"
#include "content/ItemModels.h"
#include "engine/camera/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Window.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screenshot.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/Screen.h"
#include "game/items/ItemsManager.h"
#include "game/items/PlayerInventoryModelHandler.h"
#include "tests/engine/platform/TempFolder.h"

namespace content {
namespace {

using game::HouseItemType;

// Takes Telephone as the last enumerator and assumes the values run from 0 without gaps. An item
// added after Telephone would be left out of AllItems, so this constant has to move along with the
// end of the enum.
constexpr int kItemCount = static_cast<int>(HouseItemType::Telephone) + 1;

// Casts the integers 0 to kItemCount - 1 back to the enum, so a gap in the numbering would yield a
// value that names no item.
std::vector<HouseItemType> AllItems() {
    std::vector<HouseItemType> all;
    for (int value = 0; value < kItemCount; ++value)
        all.push_back(static_cast<HouseItemType>(value));
    return all;
}

// GoogleTest builds a new fixture for each test, so a test starts from its own engine and a newly
// filled manager, and changes made in one cannot reach another.
class ItemCatalogueTest : public testing::Test {
protected:
    ItemCatalogueTest() {
        const bool filled = FillItemsManager(manager);
        // The ASSERT macros cannot be used in a constructor, so a failed fill is recorded as a
        // failure here and the test body still runs on whatever the manager holds.
        EXPECT_TRUE(filled) << "the shipped catalogue must read";
    }

    // Searches the loot list alone and returns the first match, or nullptr for an item that is a
    // tool or has no record. The manager keeps ownership of the record.
    const game::ItemDataScriptable* Loot(HouseItemType type) const {
        for (const auto& data : manager.allItemsData) {
            if (data->houseItemType == type) return data.get();
        }
        return nullptr;
    }
    // The counterpart of Loot for the tool list. The two lists hold different record types, which
    // is why one search cannot serve both.
    const game::ToolItemDataScriptable* Tool(HouseItemType type) const {
        for (const auto& tool : manager.allToolItemsData) {
            if (tool->houseItemType == type) return tool.get();
        }
        return nullptr;
    }

    // Must stay above manager: members are initialised in declaration order, and the reference is
    // bound to a component created in this engine's active scene.
    engine::Engine engine;
    game::ItemsManager& manager = engine.Scenes()
                                      .ActiveScene()
                                      .CreateObject("ItemsManager")
                                      .AddComponent<game::ItemsManager>();
};

TEST_F(ItemCatalogueTest, HoldsExactlyOneRecordForEveryItem) {
    // Counts both lists in one map, so an item listed as loot and again as a tool reaches 2 and
    // fails just like a duplicate inside one list.
    std::map<HouseItemType, int> records;
    for (const auto& data : manager.allItemsData) ++records[data->houseItemType];
    for (const auto& tool : manager.allToolItemsData) ++records[tool->houseItemType];
    for (const HouseItemType type : AllItems()) {
        // Indexing the map inserts a 0 for a missing item, so a gap in the catalogue shows up as 0
        // instead of 1, under the item's name.
        EXPECT_EQ(records[type], 1) << game::HouseItemTypeName(type);
    }
    // The loop above has already put each known item into the map, so a larger size means that
    // some record carries a type outside the enum's range.
    EXPECT_EQ(records.size(), static_cast<std::size_t>(kItemCount));
}

TEST_F(ItemCatalogueTest, CashLargeItemsAndShopToolsFollowTheGameRules) {
    // Checked for null first because the lines below read through the pointer.
    const game::ItemDataScriptable* cash = Loot(HouseItemType::Cash);
    ASSERT_NE(cash, nullptr);
    EXPECT_EQ(cash->weight, 0.0f);
    EXPECT_GT(cash->salePrice, 0);
    EXPECT_TRUE(cash->isInventoryItem);

    // The full list of items that do not go into the bag. The comparison below works both ways: a
    // listed item marked as an inventory item fails, and so does an unlisted one that is not.
    const std::set<HouseItemType> twoHanded = {HouseItemType::TV,         HouseItemType::LCD,
                                               HouseItemType::Painting01, HouseItemType::Painting02,
                                               HouseItemType::Painting03, HouseItemType::Painting04,
                                               HouseItemType::Printer,    HouseItemType::Receiver};
    for (const auto& data : manager.allItemsData) {
        SCOPED_TRACE(game::HouseItemTypeName(data->houseItemType));
        EXPECT_EQ(data->isInventoryItem, twoHanded.count(data->houseItemType) == 0);
        // A two-handed item never sits in a hand quick slot.
        EXPECT_FALSE(!data->isInventoryItem && data->canBeInHand);
        // Cash is exempt because its weight was required to be exactly 0 above; other loot must
        // weigh something.
        if (data->houseItemType != HouseItemType::Cash) {
            EXPECT_GT(data->weight, 0.0f);
        }
    }
    // Accepts 12 to 18, so the weight can be tuned a little without touching the test.
    EXPECT_NEAR(Loot(HouseItemType::TV)->weight, 15.0f, 3.0f);

    for (const HouseItemType type : {HouseItemType::SimpleLockPick, HouseItemType::Crowbar,
                                     HouseItemType::FlashLight, HouseItemType::GlassKnife}) {
        // A missing tool stops the test here, because the price check below reads through the
        // pointer.
        const game::ToolItemDataScriptable* tool = Tool(type);
        ASSERT_NE(tool, nullptr) << game::HouseItemTypeName(type);
        EXPECT_GT(tool->buyPrice, 0);
    }
    // The starter pick is there from the first level; better gear waits for later ones.
    EXPECT_EQ(Tool(HouseItemType::SimpleLockPick)->itemBuyLvlNum, 0);
    // Compares the two levels with each other and not with fixed numbers, so both may be retuned
    // as long as the laptop comes later than the glass knife.
    EXPECT_GT(Tool(HouseItemType::HackingLaptopPro)->itemBuyLvlNum,
              Tool(HouseItemType::GlassKnife)->itemBuyLvlNum);

    // A tool found by name is bag item data at half its price.
    const auto crowbar = manager.FindItemData("Crowbar");
    // The crowbar sits in the tool list, so a non-null result shows that the lookup by name
    // reaches beyond the loot records.
    ASSERT_NE(crowbar, nullptr);
    EXPECT_EQ(crowbar->type, game::ItemType::toolType);
    EXPECT_EQ(crowbar->salePrice, Tool(HouseItemType::Crowbar)->buyPrice / 2);
    EXPECT_TRUE(crowbar->isInventoryItem);
    EXPECT_TRUE(crowbar->itemModelObj.IsSet());
}

// Ties together three things that are joined only by the item's name: the record in the manager,
// the sprite in the atlas and the parts inside the model. A name that differs in one of these
// places fails under that item's trace.
TEST_F(ItemCatalogueTest, EveryRecordHasAModelWithPlacementValuesAndAnIcon) {
    engine::SpriteAtlas atlas;
    for (engine::GeneratedSprite& icon : DrawItemIcons())
        ASSERT_TRUE(atlas.Add(icon.name, icon.width, icon.height, std::move(icon.rgba)));
    // The sprites are looked up after packing, once the full set of icons has been added.
    ASSERT_TRUE(atlas.Pack());
    for (const HouseItemType type : AllItems()) {
        const std::string name(game::HouseItemTypeName(type));
        SCOPED_TRACE(name);
        const engine::Template model = manager.GetModelWithName(name);
        ASSERT_TRUE(model.IsSet());
        const auto sprite = atlas.Find(manager.GetSpriteWithName(name));
        ASSERT_NE(sprite, nullptr);
        // A vec2 built from one number has it on both sides, so the sprite must be square.
        EXPECT_EQ(sprite->Size(), glm::vec2(kItemIconSize));

        // Makes a real copy, because the handler, its mesh object and the grips are reached as
        // live objects and components and not through the template.
        engine::SceneObject& root = engine.Instantiate(model);
        const auto* handler = root.GetComponent<game::PlayerInventoryModelHandler>();
        ASSERT_NE(handler, nullptr);
        ASSERT_TRUE(handler->modelObj);
        const auto* renderer = handler->modelObj->GetComponent<engine::MeshRenderer>();
        ASSERT_NE(renderer, nullptr);
        ASSERT_NE(renderer->mesh, nullptr);
        EXPECT_GT(renderer->mesh->TriangleCount(), 0u);
        // Problem returns text, and the empty string is the answer expected of a usable mesh;
        // otherwise the text appears in the failure message.
        EXPECT_EQ(renderer->mesh->Problem(), "");
        ASSERT_NE(renderer->material, nullptr);
        // The order matters: index 0 is the left grip and index 1 the right, and the left one must
        // lie at the smaller x. The size is asserted first so that the indexing below stays in
        // range.
        ASSERT_EQ(handler->handGripPoses.size(), 2u);
        EXPECT_EQ(handler->handGripPoses[0]->Name(), "LeftGrip");
        EXPECT_LT(handler->handGripPoses[0]->GetTransform().LocalPosition().x,
                  handler->handGripPoses[1]->GetTransform().LocalPosition().x);
        // The preview fits the inventory's 30 cm box and is never blown up.
        const float preview = handler->defaultSizeOnInventory.x;
        // A zero scale would pass the two upper limits below while showing nothing, so it is ruled
        // out here.
        EXPECT_GT(preview, 0.0f);
        EXPECT_LE(preview, 1.0f);
        // Extents are half sizes, hence the doubling. A model 0.6 wide has extents.x 0.3 and needs
        // a preview scale of 0.5 or less, since 0.6 * 0.5 = 0.3. The small addition absorbs float
        // rounding.
        EXPECT_LE(renderer->mesh->GetBounds().extents.x * 2.0f * preview, 0.3f + 1e-4f);
        EXPECT_EQ(handler->placementScaleOfCar, glm::vec3(1.0f));
        // The card floats above the top of the model, not inside it.
        EXPECT_GT(1.0f + handler->detailsCanvasOffset.y, renderer->mesh->GetBounds().Max().y);
    }
}

// Works in two passes: the first judges each icon alone and collects icons and meshes in item
// order, the second compares the collected ones pair by pair.
TEST(ItemArt, EveryItemHasItsOwnIconAndMesh) {
    engine::Engine engine;
    std::vector<std::vector<std::uint8_t>> icons;
    std::vector<std::shared_ptr<engine::Mesh>> meshes;
    for (const HouseItemType type : AllItems()) {
        SCOPED_TRACE(game::HouseItemTypeName(type));
        const std::vector<std::uint8_t> icon = DrawItemIcon(type);
        // Four bytes per pixel, with alpha last. The loop below steps through the buffer on that
        // layout, so a wrong size stops the test first.
        ASSERT_EQ(icon.size(), static_cast<std::size_t>(kItemIconSize * kItemIconSize * 4));
        // Slots and buttons have a dark grey face.
        const glm::ivec3 face(46, 51, 66);
        int opaque = 0;
        int standsOut = 0;
        // Starts on the first pixel's alpha byte and moves a whole pixel at a time; the colour is
        // in the three bytes before it. Partly transparent pixels are left out of both counts.
        for (std::size_t i = 3; i < icon.size(); i += 4) {
            if (icon[i] != 255) continue;
            ++opaque;
            const glm::ivec3 colour(icon[i - 3], icon[i - 2], icon[i - 1]);
            const glm::ivec3 off = glm::abs(colour - face);
            // A pixel counts when its strongest channel difference reaches 100. Colour (150, 60,
            // 70) differs from the face by 104, 9 and 4 and counts; (120, 120, 120) differs by 74,
            // 69 and 54 and does not.
            standsOut += std::max({off.r, off.g, off.b}) >= 100 ? 1 : 0;
        }
        // A readable silhouette: neither a speck nor a filled square.
        EXPECT_GT(opaque, kItemIconSize * kItemIconSize / 10);
        EXPECT_LT(opaque, kItemIconSize * kItemIconSize * 9 / 10);
        // Enough of it stands out from that face to be seen on a slot or a button.
        EXPECT_GT(standsOut, kItemIconSize * kItemIconSize / 40);
        // Index 3 is the alpha of the first pixel in the buffer, so a drawing must leave that
        // pixel empty.
        EXPECT_EQ(icon[3], 0) << "the ground is transparent";
        icons.push_back(icon);
        engine::SceneObject& root = engine.Instantiate(ItemModel(type));
        meshes.push_back(root.GetComponentInChildren<engine::MeshRenderer>()->mesh);
    }
    // Starting b at a + 1 compares each pair once and keeps an icon from being compared with
    // itself.
    for (std::size_t a = 0; a < icons.size(); ++a) {
        for (std::size_t b = a + 1; b < icons.size(); ++b) {
            EXPECT_NE(icons[a], icons[b]) << a << " and " << b << " share an icon";
            // Two items may share a shape or a set of colours, but not both: only equal vertices
            // together with equal colours make the meshes count as the same.
            EXPECT_FALSE(meshes[a]->Vertices() == meshes[b]->Vertices() &&
                         meshes[a]->Colors() == meshes[b]->Colors())
                << a << " and " << b << " share a mesh";
        }
    }
    // Copies of one item share its mesh instead of building it again.
    const engine::Template tv = ItemModel(HouseItemType::TV);
    // Compares the mesh pointers and not their contents, so two equal meshes built separately
    // would fail.
    EXPECT_EQ(engine.Instantiate(tv).GetComponentInChildren<engine::MeshRenderer>()->mesh,
              engine.Instantiate(tv).GetComponentInChildren<engine::MeshRenderer>()->mesh);
    // kItemCount is the first value past the last item. Both functions must answer it with an
    // empty result, which callers can test for.
    EXPECT_TRUE(DrawItemIcon(static_cast<HouseItemType>(kItemCount)).empty());
    EXPECT_FALSE(ItemModel(static_cast<HouseItemType>(kItemCount)).IsSet());
}

TEST(ItemCatalogue, ABrokenFileIsLoggedAndLeavesTheCatalogueEmpty) {
    engine::test::TempFolder folder;
    const std::string path = folder.File("items.json");
    // The stream is a temporary, so it is flushed and closed at the end of this statement and the
    // file is complete before it is read.
    std::ofstream(path) << R"({"loot": [{"name": "Radio", "type": "loot", "salePrice": -1,
        "weight": 1, "isInventoryItem": true, "canBeInHand": false}], "tools": []})";
    engine::Engine engine;
    auto& manager =
        engine.Scenes().ActiveScene().CreateObject("Items").AddComponent<game::ItemsManager>();
    // Puts a record in beforehand. Without it the list would be empty anyway, and the check at the
    // end could not show that a failed fill clears what was there.
    manager.allItemsData.push_back(std::make_shared<game::ItemDataScriptable>());
    // Has to exist before the fill, so that the messages logged during it are captured.
    engine::LogCapture log;
    EXPECT_FALSE(FillItemsManager(manager, path));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, path));
    // The message must lead to the entry by list, index and name, so that the faulty record can be
    // found in a long file.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "loot[0] (Radio)"));
    EXPECT_TRUE(manager.allItemsData.empty());
    EXPECT_TRUE(manager.allToolItemsData.empty());
}

// Draws one model offscreen, seen from the front, to check it reads as the item it is.
class ItemModelRenderTest : public testing::Test {
protected:
    // The picture is square, so one distance frames width and height alike. The pixel positions
    // sampled in the test are fractions of this size.
    static constexpr int kSize = 64;

    // This work is in SetUp and not in a constructor because GTEST_SKIP and the ASSERT macros need
    // a plain void function to return from. The window comes first, since the renderer and the
    // target need its OpenGL context.
    void SetUp() override {
        engine::WindowSettings settings;
        settings.width = kSize;
        settings.height = kSize;
        settings.vsync = false;
        settings.offscreen = true;
        if (!window.Open(settings)) GTEST_SKIP() << "no OpenGL 3.3 context can be made here";
        screen.SetSize(kSize, kSize);
        engine.Systems().Add(screen);
        renderer = std::make_unique<engine::Renderer>(engine);
        ASSERT_TRUE(renderer->InitGraphics());
        ASSERT_TRUE(target.Create(kSize, kSize));
        engine::Scene& scene = engine.Scenes().ActiveScene();
        camera = &scene.CreateObject("Camera").AddComponent<engine::Camera>();
        scene.CreateObject("Sun").AddComponent<engine::Light>();
    }

    // Frames the model so it fills most of the picture.
    engine::Screenshot::Picture Draw(HouseItemType type) {
        engine::SceneObject& root = engine.Instantiate(ItemModel(type));
        // These are the mesh's own bounds, used below as world positions. That holds as long as
        // the copy stays unmoved, unturned and unscaled at the origin.
        const engine::Bounds bounds =
            root.GetComponentInChildren<engine::MeshRenderer>()->mesh->GetBounds();
        const float reach = glm::max(bounds.extents.x, bounds.extents.y);
        // Backs away along z by half the depth plus 2.2 times the larger half side. Extents (0.5,
        // 0.3, 0.1) give a reach of 0.5 and a distance of 1.1 + 0.1 = 1.2 from the centre, which
        // leaves 1.1 to the front face.
        camera->GetTransform().SetPosition(bounds.center -
                                           glm::vec3(0.0f, 0.0f, 2.2f * reach + bounds.extents.z));
        // Small items bring the camera very close: a reach of 0.05 leaves 0.11 to the front face,
        // which a larger near plane could cut away.
        camera->nearClip = 0.01f;
        renderer->Render(target.Framebuffer(), target.Size());
        return engine::Screenshot::ReadPixels(target.Framebuffer(), target.Size());
    }

    // Declaration order is also lifetime order. Members are destroyed in reverse, so the target
    // and the renderer go before the engine, and the window with its context goes last.
    engine::Window window;
    engine::Screen screen;
    engine::Engine engine;
    std::unique_ptr<engine::Renderer> renderer;
    engine::RenderTarget target;
    engine::Camera* camera = nullptr;
};

TEST_F(ItemModelRenderTest, ATelevisionShowsADarkScreenAndCashShowsGreen) {
    const engine::Screenshot::Picture tv = Draw(HouseItemType::TV);
    // Samples pixel (32, 28), a little off the exact middle of the picture.
    const std::uint8_t* centre = tv.At(kSize / 2, kSize / 2 - 4);
    EXPECT_LT(centre[0], 70);
    EXPECT_LT(centre[1], 70);
    EXPECT_LT(centre[2], 90);
    // The television would otherwise still be standing in the second picture. The frame of zero
    // length lets the engine run after the Destroy without any time passing.
    engine.Destroy(*engine.Find("TVModel"));
    engine.RunFrame(0.0f);

    const engine::Screenshot::Picture cash = Draw(HouseItemType::Cash);
    const std::uint8_t* money = cash.At(kSize / 4, kSize / 2);
    // Compares green with the other channels instead of a fixed shade, so lighting may change the
    // brightness. The sums are computed as int, so adding 30 to a byte cannot wrap around.
    EXPECT_GT(money[1], money[0] + 30);
    EXPECT_GT(money[1], money[2] + 30);
}

}  // namespace
}  // namespace content
