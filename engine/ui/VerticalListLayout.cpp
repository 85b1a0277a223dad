/*
 * Places rows by a running offset from the list's top edge, in child order. Sizes and positions
 * are written afresh on each pass, so manual changes to a row's place do not last.
 */
#include "engine/ui/VerticalListLayout.h"

#include "engine/ui/RectTransform.h"

namespace engine {

void VerticalListLayout::Layout() {
    const RectTransform* list = GetComponent<RectTransform>();
    if (!list) return;
    const float innerWidth = list->Size().x - paddingLeft - paddingRight;
    float top = paddingTop;
    for (const Transform* child : GetTransform().Children()) {
        RectTransform* row = child->Owner().GetComponent<RectTransform>();
        // A skipped child does not advance `top`, so the next row closes up.
        if (!row || !child->Owner().ActiveSelf()) continue;
        const glm::vec2 size{stretchChildWidth ? innerWidth : row->Size().x, row->Size().y};
        // Anchored at the list's top-left corner, so a taller list keeps its rows in place.
        row->SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
        row->SetSizeDelta(size);
        const glm::vec2 pivot = row->Pivot();
        // Positions the pivot, not the corner: a 100 by 20 row with a centred pivot, left padding
        // 5 and `top` 10 goes to (55, -20).
        row->SetAnchoredPosition(
            {paddingLeft + pivot.x * size.x, -(top + (1.0f - pivot.y) * size.y)});
        top += size.y + spacing;
    }
}

}  // namespace engine
