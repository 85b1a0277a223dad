/*
 * Turns local position, rotation and scale into a cached world pose and maintains the tree of
 * transforms. Setters for world values convert to the parent's space and end in the local setters,
 * which call MarkDirty; LocalToWorldMatrix then rebuilds the pose on the next read, ancestors
 * first. A clean transform therefore has clean ancestors, which lets MarkDirty stop at one already
 * dirty. Changes to the tree go through SiblingList, which is the parent's children or the scene's
 * roots, and raise a version counter that Root checks.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/MovedTransforms.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"

namespace engine {

glm::quat EulerToQuat(const glm::vec3& degrees) {
    const glm::vec3 r = glm::radians(degrees);
    return glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
           glm::angleAxis(r.z, glm::vec3(0, 0, 1));
}

glm::vec3 QuatToEuler(const glm::quat& rotation) {
    // For R = Ry * Rx * Rz, with m[column][row]: m[2][1] = -sin x, m[2][0] / m[2][2] give y,
    // m[0][1] / m[1][1] give z.
    const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
    // Rounding can push the sine slightly past 1, where asin gives NaN.
    const float sx = std::clamp(-m[2][1], -1.0f, 1.0f);
    float x = std::asin(sx);
    float y = 0.0f;
    float z = 0.0f;
    // The limit lies at about 89.2 degrees of pitch; closer to vertical, both arguments of each
    // atan2 come near zero and the angles turn unreliable.
    if (std::abs(sx) < 0.9999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Looking straight up or down: roll and yaw share one axis, so give it all to yaw.
        y = std::atan2(-m[0][2], m[0][0]);
    }
    // Brings the angle into [0, 360): -30 becomes 330, and a tiny negative such as -0.0001, which
    // would become 359.9999, reads as 0.
    auto wrap = [](float radians) {
        float d = glm::degrees(radians);
        d = std::fmod(d, 360.0f);
        if (d < 0.0f) d += 360.0f;
        if (d >= 359.9995f) d = 0.0f;
        return d;
    };
    return {wrap(x), wrap(y), wrap(z)};
}

Transform::Transform(SceneObject& owner) : owner_(owner) {}

void Transform::MarkDirty() {
    // A dirty transform's descendants are always dirty too, so the walk can stop early; and a
    // dirty watched one is on the moved list already.
    if (dirty_) return;
    dirty_ = true;
    // The slot test matters when a read has cleaned the transform while it is still listed: a
    // second move must not add it again.
    if (watchers_ > 0 && movedSlot_ < 0) Moved().Add(*this);
    for (Transform* child : children_) child->MarkDirty();
}

MovedTransforms& Transform::Moved() const {
    return owner_.GetEngine().Moved();
}

void Transform::Watch() {
    // Already dirty, it would get no notice from MarkDirty, which returns early, so the first
    // watcher lists it here.
    if (watchers_++ == 0 && dirty_) Moved().Add(*this);
}

void Transform::Unwatch() {
    if (watchers_ == 0) return;
    if (--watchers_ == 0 && movedSlot_ >= 0) Moved().Remove(*this);
}

void Transform::SetLocalPosition(const glm::vec3& position) {
    localPosition_ = position;
    MarkDirty();
}

void Transform::SetLocalRotation(const glm::quat& rotation) {
    localRotation_ = glm::normalize(rotation);
    MarkDirty();
}

void Transform::SetLocalScale(const glm::vec3& scale) {
    localScale_ = scale;
    MarkDirty();
}

glm::vec3 Transform::LocalEulerAngles() const {
    return QuatToEuler(localRotation_);
}

void Transform::SetLocalEulerAngles(const glm::vec3& degrees) {
    SetLocalRotation(EulerToQuat(degrees));
}

const glm::mat4& Transform::LocalToWorldMatrix() const {
    if (dirty_) {
        // Scale acts first, then rotation, then translation, so the object's own scale does not
        // stretch its position.
        glm::mat4 local = glm::translate(glm::mat4(1.0f), localPosition_) *
                          glm::mat4_cast(localRotation_) * glm::scale(glm::mat4(1.0f), localScale_);
        if (parent_) {
            // This call also refreshes the parent's worldRotation_, which the next line reads, so
            // the two must stay in this order.
            world_ = parent_->LocalToWorldMatrix() * local;
            worldRotation_ = glm::normalize(parent_->worldRotation_ * localRotation_);
        } else {
            world_ = local;
            worldRotation_ = localRotation_;
        }
        dirty_ = false;
    }
    return world_;
}

glm::mat4 Transform::WorldToLocalMatrix() const {
    return glm::inverse(LocalToWorldMatrix());
}

glm::vec3 Transform::Position() const {
    return glm::vec3(LocalToWorldMatrix()[3]);
}

void Transform::SetPosition(const glm::vec3& position) {
    if (parent_) {
        SetLocalPosition(glm::vec3(parent_->WorldToLocalMatrix() * glm::vec4(position, 1.0f)));
    } else {
        SetLocalPosition(position);
    }
}

glm::quat Transform::Rotation() const {
    static_cast<void>(LocalToWorldMatrix());  // refreshes the cached world rotation
    return worldRotation_;
}

void Transform::SetRotation(const glm::quat& rotation) {
    if (parent_) {
        // Undoes the parent's turn first: under a parent yawed 90 degrees, a world yaw of 120 is
        // stored as a local yaw of 30.
        SetLocalRotation(glm::inverse(parent_->Rotation()) * rotation);
    } else {
        SetLocalRotation(rotation);
    }
}

void Transform::SetPositionAndRotation(const glm::vec3& position, const glm::quat& rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

glm::vec3 Transform::EulerAngles() const {
    return QuatToEuler(Rotation());
}

void Transform::SetEulerAngles(const glm::vec3& degrees) {
    SetRotation(EulerToQuat(degrees));
}

glm::vec3 Transform::LossyScale() const {
    return parent_ ? parent_->LossyScale() * localScale_ : localScale_;
}

glm::vec3 Transform::TransformPoint(const glm::vec3& point) const {
    return glm::vec3(LocalToWorldMatrix() * glm::vec4(point, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& point) const {
    return glm::vec3(WorldToLocalMatrix() * glm::vec4(point, 1.0f));
}

glm::vec3 Transform::TransformDirection(const glm::vec3& direction) const {
    return Rotation() * direction;
}

glm::vec3 Transform::InverseTransformDirection(const glm::vec3& direction) const {
    return glm::inverse(Rotation()) * direction;
}

glm::vec3 Transform::TransformVector(const glm::vec3& vector) const {
    return glm::vec3(LocalToWorldMatrix() * glm::vec4(vector, 0.0f));
}

glm::vec3 Transform::InverseTransformVector(const glm::vec3& vector) const {
    return glm::vec3(WorldToLocalMatrix() * glm::vec4(vector, 0.0f));
}

void Transform::Translate(const glm::vec3& delta, Space space) {
    // Self turns delta by the rotation alone, so the distance moved is in world units whatever the
    // scale.
    SetPosition(Position() + (space == Space::Self ? TransformDirection(delta) : delta));
}

void Transform::Rotate(const glm::vec3& eulerDegrees, Space space) {
    const glm::quat turn = EulerToQuat(eulerDegrees);
    if (space == Space::Self) {
        // On the right, the turn acts about the transform's own axes; on the left, as below, about
        // the world's.
        SetLocalRotation(localRotation_ * turn);
    } else {
        SetRotation(turn * Rotation());
    }
}

void Transform::RotateAround(const glm::vec3& point, const glm::vec3& axis, float degrees) {
    if (glm::length(axis) < 1e-6f) return;
    const glm::quat turn = glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
    // Turns the offset from the point, then the object itself by the same amount: a position of
    // (0, 0, 1) turned 90 degrees about Y at the origin lands on (1, 0, 0).
    SetPosition(point + turn * (Position() - point));
    SetRotation(turn * Rotation());
}

void Transform::LookAt(const glm::vec3& target, const glm::vec3& worldUp) {
    glm::vec3 direction = target - Position();
    if (glm::length(direction) < 1e-6f) return;
    direction = glm::normalize(direction);
    glm::vec3 up = worldUp;
    // An up vector parallel to the direction defines no sideways axis. World forward replaces it,
    // and the X axis does if the direction runs along Z too.
    if (glm::length(glm::cross(up, direction)) < 1e-6f) up = glm::vec3(0, 0, 1);
    if (glm::length(glm::cross(up, direction)) < 1e-6f) up = glm::vec3(1, 0, 0);
    SetRotation(glm::quatLookAtLH(direction, up));
}

std::vector<Transform*>& Transform::SiblingList() const {
    return parent_ ? parent_->children_ : owner_.GetScene().roots_;
}

// Must run while parent_ still names the old parent, as SiblingList chooses the list by it.
void Transform::DetachFromSiblings() {
    std::erase(SiblingList(), this);
    HierarchyChanged();
}

// A transform given its current parent keeps its sibling place; a new parent appends it last.
void Transform::SetParent(Transform* parent, bool keepWorld) {
    if (parent == parent_) return;
    if (parent && parent->IsChildOf(*this)) {
        Log::Warning("Cannot parent '{}' under its own descendant '{}'", owner_.Name(),
                     parent->owner_.Name());
        return;
    }
    if (parent && &parent->owner_.GetScene() != &owner_.GetScene()) {
        // Moving across scenes moves the whole subtree with it.
        owner_.GetScene().MoveSubtreeTo(owner_, parent->owner_.GetScene());
    }
    // Read before the links change: LossyScale, and a pose not yet cached, would otherwise be
    // worked out under the new parent.
    const glm::vec3 worldPosition = Position();
    const glm::quat worldRotation = Rotation();
    const glm::vec3 worldScale = LossyScale();

    DetachFromSiblings();
    parent_ = parent;
    SiblingList().push_back(this);
    HierarchyChanged();

    if (keepWorld) {
        if (parent_) {
            localPosition_ =
                glm::vec3(parent_->WorldToLocalMatrix() * glm::vec4(worldPosition, 1.0f));
            localRotation_ = glm::normalize(glm::inverse(parent_->Rotation()) * worldRotation);
            const glm::vec3 parentScale = parent_->LossyScale();
            // World scale 2 under a parent scale of 4 gives 0.5; an axis the parent flattens to 0
            // gets 0 rather than a division by zero.
            localScale_ = glm::vec3(parentScale.x != 0.0f ? worldScale.x / parentScale.x : 0.0f,
                                    parentScale.y != 0.0f ? worldScale.y / parentScale.y : 0.0f,
                                    parentScale.z != 0.0f ? worldScale.z / parentScale.z : 0.0f);
        } else {
            localPosition_ = worldPosition;
            localRotation_ = worldRotation;
            localScale_ = worldScale;
        }
    }
    dirty_ = false;  // force the walk below to reach every descendant
    MarkDirty();
    owner_.RefreshActiveInHierarchy();
}

Transform* Transform::Child(std::size_t index) const {
    return index < children_.size() ? children_[index] : nullptr;
}

int Transform::SiblingIndex() const {
    const auto& list = SiblingList();
    return static_cast<int>(std::find(list.begin(), list.end(), this) - list.begin());
}

void Transform::SetSiblingIndex(int index) {
    auto& list = SiblingList();
    std::erase(list, this);
    // Clamped after the erase, so the largest index is the count of the other siblings: moving A
    // to 2 in A, B, C gives B, C, A.
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, this);
    HierarchyChanged();
}

void Transform::SetAsLastSibling() {
    SetSiblingIndex(static_cast<int>(SiblingList().size()));
}

// Takes the first child with a matching name at each level and does not go back: with two children
// named Body, "Body/Hand" fails if only the second has a Hand. An empty path gives this transform.
Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        const Transform* next = nullptr;
        for (const Transform* child : current->children_) {
            if (child->owner_.Name() == name) {
                next = child;
                break;
            }
        }
        if (!next) return nullptr;
        current = next;
    }
    return const_cast<Transform*>(current);
}

// The views point into `path`, whose characters must outlive them. "Body/" gives "Body" and an
// empty name.
std::vector<std::string_view> Transform::PathNames(std::string_view path) {
    std::vector<std::string_view> names;
    std::size_t start = 0;
    while (true) {
        const std::size_t slash = path.find('/', start);
        names.push_back(
            path.substr(start, slash == std::string_view::npos ? slash : slash - start));
        if (slash == std::string_view::npos) return names;
        start = slash + 1;
    }
}

Transform& Transform::Root() {
    // The counter is shared by all transforms, so a change in any tree sends the next call up the
    // parents again.
    if (rootVersion_ != hierarchyVersion_) {
        Transform* t = this;
        while (t->parent_) t = t->parent_;
        root_ = t;
        rootVersion_ = hierarchyVersion_;
    }
    return *root_;
}

const Transform& Transform::Root() const {
    return const_cast<Transform*>(this)->Root();
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->parent_) {
        if (t == &ancestor) return true;
    }
    return false;
}

}  // namespace engine
