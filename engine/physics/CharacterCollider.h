#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/physics/Collider.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

// An upright capsule that game code walks around with Move: it slides along walls, climbs steps
// up to StepOffset() (lifting itself only when something blocks the walk, so it passes under a
// lintel a skin above its head), walks down them, walks slopes up to SlopeLimit() and slides down
// steeper ones, and keeps SkinWidth() of air between itself and what it stands on or leans against.
// Moves are swept, so no speed takes it through a wall. Move changes the Transform at once (call it
// from OnFrame); dynamic bodies bump into the capsule but it is never pushed by them, and what its
// object carries (child objects' colliders) never blocks it. Always solid; the object's rotation
// does not tilt it. Triggers it passes through during a Move get their enter and leave notices at
// the next physics step.
class CharacterCollider : public Collider {
public:
    // Bits of what the last Move touched.
    static constexpr std::uint32_t kCollidedNone = 0;
    static constexpr std::uint32_t kCollidedSides = 1;
    static constexpr std::uint32_t kCollidedAbove = 2;
    static constexpr std::uint32_t kCollidedBelow = 4;

    // Moves by `motion` (metres, world space) as far as the world allows and returns the
    // collision bits of this move. Logs and does nothing while not in a physics world.
    std::uint32_t Move(const glm::vec3& motion);

    // The last Move ended on walkable ground.
    [[nodiscard]] bool IsGrounded() const { return grounded_; }
    [[nodiscard]] std::uint32_t Flags() const { return flags_; }

    // Metres, end to end; at least twice the radius.
    [[nodiscard]] float Height() const { return height_; }
    void SetHeight(float height);
    [[nodiscard]] float Radius() const { return radius_; }
    void SetRadius(float radius);
    // Degrees from horizontal; steeper ground is a wall.
    [[nodiscard]] float SlopeLimit() const { return slopeLimit_; }
    void SetSlopeLimit(float degrees);
    // Metres of ledge the character steps up without a jump.
    [[nodiscard]] float StepOffset() const { return stepOffset_; }
    void SetStepOffset(float metres);
    // Metres of gap kept to surfaces; some tenth of the radius works well.
    [[nodiscard]] float SkinWidth() const { return skinWidth_; }
    void SetSkinWidth(float metres);

protected:
    [[nodiscard]] Shape Describe() const override;

private:
    struct Pass {
        glm::vec3 position{0.0f};
        std::uint32_t flags = kCollidedNone;
        bool stepRejected = false;    // the step led somewhere no step may: try again without
        float support = 0.0f;         // height of the ground stood on at the end
        std::vector<glm::vec3> path;  // corners of the route, for the triggers passed on the way
    };
    // How a move treats steps: in the air it only moves; walking on the ground it follows the
    // ground down a step; stepping lifts it by a step first, to get over what blocked the walk.
    enum class Gait { Free, Walk, Step };
    // One attempt at the move from the capsule centre `start`.
    [[nodiscard]] Pass MoveFrom(const glm::vec3& start, const glm::vec3& motion, Gait gait) const;
    // Metres covered across the ground.
    [[nodiscard]] static float Progress(const Pass& pass, const glm::vec3& start);
    // Moves straight along `motion` (not zero) until something is one skin ahead; returns the
    // distance moved.
    float Advance(Pass& pass, const glm::vec3& motion) const;
    // Moves along `motion` from `pass.position`, sliding along what it hits. In the walking
    // pass surfaces too steep to walk count as upright walls, so sliding never climbs them.
    void Slide(Pass& pass, glm::vec3 motion, bool walking) const;
    // How far short of `hit`, moving along the unit `direction`, to stop.
    [[nodiscard]] float Clearance(const RaycastHit& hit, const glm::vec3& direction) const;
    [[nodiscard]] bool Walkable(const glm::vec3& normal) const;
    // Whether a steep contact under the capsule is the edge of a step with flat ground behind;
    // `top` gets the height of that ground.
    [[nodiscard]] bool IsStepEdge(const glm::vec3& capsuleCentre, const RaycastHit& contact,
                                  float& top) const;

    float height_ = 2.0f;
    float radius_ = 0.5f;
    float slopeLimit_ = 45.0f;
    float stepOffset_ = 0.3f;
    float skinWidth_ = 0.08f;
    bool grounded_ = false;
    float groundHeight_ = 0.0f;  // world height of what the last grounded Move stood on
    std::uint32_t flags_ = kCollidedNone;
};

}  // namespace engine
