/*
 * Turns pointer positions into interface events. A press is hit-tested, its targets are looked up
 * from the hit object upwards and kept in `presses_` under the pointer's id, and later moves and
 * the release go to those kept targets, not to what lies under the pointer by then.
 * ReadPointerDevice feeds the device's pointer through PointerDown, PointerMove and PointerUp in
 * the input phase of the frame. Positions are screen pixels from the bottom-left corner.
 */
#include "engine/ui/EventSystem.h"

#include "engine/input/Mouse.h"
#include "engine/input/Pointer.h"
#include "engine/ui/BeginDragHandler.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DragHandler.h"
#include "engine/ui/EndDragHandler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerClickHandler.h"
#include "engine/ui/PointerDownHandler.h"
#include "engine/ui/PointerUpHandler.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/ScrollHandler.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/TransparencyGroup.h"

namespace engine {

namespace {

bool HasActive(const SceneObject& object, bool (*match)(const Component&)) {
    for (const Component* component : object.GetComponents<Component>()) {
        if (component->IsActiveAndEnabled() && match(*component)) return true;
    }
    return false;
}

// Needs an active graphic that receives touches, the point inside the rectangle, and combined
// transparency groups that block touches; otherwise the touch goes through to what is behind.
bool ReceivesTouchAt(const SceneObject& object, const RectTransform& rect, const glm::vec2& point) {
    const bool touchable = HasActive(object, [](const Component& c) {
        const auto* graphic = dynamic_cast<const Graphic*>(&c);
        return graphic && graphic->receivesTouches;
    });
    return touchable && rect.ContainsWorldPoint(point) &&
           TransparencyGroup::Combine(object).blocksTouches;
}

// Depth-first in draw order, so the last hit found is the front-most.
void FindHit(const Transform& transform, const glm::vec2& point, SceneObject*& hit) {
    SceneObject& object = transform.Owner();
    // Leaves out the whole subtree, as does a mask that the point misses, so children outside a
    // mask cannot be hit.
    if (!object.ActiveInHierarchy()) return;
    if (const RectTransform* rect = object.GetComponent<RectTransform>()) {
        const bool clips = HasActive(object, [](const Component& c) {
            return dynamic_cast<const RectMask*>(&c) != nullptr;
        });
        if (clips && !rect->ContainsWorldPoint(point)) return;
        // Later hits overwrite this one: a touchable label on a button replaces the button, and
        // HandlerObject finds the button again from there.
        if (ReceivesTouchAt(object, *rect, point)) hit = &object;
    }
    for (const Transform* child : transform.Children()) FindHit(*child, point, hit);
}

}  // namespace

EventSystem::EventSystem(Engine& engine) : engine_(engine) {
    engine_.Systems().Add(*this);
    hook_ = engine_.AddFrameHook(FramePhase::Input, [this] { ReadPointerDevice(); });
}

EventSystem::~EventSystem() {
    engine_.RemoveFrameHook(hook_);
    if (engine_.Systems().Get<EventSystem>() == this) engine_.Systems().Remove<EventSystem>();
}

SceneObject* EventSystem::Raycast(const glm::vec2& position) const {
    const std::vector<Canvas*> overlays = Canvas::ScreenOverlays(engine_);
    // Walks the back-to-front list in reverse: the front-most overlay with a hit ends the search,
    // so a canvas hides those behind it wherever it takes touches.
    for (auto it = overlays.rbegin(); it != overlays.rend(); ++it) {
        SceneObject* hit = nullptr;
        FindHit((*it)->GetTransform(), position, hit);
        if (hit) return hit;
    }
    return nullptr;
}

const PointerEvent* EventSystem::PressOf(int pointerId) const {
    const auto found = presses_.find(pointerId);
    return found == presses_.end() ? nullptr : &found->second.event;
}

void EventSystem::PointerDown(int pointerId, glm::vec2 position) {
    if (presses_.contains(pointerId)) PointerUp(pointerId, position);
    Press press;
    press.event.pointerId = pointerId;
    press.event.position = press.event.pressPosition = position;
    SceneObject* hit = Raycast(position);
    press.event.hit = hit;

    SceneObject* control = HandlerObject<Selectable>(hit);
    const Selectable* selectable = control ? control->GetComponent<Selectable>() : nullptr;
    selection_ = selectable && selectable->IsInteractable() ? control : nullptr;

    SceneObject* downTarget = HandlerObject<PointerDownHandler>(hit);
    // Without a down handler the nearest click handler is kept, so that PointerUp can match it for
    // the click.
    press.event.pressed = downTarget ? downTarget : HandlerObject<PointerClickHandler>(hit);
    press.dragTarget = HandlerObject<DragHandler>(hit);
    presses_[pointerId] = press;
    // A copy: the handler may release this pointer by hand while it runs.
    PointerEvent event = press.event;
    if (downTarget) Send(*downTarget, event, &PointerDownHandler::OnPointerDown);
}

void EventSystem::PointerMove(int pointerId, glm::vec2 position) {
    const auto found = presses_.find(pointerId);
    if (found == presses_.end()) return;
    Press& press = found->second;
    press.event.delta = position - press.event.position;
    if (press.event.delta == glm::vec2(0.0f)) return;
    press.event.position = position;
    SceneObject* target = press.dragTarget.Get();
    if (!target) return;
    bool beginning = false;
    SceneObject* cancelled = nullptr;
    if (!press.event.dragging) {
        // Measured from the press position, so small moves add up: with a threshold of 10, three
        // moves of 4 the same way begin the drag on the third, at 12.
        if (glm::length(position - press.event.pressPosition) < dragThreshold) return;
        press.event.dragging = beginning = true;
        press.eligibleForClick = false;
        // When a list takes the drag from a pressed button, the button gets its up now. Clearing
        // `pressed` keeps PointerUp from sending it a second one.
        if (SceneObject* pressed = press.event.pressed.Get(); pressed && pressed != target) {
            cancelled = pressed;
            press.event.pressed = nullptr;
        }
    }
    // A copy, because a handler may release this pointer and erase the entry that `press` refers
    // to.
    PointerEvent event = press.event;
    if (beginning) {
        Send(*target, event, &BeginDragHandler::OnBeginDrag);
        if (cancelled) Send(*cancelled, event, &PointerUpHandler::OnPointerUp);
    }
    Send(*target, event, &DragHandler::OnDrag);
}

void EventSystem::PointerUp(int pointerId, glm::vec2 position) {
    // Delivers the last stretch first, so a release past the threshold on something draggable ends
    // as a drag, not as a click.
    PointerMove(pointerId, position);
    const auto found = presses_.find(pointerId);
    if (found == presses_.end()) return;
    // Taken out first: a handler may press this pointer again.
    Press press = std::move(found->second);
    presses_.erase(found);
    PointerEvent& event = press.event;
    event.delta = glm::vec2(0.0f);
    event.hit = Raycast(position);
    SceneObject* clickTarget = HandlerObject<PointerClickHandler>(event.hit.Get());
    if (SceneObject* pressed = event.pressed.Get()) {
        Send(*pressed, event, &PointerUpHandler::OnPointerUp);
        // The release must land on the pressed object again. Without a drag target the pointer may
        // wander off and back and still click.
        if (press.eligibleForClick && pressed == clickTarget) {
            Send(*pressed, event, &PointerClickHandler::OnPointerClick);
        }
    }
    if (event.dragging) {
        if (SceneObject* target = press.dragTarget.Get()) {
            Send(*target, event, &EndDragHandler::OnEndDrag);
        }
    }
}

bool EventSystem::Scroll(glm::vec2 position, glm::vec2 steps) {
    SceneObject* hit = Raycast(position);
    SceneObject* target = HandlerObject<ScrollHandler>(hit);
    if (!target) return false;
    PointerEvent event;
    event.position = position;
    event.hit = hit;
    for (Component* component : target->GetComponents<Component>()) {
        if (!component->IsActiveAndEnabled()) continue;
        if (auto* handler = dynamic_cast<ScrollHandler*>(component))
            handler->OnScroll(event, steps);
    }
    return true;
}

void EventSystem::ReadPointerDevice() {
    const Pointer* device = engine_.Systems().Get<Pointer>();
    if (!device) return;
    // The device counts from the top-left corner.
    const glm::vec2 screen = Screen::SizeOf(engine_);
    // On a screen 1080 high, a device y of 100 becomes 980.
    const glm::vec2 position{device->Position().x, screen.y - device->Position().y};
    if (const Mouse* mouse = engine_.Systems().Get<Mouse>();
        mouse && mouse->Scroll() != glm::vec2(0.0f)) {
        Scroll(position, mouse->Scroll());
    }
    bool held = presses_.contains(kDevicePointer);
    // After a release in this frame the pressed flag alone does not start another tap; a device
    // that is down again starts a new press at once.
    bool released = false;
    // Also releases when the device is up without a release flag, so that a press does not hang.
    if (held && (device->WasReleasedThisFrame() || !device->IsDown())) {
        PointerUp(kDevicePointer, position);
        held = false;
        released = true;
    } else if (held) {
        PointerMove(kDevicePointer, position);
    }
    // A tap that began and ended between two frames is still a tap.
    if (!held && (device->IsDown() || (device->WasPressedThisFrame() && !released))) {
        PointerDown(kDevicePointer, position);
        if (!device->IsDown()) PointerUp(kDevicePointer, position);
    }
}

}  // namespace engine
