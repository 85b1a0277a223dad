/*
 * Walks the player into trigger volumes at a doorway and a window and checks which houses then
 * count the player as inside. Each volume points to a door or window, whose houseID selects the
 * houses by number, so two houses sharing a number change together. The side of the volume on
 * which the player enters gives the answer: from behind means inside, from the front means
 * outside. Leaving the volume has no say in it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/physics/BoxCollider.h"
#include "game/world/DoorHandler.h"
#include "game/world/HouseDoorPlayerStatusHandler.h"
#include "game/world/HouseHandler.h"
#include "game/world/HouseWindowPlayerStatusHandler.h"
#include "game/world/WindowHandler.h"
#include "tests/game/world/WorldFixture.h"

namespace game::test {
namespace {

// Two houses numbered 4 (the first owns a door and a window) and one numbered 5; a doorway
// volume and a window volume, both facing +Z, each half a metre deep.
class HouseStatusTriggerTest : public WorldFixture {
protected:
    static constexpr glm::vec3 kDoorway{0.0f, 1.0f, 8.0f};
    static constexpr glm::vec3 kWindowOpening{6.0f, 1.0f, 8.0f};

    void SetUp() override {
        WorldFixture::SetUp();
        engine::Scene& scene = engine.Scenes().ActiveScene();
        engine.GetLifecycle().BeginBatch();
        auto& door = scene.CreateObject("Door").AddComponent<DoorHandler>();
        auto& window = scene.CreateObject("Window").AddComponent<WindowHandler>();
        for (int number : {4, 4, 5}) {
            auto& house = scene.CreateObject("House").AddComponent<HouseHandler>();
            house.houseNum = number;
            registry->houseManager->houses.emplace_back(&house);
        }
        // The door and window are listed under the house before the batch ends, because the
        // assertions right after it expect them to carry that house's number, 4.
        Houses()[0]->doors.emplace_back(&door);
        Houses()[0]->windows.emplace_back(&window);
        Volume("Doorway", kDoorway).AddComponent<HouseDoorPlayerStatusHandler>().doorHandler =
            &door;
        Volume("WindowOpening", kWindowOpening)
            .AddComponent<HouseWindowPlayerStatusHandler>()
            .windowHandler = &window;
        engine.GetLifecycle().EndBatch();
        ASSERT_EQ(door.houseID, 4);
        ASSERT_EQ(window.houseID, 4);
    }

    engine::SceneObject& Volume(const std::string& name, const glm::vec3& at) {
        engine::SceneObject& volume = engine.Scenes().ActiveScene().CreateObject(name);
        volume.GetTransform().SetPosition(at);
        auto& trigger = volume.AddComponent<engine::BoxCollider>();
        trigger.SetIsTrigger(true);
        // The box reaches 0.25 m to each side of its centre. At 0.45 m the player's position is
        // still 0.2 m outside it, so the contact comes from the width of the body and the side of
        // entry is unambiguous.
        trigger.SetSize({2.0f, 2.0f, 0.5f});
        return volume;
    }

    [[nodiscard]] std::vector<engine::Ref<HouseHandler>>& Houses() const {
        return registry->houseManager->houses;
    }
};

TEST_F(HouseStatusTriggerTest, SteppingIntoAVolumeTellsEveryHouseOfItsNumberBySide) {
    struct Case {
        const char* name;
        glm::vec3 volume;
        float side;  // metres along the volume's forward axis
        bool inside;
    };
    for (const Case& c : {Case{"doorway from behind", kDoorway, -0.45f, true},
                          Case{"doorway from the front", kDoorway, 0.45f, false},
                          Case{"window from behind", kWindowOpening, -0.45f, true},
                          Case{"window from the front", kWindowOpening, 0.45f, false}}) {
        SCOPED_TRACE(c.name);
        MovePlayer({0.0f, kStandY, 0.0f});
        // Each house starts with the opposite of the expected answer, so houses 0 and 1 must
        // actually be changed, while house 2, numbered 5, must keep what it had.
        for (auto& house : Houses()) house->isPlayerInside = !c.inside;

        MovePlayer({c.volume.x, kStandY, c.volume.z + c.side});
        EXPECT_EQ(Houses()[0]->isPlayerInside, c.inside);
        EXPECT_EQ(Houses()[1]->isPlayerInside, c.inside);
        EXPECT_EQ(Houses()[2]->isPlayerInside, !c.inside);

        // Going on through and out on the other side changes nothing.
        MovePlayer({c.volume.x, kStandY, c.volume.z - c.side});
        // From behind, the player goes from z = 7.55 to 8.45 and then to 10.7, well clear of the
        // volume.
        MovePlayer({c.volume.x, kStandY, c.volume.z - 6.0f * c.side});
        EXPECT_EQ(Houses()[0]->isPlayerInside, c.inside);
    }
}

}  // namespace
}  // namespace game::test
