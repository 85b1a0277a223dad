#pragma once

#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/routine/Routine.h"
#include "game/world/IHitable.h"

namespace game {

// Boards and similar obstacles: a hit swaps the intact collider for loose pieces that fall, and
// 20 seconds after each hit the pieces snap back into place.
class BrokableWallsHandler : public engine::Component, public IHitable {
public:
    static constexpr float ResetSeconds = 20.0f;

    bool isBreaked = false;
    engine::Ref<engine::Collider> mainCollider;
    // One entry per piece, in the same order.
    std::vector<engine::Ref<engine::RigidBody>> breakedPartsRigi;
    std::vector<engine::Ref<engine::Collider>> breakedPartsCol;
    // Each piece's local pose, recorded at creation.
    std::vector<glm::vec3> brakedPartsDefaultPos;
    std::vector<glm::quat> breakedPartsDefaultRot;

    [[nodiscard]] bool IsBreaked() const override { return isBreaked; }
    void SetIsBreaked(bool breaked) override { isBreaked = breaked; }
    void OnHit() override;

protected:
    void OnCreate() override;

private:
    engine::Routine ResetAfterDelay();
};

}  // namespace game
