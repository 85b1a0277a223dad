/*
 * Instantiates the two world-space detail cards from their content templates and checks what they
 * display. SetDetails takes plain values and fills the card's texts, images and row objects, which
 * the tests then read back directly. The last test looks at the cards through a camera instead, to
 * verify that the text layout suits the way cards are turned towards a viewer.
 */
#include <gtest/gtest.h>

#include <string>

#include <glm/glm.hpp>

#include "content/DetailCards.h"
#include "engine/camera/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "game/items/ItemDetailsCanvasHandler.h"
#include "game/world/HouseItemDetailHandler.h"

namespace game {
namespace {

// White marks a requirement that is met and red one that is not, for the text and the icon alike.
const glm::vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};
const glm::vec4 kRed{1.0f, 0.0f, 0.0f, 1.0f};

class DetailCardsTest : public ::testing::Test {
protected:
    // Shuts the engine down while the fixture still exists, so each test starts with an engine of
    // its own.
    void TearDown() override { engine.Shutdown(); }
    engine::Engine engine;
};

TEST_F(DetailCardsTest, TheItemCardWritesWeightAndPriceWithTheirUnits) {
    engine::SceneObject& root = engine.Instantiate(content::ItemDetailsCardTemplate());
    auto* card = root.GetComponent<ItemDetailsCanvasHandler>();
    ASSERT_NE(card, nullptr);
    // The template must have linked these references, since the checks below dereference them; an
    // assertion ends the test here instead of crashing it.
    ASSERT_TRUE(card->nameTxt && card->weightTxt && card->priceTxt && card->typeImg);
    EXPECT_EQ(root.GetComponent<engine::Canvas>()->mode, engine::CanvasMode::WorldSpace);

    // Weight and price are passed as bare numbers in text form. The card adds the units itself, so
    // a caller that sent \"15 KG\" would get the unit twice.
    card->SetDetails("TV", "15", "250", "LootIcon");
    EXPECT_EQ(card->nameTxt->text, "TV");
    EXPECT_EQ(card->weightTxt->text, "15 KG");
    EXPECT_EQ(card->priceTxt->text, "$250");
    EXPECT_EQ(card->typeImg->sprite, "LootIcon");
}

TEST_F(DetailCardsTest, TheHouseCardShowsRequirementsOnlyForANamedToolColouredByWhatIsMet) {
    engine::SceneObject& root = engine.Instantiate(content::HouseItemDetailsCardTemplate());
    auto* card = root.GetComponent<HouseItemDetailHandler>();
    ASSERT_NE(card, nullptr);
    ASSERT_TRUE(card->nameTxt && card->unlockLvlTxt && card->toolRequireTxt && card->unlockLvlImg &&
                card->toolRequireImg && card->unlockLvlObj && card->toolRequireObj);

    struct Case {
        const char* tool;
        bool levelMet;
        bool toolMet;
    };
    // The first two cases meet one requirement each, so swapped colours would show. The third has
    // no tool name: both rows are hidden, the level row included, yet the texts and colours are
    // still written.
    for (const Case& c : {Case{"DIY Simple Lockpick", false, true},
                          Case{"Glass Knife", true, false}, Case{"", false, false}}) {
        SCOPED_TRACE(testing::Message()
                     << "tool '" << c.tool << "', level " << c.levelMet << ", tool " << c.toolMet);
        card->SetDetails("Door - Locked", "LockPicking lvl 1", c.tool, c.levelMet, c.toolMet);
        EXPECT_EQ(card->nameTxt->text, "Door - Locked");
        EXPECT_EQ(card->unlockLvlTxt->text, "LockPicking lvl 1");
        EXPECT_EQ(card->toolRequireTxt->text, c.tool);
        const bool rows = std::string(c.tool).size() > 0;
        EXPECT_EQ(card->unlockLvlObj->ActiveSelf(), rows);
        EXPECT_EQ(card->toolRequireObj->ActiveSelf(), rows);
        const glm::vec4 level = c.levelMet ? kWhite : kRed;
        const glm::vec4 tool = c.toolMet ? kWhite : kRed;
        EXPECT_EQ(card->unlockLvlTxt->color, level);
        EXPECT_EQ(card->unlockLvlImg->color, level);
        EXPECT_EQ(card->toolRequireTxt->color, tool);
        EXPECT_EQ(card->toolRequireImg->color, tool);
    }
}

// Cards are turned with their forward axis towards the viewer; their text must then read left to
// right, not mirrored.
TEST_F(DetailCardsTest, CardsReadFromTheSideTheirForwardAxisPointsTo) {
    // The viewer stands 3 m out on the +Z axis and looks back at the origin.
    engine::SceneObject& viewer = engine.Scenes().ActiveScene().CreateObject("viewer");
    viewer.GetTransform().SetPosition({0.0f, 0.0f, 3.0f});
    viewer.GetTransform().LookAt({0.0f, 0.0f, 0.0f});
    auto& eye = viewer.AddComponent<engine::Camera>();

    for (const engine::Template& cardTemplate :
         {content::ItemDetailsCardTemplate(), content::HouseItemDetailsCardTemplate()}) {
        SCOPED_TRACE(cardTemplate.Name());
        engine::SceneObject& root = engine.Instantiate(cardTemplate);
        // The card's first Text stands for its whole face. The lookup is tested before Owner is
        // called, so a card without text fails the assertion below instead of dereferencing null.
        engine::SceneObject* text = root.GetComponentInChildren<engine::Text>()
                                        ? &root.GetComponentInChildren<engine::Text>()->Owner()
                                        : nullptr;
        ASSERT_NE(text, nullptr);
        const engine::Transform& face = text->GetTransform();
        // Two points 50 units to either side of the text's centre are projected to the screen. If
        // the text were mirrored, its local left end would land at the larger x.
        const float left = eye.WorldToScreenPoint(face.TransformPoint({-50.0f, 0.0f, 0.0f})).x;
        const float right = eye.WorldToScreenPoint(face.TransformPoint({50.0f, 0.0f, 0.0f})).x;
        EXPECT_LT(left, right);
        engine.Destroy(root);
    }
}

}  // namespace
}  // namespace game
