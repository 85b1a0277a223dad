#pragma once

#include <array>
#include <cstdint>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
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
//
// The layout setters place the element and everything below it at once. Whatever else can move
// an element (a new parent, a sibling order, an element made, enabled or removed) grows
// PlacementVersion, and the canvas places its active elements again at its late step when it
// has grown; an element that becomes active is placed at that step too. Sizes and the parent's
// rectangle are remembered until something they rest on changes.
class RectTransform : public Component {
public:
    RectTransform();
    ~RectTransform() override;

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
    // tree when the placement version grew, and every query above does it for the element and
    // its ancestors.
    void Refresh() const;
    // Refresh for this element and everything below it (only the active part without
    // `includeInactive`).
    void RefreshHierarchy(bool includeInactive = true) const;

    // Grows whenever an element could have moved without a layout setter: any hierarchy change
    // (Transform::HierarchyVersion), an element made, enabled, disabled or destroyed.
    [[nodiscard]] static std::uint64_t PlacementVersion() {
        return Transform::HierarchyVersion() + elementsVersion_;
    }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    [[nodiscard]] glm::vec2 AnchorReference() const;
    void Write() const;
    void RefreshAncestry() const;
    // A size or an anchor span changed somewhere: remembered sizes are stale.
    static void SizesChanged() { ++sizesVersion_; }
    static void ElementsChanged() { ++elementsVersion_; }

    glm::vec2 anchorMin_{0.5f};
    glm::vec2 anchorMax_{0.5f};
    glm::vec2 pivot_{0.5f};
    glm::vec2 sizeDelta_{100.0f};
    // Cached against the Transform: the layout position and the local position last written.
    mutable glm::vec2 anchoredPosition_{0.0f};
    mutable glm::vec2 written_{0.0f};
    mutable bool placed_ = false;
    // Remembered against the versions they were worked out at.
    mutable RectTransform* parentRect_ = nullptr;
    mutable std::uint64_t parentRectVersion_ = 0;
    mutable glm::vec2 size_{0.0f};
    mutable std::uint64_t sizeVersion_ = 0;

    static inline std::uint64_t elementsVersion_ = 0;
    static inline std::uint64_t sizesVersion_ = 0;
};

}  // namespace engine
