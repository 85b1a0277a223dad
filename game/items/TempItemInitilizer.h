#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/routine/Routine.h"
#include "game/items/HouseItemType.h"

namespace game {

// Seeds a few loose items near the start on the very first run (preference "FirstTimeIni"):
// one random item of `itemsName` at each pose but the first. They are saved like dropped items.
class TempItemInitilizer : public engine::Component {
public:
    std::vector<engine::Ref<engine::SceneObject>> poses;
    std::vector<HouseItemType> itemsName;

protected:
    void OnFirstFrame() override;

private:
    engine::Routine SeedAfterDelay();
};

}  // namespace game
