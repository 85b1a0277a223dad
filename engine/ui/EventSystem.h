#pragma once

#include <map>

#include <glm/glm.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/PointerEvent.h"

namespace engine {

// Routes pointers to the interface. A press goes to the front-most active graphic that
// receives touches under it, on the screen overlays in draw order (Canvas::ScreenOverlays; later
// in the hierarchy is further front), skipping branches whose transparency groups let touches
// through and parts clipped away by a RectMask. From that hit, each kind of event goes to the
// nearest object upwards with a handler for it: down, up, click (press and release on the same
// handler object without a drag), begin drag, drag and end drag once the pointer moves past
// `dragThreshold`. A drag cancels the click; a drag taken by another object than the pressed
// one also releases the press, so dragging a list over a button scrolls it without clicking it.
//
// Pointer 0 is the Pointer device, read in an Input-phase hook each frame with the Mouse's wheel,
// which scrolls what is under the pointer: make the event system after attaching the devices, so
// the hook reads their state of the same frame.
// Other ids are touches fed by code (the automation harness uses kScriptPointer). Positions are
// screen pixels, origin bottom-left, y up. Registers itself as the engine's EventSystem system
// while it lives. Main thread only.
class EventSystem {
public:
    static constexpr int kDevicePointer = 0;
    static constexpr int kScriptPointer = 1;

    explicit EventSystem(Engine& engine);
    ~EventSystem();
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

    // Pixels a press must travel before it becomes a drag.
    float dragThreshold = 10.0f;

    // Positions are taken by value: callers may pass one that lives in the state they change.
    // A press of an already pressed pointer releases it first.
    void PointerDown(int pointerId, glm::vec2 position);
    // Moves a pressed pointer; moves of a pointer that is up do nothing.
    void PointerMove(int pointerId, glm::vec2 position);
    void PointerUp(int pointerId, glm::vec2 position);
    // Turns the wheel over `position`: the nearest ScrollHandler from what is there upwards
    // takes it. False when nothing did.
    bool Scroll(glm::vec2 position, glm::vec2 steps);
    // The state of a pressed pointer, or null when it is up.
    [[nodiscard]] const PointerEvent* PressOf(int pointerId) const;

    // The front-most object that receives touches at `position`, or null.
    [[nodiscard]] SceneObject* Raycast(const glm::vec2& position) const;

    // The selected control: the last interactable control pressed (a press elsewhere clears
    // it), or what code selected.
    [[nodiscard]] SceneObject* CurrentSelection() const { return selection_.Get(); }
    void SetSelected(SceneObject* object) { selection_ = object; }

    // Calls `method` of every active, enabled component of `target` that implements
    // `Handler`; returns whether there was one. Code uses it to send an event by hand.
    template <class Handler>
    static bool Send(SceneObject& target, PointerEvent& event,
                     void (Handler::*method)(PointerEvent&)) {
        bool handled = false;
        for (Component* component : target.GetComponents<Component>()) {
            if (!component->IsActiveAndEnabled()) continue;
            if (auto* handler = dynamic_cast<Handler*>(component)) {
                (handler->*method)(event);
                handled = true;
            }
        }
        return handled;
    }
    // The nearest object from `from` upwards with an active, enabled `Handler`, or null.
    template <class Handler>
    [[nodiscard]] static SceneObject* HandlerObject(SceneObject* from) {
        for (Transform* t = from ? &from->GetTransform() : nullptr; t; t = t->Parent()) {
            for (Component* component : t->Owner().GetComponents<Component>()) {
                if (component->IsActiveAndEnabled() && dynamic_cast<Handler*>(component)) {
                    return &t->Owner();
                }
            }
        }
        return nullptr;
    }

private:
    struct Press {
        PointerEvent event;
        Ref<SceneObject> dragTarget;
        bool eligibleForClick = true;
    };

    void ReadPointerDevice();

    Engine& engine_;
    Engine::HookId hook_ = 0;
    std::map<int, Press> presses_;
    Ref<SceneObject> selection_;
};

}  // namespace engine
