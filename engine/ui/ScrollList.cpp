/*
 * Scrolls content by measuring it and the viewport in the viewport's space and shifting its
 * anchored position. The scroll offset is not stored but worked out afresh from the two
 * rectangles, so content moved or resized by other code is picked up. Drag, wheel and the
 * late-frame step all end in SetScrollOffset, which limits the target and moves the content by the
 * difference.
 */
#include "engine/ui/ScrollList.h"

#include "engine/ui/RectTransform.h"

namespace engine {

const RectTransform* ScrollList::View() const {
    if (const RectTransform* view = viewport.Get()) return view;
    return GetComponent<RectTransform>();
}

bool ScrollList::Measure(Bounds& bounds) const {
    const RectTransform* list = content.Get();
    const RectTransform* view = View();
    if (!list || !view) return false;
    const UiRect viewRect = view->LocalRect();
    bounds.viewMin = viewRect.min;
    bounds.viewMax = viewRect.max;
    // The content's corners in the viewport's space.
    const auto corners = list->WorldCorners();
    const Transform& viewTransform = view->GetTransform();
    // Starts from a real corner, since starting from zero would stretch the box to the viewport's
    // origin. Content turned against the viewport can have any corner outermost, so all are
    // compared.
    bounds.contentMin = bounds.contentMax =
        glm::vec2(viewTransform.InverseTransformPoint(corners[0]));
    for (const glm::vec3& corner : corners) {
        const glm::vec2 local(viewTransform.InverseTransformPoint(corner));
        bounds.contentMin = glm::min(bounds.contentMin, local);
        bounds.contentMax = glm::max(bounds.contentMax, local);
    }
    return true;
}

glm::vec2 ScrollList::ScrollOffset() const {
    Bounds b{};
    if (!Measure(b)) return glm::vec2(0.0f);
    return {b.viewMin.x - b.contentMin.x, b.contentMax.y - b.viewMax.y};
}

glm::vec2 ScrollList::MaxScrollOffset() const {
    Bounds b{};
    if (!Measure(b)) return glm::vec2(0.0f);
    const glm::vec2 excess = (b.contentMax - b.contentMin) - (b.viewMax - b.viewMin);
    // Content 1000 high in a view 400 high gives 600. Shorter content gives a negative excess,
    // raised to 0 so the range SetScrollOffset clamps to stays valid.
    return glm::max(excess, glm::vec2(0.0f));
}

void ScrollList::SetScrollOffset(const glm::vec2& offset) {
    const glm::vec2 target = glm::clamp(offset, glm::vec2(0.0f), MaxScrollOffset());
    const glm::vec2 current = ScrollOffset();
    // A larger x offset moves the content left; a larger y offset moves it up.
    MoveContent({horizontal ? current.x - target.x : 0.0f, vertical ? target.y - current.y : 0.0f});
}

void ScrollList::Clamp() {
    if (horizontal || vertical) SetScrollOffset(ScrollOffset());
}

void ScrollList::MoveContent(const glm::vec2& viewDelta) {
    RectTransform* list = content.Get();
    const RectTransform* view = View();
    if (!list || !view || viewDelta == glm::vec2(0.0f)) return;
    // The anchored position is counted in the parent's space, so the step goes from viewport units
    // through world space into that.
    const glm::vec3 world = view->GetTransform().TransformVector({viewDelta, 0.0f});
    const Transform* parent = list->GetTransform().Parent();
    const glm::vec2 local =
        parent ? glm::vec2(parent->InverseTransformVector(world)) : glm::vec2(world);
    list->SetAnchoredPosition(list->AnchoredPosition() + local);
}

void ScrollList::OnDrag(PointerEvent& event) {
    if (!IsActiveAndEnabled()) return;
    const RectTransform* view = View();
    if (!view) return;
    glm::vec2 delta(view->GetTransform().InverseTransformVector({event.delta, 0.0f}));
    if (!horizontal) delta.x = 0.0f;
    if (!vertical) delta.y = 0.0f;
    MoveContent(delta);
    Clamp();
}

void ScrollList::OnScroll(PointerEvent& /*event*/, const glm::vec2& steps) {
    if (!IsActiveAndEnabled()) return;
    glm::vec2 offset = ScrollOffset();
    if (vertical) {
        // With the default wheelStep, one step away from the user takes an offset of 200 to 120.
        offset.y -= steps.y * wheelStep;
        if (horizontal) offset.x += steps.x * wheelStep;
    } else if (horizontal) {
        // A plain wheel turns a sideways list too.
        offset.x += (steps.x - steps.y) * wheelStep;
    }
    SetScrollOffset(offset);
}

void ScrollList::OnLateFrame() {
    Clamp();
}

}  // namespace engine
