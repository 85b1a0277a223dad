/*
 * Instantiates the item card and the house card from their template files and checks what they
 * write, how they colour it, which way they read, and where they are placed in front of a camera.
 * The first tests call SetDetails and look at the texts, images and rows. The later ones need a
 * camera: one projects points of a text to the screen, and the last moves a card with
 * WorldCardView and compares its position and scale with values worked out from the lens and the
 * view's own limits.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include <glm/glm.hpp>

#include "engine/camera/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/items/ItemDetailsCanvasHandler.h"
#include "game/world/HouseItemDetailHandler.h"
#include "game/world/WorldCardView.h"
#include "tests/content/AllTypes.h"
#include "tests/content/TemplateFile.h"

namespace game {
namespace {

const glm::vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};
// Taken from the handler itself, so the tests follow if the colour for an unmet requirement
// changes.
const glm::vec4 kRed = HouseItemDetailHandler::UnmetColor;

class DetailCardsTest : public ::testing::Test {
protected:
    // Registration comes before the templates are instantiated, since their components are created
    // from registered types.
    DetailCardsTest() { ::test::RegisterAllTypes(engine.Types()); }
    void TearDown() override { engine.Shutdown(); }
    engine::Engine engine;
};

TEST_F(DetailCardsTest, TheItemCardWritesWeightAndPriceWithTheirUnits) {
    engine::SceneObject& root =
        engine.Instantiate(::test::TemplateFile(engine, "templates/ui/ItemDetailsCard.json"));
    auto* card = root.GetComponent<ItemDetailsCanvasHandler>();
    ASSERT_NE(card, nullptr);
    ASSERT_TRUE(card->nameTxt && card->weightTxt && card->priceTxt && card->typeImg);
    EXPECT_EQ(root.GetComponent<engine::Canvas>()->mode, engine::CanvasMode::WorldSpace);

    // The caller passes bare values and the card adds the units: "15" becomes "15 KG" and "250"
    // becomes "$250".
    card->SetDetails("TV", "15", "250", "LootIcon");
    EXPECT_EQ(card->nameTxt->text, "TV");
    EXPECT_EQ(card->weightTxt->text, "15 KG");
    EXPECT_EQ(card->priceTxt->text, "$250");
    EXPECT_EQ(card->typeImg->sprite, "LootIcon");
}

TEST_F(DetailCardsTest, TheHouseCardShowsRequirementsOnlyForANamedToolColouredByWhatIsMet) {
    engine::SceneObject& root =
        engine.Instantiate(::test::TemplateFile(engine, "templates/ui/HouseItemDetailsCard.json"));
    auto* card = root.GetComponent<HouseItemDetailHandler>();
    ASSERT_NE(card, nullptr);
    ASSERT_TRUE(card->nameTxt && card->unlockLvlTxt && card->toolRequireTxt && card->unlockLvlImg &&
                card->toolRequireImg && card->unlockLvlObj && card->toolRequireObj);

    struct Case {
        const char* tool;
        bool levelMet;
        bool toolMet;
    };
    // Level and tool are met independently in the first two cases, so a mix-up of the two colours
    // would show. The third has no tool name, which hides both rows.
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
        // The texts and colours are written even when the rows are hidden, so these checks hold
        // for the empty tool as well.
        EXPECT_EQ(card->unlockLvlTxt->color, level);
        EXPECT_EQ(card->unlockLvlImg->color, level);
        EXPECT_EQ(card->toolRequireTxt->color, tool);
        EXPECT_EQ(card->toolRequireImg->color, tool);
    }
}

// Cards are turned with their forward axis towards the viewer; their text must then read left to
// right, not mirrored.
TEST_F(DetailCardsTest, CardsReadFromTheSideTheirForwardAxisPointsTo) {
    engine::SceneObject& viewer = engine.Scenes().ActiveScene().CreateObject("viewer");
    // The viewer stands at z = 3 looking back at the origin, where a card left as instantiated
    // turns its forward axis, +Z, towards it.
    viewer.GetTransform().SetPosition({0.0f, 0.0f, 3.0f});
    viewer.GetTransform().LookAt({0.0f, 0.0f, 0.0f});
    auto& eye = viewer.AddComponent<engine::Camera>();

    for (const engine::Template& cardTemplate :
         {::test::TemplateFile(engine, "templates/ui/ItemDetailsCard.json"),
          ::test::TemplateFile(engine, "templates/ui/HouseItemDetailsCard.json")}) {
        SCOPED_TRACE(cardTemplate.Name());
        engine::SceneObject& root = engine.Instantiate(cardTemplate);
        engine::SceneObject* text = root.GetComponentInChildren<engine::Text>()
                                        ? &root.GetComponentInChildren<engine::Text>()->Owner()
                                        : nullptr;
        ASSERT_NE(text, nullptr);
        const engine::Transform& face = text->GetTransform();
        // Projects two points 50 units to either side of the text's own origin. The text's left
        // point must land at the smaller screen x; on a mirrored card the order would be reversed.
        const float left = eye.WorldToScreenPoint(face.TransformPoint({-50.0f, 0.0f, 0.0f})).x;
        const float right = eye.WorldToScreenPoint(face.TransformPoint({50.0f, 0.0f, 0.0f})).x;
        EXPECT_LT(left, right);
        // Removes this card before the next template takes its turn in front of the same viewer.
        engine.Destroy(root);
    }
}

// A card must read wherever the player stands: parallel to the screen, one size on screen from
// near and far, never cut off at the edge of the view nor over the display's buttons.
TEST_F(DetailCardsTest, ACardFacesTheCameraKeepsItsSizeOnScreenAndStaysInTheFreeMiddle) {
    // The eye stays at the origin looking along +Z, so view space and world space coincide and the
    // expected places below can be written directly as world coordinates.
    engine::SceneObject& eye = engine.Scenes().ActiveScene().CreateObject("MainCamera");
    auto& lens = eye.AddComponent<engine::Camera>();
    lens.nearClip = 0.05f;  // as the game's
    engine::SceneObject& root =
        engine.Instantiate(::test::TemplateFile(engine, "templates/ui/HouseItemDetailsCard.json"));
    auto* view = root.GetComponent<WorldCardView>();
    ASSERT_NE(view, nullptr) << "every world card has its view";
    engine::Transform& card = root.GetTransform();
    const glm::vec3 restScale = card.LocalScale();
    // Half the card's extent at a distance of 1. The card is scaled by distance /
    // ReadableDistance, so its half size at distance d is this value times d, and it always covers
    // the same part of the screen.
    const glm::vec2 half = 0.5f * root.GetComponent<engine::RectTransform>()->Size() * restScale.y /
                           WorldCardView::ReadableDistance;
    // Half the height of the view at a distance of 1. A field of view of 60 degrees would give
    // about 0.577, so at distance 2 the view would reach about 1.155 up and down.
    const float topOfView = std::tan(glm::radians(lens.fieldOfView) * 0.5f);
    const glm::vec2 halfView(topOfView * lens.Aspect(), topOfView);

    struct Case {
        const char* name;
        glm::vec3 anchor;
        glm::vec3 place;  // where the card should end up
        // Factor on the scale the card was made with: its final distance divided by
        // ReadableDistance.
        float grow;
    };
    // Anchors farther away than this are shown at this depth, which is why four of the five cases
    // share ownSize.
    const float nearest = WorldCardView::ViewDistance;
    const float ownSize = nearest / WorldCardView::ReadableDistance;
    // Pulled down under the top of the free middle.
    const float pulledY = nearest * (WorldCardView::FreeMax.y * halfView.y - half.y);
    // FreeMax and FreeMin are fractions of the half view. Half the card is taken off at the right
    // and added at the bottom, so that the card's edges, not its centre, stop at the limits.
    const glm::vec2 lowRight = nearest * glm::vec2(WorldCardView::FreeMax.x * halfView.x - half.x,
                                                   WorldCardView::FreeMin.y * halfView.y + half.y);
    // An anchor in view is drawn in along its line of sight, so y shrinks with depth: with a
    // ViewDistance of 1, -0.4 at depth 4 would become -0.1. One nearer than ViewDistance stays
    // where it is and is only scaled. The anchor behind the eye has no place in the view, and
    // since it is higher than the eye it ends at the top, like the one above the view.
    for (const Case& c :
         {Case{"in view", {0.0f, -0.4f, 4.0f}, {0.0f, -0.4f * nearest / 4.0f, nearest}, ownSize},
          Case{"within reach",
               {0.0f, 0.0f, 0.5f},
               {0.0f, 0.0f, 0.5f},
               0.5f / WorldCardView::ReadableDistance},
          Case{"above the view", {0.0f, 3.0f, 2.0f}, {0.0f, pulledY, nearest}, ownSize},
          Case{"behind the eye", {0.0f, 1.0f, -2.0f}, {0.0f, pulledY, nearest}, ownSize},
          Case{"low at the right",
               {5.0f, -3.0f, 2.0f},
               {lowRight.x, lowRight.y, nearest},
               ownSize}}) {
        SCOPED_TRACE(c.name);
        // The same card goes through the cases in turn, so the result must depend on the current
        // anchor and eye and not on where the last case left it.
        view->Follow(c.anchor, eye);
        const glm::vec3 at = card.Position();
        EXPECT_NEAR(at.x, c.place.x, 1e-3f);
        EXPECT_NEAR(at.y, c.place.y, 1e-3f);
        EXPECT_NEAR(at.z, c.place.z, 1e-3f);
        EXPECT_NEAR(card.LocalScale().x, restScale.x * c.grow, 1e-6f);
        const glm::vec3 forward = card.Forward();
        // This holds for the corner case as well: the card lies parallel to the screen and is not
        // tilted towards the eye's position.
        EXPECT_NEAR(forward.z, -1.0f, 1e-4f) << "its face turned to the eye";
        EXPECT_NEAR(card.Up().y, 1.0f, 1e-4f);
    }

    // Hidden, it is back as it was made, for a card that rides on its object.
    root.SetActive(false);
    // Deactivating the object must undo the position and the scale that Follow wrote.
    EXPECT_NEAR(card.LocalPosition().y, 0.0f, 1e-6f);
    EXPECT_NEAR(card.LocalScale().x, restScale.x, 1e-9f);
}

}  // namespace
}  // namespace game
