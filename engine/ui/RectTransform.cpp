/*
 * Keeps an element's layout values and its Transform's local position in agreement, in both
 * directions. Position queries first take in moves made on the Transform itself, then write back
 * the position worked out from anchors, pivot and parent size. Setters that shift descendants
 * refresh the subtree twice, so outside moves are measured against the old layout before the new
 * one applies. Sizes and parent rectangles are cached against global counters, so one change can
 * make them stale in every element.
 */
#include "engine/ui/RectTransform.h"

#include <vector>

#include "engine/core/Transform.h"

namespace engine {

RectTransform::RectTransform() {
    // The count is now above zero, so the zero cache versions of a new element do not pass for
    // current.
    ElementsChanged();
}

RectTransform::~RectTransform() {
    ElementsChanged();
}

void RectTransform::OnEnable() {
    ElementsChanged();
}

void RectTransform::OnDisable() {
    ElementsChanged();
}

void RectTransform::OnDestroy() {
    ElementsChanged();
}

RectTransform* RectTransform::ParentRect() const {
    const std::uint64_t version = PlacementVersion();
    if (parentRectVersion_ != version) {
        const Transform* parent = GetTransform().Parent();
        parentRect_ = parent ? parent->Owner().GetComponent<RectTransform>() : nullptr;
        parentRectVersion_ = version;
    }
    return parentRect_;
}

glm::vec2 RectTransform::Size() const {
    const std::uint64_t version = PlacementVersion() + sizesVersion_;
    if (sizeVersion_ != version) {
        const RectTransform* parent = ParentRect();
        // With a parent 800 wide, anchors 0.25 to 0.75 and a delta of 20, the width is 800 * 0.5 +
        // 20 = 420.
        size_ = parent ? parent->Size() * (anchorMax_ - anchorMin_) + sizeDelta_ : sizeDelta_;
        sizeVersion_ = version;
    }
    return size_;
}

glm::vec2 RectTransform::AnchorReference() const {
    const RectTransform* parent = ParentRect();
    if (!parent) return glm::vec2(0.0f);
    const glm::vec2 parentSize = parent->Size();
    const glm::vec2 parentMin = -parent->Pivot() * parentSize;
    // Parent space has its origin at the parent's pivot. With both pivots at 0.5, a parent 800
    // wide and anchors 0 to 0.5, x is -400 + 800 * 0.25 = -200.
    return parentMin + parentSize * (anchorMin_ + (anchorMax_ - anchorMin_) * pivot_);
}

// Before the first placement the layout values win, whatever position the Transform holds.
void RectTransform::Refresh() const {
    const glm::vec2 local(GetTransform().LocalPosition());
    // Someone moved the Transform since we last placed it: that placement wins.
    if (placed_ && local != written_) anchoredPosition_ = local - AnchorReference();
    Write();
}

void RectTransform::Write() const {
    Transform& transform = GetTransform();
    const glm::vec3 local = transform.LocalPosition();
    const glm::vec2 wanted = AnchorReference() + anchoredPosition_;
    if (glm::vec2(local) != wanted) transform.SetLocalPosition({wanted, local.z});
    written_ = wanted;
    placed_ = true;
}

void RectTransform::RefreshHierarchy(bool includeInactive) const {
    Refresh();
    std::vector<const Transform*> stack(GetTransform().Children().begin(),
                                        GetTransform().Children().end());
    while (!stack.empty()) {
        const Transform* current = stack.back();
        stack.pop_back();
        // Skipping an inactive object skips its whole branch, since its children are not pushed.
        if (!includeInactive && !current->Owner().ActiveInHierarchy()) continue;
        if (const RectTransform* rect = current->Owner().GetComponent<RectTransform>())
            rect->Refresh();
        stack.insert(stack.end(), current->Children().begin(), current->Children().end());
    }
}

void RectTransform::RefreshAncestry() const {
    std::vector<const RectTransform*> chain;
    for (const RectTransform* rect = this; rect; rect = rect->ParentRect()) chain.push_back(rect);
    // Parents first: a child's world placement rests on theirs.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) (*it)->Refresh();
}

glm::vec2 RectTransform::AnchoredPosition() const {
    Refresh();
    return anchoredPosition_;
}

// Does not refresh first, so a pending outside move in x and y is overwritten. Children need no
// new placement: their local positions are relative to this pivot.
void RectTransform::SetAnchoredPosition(const glm::vec2& position) {
    anchoredPosition_ = position;
    Write();
}

// Layout changes first take in any Transform moves made below, so those stay where they were put.
void RectTransform::SetAnchors(const glm::vec2& min, const glm::vec2& max) {
    if (min == anchorMin_ && max == anchorMax_) return;
    RefreshHierarchy();
    anchorMin_ = min;
    anchorMax_ = max;
    // Must precede the second refresh, which would otherwise place children by remembered sizes.
    SizesChanged();
    RefreshHierarchy();
}

void RectTransform::SetPivot(const glm::vec2& pivot) {
    if (pivot == pivot_) return;
    RefreshHierarchy();
    // No size depends on the pivot, but children's anchors are measured from it, hence the second
    // pass.
    pivot_ = pivot;
    RefreshHierarchy();
}

void RectTransform::SetSizeDelta(const glm::vec2& sizeDelta) {
    if (sizeDelta == sizeDelta_) return;
    RefreshHierarchy();
    sizeDelta_ = sizeDelta;
    SizesChanged();
    RefreshHierarchy();
}

void RectTransform::SetWidth(float width) {
    const RectTransform* parent = ParentRect();
    // Inverse of Size: a span of 400 and a wanted width of 420 leave a delta of 20.
    const float span = parent ? parent->Size().x * (anchorMax_.x - anchorMin_.x) : 0.0f;
    SetSizeDelta({width - span, sizeDelta_.y});
}

void RectTransform::SetHeight(float height) {
    const RectTransform* parent = ParentRect();
    const float span = parent ? parent->Size().y * (anchorMax_.y - anchorMin_.y) : 0.0f;
    SetSizeDelta({sizeDelta_.x, height - span});
}

UiRect RectTransform::LocalRect() const {
    const glm::vec2 size = Size();
    const glm::vec2 min = -pivot_ * size;
    return {min, min + size};
}

std::array<glm::vec3, 4> RectTransform::WorldCorners() const {
    RefreshAncestry();
    const UiRect rect = LocalRect();
    const Transform& transform = GetTransform();
    return {transform.TransformPoint({rect.min.x, rect.min.y, 0.0f}),
            transform.TransformPoint({rect.min.x, rect.max.y, 0.0f}),
            transform.TransformPoint({rect.max.x, rect.max.y, 0.0f}),
            transform.TransformPoint({rect.max.x, rect.min.y, 0.0f})};
}

UiRect RectTransform::WorldRect() const {
    const std::array<glm::vec3, 4> corners = WorldCorners();
    UiRect bounds{glm::vec2(corners[0]), glm::vec2(corners[0])};
    for (const glm::vec3& corner : corners) {
        bounds.min = glm::min(bounds.min, glm::vec2(corner));
        bounds.max = glm::max(bounds.max, glm::vec2(corner));
    }
    return bounds;
}

glm::vec2 RectTransform::WorldToLocalPoint(const glm::vec2& point) const {
    RefreshAncestry();
    return glm::vec2(GetTransform().InverseTransformPoint({point, 0.0f}));
}

bool RectTransform::ContainsWorldPoint(const glm::vec2& point) const {
    // Testing in local space follows a rotated element's true shape, not its bounding box.
    return LocalRect().Contains(WorldToLocalPoint(point));
}

void RectTransform::SetParent(Transform* parent, bool keepWorld) {
    // Takes in pending moves while the old parent's reference still applies.
    Refresh();
    Transform& transform = GetTransform();
    transform.SetParent(parent, keepWorld);
    // The offset is measured anew from the new parent; with the old one, Write would move the
    // element away from its kept world placement.
    if (keepWorld) anchoredPosition_ = glm::vec2(transform.LocalPosition()) - AnchorReference();
    Write();
    RefreshHierarchy();
}

}  // namespace engine
