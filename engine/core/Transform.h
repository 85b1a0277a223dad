#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

class MovedTransforms;
class SceneObject;
class Scene;

// Whether a translation or rotation is given in the transform's own axes or in world axes.
enum class Space { Self, World };

// Position, rotation and scale of a scene object, relative to its parent, and its place among its
// siblings. The world is Y-up, +Z forward, +X right; distances in metres, angles in degrees.
// The world matrix is cached and recomputed only after this transform or an ancestor moved.
class Transform {
public:
    explicit Transform(SceneObject& owner);
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    [[nodiscard]] SceneObject& Owner() const { return owner_; }

    // Relative to the parent.
    [[nodiscard]] const glm::vec3& LocalPosition() const { return localPosition_; }
    void SetLocalPosition(const glm::vec3& position);
    [[nodiscard]] const glm::quat& LocalRotation() const { return localRotation_; }
    void SetLocalRotation(const glm::quat& rotation);
    [[nodiscard]] const glm::vec3& LocalScale() const { return localScale_; }
    void SetLocalScale(const glm::vec3& scale);
    [[nodiscard]] glm::vec3 LocalEulerAngles() const;
    void SetLocalEulerAngles(const glm::vec3& degrees);

    // In world space.
    [[nodiscard]] glm::vec3 Position() const;
    void SetPosition(const glm::vec3& position);
    [[nodiscard]] glm::quat Rotation() const;
    void SetRotation(const glm::quat& rotation);
    void SetPositionAndRotation(const glm::vec3& position, const glm::quat& rotation);
    [[nodiscard]] glm::vec3 EulerAngles() const;
    void SetEulerAngles(const glm::vec3& degrees);
    // The world scale, ignoring any skew that rotated, non-uniformly scaled parents cause.
    [[nodiscard]] glm::vec3 LossyScale() const;

    [[nodiscard]] glm::vec3 Forward() const { return Rotation() * glm::vec3(0, 0, 1); }
    [[nodiscard]] glm::vec3 Right() const { return Rotation() * glm::vec3(1, 0, 0); }
    [[nodiscard]] glm::vec3 Up() const { return Rotation() * glm::vec3(0, 1, 0); }

    [[nodiscard]] const glm::mat4& LocalToWorldMatrix() const;
    [[nodiscard]] glm::mat4 WorldToLocalMatrix() const;
    // Points take position, rotation and scale; directions only rotation; vectors rotation and
    // scale.
    [[nodiscard]] glm::vec3 TransformPoint(const glm::vec3& point) const;
    [[nodiscard]] glm::vec3 InverseTransformPoint(const glm::vec3& point) const;
    [[nodiscard]] glm::vec3 TransformDirection(const glm::vec3& direction) const;
    [[nodiscard]] glm::vec3 InverseTransformDirection(const glm::vec3& direction) const;
    [[nodiscard]] glm::vec3 TransformVector(const glm::vec3& vector) const;
    [[nodiscard]] glm::vec3 InverseTransformVector(const glm::vec3& vector) const;

    void Translate(const glm::vec3& delta, Space space = Space::Self);
    void Rotate(const glm::vec3& eulerDegrees, Space space = Space::Self);
    void RotateAround(const glm::vec3& point, const glm::vec3& axis, float degrees);
    // Turns so that Forward() points at the target and Up() leans towards `worldUp`.
    void LookAt(const glm::vec3& target, const glm::vec3& worldUp = glm::vec3(0, 1, 0));

    // Hierarchy. A null parent makes this a root of its scene.
    [[nodiscard]] Transform* Parent() const { return parent_; }
    // Keeps the world pose when `keepWorld`, else keeps the local values under the new parent.
    // Refuses (with a warning) a parent that is this transform or one of its descendants.
    void SetParent(Transform* parent, bool keepWorld = true);
    [[nodiscard]] const std::vector<Transform*>& Children() const { return children_; }
    [[nodiscard]] std::size_t ChildCount() const { return children_.size(); }
    [[nodiscard]] Transform* Child(std::size_t index) const;
    [[nodiscard]] int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // Finds a descendant by a path of child names separated by '/', e.g. "Body/Hand".
    [[nodiscard]] Transform* Find(std::string_view path) const;
    // The names of such a path, in order ("" gives one empty name).
    [[nodiscard]] static std::vector<std::string_view> PathNames(std::string_view path);
    // The top of this transform's hierarchy; remembered until the hierarchy next changes.
    [[nodiscard]] Transform& Root();
    [[nodiscard]] const Transform& Root() const;
    // True when this is `ancestor` or lies below it.
    [[nodiscard]] bool IsChildOf(const Transform& ancestor) const;
    // Grows whenever any hierarchy changes shape: a new parent, a new sibling order, a subtree
    // moved to another scene or destroyed. What is worked out from the tree's shape can be kept
    // for as long as this stays the same.
    [[nodiscard]] static std::uint64_t HierarchyVersion() { return hierarchyVersion_; }

    // For systems that mirror the world pose elsewhere (the physics world): while watched (a
    // count, one per watcher), every change to the world pose, by this transform or an ancestor,
    // puts the transform once on its engine's MovedTransforms list. Watchers stop watching
    // before the object is destroyed.
    void Watch();
    void Unwatch();

private:
    friend class Engine;
    friend class MovedTransforms;
    friend class Scene;
    friend class SceneObject;

    void MarkDirty();
    [[nodiscard]] MovedTransforms& Moved() const;
    static void HierarchyChanged() { ++hierarchyVersion_; }
    std::vector<Transform*>& SiblingList() const;
    void DetachFromSiblings();

    SceneObject& owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    glm::vec3 localPosition_{0.0f};
    glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale_{1.0f};

    mutable bool dirty_ = true;
    mutable glm::mat4 world_{1.0f};
    mutable glm::quat worldRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    // A watched transform that is dirty is always on the moved list.
    int watchers_ = 0;
    int movedSlot_ = -1;  // its place on the moved list, -1 while not on it
    mutable Transform* root_ = nullptr;
    mutable std::uint64_t rootVersion_ = 0;

    static inline std::uint64_t hierarchyVersion_ = 1;
};

// Rotation helpers for the engine's Euler convention: degrees, applied Z, then X, then Y.
[[nodiscard]] glm::quat EulerToQuat(const glm::vec3& degrees);
[[nodiscard]] glm::vec3 QuatToEuler(const glm::quat& rotation);

}  // namespace engine
