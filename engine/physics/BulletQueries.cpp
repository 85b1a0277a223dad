/*
 * Answers ray, overlap, contact and sweep queries against a Bullet collision world in terms of the
 * engine's colliders. Queries let the broadphase pick candidates, put each through the Filter, and
 * then test shapes either with the routines here or with Bullet's own. Callback structs carry the
 * state of one query and hold references to its filter and output, so they live only as long as
 * the call. Results are mapped back through the user index and pointer on each Bullet object,
 * which must therefore be set for an object to be found at all.
 */
#include "engine/physics/BulletQueries.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include "engine/core/SceneObject.h"
#include "engine/physics/BodyProxy.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ColliderProxy.h"
#include "engine/physics/RigidBody.h"

namespace engine {

namespace {

// The user index says which type the untyped user pointer holds, so it must be checked before the
// cast. An object with neither mark gives null here and in AsBody.
ColliderProxy* AsCollider(const btCollisionObject& object) {
    return object.getUserIndex() == BulletQueries::kColliderObject
               ? static_cast<ColliderProxy*>(object.getUserPointer())
               : nullptr;
}

BodyProxy* AsBody(const btCollisionObject& object) {
    return object.getUserIndex() == BulletQueries::kBodyObject
               ? static_cast<BodyProxy*>(object.getUserPointer())
               : nullptr;
}

// The collider behind a world object; `part` picks the child of a body's compound shape.
ColliderProxy* ColliderAt(const btCollisionObject& object, int part) {
    // An object that stands for a single collider needs no part number, so `part` is ignored for
    // it.
    if (ColliderProxy* collider = AsCollider(object)) return collider;
    if (const BodyProxy* body = AsBody(object)) {
        // The parts run parallel to the compound's children. A part of -1, meaning none was
        // reported, or one past the end falls through to null.
        if (part >= 0 && part < static_cast<int>(body->parts.size())) {
            return body->parts[static_cast<std::size_t>(part)];
        }
    }
    return nullptr;
}

// In a Bullet collision world a broadphase proxy's client object is the collision object it was
// made for.
const btCollisionObject& ObjectOf(const btBroadphaseProxy& proxy) {
    return *static_cast<const btCollisionObject*>(proxy.m_clientObject);
}

// Exact ray tests for the common shapes; Bullet's general one is an iterative convex cast.
// Each reports a hit nearer than `fraction` and moves `fraction` to it.
bool RayBox(const btBoxShape& box, const btTransform& pose, const btVector3& from,
            const btVector3& to, btScalar& fraction, btVector3& normal) {
    // The ray is taken into the box's own frame, where each pair of faces is a slab along one
    // axis. The ray hits when the stretches it spends inside the three slabs overlap.
    const btVector3 half = box.getHalfExtentsWithMargin();
    const btTransform toLocal = pose.inverse();
    const btVector3 origin = toLocal * from;
    // Left unnormalised, so the values worked out below are fractions of the whole ray and compare
    // directly with `fraction`.
    const btVector3 span = toLocal.getBasis() * (to - from);
    btScalar enter = -BT_LARGE_FLOAT;
    // Starting from the best hit so far rejects a box entered beyond it.
    btScalar exit = fraction;
    int axis = -1;
    for (int i = 0; i < 3; ++i) {
        // A ray parallel to the slab would divide by almost zero. It is either between the two
        // faces all the way or misses the box.
        if (std::abs(span[i]) < 1e-12f) {
            if (origin[i] < -half[i] || origin[i] > half[i]) return false;
            continue;
        }
        // With half extent 1, origin -5 and span 10, the slab is entered at 0.4 and left at 0.6.
        btScalar near = (-half[i] - origin[i]) / span[i];
        btScalar far = (half[i] - origin[i]) / span[i];
        // A ray running in the negative direction meets the far face first.
        if (near > far) std::swap(near, far);
        // The slab entered last is the one whose face is struck, so its axis gives the normal.
        if (near > enter) {
            enter = near;
            axis = i;
        }
        exit = std::min(exit, far);
        if (enter > exit) return false;
    }
    // No entry ahead: the ray starts inside.
    if (axis < 0 || enter < 0.0f || enter >= fraction) return false;
    btVector3 local(0.0f, 0.0f, 0.0f);
    // The struck face looks against the ray: one travelling along +x hits the -x face. The basis
    // then turns the normal into world space.
    local[axis] = span[axis] > 0.0f ? -1.0f : 1.0f;
    fraction = enter;
    normal = pose.getBasis() * local;
    return true;
}

// Solves for the points where the ray is one radius from the centre, with b as half the usual
// linear term. Starting 5 from the centre, heading at it over a span of 10 with radius 1: a = 100,
// b = -50, c = 24, the discriminant is 100 and t = (50 - 10) / 100 = 0.4.
bool RaySphere(const btSphereShape& sphere, const btTransform& pose, const btVector3& from,
               const btVector3& to, btScalar& fraction, btVector3& normal) {
    const btScalar radius = sphere.getRadius();
    const btVector3 offset = from - pose.getOrigin();
    const btVector3 span = to - from;
    const btScalar a = span.length2();
    const btScalar b = offset.dot(span);
    const btScalar c = offset.length2() - radius * radius;
    if (c <= 0.0f) return false;  // starts inside
    const btScalar discriminant = b * b - a * c;
    if (discriminant < 0.0f) return false;
    // The smaller root is where the ray enters; the larger is where it leaves.
    const btScalar t = (-b - std::sqrt(discriminant)) / a;
    if (t < 0.0f || t >= fraction) return false;
    fraction = t;
    // The hit point lies one radius from the centre, so dividing by the radius gives a unit
    // normal.
    normal = (offset + span * t) / radius;
    return true;
}

// Collects Bullet's own ray hits against one object.
struct ObjectRay : btCollisionWorld::RayResultCallback {
    ObjectRay(btScalar closest, bool all, std::vector<BulletQueries::Hit>* hits)
        : all(all), hits(hits) {
        // Bullet passes over hits beyond this fraction, so a hit found by an earlier object limits
        // the search in this one.
        m_closestHitFraction = closest;
    }
    // The object was filtered already; compound parts need no second look.
    bool needsCollision(btBroadphaseProxy*) const override { return true; }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result,
                             bool normalInWorldSpace) override {
        BulletQueries::Hit hit;
        // Bullet tells the child of a compound shape through the triangle index.
        hit.collider =
            ColliderAt(*result.m_collisionObject,
                       result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1);
        hit.fraction = result.m_hitFraction;
        hit.normal = normalInWorldSpace ? result.m_hitNormalLocal
                                        : result.m_collisionObject->getWorldTransform().getBasis() *
                                              result.m_hitNormalLocal;
        // Leaving the fraction as it was keeps a hit without a collider from hiding one behind it.
        if (!hit.collider) return m_closestHitFraction;
        // When all hits are wanted the fraction is not drawn in, so farther hits are still
        // reported and one object may add several.
        if (all) {
            hits->push_back(hit);
            return m_closestHitFraction;
        }
        nearest = hit;
        m_closestHitFraction = result.m_hitFraction;
        return result.m_hitFraction;
    }

    bool all;
    std::vector<BulletQueries::Hit>* hits;
    BulletQueries::Hit nearest;
};

// Walks the broadphase along a ray and tests each candidate, nearest first where it can.
struct RayWalk : btBroadphaseRayCallback {
    // A null `all` asks for the nearest hit only; otherwise every hit is appended to it. The two
    // ends must differ, as the direction is normalised.
    RayWalk(const btVector3& from, const btVector3& to, const BulletQueries::Filter& filter,
            std::vector<BulletQueries::Hit>* all)
        : from(from), to(to), filter(filter), all(all) {
        const btVector3 direction = (to - from).normalized();
        for (int i = 0; i < 3; ++i) {
            // The broadphase uses the inverses and signs to test the ray against its boxes. A zero
            // component gets a huge inverse in place of a division by zero.
            m_rayDirectionInverse[i] =
                direction[i] == 0.0f ? btScalar(BT_LARGE_FLOAT) : 1.0f / direction[i];
            m_signs[i] = m_rayDirectionInverse[i] < 0.0f;
        }
        // The direction has unit length, so this is the ray's length: 10 for a ray of 10 metres.
        m_lambda_max = direction.dot(to - from);
    }

    bool process(const btBroadphaseProxy* proxy) override {
        const btCollisionObject& object = ObjectOf(*proxy);
        if (!filter.Accepts(object)) return true;
        // In nearest mode, objects whose bounds begin beyond the best hit are dropped before their
        // shape is tested. A local copy is passed because btRayAabb overwrites it with the
        // fraction where the ray enters the bounds.
        btScalar reach = all ? 1.0f : nearest.fraction;
        btVector3 unused;
        if (!btRayAabb(from, to, proxy->m_aabbMin, proxy->m_aabbMax, reach, unused)) return true;
        const btCollisionShape& shape = *object.getCollisionShape();
        const btTransform& pose = object.getWorldTransform();
        Test(object, shape, pose);
        return true;
    }

    void Test(const btCollisionObject& object, const btCollisionShape& shape,
              const btTransform& pose) {
        BulletQueries::Hit hit;
        // The fraction goes in as the limit and comes out as the hit, so a touched shape is nearer
        // than the best one so far.
        hit.fraction = all ? 1.0f : nearest.fraction;
        const int type = shape.getShapeType();
        if (type == BOX_SHAPE_PROXYTYPE || type == SPHERE_SHAPE_PROXYTYPE) {
            const bool touched = type == BOX_SHAPE_PROXYTYPE
                                     ? RayBox(static_cast<const btBoxShape&>(shape), pose, from, to,
                                              hit.fraction, hit.normal)
                                     : RaySphere(static_cast<const btSphereShape&>(shape), pose,
                                                 from, to, hit.fraction, hit.normal);
            // A lone box or sphere is no child of a compound, so there is no part to name.
            hit.collider = ColliderAt(object, -1);
            if (!touched || !hit.collider) return;
            if (all) {
                all->push_back(hit);
            } else {
                nearest = hit;
            }
            return;
        }
        // Other shapes use Bullet's own test. With `all` set, the callback appends to the list
        // directly.
        ObjectRay ray(hit.fraction, all != nullptr, all);
        // Bullet takes the ray's ends as transforms; only their origins matter here.
        btCollisionWorld::rayTestSingle(btTransform(btQuaternion::getIdentity(), from),
                                        btTransform(btQuaternion::getIdentity(), to),
                                        const_cast<btCollisionObject*>(&object), &shape, pose, ray);
        // The search began at the best fraction so far, so what it found can replace the nearest
        // without another comparison.
        if (!all && ray.nearest.collider) nearest = ray.nearest;
    }

    btVector3 from;
    btVector3 to;
    const BulletQueries::Filter& filter;
    std::vector<BulletQueries::Hit>* all;
    BulletQueries::Hit nearest;
};

// Exact contacts of one probe: Bullet also reports near misses within its contact threshold,
// which are dropped here.
struct ContactCollector : btCollisionWorld::ContactResultCallback {
    ContactCollector(const BulletQueries::Filter& filter, const btCollisionObject& probe,
                     std::vector<BulletQueries::Contact>& found)
        : filter(filter), probe(&probe), found(found) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        // The probe may itself be in the world, and must not report contact with itself.
        return proxy->m_clientObject != probe && filter.Accepts(ObjectOf(*proxy));
    }
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* wrap0, int,
                             int index0, const btCollisionObjectWrapper* wrap1, int,
                             int index1) override {
        // A positive distance is a gap: 0.01 is dropped, while 0 and -0.02 are kept.
        if (point.getDistance() > 0.0f) return 0.0f;
        // The normal points from the second object towards the first.
        const bool probeFirst = wrap0->getCollisionObject() == probe;
        const btCollisionObjectWrapper* other = probeFirst ? wrap1 : wrap0;
        ColliderProxy* collider =
            ColliderAt(*other->getCollisionObject(), probeFirst ? index1 : index0);
        if (!collider) return 0.0f;
        // Turned round when the probe is the second object, so the stored normal points towards
        // the probe either way.
        found.push_back({collider, probeFirst ? point.m_normalWorldOnB : -point.m_normalWorldOnB,
                         point.getDistance()});
        return 0.0f;
    }

    const BulletQueries::Filter& filter;
    const btCollisionObject* probe;
    std::vector<BulletQueries::Contact>& found;
};

// Only gathers the accepted objects whose bounds overlap the query's; the exact tests follow once
// the walk has ended.
struct Candidates : btBroadphaseAabbCallback {
    explicit Candidates(const BulletQueries::Filter& filter) : filter(filter) {}
    bool process(const btBroadphaseProxy* proxy) override {
        const btCollisionObject& object = ObjectOf(*proxy);
        if (filter.Accepts(object)) objects.push_back(&object);
        return true;
    }

    const BulletQueries::Filter& filter;
    std::vector<const btCollisionObject*> objects;
};

// Whether two convex shapes overlap or touch. Bullet's shapes are their cores rounded by their
// margins, so the cores' distance tells without working out a penetration depth.
bool ConvexTouch(const btConvexShape& a, const btTransform& poseA, const btConvexShape& b,
                 const btTransform& poseB) {
    btGjkEpaSolver2::sResults result;
    // The line between the two origins gives the solver a first direction to search along.
    const btVector3 guess = poseB.getOrigin() - poseA.getOrigin();
    // No distance is found when the cores themselves overlap, which counts as touching.
    if (!btGjkEpaSolver2::Distance(&a, poseA, &b, poseB, guess, result)) return true;
    // A sphere's core is its centre and its margin its radius, so spheres of radius 0.5 and 0.3
    // touch when their centres are at most 0.8 apart.
    return result.distance <= a.getMargin() + b.getMargin();
}

// Gathers the colliders along a sweep. The list is neither sorted nor cleared of repeats.
struct AllSweepCollector : btCollisionWorld::ConvexResultCallback {
    AllSweepCollector(const BulletQueries::Filter& filter, std::vector<ColliderProxy*>& found)
        : filter(filter), found(found) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return filter.Accepts(ObjectOf(*proxy));
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool) override {
        const int part = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
        if (ColliderProxy* collider = ColliderAt(*result.m_hitCollisionObject, part)) {
            found.push_back(collider);
        }
        // The unchanged fraction keeps Bullet from cutting the sweep short at this hit.
        return m_closestHitFraction;
    }

    const BulletQueries::Filter& filter;
    std::vector<ColliderProxy*>& found;
};

// Keeps the first hit that stands against the movement. Rejected hits return the old fraction, so
// they do not hide an accepted one farther on.
struct NearestSweepCollector : btCollisionWorld::ConvexResultCallback {
    NearestSweepCollector(const BulletQueries::Filter& filter, const btVector3& direction)
        : filter(filter), direction(direction) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return filter.Accepts(ObjectOf(*proxy));
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result,
                             bool normalInWorldSpace) override {
        const btVector3 normal = normalInWorldSpace
                                     ? result.m_hitNormalLocal
                                     : result.m_hitCollisionObject->getWorldTransform().getBasis() *
                                           result.m_hitNormalLocal;
        // Surfaces the shape slides along or moves away from are passed over. Moving along +x, a
        // wall with normal (-1, 0, 0) gives -1 and counts; a floor with normal (0, 1, 0) gives 0
        // and does not, so a shape resting on it is not stopped at the start.
        if (normal.dot(direction) > -1e-4f) return m_closestHitFraction;
        const int part = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
        ColliderProxy* collider = ColliderAt(*result.m_hitCollisionObject, part);
        if (!collider) return m_closestHitFraction;
        m_closestHitFraction = result.m_hitFraction;
        hit.collider = collider;
        hit.fraction = result.m_hitFraction;
        hit.normal = normal;
        hit.point = result.m_hitPointLocal;  // world space for sweeps
        return result.m_hitFraction;
    }

    const BulletQueries::Filter& filter;
    btVector3 direction;
    BulletQueries::Hit hit;
};

}  // namespace

// Null for an object marked as neither a collider nor a body.
const SceneObject* BulletQueries::OwnerOf(const btCollisionObject& object) {
    if (const ColliderProxy* collider = AsCollider(object)) return &collider->collider->Owner();
    if (const BodyProxy* body = AsBody(object)) return &body->rigidBody->Owner();
    return nullptr;
}

bool BulletQueries::Related(const SceneObject& a, const SceneObject& b) {
    const Transform& transformA = a.GetTransform();
    const Transform& transformB = b.GetTransform();
    // Different trees cannot be related; most pairs end here without walking a parent chain.
    if (&transformA.Root() != &transformB.Root()) return false;
    // Related means that one lies under the other; two separate branches below the same root are
    // not.
    return transformA.IsChildOf(transformB) || transformB.IsChildOf(transformA);
}

bool BulletQueries::Filter::Accepts(const btCollisionObject& object) const {
    const SceneObject* owner = nullptr;
    bool trigger = false;
    // Bodies keep these defaults, so they count as solid and mobile: they pass mobileOnly and fail
    // triggersOnly.
    bool mobile = true;
    if (const ColliderProxy* collider = AsCollider(object)) {
        owner = &collider->collider->Owner();
        trigger = collider->trigger;
        mobile = collider->mobile;
    } else if (const BodyProxy* body = AsBody(object)) {
        owner = &body->rigidBody->Owner();
    } else {
        return false;
    }
    // The cheap tests first; the hierarchy last.
    if (trigger ? !triggers : triggersOnly) return false;
    if (mobileOnly && !mobile) return false;
    // Each layer is one bit of the mask: layer 3 passes when the bit worth 8 is set.
    if (((layerMask >> static_cast<unsigned>(owner->Layer())) & 1u) == 0) return false;
    // With no ignored owner the hierarchy is not looked at. Otherwise objects above or below that
    // owner are refused, so a query can leave out its own object's family.
    return !ignoredOwner || !Related(*owner, *ignoredOwner);
}

bool BulletQueries::NearestRay(const btVector3& from, const btVector3& to, const Filter& filter,
                               Hit& hit) const {
    RayWalk walk(from, to, filter, nullptr);
    world_.getBroadphase()->rayTest(from, to, walk);
    // On a miss `hit` is left as the caller passed it.
    if (!walk.nearest.collider) return false;
    hit = walk.nearest;
    return true;
}

// Appends to `hits` without clearing it. The order is that in which the broadphase meets the
// objects, not by distance, so a caller that needs an order must sort.
void BulletQueries::AllRays(const btVector3& from, const btVector3& to, const Filter& filter,
                            std::vector<Hit>& hits) const {
    RayWalk walk(from, to, filter, &hits);
    world_.getBroadphase()->rayTest(from, to, walk);
}

void BulletQueries::Touching(const btCollisionShape& shape, const btTransform& pose,
                             const Filter& filter, std::vector<ColliderProxy*>& found) const {
    // A temporary object that is never added to the world; it only gives Bullet's contact tests a
    // shape and a pose.
    btCollisionObject probe;
    probe.setCollisionShape(const_cast<btCollisionShape*>(&shape));
    probe.setWorldTransform(pose);
    std::vector<Contact> contacts;
    // A shape that is not convex cannot use the distance test below, so it goes through full
    // contacts. A collider touched at several points is then listed several times.
    if (!shape.isConvex()) {
        Contacts(probe, filter, contacts);
        for (const Contact& contact : contacts) found.push_back(contact.collider);
        return;
    }
    const auto& convex = static_cast<const btConvexShape&>(shape);
    btVector3 min;
    btVector3 max;
    // The bounds are those of the shape in its pose, so the broadphase leaves only nearby objects
    // for the exact tests.
    shape.getAabb(pose, min, max);
    Candidates candidates(filter);
    world_.getBroadphase()->aabbTest(min, max, candidates);
    for (const btCollisionObject* object : candidates.objects) {
        const btCollisionShape& other = *object->getCollisionShape();
        const btTransform& otherPose = object->getWorldTransform();
        if (other.isConvex()) {
            if (ConvexTouch(convex, pose, static_cast<const btConvexShape&>(other), otherPose)) {
                found.push_back(ColliderAt(*object, -1));
            }
        } else if (other.isCompound()) {
            // A body's colliders are tested one by one, so each touching part is reported rather
            // than the body as a whole. The children must be convex, as the cast below relies on
            // it.
            const auto& compound = static_cast<const btCompoundShape&>(other);
            for (int i = 0; i < compound.getNumChildShapes(); ++i) {
                const auto* child = static_cast<const btConvexShape*>(compound.getChildShape(i));
                // A child's transform is relative to its body, so the body's pose is applied on
                // top to place it in the world.
                if (ConvexTouch(convex, pose, *child, otherPose * compound.getChildTransform(i))) {
                    if (ColliderProxy* part = ColliderAt(*object, i)) found.push_back(part);
                }
            }
        } else {
            // Meshes: Bullet's per-triangle contacts.
            contacts.clear();
            ContactCollector collector(filter, probe, contacts);
            world_.contactPairTest(&probe, const_cast<btCollisionObject*>(object), collector);
            // One contact is enough to show a touch, so the object is listed once however many
            // triangles meet the probe.
            if (!contacts.empty()) found.push_back(contacts.front().collider);
        }
    }
}

// Appends every touching point, so one collider may appear more than once, each time with its own
// normal and depth.
void BulletQueries::Contacts(const btCollisionObject& probe, const Filter& filter,
                             std::vector<Contact>& found) const {
    ContactCollector collector(filter, probe, found);
    world_.contactTest(const_cast<btCollisionObject*>(&probe), collector);
}

bool BulletQueries::NearestSweep(const btConvexShape& shape, const btVector3& from,
                                 const btVector3& to, const Filter& filter, Hit& hit) const {
    // The direction is normalised so that the collector's threshold on the normal means the same
    // angle for a short sweep as for a long one. The ends must differ for it to exist.
    NearestSweepCollector sweep(filter, (to - from).normalized());
    // Both ends have the identity rotation, so the shape is swept along the world's axes without
    // turning.
    world_.convexSweepTest(&shape, btTransform(btQuaternion::getIdentity(), from),
                           btTransform(btQuaternion::getIdentity(), to), sweep);
    // When nothing stands in the way `hit` keeps its old contents, so it is to be read only after
    // a true result.
    if (!sweep.hit.collider) return false;
    hit = sweep.hit;
    return true;
}

void BulletQueries::AllSweeps(const btConvexShape& shape, const btVector3& from,
                              const btVector3& to, const Filter& filter,
                              std::vector<ColliderProxy*>& found) const {
    // Shares the unturned sweep of NearestSweep but also reports surfaces the shape slides along,
    // as this collector does not look at the normal.
    AllSweepCollector sweep(filter, found);
    world_.convexSweepTest(&shape, btTransform(btQuaternion::getIdentity(), from),
                           btTransform(btQuaternion::getIdentity(), to), sweep);
}

}  // namespace engine
