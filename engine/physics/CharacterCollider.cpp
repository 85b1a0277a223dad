#include "engine/physics/CharacterCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

namespace {

const glm::vec3 kUp(0.0f, 1.0f, 0.0f);
// Moves shorter than this are not worth a sweep.
constexpr float kMinMove = 1e-5f;
constexpr int kMaxSlides = 4;
// How far past a steep contact the character looks for the flat top of a step.
constexpr float kStepProbe = 0.02f;
// The least upward part of the normal of an edge the character can stand on.
constexpr float kEdgeUnderneath = 0.1f;

}  // namespace

std::uint32_t CharacterCollider::Move(const glm::vec3& motion) {
    PhysicsWorld* world = World();
    if (!world || !world->PrepareCharacter(*this)) {
        Log::Warning("Move on '{}' ignored: its character is not in a physics world",
                     Owner().Name());
        return kCollidedNone;
    }
    Transform& transform = GetTransform();
    const glm::vec3 centre = transform.TransformPoint(Centre());
    const glm::vec3 start = world->ResolveCharacterOverlap(*this, centre);
    const bool mayStep = grounded_ && motion.y <= 0.0f && stepOffset_ > 0.0f;
    Pass pass = MoveFrom(start, motion, mayStep ? Gait::Walk : Gait::Free);
    // Only a move that something held back tries the step (a wall, or the edge of a step the
    // capsule would ride up slowly): lifting the capsule on every move would scrape it along
    // every lintel and low ceiling it walks under.
    const float wanted = glm::length(glm::vec2(motion.x, motion.z));
    if (mayStep && Progress(pass, start) < wanted - kMinMove) {
        const Pass stepped = MoveFrom(start, motion, Gait::Step);
        if (!stepped.stepRejected && Progress(stepped, start) > Progress(pass, start) + kMinMove)
            pass = stepped;
    }
    transform.SetPosition(transform.Position() + (pass.position - centre));
    world->PlaceCharacter(*this);
    world->NoteCharacterPath(*this, pass.path);
    flags_ = pass.flags;
    grounded_ = (flags_ & kCollidedBelow) != 0;
    if (grounded_) groundHeight_ = pass.support;
    return flags_;
}

float CharacterCollider::Progress(const Pass& pass, const glm::vec3& start) {
    return glm::length(glm::vec2(pass.position.x - start.x, pass.position.z - start.z));
}

CharacterCollider::Pass CharacterCollider::MoveFrom(const glm::vec3& start, const glm::vec3& motion,
                                                    Gait gait) const {
    PhysicsWorld& world = *World();
    Pass pass;
    pass.position = start;
    pass.path.push_back(start);
    const glm::vec3 horizontal(motion.x, 0.0f, motion.z);
    const bool moving = glm::length(horizontal) > kMinMove;
    const bool stepping = gait == Gait::Step && moving;

    // Up: the rising part of the motion, or the height of a step to walk over.
    const float rise = stepping ? stepOffset_ : std::max(motion.y, 0.0f);
    const float climbed = rise > kMinMove ? Advance(pass, kUp * rise) : 0.0f;
    if (motion.y > 0.0f && climbed < rise - kMinMove) pass.flags |= kCollidedAbove;
    const float raised = stepping ? climbed : 0.0f;

    Slide(pass, horizontal, true);
    // Rising characters are not on the ground.
    if (motion.y > 0.0f) return pass;

    // Down: the falling part of the motion and the step back down, with a probe of one skin
    // more so that standing still on the ground stays grounded. Walking on the ground also
    // follows it down a step, so stairs are walked down rather than fallen down.
    const float drop = raised - motion.y;
    const float follow = gait == Gait::Walk && moving ? stepOffset_ : 0.0f;
    RaycastHit ground;
    bool found = world.SweepCharacter(*this, pass.position,
                                      -kUp * (drop + follow + 2.0f * skinWidth_), ground);
    float support = ground.point.y;
    const bool standing = found && (Walkable(ground.normal) ||
                                    (raised > 0.0f && IsStepEdge(pass.position, ground, support)));
    // Beyond the fall itself only ground to stand on is followed down.
    if (found && !standing && ground.distance > drop + 2.0f * skinWidth_) found = false;
    if (found) {
        const float travel = std::clamp(ground.distance - Clearance(ground, -kUp), 0.0f,
                                        standing ? drop + follow : drop);
        pass.position -= kUp * travel;
        pass.path.push_back(pass.position);
        if (raised > 0.0f && (!standing || support - groundHeight_ > stepOffset_ + kMinMove)) {
            // Onto ground too steep to stand on, or higher than a step (riding up an edge).
            pass.stepRejected = true;
        } else if (standing) {
            pass.flags |= kCollidedBelow;
            pass.support = support;
        } else {
            // Too steep to stand on: the rest of the fall slides down the slope.
            pass.flags |= kCollidedSides;
            const glm::vec3 rest = -kUp * (drop - travel);
            Slide(pass, rest - ground.normal * glm::dot(rest, ground.normal), false);
        }
    } else if (drop > kMinMove) {
        pass.position -= kUp * drop;
        pass.path.push_back(pass.position);
    }
    return pass;
}

float CharacterCollider::Advance(Pass& pass, const glm::vec3& motion) const {
    const float length = glm::length(motion);
    const glm::vec3 direction = motion / length;
    RaycastHit hit;
    float travel = length;
    if (World()->SweepCharacter(*this, pass.position, direction * (length + skinWidth_), hit)) {
        travel = std::clamp(hit.distance - Clearance(hit, direction), 0.0f, length);
    }
    pass.position += direction * travel;
    pass.path.push_back(pass.position);
    return travel;
}

void CharacterCollider::Slide(Pass& pass, glm::vec3 motion, bool walking) const {
    PhysicsWorld& world = *World();
    const glm::vec3 intended = motion;
    for (int i = 0; i < kMaxSlides; ++i) {
        const float length = glm::length(motion);
        if (length < kMinMove) return;
        const glm::vec3 direction = motion / length;
        RaycastHit hit;
        if (!world.SweepCharacter(*this, pass.position, direction * (length + skinWidth_), hit)) {
            pass.position += motion;
            pass.path.push_back(pass.position);
            return;
        }
        const float travel = std::clamp(hit.distance - Clearance(hit, direction), 0.0f, length);
        pass.position += direction * travel;
        pass.path.push_back(pass.position);
        glm::vec3 normal = hit.normal;
        if (!walking || !Walkable(normal)) pass.flags |= kCollidedSides;
        if (walking && !Walkable(normal)) {
            // Walking treats anything too steep as an upright wall, so sliding never climbs it.
            normal.y = 0.0f;
            const float flat = glm::length(normal);
            if (flat < 1e-4f) return;
            normal /= flat;
        }
        const glm::vec3 rest = direction * (length - travel);
        motion = rest - normal * glm::dot(rest, normal);
        // Wedged between surfaces that turn the move back: stop rather than jitter.
        if (glm::dot(motion, intended) <= 0.0f) return;
    }
}

float CharacterCollider::Clearance(const RaycastHit& hit, const glm::vec3& direction) const {
    // Stopping this far short of the hit leaves one skin of gap along the surface's normal.
    return skinWidth_ / std::max(-glm::dot(hit.normal, direction), 1e-4f);
}

bool CharacterCollider::Walkable(const glm::vec3& normal) const {
    return normal.y >= std::cos(glm::radians(slopeLimit_)) - 1e-4f;
}

bool CharacterCollider::IsStepEdge(const glm::vec3& capsuleCentre, const RaycastHit& contact,
                                   float& top) const {
    // An edge touched near the capsule's widest part is beside it, not under it.
    if (contact.normal.y < kEdgeUnderneath) return false;
    // Rounding over an edge gives a tilted normal; flat ground just beyond the contact tells a
    // step from a steep slope.
    const glm::vec3& point = contact.point;
    glm::vec3 outward = point - capsuleCentre;
    outward.y = 0.0f;
    const float length = glm::length(outward);
    if (length < 1e-4f) return false;
    const glm::vec3 origin = point + outward / length * kStepProbe + kUp * (2.0f * kStepProbe);
    RaycastHit ground;
    if (!World()->RaycastSolidExcept(*this, origin, -kUp, 4.0f * kStepProbe, ground) ||
        !Walkable(ground.normal)) {
        return false;
    }
    top = ground.point.y;
    return true;
}

void CharacterCollider::SetHeight(float height) {
    if (height < 0.0f) {
        Log::Warning("Character on '{}': negative height refused", Owner().Name());
        return;
    }
    height_ = height;
    ShapeChanged();
}

void CharacterCollider::SetRadius(float radius) {
    if (radius < 0.0f) {
        Log::Warning("Character on '{}': negative radius refused", Owner().Name());
        return;
    }
    radius_ = radius;
    ShapeChanged();
}

void CharacterCollider::SetSlopeLimit(float degrees) {
    if (degrees < 0.0f || degrees > 90.0f) {
        Log::Warning("Character on '{}': slope limit {} refused, it must be 0 to 90 degrees",
                     Owner().Name(), degrees);
        return;
    }
    slopeLimit_ = degrees;
}

void CharacterCollider::SetStepOffset(float metres) {
    if (metres < 0.0f) {
        Log::Warning("Character on '{}': negative step offset refused", Owner().Name());
        return;
    }
    stepOffset_ = metres;
}

void CharacterCollider::SetSkinWidth(float metres) {
    if (metres < 0.0f) {
        Log::Warning("Character on '{}': negative skin width refused", Owner().Name());
        return;
    }
    skinWidth_ = metres;
}

Collider::Shape CharacterCollider::Describe() const {
    Shape shape;
    shape.kind = Shape::Kind::Capsule;
    shape.radius = radius_;
    shape.height = height_;
    return shape;
}

}  // namespace engine
