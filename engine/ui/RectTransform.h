#pragma once

#include <array>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/ui/UiRect.h"

namespace engine {

// The layout of one interface element inside its parent's rectangle. Units are canvas units,
// y up; (0,0) anchors mean the parent's bottom-left corner and (1,1) its top-right. The
// element's size is the anchors' span of the parent plus `SizeDelta`; its pivot sits at the
// anchors' reference point plus `AnchoredPosition`.
//
// The object's Transform carries the result: its local position is the pivot in the parent's
// space, and rotation and scale are the Transform's own. Moving the Transform directly (a
// world position, or Transform::SetParent keeping the world pose) is taken over into the
// layout values the next time they are read; Transform::SetParent keeping local values keeps
// the layout values. RectTransform::SetParent says which one is meant and so is exact even when
// both parents happen to give the same local position. In a screen-overlay canvas, world space
// is screen pixels with the origin at the bottom-left.
class RectTransform : public Component {
public:
    [[nodiscard]] glm::vec2 AnchorMin() const { return anchorMin_; }
    [[nodiscard]] glm::vec2 AnchorMax() const { return anchorMax_; }
    // Changing anchors or pivot keeps AnchoredPosition and SizeDelta, so the element moves.
    void SetAnchorMin(const glm::vec2& anchor) { SetAnchors(anchor, anchorMax_); }
    void SetAnchorMax(const glm::vec2& anchor) { SetAnchors(anchorMin_, anchor); }
    void SetAnchors(const glm::vec2& min, const glm::vec2& max);
    // In fractions of the element's own size; (0.5, 0.5) by default.
    [[nodiscard]] glm::vec2 Pivot() const { return pivot_; }
    void SetPivot(const glm::vec2& pivot);

    [[nodiscard]] glm::vec2 AnchoredPosition() const;
    void SetAnchoredPosition(const glm::vec2& position);
    [[nodiscard]] glm::vec2 SizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(const glm::vec2& sizeDelta);
    // Width and height as laid out.
    [[nodiscard]] glm::vec2 Size() const;
    // Sets one side of the laid-out size, keeping the anchors and the other side.
    void SetWidth(float width);
    void SetHeight(float height);

    // The element's rectangle in its own space, relative to the pivot.
    [[nodiscard]] UiRect LocalRect() const;
    // Bottom-left, top-left, top-right, bottom-right, in world space.
    [[nodiscard]] std::array<glm::vec3, 4> WorldCorners() const;
    // The world-space bounding box of the corners (x, y).
    [[nodiscard]] UiRect WorldRect() const;
    // A world point (x, y) in the element's own space, relative to the pivot.
    [[nodiscard]] glm::vec2 WorldToLocalPoint(const glm::vec2& point) const;
    [[nodiscard]] bool ContainsWorldPoint(const glm::vec2& point) const;

    // The rectangle of the parent object, or null at the top of an interface tree.
    [[nodiscard]] RectTransform* ParentRect() const;
    // Reparents keeping the world placement (the layout values follow) or keeping the layout
    // values (the element is placed anew in the new parent).
    void SetParent(Transform* parent, bool keepWorld);

    // Brings the Transform and the layout values into agreement; the canvas does this for its
    // whole tree every frame, and every query above does it for the element and its ancestors.
    void Refresh() const;
    // Refresh for this element and everything below it.
    void RefreshHierarchy() const;

private:
    [[nodiscard]] glm::vec2 AnchorReference() const;
    void Write() const;
    void RefreshAncestry() const;

    glm::vec2 anchorMin_{0.5f};
    glm::vec2 anchorMax_{0.5f};
    glm::vec2 pivot_{0.5f};
    glm::vec2 sizeDelta_{100.0f};
    // Cached against the Transform: the layout position and the local position last written.
    mutable glm::vec2 anchoredPosition_{0.0f};
    mutable glm::vec2 written_{0.0f};
    mutable bool placed_ = false;
};

}  // namespace engine
