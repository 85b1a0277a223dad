#pragma once

#include <deque>
#include <map>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Notice.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "game/npc/AIPoolConfig.h"
#include "game/npc/AIType.h"
#include "game/npc/HouseAIActivationData.h"
#include "game/npc/HouseAIPool.h"

namespace game {

// Creates every pooled character when it is created and keeps them for the scene's life:
// pedestrians walk the sidewalks in a ring around the spawner's own position (recycled once a
// second when they leave it, replaced up to the pool's maxActive), officers answer reports, and
// residents are shown and hidden with their houses. Main thread only.
class AISpawner : public engine::Component {
public:
    std::vector<AIPoolConfig> poolConfigs;
    // Outer radius of the pedestrians' ring, metres; beyond it they are recycled.
    float roadAIActivationRange = 30.0f;
    // Inner radius: nobody appears nearer than this.
    float roadAIMinSpawnDistance = 20.0f;
    // A new pedestrian keeps this far from every walking one.
    float minDistanceBetweenAIs = 10.0f;
    engine::Template houseAITemplate;
    std::vector<HouseAIPool> houseAIPool;
    std::vector<engine::Ref<engine::SceneObject>> policeSpawnPoints;
    // Spawn points no officer who is out has left from.
    std::vector<engine::Ref<engine::SceneObject>> availablePolicePoints;
    std::map<AIType, std::deque<engine::Ref<engine::SceneObject>>> inactivePools;
    std::map<AIType, std::vector<engine::Ref<engine::SceneObject>>> activePools;
    std::map<AIType, AIPoolConfig> configLookup;
    engine::RoutineHandle ManageRoadAICoro;

    // (Re)starts the pedestrians' management loop; on every arrival in the City.
    void AllAIActivation();
    // Stops the loop, sends every walking pedestrian and every officer out back to their pools
    // and silences the siren; on leaving the City. Residents follow their houses.
    void AllAIDeactivation();
    // Back into its pool, hidden.
    void DeactivateAI(AIType type, engine::SceneObject& character);
    // Makes one resident of the house from its entry, at its place, shown; it starts watching a
    // second later. An entry that neither sits, stands nor walks makes nobody.
    void SpawnHouseAI(int houseNum, const HouseAIActivationData& data,
                      const engine::Ref<engine::SceneObject>& houseOutTrans);
    // Shows the house's residents. A house with none gets its residents made only while no
    // house has any and the story's missions are done.
    void ActivateHouseAI(int houseNum);
    void DeActivateHouseAI(int houseNum);
    // The handler of the police's report channel: the pooled officer nearest the incident sets
    // off from the free spawn point nearest it; with every officer out, the first one out is
    // sent on to the new incident instead.
    void ActivatePolice(const glm::vec3& target);

    // A sidewalk point in the ring, clear of every walking pedestrian; the zero vector when ten
    // tries found none.
    [[nodiscard]] glm::vec3 GetRandomRoadPosition();
    // Places the next pooled pedestrian, when there is one and a place for it.
    void ActivateRoadAI();

    // Every pooled character with its pool, in the order they were created.
    [[nodiscard]] const std::vector<std::pair<AIType, engine::Ref<engine::SceneObject>>>& Roster()
        const {
        return roster_;
    }

protected:
    // Builds the pools and starts the pedestrians.
    void OnCreate() override;
    void OnDestroy() override;

private:
    void BuildPool(const AIPoolConfig& config);
    engine::Routine ManageRoadAI();

    std::vector<AIType> builtOrder_;
    std::vector<std::pair<AIType, engine::Ref<engine::SceneObject>>> roster_;
    engine::Notice<glm::vec3>::ListenerId policeListener_ = 0;
};

}  // namespace game
