#pragma once

#include <glm/glm.hpp>

#include "engine/core/Ref.h"
#include "engine/ui/DragHandler.h"
#include "engine/ui/ScrollHandler.h"

namespace engine {

class RectTransform;

// A scrolling list: `content` (whose size the game sets, row by row) moves inside `viewport`
// (the list's own rectangle when unset) as the player drags it. The content never leaves a gap:
// a taller content scrolls from its top at the viewport's top to its bottom at the viewport's
// bottom, so the scroll runs from 0 to content height minus viewport height; a content shorter
// than the viewport stays at the top (left edges for the horizontal axis). The content is
// re-clamped every frame, so shrinking it by code pulls it back in. Put a RectMask on the
// viewport so rows out of view are neither drawn nor touched. The mouse wheel scrolls it too,
// `wheelStep` per step: away from the user shows what is above (or, on a list that only scrolls
// sideways, what is to the left).
class ScrollList : public Component, public DragHandler, public ScrollHandler {
public:
    Ref<RectTransform> content;
    Ref<RectTransform> viewport;
    bool horizontal = false;
    bool vertical = true;
    float wheelStep = 80.0f;  // viewport units per step of the wheel

    // How far the content is scrolled, in viewport units: x how far its left edge lies left of
    // the viewport's, y how far its top lies above the viewport's top.
    [[nodiscard]] glm::vec2 ScrollOffset() const;
    // The largest offset on each axis (0 where the content fits).
    [[nodiscard]] glm::vec2 MaxScrollOffset() const;
    // Scrolls to the offset, clamped, on the axes that scroll.
    void SetScrollOffset(const glm::vec2& offset);
    // Pulls the content back inside the limits.
    void Clamp();

    void OnDrag(PointerEvent& event) override;
    void OnScroll(PointerEvent& event, const glm::vec2& steps) override;

protected:
    void OnLateFrame() override;

private:
    struct Bounds {
        glm::vec2 contentMin, contentMax, viewMin, viewMax;
    };
    [[nodiscard]] bool Measure(Bounds& bounds) const;
    [[nodiscard]] const RectTransform* View() const;
    // Moves the content by a vector given in viewport units.
    void MoveContent(const glm::vec2& viewDelta);
};

}  // namespace engine
