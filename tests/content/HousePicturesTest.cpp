/*
 * Draws pictures of houses with DrawHousePicture and checks the returned bytes, either by sampling
 * single pixels or by comparing whole pictures. The first two tests build small houses from
 * coloured boxes under a HouseHandler, so the expected colour at the middle follows from which
 * part is in front. The last one instantiates the house templates instead and needs the engine,
 * game and content types registered before it reads them.
 */
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <glm/glm.hpp>

#include "content/ContentTypes.h"
#include "content/HousePictures.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/scene/EngineTypes.h"
#include "engine/scene/SceneReader.h"
#include "game/frame/GameTypes.h"
#include "game/world/HouseHandler.h"

namespace content {
namespace {

using Picture = std::vector<std::uint8_t>;

// Pixels lie row by row at four bytes each, and the fourth byte is dropped. There is no bounds
// check, so x and y must lie inside the picture.
glm::ivec3 PixelAt(const Picture& picture, int x, int y) {
    const std::size_t at = (static_cast<std::size_t>(y) * kHousePictureWidth + x) * 4;
    return {picture[at], picture[at + 1], picture[at + 2]};
}

// Member order matters: physics_ is built from engine_ and scene_ refers to its active scene, so
// engine_ must be declared first.
class HousePicturesTest : public testing::Test {
protected:
    void TearDown() override { engine_.Shutdown(); }

    // The position is relative to the parent. The part is returned so that a test can change it
    // further, for instance hide it.
    engine::SceneObject& Part(engine::SceneObject& parent, const glm::vec3& at,
                              const glm::vec3& size, const glm::vec4& color) {
        engine::SceneObject& part = scene_.CreateObject("part", &parent.GetTransform());
        part.GetTransform().SetLocalPosition(at);
        part.AddComponent<engine::MeshRenderer>(
            std::make_shared<engine::Mesh>(engine::Primitives::Box(size)),
            std::make_shared<engine::Material>(color));
        return part;
    }

    engine::Engine engine_;
    engine::PhysicsWorld physics_{engine_};
    engine::Scene& scene_ = engine_.Scenes().ActiveScene();
};

// What shows of the house is drawn, lit, in the middle of a sky; what is hidden (the dormant
// interior) is not, even where it stands in front.
TEST_F(HousePicturesTest, TheHouseIsDrawnFromWhatShowsOfItsModel) {
    engine::SceneObject& root = scene_.CreateObject("House1");
    auto& house = root.AddComponent<game::HouseHandler>();
    Part(root, {0.0f, 1.0f, 0.0f}, {6.0f, 2.0f, 4.0f}, {0.9f, 0.1f, 0.1f, 1.0f});
    // This box spans z from -3.5 to -2.5, while the front of the red one is at -2, so it would
    // cover the middle if it were drawn.
    Part(root, {0.0f, 1.0f, -3.0f}, {1.0f, 1.0f, 1.0f}, {0.1f, 0.9f, 0.1f, 1.0f}).SetActive(false);
    const Picture picture = DrawHousePicture(house);
    // Asserted rather than expected, because PixelAt would read past the end of a shorter picture.
    ASSERT_EQ(picture.size(),
              static_cast<std::size_t>(kHousePictureWidth * kHousePictureHeight * 4));

    const glm::ivec3 middle = PixelAt(picture, kHousePictureWidth / 2, kHousePictureHeight / 2);
    // The bounds are loose since lighting shifts the colours: 0.9 of full scale is about 230 and
    // 0.1 about 25.
    EXPECT_GT(middle.r, 100);
    EXPECT_LT(middle.g, 40) << "the hidden part stays out of the picture";
    EXPECT_LT(middle.b, 40);
    const glm::ivec3 corner = PixelAt(picture, 0, 0);
    EXPECT_GT(corner.b, corner.r) << "sky around the house";
    EXPECT_GT(corner.b, 180);
}

// As in the game's own view, a face shows only from its front: one turned away from the view
// hides nothing behind it.
TEST_F(HousePicturesTest, AFaceTurnedAwayFromTheViewIsLeftOut) {
    // The facing pass shows that the sheet does cover the middle; without it, a misplaced sheet
    // would also satisfy the turned-away pass.
    for (const bool facing : {false, true}) {
        SCOPED_TRACE(facing ? "facing the view" : "turned away");
        engine::SceneObject& root = scene_.CreateObject("House1");
        auto& house = root.AddComponent<game::HouseHandler>();
        Part(root, {0.0f, 1.0f, 0.0f}, {6.0f, 2.0f, 4.0f}, {0.9f, 0.1f, 0.1f, 1.0f});
        // A sheet in front of the house, towards the street the view looks from; its corners
        // wind to the front along +z, away from the view.
        engine::Mesh sheet;
        sheet.SetVertices({{-4.0f, -1.0f, -3.0f}, {4.0f, -1.0f, -3.0f}, {0.0f, 4.0f, -3.0f}});
        // Order 0, 1, 2 has edges (8, 0) and (4, 5), whose cross product is +40 along z; swapping
        // the last two indices flips it towards the view.
        sheet.SetTriangles(facing ? std::vector<std::uint32_t>{0, 2, 1}
                                  : std::vector<std::uint32_t>{0, 1, 2});
        scene_.CreateObject("sheet", &root.GetTransform())
            .AddComponent<engine::MeshRenderer>(
                std::make_shared<engine::Mesh>(std::move(sheet)),
                std::make_shared<engine::Material>(glm::vec4(0.1f, 0.1f, 0.9f, 1.0f)));
        const Picture picture = DrawHousePicture(house);
        const glm::ivec3 middle = PixelAt(picture, kHousePictureWidth / 2, kHousePictureHeight / 2);
        // Blue wins only when the sheet is drawn; otherwise the red box behind it shows.
        EXPECT_EQ(middle.b > middle.r, facing);
        engine_.Destroy(root);
        engine_.RunFrame(0.0f);
    }
}

// Every house design makes a picture of its own.
TEST_F(HousePicturesTest, EachHouseFileMakesItsOwnPicture) {
    engine::RegisterEngineTypes(engine_.Types());
    game::RegisterGameTypes(engine_.Types());
    RegisterContentTypes(engine_.Types());
    const std::vector<std::string> designs{"Cottage", "Townhouse", "Ranch",
                                           "Modern",  "Farmhouse", "BrickHouse"};
    // Equal pictures collapse into one entry, so two designs that look alike leave the set smaller
    // than the list.
    std::set<Picture> pictures;
    for (std::size_t i = 0; i < designs.size(); ++i) {
        const std::string file = "templates/houses/" + designs[i] + ".json";
        const engine::Result<engine::Template> design =
            engine::SceneReader::TemplateFile(engine_, file);
        ASSERT_TRUE(design) << design.Error();
        // Earlier houses stay in the scene, so each stands 40 units further along x, from 0 to
        // 200. The quaternion takes w first, which makes this one no rotation.
        engine::SceneObject& house = engine_.Instantiate(
            *design, nullptr, {40.0f * static_cast<float>(i), 0.0f, 0.0f}, glm::quat(1, 0, 0, 0));
        ASSERT_NE(house.GetComponent<game::HouseHandler>(), nullptr) << file;
        pictures.insert(DrawHousePicture(*house.GetComponent<game::HouseHandler>()));
    }
    EXPECT_EQ(pictures.size(), designs.size());
}

}  // namespace
}  // namespace content
