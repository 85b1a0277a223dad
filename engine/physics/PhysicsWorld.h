#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Layers.h"
#include "engine/core/Ref.h"
#include "engine/physics/RaycastHit.h"

class btConvexShape;
class btDynamicsWorld;
class btRigidBody;

namespace engine {

class CarController;
class CharacterCollider;
class Collider;
class RigidBody;
class SceneObject;
class Transform;
struct BodyProxy;
struct ColliderProxy;

// Whether a query reports trigger colliders.
enum class TriggerQuery { Include, Ignore };

struct PhysicsSettings {
    glm::vec3 gravity{0.0f, -9.81f, 0.0f};  // metres per second squared
    // Fixed sub-steps (Time::FixedDeltaTime each, 60 Hz by default) run at most this many per
    // frame; time beyond that is dropped so a long frame does not snowball.
    int maxSubSteps = 3;
};

// The engine's physics: colliders, rigid bodies, characters, queries and trigger notices.
// One per engine; it registers in engine.Systems() and steps in the Physics frame phase.
//
// Each step: colliders that follow their Transform (static, kinematic, triggers, characters)
// take its pose, the world advances one fixed sub-step, dynamic bodies write their pose back,
// then trigger overlaps are checked. Only what moved is looked at: the world watches the
// Transforms of its colliders and bodies (Transform::Watch), so a collider that stays put costs
// nothing per step. Queries see colliders where the last step (or a character's Move) left them,
// and colliders enabled or changed since where their Transforms are; call SyncTransforms first
// when a Transform moved since and the query must see it.
//
// An object's hierarchy (the object, its ancestors and its descendants) never collides with
// itself: a body is not pushed by the colliders it carries, a character not blocked by them.
//
// Trigger notices: a pair is a trigger collider and any other collider (solid or trigger)
// outside the trigger's hierarchy, when at least one of the two moves under physics — it has a
// RigidBody (dynamic or kinematic) or is a CharacterCollider. Two colliders that only ever stay
// where their Transforms put them (a trigger zone and a wall) make no notices. A pair counts as
// touching when their shapes overlap exactly (not just their bounding boxes), checked after
// every sub-step; triggers a character passed through during a Move count too. A pair is looked
// for again only when one of the two moved or changed (static triggers never search: what moves
// searches for the triggers it touches). Notices are
// buffered and delivered on the main thread at the end of the Physics phase, after all
// sub-steps: OnTriggerEnter(other) / OnTriggerLeave(other) on every enabled component of both
// objects. A collider that is disabled, or whose object is deactivated or destroyed, while
// touching sends the leave notices at once; an object that is being deactivated or destroyed
// gets none itself. Every enter is followed by exactly one leave.
//
// Default masks follow the usual engine: rays skip the "Ignore Raycast" layer (2), overlaps
// test every layer; both report triggers unless told to ignore them.
//
// Main thread only. Destroy the engine's objects (Engine::Shutdown) before the world, so that
// the last notices are sent; colliders that outlive the world simply leave it.
class PhysicsWorld {
public:
    static constexpr std::uint32_t kDefaultRaycastLayers = ~(1u << Layers::kIgnoreRaycast);
    // Longer rays are cut to this many metres.
    static constexpr float kMaxRayDistance = 10000.0f;

    explicit PhysicsWorld(Engine& engine, const PhysicsSettings& settings = {});
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    [[nodiscard]] glm::vec3 Gravity() const;
    void SetGravity(const glm::vec3& gravity);

    // The nearest hit along the ray within maxDistance (inclusive); `hit` is reset when there is
    // none. A ray that starts inside a collider does not hit that collider. A zero direction is
    // refused with a warning.
    [[nodiscard]] bool Raycast(const glm::vec3& origin, const glm::vec3& direction,
                               float maxDistance, RaycastHit& hit,
                               std::uint32_t layerMask = kDefaultRaycastLayers,
                               TriggerQuery triggers = TriggerQuery::Include);
    // Every collider along the ray (its nearest hit each), nearest first.
    [[nodiscard]] std::vector<RaycastHit> RaycastAll(
        const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
        std::uint32_t layerMask = kDefaultRaycastLayers,
        TriggerQuery triggers = TriggerQuery::Include);
    // The first solid collider a ball of `radius` metres runs into, moving from `origin` along
    // `direction` for at most maxDistance, outside `ignored`'s hierarchy (null: none); `hit`
    // is reset when there is none, and its distance is how far the ball's centre got. Triggers
    // never stop it, nor do surfaces it starts against and moves away from.
    [[nodiscard]] bool SphereCast(const glm::vec3& origin, float radius, const glm::vec3& direction,
                                  float maxDistance, RaycastHit& hit,
                                  std::uint32_t layerMask = kDefaultRaycastLayers,
                                  const SceneObject* ignored = nullptr);
    // Colliders whose shapes touch the box (half extents in metres) or the sphere, each once.
    [[nodiscard]] std::vector<Ref<Collider>> OverlapBox(
        const glm::vec3& centre, const glm::vec3& halfExtents, const glm::quat& rotation,
        std::uint32_t layerMask = Layers::kAll, TriggerQuery triggers = TriggerQuery::Include);
    [[nodiscard]] std::vector<Ref<Collider>> OverlapSphere(
        const glm::vec3& centre, float radius, std::uint32_t layerMask = Layers::kAll,
        TriggerQuery triggers = TriggerQuery::Include);

    // Brings every collider that follows its Transform to where its Transform is now.
    void SyncTransforms();

private:
    friend class CarController;
    friend class CharacterCollider;
    friend class Collider;
    friend class RigidBody;
    struct Bullet;
    struct TriggerPair {
        Ref<Collider> a;  // the one registered first
        Ref<Collider> b;
    };
    using PairMap = std::map<std::uint64_t, TriggerPair>;

    // The Physics phase: fixed sub-steps, then the buffered trigger notices.
    void Update();
    void SubStep(float seconds);
    void WriteBackBodies();

    // Registration, from the components' enable and disable steps.
    void AddCollider(Collider& collider);
    void RemoveCollider(Collider& collider, bool notify);
    void ColliderChanged(Collider& collider);
    void AddBody(RigidBody& body);
    // `ownerAlive` is false from the body's destructor, when its object may be half gone.
    void RemoveBody(RigidBody& body, bool ownerAlive);
    void BodyChanged(RigidBody& body);
    void MarkOwnerColliders(const SceneObject& owner);
    [[nodiscard]] BodyProxy* BodyOf(const SceneObject& owner) const;

    // Builds what changed since the last call; every query and step starts with it.
    void Flush();
    void BuildShape(ColliderProxy& proxy);
    void AddOwnObject(ColliderProxy& proxy);
    void RemoveOwnObject(ColliderProxy& proxy);
    void BuildBody(BodyProxy& proxy);
    // Takes the body out of the world until the next Flush rebuilds it from its colliders.
    void InvalidateBody(BodyProxy& proxy);

    [[nodiscard]] bool CastRay(const glm::vec3& origin, const glm::vec3& direction,
                               float maxDistance, std::uint32_t layerMask, TriggerQuery triggers,
                               const SceneObject* ignoredOwner, RaycastHit& hit);
    void FillHit(RaycastHit& hit, ColliderProxy& collider, const glm::vec3& point,
                 const glm::vec3& normal, float distance) const;

    // The colliders and the body that follow one watched Transform.
    struct Followers {
        std::vector<ColliderProxy*> colliders;
        BodyProxy* body = nullptr;
    };
    void Follow(Transform& transform, ColliderProxy* collider, BodyProxy* body);
    void Unfollow(Transform& transform, const ColliderProxy* collider, const BodyProxy* body);
    void SyncCollider(ColliderProxy& proxy);
    void SyncBody(BodyProxy& proxy);

    // Marks the collider (or every part of the body) for the next trigger pass.
    void NeedsTriggerCheck(ColliderProxy& proxy);
    void NeedsTriggerCheck(const BodyProxy& proxy);
    // Finds the pairs of the colliders marked since the last pass; the others stay as they were.
    void FindTriggerPairs();
    static void AddPair(PairMap& into, const ColliderProxy& a, const ColliderProxy& b);
    [[nodiscard]] static bool StillRegistered(const Collider* collider, std::uint64_t key);
    void DeliverTriggerNotices();
    // Sends enter (or leave) notices for the pair to both objects.
    void Notify(std::uint64_t key, Collider& a, Collider& b, bool enter);

    // For CharacterCollider::Move: sweeps of its capsule that skip its own object and all
    // triggers, the push out of overlaps, and the triggers its route passed through.
    [[nodiscard]] bool PrepareCharacter(const CharacterCollider& character);
    [[nodiscard]] bool SweepCharacter(const CharacterCollider& character, const glm::vec3& from,
                                      const glm::vec3& motion, RaycastHit& hit);
    [[nodiscard]] glm::vec3 ResolveCharacterOverlap(const CharacterCollider& character,
                                                    const glm::vec3& centre);
    [[nodiscard]] bool RaycastSolidExcept(const Collider& ignored, const glm::vec3& origin,
                                          const glm::vec3& direction, float maxDistance,
                                          RaycastHit& hit);
    void NoteCharacterPath(const CharacterCollider& character, const std::vector<glm::vec3>& path);
    void PlaceCharacter(CharacterCollider& character);

    // For CarController, which runs a Bullet vehicle as an action of the world on its object's
    // body. The Bullet body of `body`, null while it is not built or is kinematic; bodies are
    // rebuilt when their shape, mass or kinematic flag change, so callers fetch it at each use.
    [[nodiscard]] btDynamicsWorld& DynamicsWorld();
    [[nodiscard]] btRigidBody* DynamicBody(const RigidBody& body) const;
    // The nearest solid collider on the segment, and the first one the shape (not turning) runs
    // into on its way (see BulletQueries::NearestSweep), outside `ignored`'s hierarchy. Unlike
    // the public queries they take the world as it stands, without building what changed, so
    // they are safe while the world steps.
    [[nodiscard]] bool SolidHitOnSegment(const SceneObject& ignored, const glm::vec3& from,
                                         const glm::vec3& to, RaycastHit& hit);
    [[nodiscard]] bool SolidSweep(const SceneObject& ignored, const btConvexShape& shape,
                                  const glm::vec3& from, const glm::vec3& to, RaycastHit& hit);

    Engine& engine_;
    PhysicsSettings settings_;
    std::unique_ptr<Bullet> bullet_;
    Engine::HookId hook_ = 0;
    double accumulator_ = 0.0;
    std::vector<std::unique_ptr<ColliderProxy>> colliders_;
    std::vector<std::unique_ptr<BodyProxy>> bodies_;
    std::unordered_map<const SceneObject*, BodyProxy*> bodyByOwner_;
    // Each watched once, for as long as something here follows it.
    std::unordered_map<Transform*, Followers> followers_;
    // Scratch lists of one SyncTransforms, in registration order.
    std::vector<ColliderProxy*> movedColliders_;
    std::vector<BodyProxy*> movedBodies_;
    std::vector<ColliderProxy*> triggerChecks_;
    int mobileTriggers_ = 0;  // triggers that move under physics
    bool dirty_ = false;
    std::uint32_t nextId_ = 1;
    std::uint32_t queryStamp_ = 0;
    // Pairs whose enter was delivered and whose leave was not, by pair key.
    PairMap touching_;
    // Pairs touching at the last sub-step (kept from pass to pass), and at any sub-step or Move
    // since the last notices.
    PairMap touchingNow_;
    PairMap touchedSinceNotices_;
};

}  // namespace engine
