#pragma once

// Private to engine/physics: the queries PhysicsWorld runs against its Bullet world, reporting
// the colliders behind what they find. Main thread only.

#include <cstdint>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "engine/core/Layers.h"

namespace engine {

class SceneObject;
struct ColliderProxy;

class BulletQueries {
public:
    // What a world object's user index says its user pointer is.
    static constexpr int kColliderObject = 1;  // a ColliderProxy with its own object
    static constexpr int kBodyObject = 2;      // a BodyProxy, its colliders the compound's parts

    // Which world objects a query looks at.
    struct Filter {
        std::uint32_t layerMask = Layers::kAll;
        bool triggers = true;
        bool triggersOnly = false;
        bool mobileOnly = false;  // only colliders that move under physics
        // Skips this object's hierarchy (it, its ancestors and descendants): a character or a
        // trigger and whatever it carries or is carried by.
        const SceneObject* ignoredOwner = nullptr;

        [[nodiscard]] bool Accepts(const btCollisionObject& object) const;
    };

    struct Hit {
        ColliderProxy* collider = nullptr;
        btScalar fraction = 1.0f;  // of the way from the start to the end
        btVector3 normal{0.0f, 0.0f, 0.0f};
        btVector3 point{0.0f, 0.0f, 0.0f};  // sweeps only; a ray's point follows from fraction
    };

    struct Contact {
        ColliderProxy* collider = nullptr;
        btVector3 away{0.0f, 0.0f, 0.0f};  // pushes the probe out of the contact
        btScalar distance = 0.0f;          // negative while overlapping
    };

    explicit BulletQueries(btCollisionWorld& world) : world_(world) {}

    // The object a world object belongs to, or null for one that is not a collider's or body's.
    [[nodiscard]] static const SceneObject* OwnerOf(const btCollisionObject& object);
    // One is the other or lies above or below it in the hierarchy.
    [[nodiscard]] static bool Related(const SceneObject& a, const SceneObject& b);

    // The nearest hit from `from` to `to`; a ray starting inside a shape does not hit it.
    [[nodiscard]] bool NearestRay(const btVector3& from, const btVector3& to, const Filter& filter,
                                  Hit& hit) const;
    // Every hit, in no order; a mesh or a body may appear more than once.
    void AllRays(const btVector3& from, const btVector3& to, const Filter& filter,
                 std::vector<Hit>& hits) const;
    // Colliders whose shapes overlap or touch `shape` at `pose`; one may appear more than once.
    void Touching(const btCollisionShape& shape, const btTransform& pose, const Filter& filter,
                  std::vector<ColliderProxy*>& found) const;
    // Overlapping contacts of `probe` with their depths.
    void Contacts(const btCollisionObject& probe, const Filter& filter,
                  std::vector<Contact>& found) const;
    // The first surface a shape swept from `from` to `to` runs into. Surfaces it only slides
    // along or moves away from do not stop it, so a shape resting against a wall can leave it.
    [[nodiscard]] bool NearestSweep(const btConvexShape& shape, const btVector3& from,
                                    const btVector3& to, const Filter& filter, Hit& hit) const;
    // Every collider the swept shape touches on the way.
    void AllSweeps(const btConvexShape& shape, const btVector3& from, const btVector3& to,
                   const Filter& filter, std::vector<ColliderProxy*>& found) const;

private:
    btCollisionWorld& world_;
};

}  // namespace engine
