/*
 * Steps a Bullet world at a fixed rate for the engine's colliders and bodies, answers ray, sweep
 * and overlap queries, and turns overlaps with triggers into enter and leave notices. Registration
 * and setting changes only mark proxies dirty; Flush later builds the Bullet objects, at a step or
 * at the next query that calls it. A step takes over moved Transforms, simulates, writes body
 * poses back and looks for trigger pairs again. Notices go out once the frame's steps are done,
 * because receivers may change the world. Proxies are allocated one by one, so pointers to them
 * survive growth and reordering of the lists.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/MovedTransforms.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BodyProxy.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/BulletQueries.h"
#include "engine/physics/CharacterCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ColliderProxy.h"
#include "engine/physics/RigidBody.h"

namespace engine {

namespace {

// Bullet's dispatcher, except that an object hierarchy never pushes itself: a body is not
// shoved by the colliders it carries, however recently they were attached.
class HierarchyDispatcher : public btCollisionDispatcher {
public:
    using btCollisionDispatcher::btCollisionDispatcher;

    // Bullet's own test goes first and can only be narrowed here. An object for which no owner is
    // found keeps Bullet's answer, since there is no hierarchy to compare.
    bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override {
        if (!btCollisionDispatcher::needsCollision(a, b)) return false;
        const SceneObject* ownerA = BulletQueries::OwnerOf(*a);
        const SceneObject* ownerB = BulletQueries::OwnerOf(*b);
        return !ownerA || !ownerB || !BulletQueries::Related(*ownerA, *ownerB);
    }
};

}  // namespace

// Member order matters: the world holds pointers to the dispatcher, broadphase, solver and
// configuration, and the queries refer to the world. C++ destroys members in reverse, so each user
// goes before what it uses.
struct PhysicsWorld::Bullet {
    btDefaultCollisionConfiguration configuration;
    HierarchyDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    BulletQueries queries{world};
};

namespace {

// Bullet rounds convex shapes by their margin; a small one keeps box corners sharp.
constexpr float kBoxMargin = 0.01f;
// Floor for shape sizes, in metres, so that a zero size or a zero scale on one axis still gives
// Bullet a shape with some volume.
constexpr float kMinExtent = 1e-4f;
// Rays reach this far past their length so that a hit exactly at the end counts.
constexpr float kRayTolerance = 1e-4f;
// Overlaps shallower than this are left for the character's skin to sort out.
constexpr float kPenetrationSlop = 1e-3f;
constexpr int kMaxDepenetrationPasses = 4;

// Broadphase groups: only pairs that can push each other reach Bullet's narrow phase. Triggers
// and queries find their contacts with their own tests.
constexpr int kDynamicGroup = btBroadphaseProxy::DefaultFilter;
// Bullet pairs two objects only when each one's group is in the other's mask, so the masks given
// in AddOwnObject and BuildBody have to agree from both sides.
constexpr int kStaticGroup = btBroadphaseProxy::StaticFilter;
constexpr int kKinematicGroup = btBroadphaseProxy::KinematicFilter;
constexpr int kTriggerGroup = btBroadphaseProxy::SensorTrigger;

// The margin is part of the box's size, so it may not use up a thin box. Half extents of 0.5 get
// the full 0.01, while a plate with a half thickness of 0.005 gets 0.0025, half of its thinnest
// side.
float BoxMargin(const glm::vec3& halfExtents) {
    return std::min(kBoxMargin, 0.5f * std::min({halfExtents.x, halfExtents.y, halfExtents.z}));
}

// World pose for a collider with an object of its own. The centre goes through the whole
// Transform, scale included, but the pose itself carries no scale, because BuildShape has already
// put that into the shape.
btTransform ColliderPose(const ColliderProxy& proxy) {
    const Transform& transform = proxy.collider->GetTransform();
    const glm::vec3 origin = transform.TransformPoint(proxy.collider->Centre());
    // A character's capsule stays upright whichever way its object faces.
    const glm::quat rotation =
        proxy.character ? glm::quat(1.0f, 0.0f, 0.0f, 0.0f) : transform.Rotation();
    return btTransform(ToBt(rotation), ToBt(origin));
}

// Pose for a body: the object's origin, not a collider's centre. The centres are child offsets
// inside the compound shape, so adding them here would count them twice.
btTransform ObjectPose(const Transform& transform) {
    return btTransform(ToBt(transform.Rotation()), ToBt(transform.Position()));
}

// The unit direction and the length of a ray; false (with a warning) for a zero direction.
bool RaySpan(const glm::vec3& direction, float maxDistance, glm::vec3& unit, float& reach) {
    const float length = glm::length(direction);
    // Written as a negated comparison so that a NaN length is refused too; the same form below
    // refuses a NaN or negative distance, there without a warning.
    if (!(length > 1e-6f)) {
        Log::Warning("Physics: a ray needs a direction; this one is zero");
        return false;
    }
    if (!(maxDistance >= 0.0f)) return false;
    unit = direction / length;
    // An infinite distance is allowed and cut to the longest ray, so the end point worked out from
    // it stays finite. A distance of zero also passes and gives a reach of zero.
    reach = std::min(maxDistance, PhysicsWorld::kMaxRayDistance);
    return true;
}

BulletQueries::Filter QueryFilter(std::uint32_t layerMask, TriggerQuery triggers) {
    BulletQueries::Filter filter;
    filter.layerMask = layerMask;
    filter.triggers = triggers == TriggerQuery::Include;
    return filter;
}

// Each collider once, in the order found.
std::vector<Ref<Collider>> Unique(const std::vector<ColliderProxy*>& found, std::uint32_t stamp) {
    std::vector<Ref<Collider>> result;
    for (ColliderProxy* collider : found) {
        // The stamp on the proxy stands in for a set of visited colliders. It works only if the
        // caller passes a fresh value of queryStamp_ for each query; with a reused one, colliders
        // reported earlier would be dropped.
        if (collider->stamp == stamp) continue;
        collider->stamp = stamp;
        result.emplace_back(collider->collider);
    }
    return result;
}

// One key for a pair whichever side comes first: the smaller id goes in the upper 32 bits. Ids 5
// and 3 give 3 * 2^32 + 5 = 12884901893 in both orders.
std::uint64_t PairKey(std::uint32_t a, std::uint32_t b) {
    return a < b ? (std::uint64_t{a} << 32) | b : (std::uint64_t{b} << 32) | a;
}

bool InPair(std::uint64_t key, std::uint32_t id) {
    return static_cast<std::uint32_t>(key >> 32) == id || static_cast<std::uint32_t>(key) == id;
}

}  // namespace

PhysicsWorld::PhysicsWorld(Engine& engine, const PhysicsSettings& settings)
    : engine_(engine), settings_(settings), bullet_(std::make_unique<Bullet>()) {
    // With a limit below one, Update would cut each frame's step count to nothing and the
    // simulation would stand still.
    if (settings_.maxSubSteps < 1) {
        Log::Warning("Physics: {} sub-steps per frame is too few; using 1", settings_.maxSubSteps);
        settings_.maxSubSteps = 1;
    }
    bullet_->world.setGravity(ToBt(settings_.gravity));
    // Static colliders are many and seldom move: their bounds are refreshed when they do.
    bullet_->world.setForceUpdateAllAabbs(false);
    engine_.Systems().Add(*this);
    // The hook captures this, which is why the destructor removes it before anything else.
    hook_ = engine_.AddFrameHook(FramePhase::Physics, [this] { Update(); });
}

PhysicsWorld::~PhysicsWorld() {
    engine_.RemoveFrameHook(hook_);
    // Another world may have taken the slot in the engine's systems, so only this world's own
    // entry is removed.
    if (engine_.Systems().Get<PhysicsWorld>() == this) engine_.Systems().Remove<PhysicsWorld>();
    // Whatever is still registered leaves quietly; bodies go first, their shapes are the
    // colliders'.
    for (const auto& proxy : bodies_) {
        // Takes the body out of Bullet and saves its velocities in the RigidBody while both still
        // exist. Clearing the back pointers afterwards makes a later RemoveBody or RemoveCollider
        // find no proxy, or lets the component register with another world.
        InvalidateBody(*proxy);
        proxy->rigidBody->world_ = nullptr;
        proxy->rigidBody->proxy_ = nullptr;
    }
    for (const auto& proxy : colliders_) {
        RemoveOwnObject(*proxy);
        proxy->collider->world_ = nullptr;
        proxy->collider->proxy_ = nullptr;
    }
    // Each entry stands for one Watch made in Follow, so one Unwatch per entry balances them.
    for (const auto& [transform, followers] : followers_) transform->Unwatch();
}

glm::vec3 PhysicsWorld::Gravity() const {
    return settings_.gravity;
}

void PhysicsWorld::SetGravity(const glm::vec3& gravity) {
    settings_.gravity = gravity;
    bullet_->world.setGravity(ToBt(gravity));
}

// --- Frame --------------------------------------------------------------------------------

void PhysicsWorld::Update() {
    const Time& time = engine_.GetTime();
    const double step = time.FixedDeltaTime();
    // A step of zero would divide by zero below, and a negative one has no meaning.
    if (step <= 0.0) return;
    accumulator_ += time.DeltaTime();
    // The small allowance keeps a frame of exactly one step from rounding down to none.
    int steps = static_cast<int>(std::floor(accumulator_ / step + 1e-4));
    // Time that does not fill a step waits for the next frame. With a step of 0.02 s and 0.05 s
    // gathered, two steps run and 0.01 s is kept. The allowance above can round up to a step that
    // is a hair short, hence the clamp at zero.
    accumulator_ = std::max(0.0, accumulator_ - steps * step);
    // After a long frame the surplus time is dropped, not saved. With a limit of 8, a backlog of
    // 50 steps runs 8 and forgets the rest, so the simulation slows down for a moment instead of
    // making the following frames longer still.
    if (steps > settings_.maxSubSteps) {
        steps = settings_.maxSubSteps;
        accumulator_ = 0.0;
    }
    for (int i = 0; i < steps; ++i) SubStep(static_cast<float>(step));
    if (steps > 0) DeliverTriggerNotices();
}

// One fixed step. The order counts: moved Transforms go in before simulating, and body poses come
// out before triggers are tested, so the trigger pass sees where things ended up in this step.
void PhysicsWorld::SubStep(float seconds) {
    SyncTransforms();
    for (const auto& proxy : bodies_) {
        RigidBody& body = *proxy->rigidBody;
        // An impulse given to a body that is not in the world yet stays pending until a step finds
        // it there. Once applied it is cleared, so a frame of several steps does not apply it
        // again.
        if (!proxy->inWorld || body.pendingImpulse_ == glm::vec3(0.0f)) continue;
        proxy->body->applyCentralImpulse(ToBt(body.pendingImpulse_));
        proxy->body->activate(true);
        body.pendingImpulse_ = glm::vec3(0.0f);
    }
    // Zero sub-steps tells Bullet to advance by exactly the time given, without its own
    // accumulator or interpolation; Update already does the splitting.
    bullet_->world.stepSimulation(seconds, 0, seconds);
    WriteBackBodies();
    // Colliders on objects the bodies just moved (triggers, children) follow them.
    SyncTransforms();
    FindTriggerPairs();
}

// Carries Transform changes into Bullet. The first Flush makes sure that new colliders and bodies
// have their objects before poses are set; the last one rebuilds whatever the sync found to have a
// new scale.
void PhysicsWorld::SyncTransforms() {
    Flush();
    MovedTransforms& moved = engine_.Moved();
    if (moved.Empty()) return;
    movedColliders_.clear();
    movedBodies_.clear();
    for (Transform* transform : moved.Take()) {
        const auto found = followers_.find(transform);
        // Only Transforms with a collider or body of this world have an entry; other moved ones
        // are passed over.
        if (found == followers_.end()) continue;
        const Followers& followers = found->second;
        movedColliders_.insert(movedColliders_.end(), followers.colliders.begin(),
                               followers.colliders.end());
        if (followers.body) movedBodies_.push_back(followers.body);
    }
    // In registration order, as Bullet's tree then grows the same way whatever moved first.
    std::sort(movedColliders_.begin(), movedColliders_.end(),
              [](const ColliderProxy* a, const ColliderProxy* b) { return a->slot < b->slot; });
    std::sort(movedBodies_.begin(), movedBodies_.end(),
              [](const BodyProxy* a, const BodyProxy* b) { return a->slot < b->slot; });
    for (ColliderProxy* proxy : movedColliders_) SyncCollider(*proxy);
    for (BodyProxy* proxy : movedBodies_) SyncBody(*proxy);
    Flush();
}

void PhysicsWorld::SyncCollider(ColliderProxy& proxy) {
    // Also when the pose came back the same: its hierarchy may be another one now.
    NeedsTriggerCheck(proxy);
    // Without an object of its own the collider is either part of a body, which SyncBody moves, or
    // has no shape to place.
    if (!proxy.object) return;
    const Transform& transform = proxy.collider->GetTransform();
    const glm::mat4& matrix = transform.LocalToWorldMatrix();
    if (matrix == proxy.matrix) return;
    proxy.matrix = matrix;
    // The scale is baked into the shape, so a new pose cannot express a change of it. The collider
    // is marked for the Flush that ends SyncTransforms, and AddOwnObject then places it afresh.
    if (transform.LossyScale() != proxy.scale) {
        proxy.dirty = true;
        dirty_ = true;
        return;
    }
    proxy.object->setWorldTransform(ColliderPose(proxy));
    // Sleeping and static objects do not get their bounds refreshed by a step here, so without
    // this call the broadphase would go on finding the object at its old place.
    bullet_->world.updateSingleAabb(proxy.object.get());
}

// Moves a body after its Transform. A body not in the world is skipped, because BuildBody reads
// the Transform itself when it adds one.
void PhysicsWorld::SyncBody(BodyProxy& proxy) {
    if (!proxy.inWorld) return;
    // Marked before the matrix is compared, and that matters after a step: WriteBackBodies has
    // stored the new matrix already, so the comparison ends the method early although the parts
    // did move.
    NeedsTriggerCheck(proxy);
    const Transform& transform = proxy.rigidBody->GetTransform();
    const glm::mat4& matrix = transform.LocalToWorldMatrix();
    if (matrix == proxy.matrix) return;
    proxy.matrix = matrix;
    // The parts have no object of their own, so SyncCollider leaves them alone and the body has to
    // ask for their shapes to be rebuilt at the new scale.
    if (transform.LossyScale() != proxy.scale) {
        MarkOwnerColliders(proxy.rigidBody->Owner());
        return;
    }
    // Kinematic bodies follow their Transform; a dynamic one moved by hand is teleported.
    const btTransform pose = ObjectPose(transform);
    // Only the pose is written, so a dynamic body moved this way keeps its velocity. Waking it
    // lets a body that slept fall or collide at the new place.
    proxy.body->setWorldTransform(pose);
    proxy.body->setInterpolationWorldTransform(pose);
    proxy.body->activate(true);
    bullet_->world.updateSingleAabb(proxy.body.get());
}

// Several colliders and a body can share one Transform, which is watched once for all of them. An
// object with two colliders and a body makes one Watch here, and Unfollow makes the matching
// Unwatch when the third of them leaves.
void PhysicsWorld::Follow(Transform& transform, ColliderProxy* collider, BodyProxy* body) {
    const auto [entry, added] = followers_.try_emplace(&transform);
    if (added) transform.Watch();
    if (collider) entry->second.colliders.push_back(collider);
    if (body) entry->second.body = body;
}

void PhysicsWorld::Unfollow(Transform& transform, const ColliderProxy* collider,
                            const BodyProxy* body) {
    const auto entry = followers_.find(&transform);
    if (entry == followers_.end()) return;
    Followers& followers = entry->second;
    if (collider) std::erase(followers.colliders, collider);
    // The body is cleared only if it is the one recorded, so removing one body cannot detach
    // another that follows the same Transform.
    if (body && followers.body == body) followers.body = nullptr;
    if (!followers.colliders.empty() || followers.body) return;
    followers_.erase(entry);
    transform.Unwatch();
}

void PhysicsWorld::WriteBackBodies() {
    for (const auto& proxy : bodies_) {
        // Kinematic bodies are led by their Transform, so nothing is written back for them, and
        // sleeping bodies have not moved.
        if (!proxy->inWorld || proxy->rigidBody->kinematic_ || !proxy->body->isActive()) continue;
        const btTransform& pose = proxy->body->getWorldTransform();
        Transform& transform = proxy->rigidBody->GetTransform();
        transform.SetPositionAndRotation(ToGlm(pose.getOrigin()), ToGlm(pose.getRotation()));
        // Remembering the matrix marks this move as the body's own. Otherwise the next
        // SyncTransforms would take it for a move by hand, place the body again and wake it, and
        // it could never fall asleep.
        proxy->matrix = transform.LocalToWorldMatrix();
    }
}

// --- Registration -------------------------------------------------------------------------

void PhysicsWorld::AddCollider(Collider& collider) {
    if (collider.proxy_) return;
    auto proxy = std::make_unique<ColliderProxy>();
    proxy->collider = &collider;
    proxy->id = nextId_++;
    proxy->slot = colliders_.size();
    proxy->character = dynamic_cast<CharacterCollider*>(&collider) != nullptr;
    collider.proxy_ = proxy.get();
    collider.world_ = this;
    Follow(collider.GetTransform(), proxy.get(), nullptr);
    colliders_.push_back(std::move(proxy));
    dirty_ = true;
}

// Takes the collider out at once, not at the next Flush, since its proxy dies here. Whatever could
// still point at the proxy or its shape has to let go first: the body's parts, Bullet's world, the
// follower entry and the list of pending trigger checks.
void PhysicsWorld::RemoveCollider(Collider& collider, bool notify) {
    ColliderProxy* proxy = collider.proxy_;
    if (!proxy) return;
    if (proxy->body) InvalidateBody(*proxy->body);
    RemoveOwnObject(*proxy);
    Unfollow(collider.GetTransform(), proxy, nullptr);
    if (proxy->triggerCheck) std::erase(triggerChecks_, proxy);
    if (proxy->trigger && proxy->mobile) --mobileTriggers_;
    const std::uint32_t id = proxy->id;
    collider.proxy_ = nullptr;
    collider.world_ = nullptr;
    const std::size_t slot = proxy->slot;
    // The last proxy fills the gap, so removal moves no others. Removing slot 1 of 4 puts the
    // proxy from slot 3 there and changes its slot to 1; the last slot needs no move.
    if (slot + 1 != colliders_.size()) {
        colliders_[slot] = std::move(colliders_.back());
        colliders_[slot]->slot = slot;
    }
    colliders_.pop_back();

    // Collisions are cleared from the current overlaps first, and the announced pairs are lifted
    // out of touching_ into a list before anyone is told. Receivers may register or remove
    // colliders, which would upset a loop over the map itself.
    std::erase_if(touchingNow_, [id](const auto& entry) { return InPair(entry.first, id); });
    std::vector<std::pair<std::uint64_t, TriggerPair>> ended;
    for (auto it = touching_.begin(); it != touching_.end();) {
        if (InPair(it->first, id)) {
            ended.emplace_back(*it);
            it = touching_.erase(it);
        } else {
            ++it;
        }
    }
    if (!notify) return;
    for (const auto& [key, pair] : ended) {
        Collider* a = pair.a.Get();
        Collider* b = pair.b.Get();
        if (a && b) Notify(key, *a, *b, false);
    }
}

void PhysicsWorld::ColliderChanged(Collider& collider) {
    if (!collider.proxy_) return;
    collider.proxy_->dirty = true;
    dirty_ = true;
}

void PhysicsWorld::AddBody(RigidBody& body) {
    const SceneObject& owner = body.Owner();
    if (body.proxy_) return;
    // The map holds one body per object. A refused RigidBody gets no proxy, so later calls to
    // BodyChanged or RemoveBody for it return at once.
    if (bodyByOwner_.contains(&owner)) {
        Log::Warning("'{}' has a second RigidBody; only the first one moves it", owner.Name());
        return;
    }
    auto proxy = std::make_unique<BodyProxy>();
    proxy->rigidBody = &body;
    proxy->slot = bodies_.size();
    body.proxy_ = proxy.get();
    body.world_ = this;
    bodyByOwner_[&owner] = proxy.get();
    Follow(body.GetTransform(), nullptr, proxy.get());
    bodies_.push_back(std::move(proxy));
    MarkOwnerColliders(owner);
}

// Removes the body and keeps its velocities in the RigidBody, so one that is added again carries
// on at the same speed. The map entry is erased before the colliders are marked; the next Flush
// then finds no body for them and gives them objects of their own.
void PhysicsWorld::RemoveBody(RigidBody& body, bool ownerAlive) {
    BodyProxy* proxy = body.proxy_;
    if (!proxy) return;
    InvalidateBody(*proxy);
    bodyByOwner_.erase(&body.Owner());
    Unfollow(body.GetTransform(), nullptr, proxy);
    body.proxy_ = nullptr;
    body.world_ = nullptr;
    const std::size_t slot = proxy->slot;
    if (slot + 1 != bodies_.size()) {
        bodies_[slot] = std::move(bodies_.back());
        bodies_[slot]->slot = slot;
    }
    bodies_.pop_back();
    // Its colliders stay in the world on their own.
    if (ownerAlive) MarkOwnerColliders(body.Owner());
}

void PhysicsWorld::BodyChanged(RigidBody& body) {
    if (!body.proxy_) return;
    body.proxy_->dirty = true;
    dirty_ = true;
}

// Marks triggers and meshes as well as the body's own parts, because whether a collider counts as
// mobile depends on the object having a body.
void PhysicsWorld::MarkOwnerColliders(const SceneObject& owner) {
    for (Collider* collider : owner.GetComponents<Collider>()) {
        if (collider->proxy_ && collider->world_ == this) collider->proxy_->dirty = true;
    }
    if (BodyProxy* body = BodyOf(owner)) body->dirty = true;
    dirty_ = true;
}

BodyProxy* PhysicsWorld::BodyOf(const SceneObject& owner) const {
    const auto found = bodyByOwner_.find(&owner);
    return found == bodyByOwner_.end() ? nullptr : found->second;
}

// --- Building -----------------------------------------------------------------------------

void PhysicsWorld::Flush() {
    if (!dirty_) return;
    dirty_ = false;
    for (const auto& proxy : colliders_) {
        if (!proxy->dirty) continue;
        proxy->dirty = false;
        // The old shape goes away: nothing may point at it any more.
        if (proxy->body) InvalidateBody(*proxy->body);
        RemoveOwnObject(*proxy);
        BodyProxy* body = BodyOf(proxy->collider->Owner());
        // The count is lowered by the old flags and raised by the new ones, so the flags may only
        // change between these two lines. RemoveCollider relies on the stored flags in the same
        // way.
        if (proxy->trigger && proxy->mobile) --mobileTriggers_;
        proxy->trigger = !proxy->character && proxy->collider->IsTrigger();
        proxy->mobile = proxy->character || body != nullptr;
        if (proxy->trigger && proxy->mobile) ++mobileTriggers_;
        NeedsTriggerCheck(*proxy);
        BuildShape(*proxy);
        // A solid box, sphere or capsule on an object with a body becomes part of that body.
        // Triggers, characters and meshes keep an object of their own even there, so they never
        // add to the body's mass or contacts.
        if (body && !proxy->trigger && !proxy->character && !proxy->mesh) {
            body->dirty = true;
        } else {
            AddOwnObject(*proxy);
        }
    }
    for (const auto& proxy : bodies_) {
        if (proxy->dirty) BuildBody(*proxy);
    }
}

void PhysicsWorld::BuildShape(ColliderProxy& proxy) {
    // The shape goes before the triangles, since a mesh shape reads them through a plain pointer.
    // The callers have already taken the shape out of the world and out of any body.
    proxy.shape.reset();
    proxy.triangles.reset();
    const Transform& transform = proxy.collider->GetTransform();
    proxy.scale = transform.LossyScale();
    // Sizes take the scale without its sign, because a mirrored box, sphere or capsule is the same
    // shape. The mesh below uses the signed scale, as mirroring does change where its vertices
    // lie.
    const glm::vec3 scale = glm::abs(proxy.scale);
    const Collider::Shape shape = proxy.collider->Describe();
    proxy.mesh = shape.kind == Collider::Shape::Kind::Mesh;
    switch (shape.kind) {
        case Collider::Shape::Kind::Box: {
            const glm::vec3 half = glm::max(shape.size * 0.5f * scale, glm::vec3(kMinExtent));
            auto box = std::make_unique<btBoxShape>(ToBt(half));
            box->setMargin(BoxMargin(half));
            proxy.shape = std::move(box);
            break;
        }
        case Collider::Shape::Kind::Sphere: {
            // A sphere cannot be stretched, so the largest axis decides: radius 0.5 at scale (1,
            // 3, 2) gives 1.5.
            const float radius =
                std::max(shape.radius * std::max({scale.x, scale.y, scale.z}), kMinExtent);
            proxy.shape = std::make_unique<btSphereShape>(radius);
            break;
        }
        case Collider::Shape::Kind::Capsule: {
            const float radius = std::max(shape.radius * std::max(scale.x, scale.z), kMinExtent);
            // Shape heights run from end to end, while Bullet wants the distance between the
            // centres of the caps. Height 2 with radius 0.5 gives 1; at scale (2, 1, 1) the radius
            // is 1 and the distance 0, which leaves a sphere.
            const float height = shape.height * scale.y;
            proxy.shape =
                std::make_unique<btCapsuleShape>(radius, std::max(height - 2.0f * radius, 0.0f));
            break;
        }
        case Collider::Shape::Kind::Mesh: {
            // An empty mesh leaves the shape null. AddOwnObject then adds nothing, so the collider
            // stays registered but is not found by queries or triggers.
            if (!shape.vertices || !shape.indices || shape.indices->empty()) break;
            const std::vector<glm::vec3>& vertices = *shape.vertices;
            const std::vector<std::uint32_t>& indices = *shape.indices;
            auto triangles = std::make_unique<btTriangleMesh>();
            // Indices are used unchecked here, relying on SetMesh having refused any out of range.
            // The points are copied, so the collider's own vectors are needed only during this
            // call.
            for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
                triangles->addTriangle(ToBt(vertices[indices[i]] * proxy.scale),
                                       ToBt(vertices[indices[i + 1]] * proxy.scale),
                                       ToBt(vertices[indices[i + 2]] * proxy.scale));
            }
            auto mesh = std::make_unique<btBvhTriangleMeshShape>(triangles.get(), true);
            // No rounding: triangles are exactly where the mesh says.
            mesh->setMargin(0.0f);
            proxy.triangles = std::move(triangles);
            proxy.shape = std::move(mesh);
            break;
        }
    }
}

void PhysicsWorld::AddOwnObject(ColliderProxy& proxy) {
    if (!proxy.shape) return;
    auto object = std::make_unique<btCollisionObject>();
    object->setCollisionShape(proxy.shape.get());
    object->setUserIndex(BulletQueries::kColliderObject);
    object->setUserPointer(&proxy);
    object->setWorldTransform(ColliderPose(proxy));
    // Records what the object was placed from, so SyncCollider acts only when the Transform really
    // differs.
    proxy.matrix = proxy.collider->GetTransform().LocalToWorldMatrix();
    int group = kStaticGroup;
    int mask = kDynamicGroup;
    if (proxy.trigger) {
        object->setCollisionFlags(btCollisionObject::CF_NO_CONTACT_RESPONSE);
        group = kTriggerGroup;
        // With an empty mask a trigger never forms a contact pair in a step, yet it sits in the
        // broadphase, where queries and FindTriggerPairs can find it.
        mask = 0;
    } else if (proxy.character) {
        object->setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
        object->setActivationState(DISABLE_DEACTIVATION);
        group = kKinematicGroup;
    } else {
        object->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
        // As Bullet does for static bodies: bodies asleep on it stay asleep.
        object->setActivationState(ISLAND_SLEEPING);
    }
    bullet_->world.addCollisionObject(object.get(), group, mask);
    proxy.object = std::move(object);
}

void PhysicsWorld::RemoveOwnObject(ColliderProxy& proxy) {
    if (!proxy.object) return;
    bullet_->world.removeCollisionObject(proxy.object.get());
    proxy.object.reset();
}

void PhysicsWorld::BuildBody(BodyProxy& proxy) {
    // Lets go of the old parts first, so that a collider which no longer belongs to the body keeps
    // no pointer to it.
    InvalidateBody(proxy);
    proxy.dirty = false;
    RigidBody& rigidBody = *proxy.rigidBody;
    const Transform& transform = rigidBody.GetTransform();
    proxy.scale = transform.LossyScale();
    proxy.matrix = transform.LocalToWorldMatrix();
    auto compound = std::make_unique<btCompoundShape>();
    for (Collider* collider : rigidBody.Owner().GetComponents<Collider>()) {
        ColliderProxy* part = collider->proxy_;
        if (!part || collider->world_ != this || part->trigger || part->character || part->mesh ||
            !part->shape) {
            continue;
        }
        // The collider shares the object's axes, so its offset needs no rotation, only scale:
        // centre (0, 1, 0) at scale (1, 2, 1) sits at (0, 2, 0).
        const btTransform offset(btQuaternion::getIdentity(),
                                 ToBt(collider->Centre() * proxy.scale));
        // Adding a child keeps the indices in step: proxy.parts and the compound get one entry
        // each, in the same order, so part->part is valid for both. FindTriggerPairs uses it to
        // read the child's transform.
        compound->addChildShape(offset, part->shape.get());
        part->body = &proxy;
        part->part = static_cast<int>(proxy.parts.size());
        proxy.parts.push_back(part);
    }
    // A body without a solid collider has nothing to simulate.
    if (proxy.parts.empty()) {
        proxy.body.reset();
        proxy.compound.reset();
        return;
    }
    const bool kinematic = rigidBody.kinematic_;
    // Bullet treats a mass of zero as one that no force can move, which is what a kinematic body
    // needs; its inertia stays zero as well.
    const btScalar mass = kinematic ? 0.0f : rigidBody.mass_;
    btVector3 inertia(0.0f, 0.0f, 0.0f);
    if (!kinematic) compound->calculateLocalInertia(mass, inertia);
    // No motion state is given. The start pose is set here, and later poses are read straight from
    // the body by WriteBackBodies.
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, compound.get(), inertia);
    info.m_startWorldTransform = ObjectPose(transform);
    auto body = std::make_unique<btRigidBody>(info);
    body->setUserIndex(BulletQueries::kBodyObject);
    body->setUserPointer(&proxy);
    if (kinematic) {
        body->setCollisionFlags(body->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
        body->setActivationState(DISABLE_DEACTIVATION);
    } else {
        // Puts back what InvalidateBody saved, so a rebuild in mid-flight, for a changed shape or
        // scale, does not stop the body.
        body->setLinearVelocity(ToBt(rigidBody.velocity_));
        body->setAngularVelocity(ToBt(rigidBody.angularVelocity_));
    }
    // The old body goes before the compound shape it points at.
    proxy.body = std::move(body);
    proxy.compound = std::move(compound);
    if (kinematic) {
        // A kinematic body meets only dynamic ones. Dynamic bodies meet each other, static
        // colliders and the kinematic group, which also holds the characters.
        bullet_->world.addRigidBody(proxy.body.get(), kKinematicGroup, kDynamicGroup);
    } else {
        bullet_->world.addRigidBody(proxy.body.get(), kDynamicGroup,
                                    kDynamicGroup | kStaticGroup | kKinematicGroup);
    }
    proxy.inWorld = true;
    NeedsTriggerCheck(proxy);
    rigidBody.ApplySettings();
}

// Takes the body out of the world and cuts its ties to its parts, but keeps the Bullet object
// until BuildBody or the end of the proxy replaces it. It is marked dirty so that the next Flush
// builds it again. Calling it twice does no harm: velocities are saved only while the body is in
// the world.
void PhysicsWorld::InvalidateBody(BodyProxy& proxy) {
    if (proxy.inWorld) {
        RigidBody& rigidBody = *proxy.rigidBody;
        rigidBody.velocity_ = ToGlm(proxy.body->getLinearVelocity());
        rigidBody.angularVelocity_ = ToGlm(proxy.body->getAngularVelocity());
        bullet_->world.removeRigidBody(proxy.body.get());
        proxy.inWorld = false;
    }
    for (ColliderProxy* part : proxy.parts) {
        part->body = nullptr;
        part->part = -1;
    }
    proxy.parts.clear();
    proxy.dirty = true;
    dirty_ = true;
}

// --- Queries ------------------------------------------------------------------------------

bool PhysicsWorld::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                           RaycastHit& hit, std::uint32_t layerMask, TriggerQuery triggers) {
    return CastRay(origin, direction, maxDistance, layerMask, triggers, nullptr, hit);
}

bool PhysicsWorld::RaycastSolidExcept(const Collider& ignored, const glm::vec3& origin,
                                      const glm::vec3& direction, float maxDistance,
                                      RaycastHit& hit) {
    // The whole owner is left out, not just the one collider, because the filter works by object.
    return CastRay(origin, direction, maxDistance, Layers::kAll, TriggerQuery::Ignore,
                   &ignored.Owner(), hit);
}

bool PhysicsWorld::CastRay(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                           std::uint32_t layerMask, TriggerQuery triggers,
                           const SceneObject* ignoredOwner, RaycastHit& hit) {
    hit = RaycastHit{};
    glm::vec3 unit;
    float reach = 0.0f;
    if (!RaySpan(direction, maxDistance, unit, reach)) return false;
    // Brings in colliders and shapes changed since the last step. Transforms that have merely
    // moved are not taken over here; they wait for the next step.
    Flush();
    BulletQueries::Filter filter = QueryFilter(layerMask, triggers);
    filter.ignoredOwner = ignoredOwner;
    // The ray is cast a little too long and the result is then cut. For a reach of 10 it runs
    // 10.0002, and hits up to 10.0001 count. Fractions refer to the longer ray, so they are
    // multiplied by cast, not by reach.
    const float cast = reach + 2.0f * kRayTolerance;
    BulletQueries::Hit nearest;
    if (!bullet_->queries.NearestRay(ToBt(origin), ToBt(origin + unit * cast), filter, nearest)) {
        return false;
    }
    const float distance = nearest.fraction * cast;
    if (distance > reach + kRayTolerance) return false;
    FillHit(hit, *nearest.collider, origin + unit * distance, ToGlm(nearest.normal), distance);
    return true;
}

bool PhysicsWorld::SphereCast(const glm::vec3& origin, float radius, const glm::vec3& direction,
                              float maxDistance, RaycastHit& hit, std::uint32_t layerMask,
                              const SceneObject* ignored) {
    hit = RaycastHit{};
    glm::vec3 unit;
    float reach = 0.0f;
    if (!RaySpan(direction, maxDistance, unit, reach) || !(radius > 0.0f)) return false;
    Flush();
    BulletQueries::Filter filter = QueryFilter(layerMask, TriggerQuery::Ignore);
    filter.ignoredOwner = ignored;
    const btSphereShape ball(radius);
    BulletQueries::Hit sweep;
    if (!bullet_->queries.NearestSweep(ball, ToBt(origin), ToBt(origin + unit * reach), filter,
                                       sweep)) {
        return false;
    }
    // The distance is how far the ball's centre travelled, while the point is where the ball
    // touches, so the point does not lie on the ray itself.
    FillHit(hit, *sweep.collider, ToGlm(sweep.point), ToGlm(sweep.normal), sweep.fraction * reach);
    return true;
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const glm::vec3& origin,
                                                 const glm::vec3& direction, float maxDistance,
                                                 std::uint32_t layerMask, TriggerQuery triggers) {
    std::vector<RaycastHit> result;
    glm::vec3 unit;
    float reach = 0.0f;
    if (!RaySpan(direction, maxDistance, unit, reach)) return result;
    Flush();
    const float cast = reach + 2.0f * kRayTolerance;
    std::vector<BulletQueries::Hit> hits;
    bullet_->queries.AllRays(ToBt(origin), ToBt(origin + unit * cast),
                             QueryFilter(layerMask, triggers), hits);
    // Sorting comes before the stamps are read: the first hit seen for a collider is then its
    // nearest, and the loop can stop at the first one past the reach.
    std::sort(hits.begin(), hits.end(),
              [](const BulletQueries::Hit& a, const BulletQueries::Hit& b) {
                  return a.fraction < b.fraction;
              });
    // A mesh or a body of several shapes can be hit more than once: keep the nearest.
    const std::uint32_t stamp = ++queryStamp_;
    for (const BulletQueries::Hit& rayHit : hits) {
        const float distance = rayHit.fraction * cast;
        if (distance > reach + kRayTolerance) break;
        if (rayHit.collider->stamp == stamp) continue;
        rayHit.collider->stamp = stamp;
        FillHit(result.emplace_back(), *rayHit.collider, origin + unit * distance,
                ToGlm(rayHit.normal), distance);
    }
    return result;
}

void PhysicsWorld::FillHit(RaycastHit& hit, ColliderProxy& collider, const glm::vec3& point,
                           const glm::vec3& normal, float distance) const {
    hit.collider = collider.collider;
    // A trigger on an object with a body reports that body too, although it is not part of it. The
    // lookup can still come back empty, and the hit then has no rigid body.
    if (collider.mobile && !collider.character) {
        if (BodyProxy* body = BodyOf(collider.collider->Owner())) hit.rigidBody = body->rigidBody;
    }
    hit.point = point;
    hit.normal = glm::normalize(normal);
    hit.distance = distance;
}

std::vector<Ref<Collider>> PhysicsWorld::OverlapBox(const glm::vec3& centre,
                                                    const glm::vec3& halfExtents,
                                                    const glm::quat& rotation,
                                                    std::uint32_t layerMask,
                                                    TriggerQuery triggers) {
    if (halfExtents.x < 0.0f || halfExtents.y < 0.0f || halfExtents.z < 0.0f) {
        Log::Warning("Physics: OverlapBox with negative half extents");
        return {};
    }
    // Half extents of zero are allowed and become a tiny box, so the call can serve as a test of a
    // point or a flat area.
    const glm::vec3 half = glm::max(halfExtents, glm::vec3(kMinExtent));
    btBoxShape box(ToBt(half));
    box.setMargin(BoxMargin(half));
    Flush();
    std::vector<ColliderProxy*> found;
    bullet_->queries.Touching(box, btTransform(ToBt(rotation), ToBt(centre)),
                              QueryFilter(layerMask, triggers), found);
    return Unique(found, ++queryStamp_);
}

std::vector<Ref<Collider>> PhysicsWorld::OverlapSphere(const glm::vec3& centre, float radius,
                                                       std::uint32_t layerMask,
                                                       TriggerQuery triggers) {
    if (!(radius >= 0.0f)) {
        Log::Warning("Physics: OverlapSphere with a negative radius");
        return {};
    }
    btSphereShape sphere(std::max(radius, kMinExtent));
    Flush();
    std::vector<ColliderProxy*> found;
    bullet_->queries.Touching(sphere, btTransform(btQuaternion::getIdentity(), ToBt(centre)),
                              QueryFilter(layerMask, triggers), found);
    return Unique(found, ++queryStamp_);
}

// --- Triggers -----------------------------------------------------------------------------

void PhysicsWorld::NeedsTriggerCheck(ColliderProxy& proxy) {
    // The flag mirrors membership in the list, so a collider marked several times in a step is
    // tested once. RemoveCollider uses it to know whether the list must be searched.
    if (proxy.triggerCheck) return;
    proxy.triggerCheck = true;
    triggerChecks_.push_back(&proxy);
}

void PhysicsWorld::NeedsTriggerCheck(const BodyProxy& proxy) {
    for (ColliderProxy* part : proxy.parts) NeedsTriggerCheck(*part);
}

// Updates touchingNow_ for the colliders marked since the last pass. Pairs with a marked side are
// dropped and searched for again; pairs of two unmarked sides still hold, since neither has
// changed. A scene at rest costs next to nothing.
void PhysicsWorld::FindTriggerPairs() {
    if (triggerChecks_.empty()) return;
    const auto marked = [](const Ref<Collider>& side) {
        const Collider* collider = side.Get();
        return !collider || !collider->proxy_ || collider->proxy_->triggerCheck;
    };
    // This has to come before the loop, which clears the marks the test reads. Pairs whose
    // collider is gone or no longer registered are dropped here too.
    std::erase_if(touchingNow_, [&](const auto& entry) {
        return marked(entry.second.a) || marked(entry.second.b);
    });
    std::vector<ColliderProxy*> found;
    for (ColliderProxy* proxy : triggerChecks_) {
        proxy->triggerCheck = false;
        // Two colliders that both stay where their Transforms put them make no notices.
        if (!proxy->trigger && !proxy->mobile && mobileTriggers_ == 0) continue;
        btTransform pose;
        if (proxy->object) {
            pose = proxy->object->getWorldTransform();
        } else if (proxy->body && proxy->body->inWorld && proxy->part >= 0) {
            // A part's place is the body's pose times its child transform, because it has no
            // object of its own. A collider with neither an object nor a live body is left out of
            // the search.
            pose = proxy->body->body->getWorldTransform() *
                   proxy->body->compound->getChildTransform(proxy->part);
        } else {
            continue;
        }
        BulletQueries::Filter filter;
        filter.ignoredOwner = &proxy->collider->Owner();
        // At least one side of a pair must be able to move: a fixed collider looks only for mobile
        // ones, while a mobile one looks for both kinds.
        filter.mobileOnly = !proxy->mobile;
        // A trigger meets every other collider; anything else meets only triggers.
        filter.triggersOnly = !proxy->trigger;
        found.clear();
        bullet_->queries.Touching(*proxy->shape, pose, filter, found);
        for (const ColliderProxy* other : found) {
            // When both sides were marked the pair turns up twice, and AddPair keeps one entry.
            // The second map is not pruned by later steps, so a touch that ends within the frame
            // is still remembered for the notices.
            AddPair(touchingNow_, *proxy, *other);
            AddPair(touchedSinceNotices_, *proxy, *other);
        }
    }
    triggerChecks_.clear();
}

void PhysicsWorld::AddPair(PairMap& into, const ColliderProxy& a, const ColliderProxy& b) {
    // The pair is stored in the same order as its key, smaller id first, so both sides give the
    // same entry and notices reach the older registration first.
    const bool aFirst = a.id < b.id;
    into.try_emplace(PairKey(a.id, b.id), TriggerPair{aFirst ? a.collider : b.collider,
                                                      aFirst ? b.collider : a.collider});
}

// A collider that was disabled and enabled again has a new id, so a notice made for its earlier
// registration no longer matches and is dropped.
bool PhysicsWorld::StillRegistered(const Collider* collider, std::uint64_t key) {
    return collider && collider->proxy_ && InPair(key, collider->proxy_->id);
}

// Compares the pairs already announced, in touching_, with the current ones and those touched
// during the frame. The notices are gathered first, as receivers may change the maps. A pair that
// parted and met again within the frame is in both sets and gets no notice.
void PhysicsWorld::DeliverTriggerNotices() {
    struct Notice {
        std::uint64_t key;
        TriggerPair pair;
        bool enter;
    };
    std::vector<Notice> notices;
    for (const auto& [key, pair] : touching_) {
        if (!touchingNow_.contains(key)) notices.push_back({key, pair, false});
    }
    for (const auto& [key, pair] : touchedSinceNotices_) {
        if (touching_.contains(key)) continue;
        notices.push_back({key, pair, true});
        // Touched during the frame and apart again by its end: both notices.
        if (!touchingNow_.contains(key)) notices.push_back({key, pair, false});
    }
    touchedSinceNotices_.clear();
    // Receivers may enable, disable or destroy anything: each notice checks the pair again.
    for (const Notice& notice : notices) {
        Collider* a = notice.pair.a.Get();
        Collider* b = notice.pair.b.Get();
        if (notice.enter) {
            if (!StillRegistered(a, notice.key) || !StillRegistered(b, notice.key)) continue;
            // Entered before the receivers run, so that one of them disabling a side makes
            // RemoveCollider find the pair and send its leave notice.
            touching_.emplace(notice.key, notice.pair);
        } else if (touching_.erase(notice.key) == 0 || !a || !b) {
            continue;
        }
        Notify(notice.key, *a, *b, notice.enter);
    }
}

void PhysicsWorld::Notify(std::uint64_t key, Collider& a, Collider& b, bool enter) {
    const auto deliver = [&](SceneObject& target, Collider& other) {
        // An object that is going away hears nothing more.
        if (!target.ActiveInHierarchy() || target.IsDestroying()) return;
        // The receivers are copied as references that can go null, since a notice may add, remove
        // or destroy components of this very object. Each is checked again just before its call.
        std::vector<Ref<Component>> receivers;
        for (const auto& component : target.Components()) {
            if (component->IsActiveAndEnabled()) receivers.emplace_back(component.get());
        }
        for (const Ref<Component>& receiver : receivers) {
            // A receiver that ended the pair (by disabling a side) stops its enter notices.
            if (enter && !touching_.contains(key)) return;
            Component* component = receiver.Get();
            if (!component || !component->IsActiveAndEnabled() || !other.IsAlive()) continue;
            if (enter) {
                component->OnTriggerEnter(other);
            } else {
                component->OnTriggerLeave(other);
            }
        }
    };
    deliver(a.Owner(), b);
    deliver(b.Owner(), a);
}

// --- Characters ---------------------------------------------------------------------------

bool PhysicsWorld::PrepareCharacter(const CharacterCollider& character) {
    Flush();
    return character.proxy_ && character.proxy_->shape;
}

bool PhysicsWorld::SweepCharacter(const CharacterCollider& character, const glm::vec3& from,
                                  const glm::vec3& motion, RaycastHit& hit) {
    const float length = glm::length(motion);
    // Too short a motion counts as free. Unlike the ray queries, this method leaves the hit as it
    // was when it returns false, so the caller must look at the result first.
    if (length < 1e-6f) return false;
    BulletQueries::Filter filter;
    filter.triggers = false;
    filter.ignoredOwner = &character.Owner();
    const auto& shape = static_cast<const btConvexShape&>(*character.proxy_->shape);
    BulletQueries::Hit sweep;
    if (!bullet_->queries.NearestSweep(shape, ToBt(from), ToBt(from + motion), filter, sweep)) {
        return false;
    }
    FillHit(hit, *sweep.collider, ToGlm(sweep.point), ToGlm(sweep.normal), sweep.fraction * length);
    return true;
}

// Works out a position pushed clear of solid colliders, without moving anything: the probe is
// never added to the world, and the caller gets the new centre. The passes are limited, so in a
// tight gap the result may still overlap.
glm::vec3 PhysicsWorld::ResolveCharacterOverlap(const CharacterCollider& character,
                                                const glm::vec3& centre) {
    BulletQueries::Filter filter;
    filter.triggers = false;
    filter.ignoredOwner = &character.Owner();
    btCollisionObject probe;
    probe.setCollisionShape(character.proxy_->shape.get());
    glm::vec3 position = centre;
    std::vector<BulletQueries::Contact> contacts;
    for (int pass = 0; pass < kMaxDepenetrationPasses; ++pass) {
        probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(position)));
        contacts.clear();
        bullet_->queries.Contacts(probe, filter, contacts);
        const BulletQueries::Contact* deepest = nullptr;
        for (const BulletQueries::Contact& contact : contacts) {
            // Distances are negative inside an overlap, so the smallest is the deepest. Only that
            // one is solved in each pass, since the push may clear or worsen the others, and the
            // next pass measures them again.
            if (!deepest || contact.distance < deepest->distance) deepest = &contact;
        }
        if (!deepest || deepest->distance > -kPenetrationSlop) break;
        // An overlap of -0.05 moves the character 0.05 along the contact's away direction; one of
        // -0.0005 has already ended the loop above.
        position += ToGlm(deepest->away) * -deepest->distance;
    }
    return position;
}

// Catches triggers that a fast character crosses between two steps. They go only into
// touchedSinceNotices_: if the character no longer touches the trigger when notices are sent, the
// pair gets both enter and leave.
void PhysicsWorld::NoteCharacterPath(const CharacterCollider& character,
                                     const std::vector<glm::vec3>& path) {
    BulletQueries::Filter filter;
    filter.triggersOnly = true;
    filter.ignoredOwner = &character.Owner();
    const auto& shape = static_cast<const btConvexShape&>(*character.proxy_->shape);
    std::vector<ColliderProxy*> found;
    // Each pair of neighbouring points is one sweep, so a path of fewer than two points makes
    // none. A trigger found by several sweeps is stored once by AddPair.
    for (std::size_t i = 1; i < path.size(); ++i) {
        if (glm::length(path[i] - path[i - 1]) < 1e-5f) continue;
        bullet_->queries.AllSweeps(shape, ToBt(path[i - 1]), ToBt(path[i]), filter, found);
    }
    for (const ColliderProxy* trigger : found) {
        AddPair(touchedSinceNotices_, *trigger, *character.proxy_);
    }
}

// --- Vehicles -----------------------------------------------------------------------------

namespace {

// Solid colliders outside `ignored`'s hierarchy: what a car's wheels and chassis meet.
BulletQueries::Filter SolidOutside(const SceneObject& ignored) {
    BulletQueries::Filter filter;
    filter.triggers = false;
    filter.ignoredOwner = &ignored;
    return filter;
}

}  // namespace

btDynamicsWorld& PhysicsWorld::DynamicsWorld() {
    return bullet_->world;
}

// Null for a body that is kinematic or not in the world at the moment. The pointer lasts only
// until the body is rebuilt, so it should be fetched again and not kept across a Flush.
btRigidBody* PhysicsWorld::DynamicBody(const RigidBody& body) const {
    const BodyProxy* proxy = body.proxy_;
    if (!proxy || !proxy->inWorld || body.kinematic_) return nullptr;
    return proxy->body.get();
}

// Unlike Raycast this neither flushes nor reaches past the end point: it sees the world as last
// built, and the fraction refers to the segment itself. SolidSweep below works the same way.
bool PhysicsWorld::SolidHitOnSegment(const SceneObject& ignored, const glm::vec3& from,
                                     const glm::vec3& to, RaycastHit& hit) {
    hit = RaycastHit{};
    const float length = glm::length(to - from);
    if (!(length > 1e-6f)) return false;
    BulletQueries::Hit nearest;
    if (!bullet_->queries.NearestRay(ToBt(from), ToBt(to), SolidOutside(ignored), nearest)) {
        return false;
    }
    FillHit(hit, *nearest.collider, from + (to - from) * nearest.fraction, ToGlm(nearest.normal),
            nearest.fraction * length);
    return true;
}

bool PhysicsWorld::SolidSweep(const SceneObject& ignored, const btConvexShape& shape,
                              const glm::vec3& from, const glm::vec3& to, RaycastHit& hit) {
    hit = RaycastHit{};
    const float length = glm::length(to - from);
    if (!(length > 1e-6f)) return false;
    BulletQueries::Hit sweep;
    if (!bullet_->queries.NearestSweep(shape, ToBt(from), ToBt(to), SolidOutside(ignored), sweep)) {
        return false;
    }
    FillHit(hit, *sweep.collider, ToGlm(sweep.point), ToGlm(sweep.normal), sweep.fraction * length);
    return true;
}

// Puts the character's object at its Transform right away, so that queries made before the next
// step find it there. The stored matrix keeps SyncCollider from placing it a second time.
void PhysicsWorld::PlaceCharacter(CharacterCollider& character) {
    ColliderProxy* proxy = character.proxy_;
    if (!proxy || !proxy->object) return;
    proxy->object->setWorldTransform(ColliderPose(*proxy));
    proxy->matrix = character.GetTransform().LocalToWorldMatrix();
    bullet_->world.updateSingleAabb(proxy->object.get());
}

}  // namespace engine
