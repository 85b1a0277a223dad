#include <string>

#include <gtest/gtest.h>
#include <glm/glm.hpp>

#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "game/frame/SingletonManager.h"
#include "game/items/Item.h"
#include "game/items/ItemsManager.h"
#include "game/player/PlayerScriptsContainer.h"
#include "game/player/ToolCrowbar.h"
#include "game/player/ToolFlashLight.h"
#include "game/player/ToolLockPick.h"
#include "tests/content/ContentFixture.h"

namespace content::test {
namespace {

using game::SingletonManager;

// Every tool of the shipped catalogue, put out on the pavement the way a mission puts out an
// item, lies there as a model the player can see and aim at.
class ToolInTheWorldTest : public ContentFixture {};

TEST_F(ToolInTheWorldTest, EveryToolLiesOnThePavementAndShows) {
    engine_.Scenes().LoadSceneNow("GamePlay");
    RunFrame();
    GetOutOfTheCar();
    const SingletonManager& registry = *SingletonManager::Instance;
    game::ItemsManager& items = *registry.itemsManager;
    game::PlayerScriptsContainer& player = *registry.mainPlayer;
    ASSERT_FALSE(items.allToolItemsData.empty());

    for (const auto& tool : items.allToolItemsData) {
        const std::string name(game::HouseItemTypeName(tool->houseItemType));
        SCOPED_TRACE(name);
        // Just ahead of the player's feet, a little above the pavement, as the story's tasks
        // put an item on a placement point.
        const engine::Transform& body = player.GetTransform();
        const glm::vec3 ahead = glm::normalize(glm::vec3(body.Forward().x, 0.0f, body.Forward().z));
        engine::SceneObject& place = engine_.Scenes().ActiveScene().CreateObject("place");
        const glm::vec3 drop = body.Position() + 2.0f * ahead;
        place.GetTransform().SetPosition(drop);
        game::Item* item = items.GenerateEnvItemOnHouse(place, tool->houseItemType);
        ASSERT_NE(item, nullptr);
        item->Owner().SetName("placed" + name);
        RunUntil(engine_.GetTime().ScaledTime() + 2.0);

        // It lies as its own model, not the hand's: shown, with a box big enough to aim at,
        // and resting near where it was put rather than fallen through the ground.
        const auto* shown = item->Owner().GetComponentInChildren<engine::MeshRenderer>();
        ASSERT_NE(shown, nullptr);
        EXPECT_TRUE(shown->Owner().ActiveInHierarchy());
        const engine::SceneObject& lying = item->Owner();
        EXPECT_EQ(lying.GetComponentInChildren<game::ToolLockPick>(true), nullptr);
        EXPECT_EQ(lying.GetComponentInChildren<game::ToolCrowbar>(true), nullptr);
        EXPECT_EQ(lying.GetComponentInChildren<game::ToolFlashLight>(true), nullptr);
        const glm::vec3 size = item->objCollider->Size();
        EXPECT_GE(glm::min(size.x, glm::min(size.y, size.z)), 0.05f - 1e-4f);
        EXPECT_GT(item->GetTransform().Position().y, drop.y - 2.0f) << "sank through the pavement";
        EXPECT_LT(glm::distance(glm::vec2(item->GetTransform().Position().x,
                                          item->GetTransform().Position().z),
                                glm::vec2(drop.x, drop.z)),
                  1.0f);

        engine_.Destroy(item->Owner());
        engine_.Destroy(place);
    }
}

}  // namespace
}  // namespace content::test
