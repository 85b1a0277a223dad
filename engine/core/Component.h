#pragma once

#include <cstddef>
#include <new>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"

namespace engine {

class Collider;
class Engine;
class Random;
class Scene;
class SceneObject;
class Time;
class Transform;

// Behaviour attached to a scene object. The engine calls the steps below, in this order:
//   OnCreate      once, when the component first exists on an active object (for components
//                 added by a scene builder or a template: after the whole hierarchy is built,
//                 in execution order);
//   OnEnable      after OnCreate, and each time the component or its object becomes active;
//   OnFirstFrame  once, at the start of the first frame the component is active and enabled,
//                 before its first OnFrame (a component created during a frame starts next frame);
//   OnFrame       every frame while active and enabled;
//   OnLateFrame   every frame after all OnFrame steps and routine resumes (cameras);
//   OnDisable     each time it stops being active, and before OnDestroy;
//   OnDestroy     once, when it or its object is destroyed (at the end of the frame).
// A component that does not override OnFrame or OnLateFrame costs nothing per frame.
// Routines started on a component stop when its object is deactivated or destroyed.
class Component : public Object {
public:
    Component() = default;
    ~Component() override = default;

    // Components come from pools of their size, so those made one after another lie side by
    // side: the per-frame list walks memory in order instead of leaping between objects.
    [[nodiscard]] static void* operator new(std::size_t size);
    static void operator delete(void* memory, std::size_t size);
    // Over-aligned components come from the general heap.
    [[nodiscard]] static void* operator new(std::size_t size, std::align_val_t alignment) {
        return ::operator new(size, alignment);
    }
    static void operator delete(void* memory, std::size_t, std::align_val_t alignment) {
        ::operator delete(memory, alignment);
    }

    [[nodiscard]] SceneObject& Owner() const { return *owner_; }
    [[nodiscard]] Transform& GetTransform() const;
    [[nodiscard]] Scene& GetScene() const;
    [[nodiscard]] Engine& GetEngine() const;
    [[nodiscard]] const Time& GetTime() const;
    [[nodiscard]] Random& GetRandom() const;

    [[nodiscard]] bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled and on an object that is active in the hierarchy.
    [[nodiscard]] bool IsActiveAndEnabled() const { return activeAndEnabled_; }

    template <class T>
    [[nodiscard]] T* GetComponent() const;

    // Runs `routine` until its first wait, then resumes it each frame its wait is over.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerLeave(Collider& /*other*/) {}

protected:
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnFirstFrame() {}
    virtual void OnFrame() { wantsFrame_ = false; }
    virtual void OnLateFrame() { wantsLateFrame_ = false; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class Engine;
    friend class Lifecycle;
    friend class SceneObject;

    SceneObject* owner_ = nullptr;
    bool enabled_ = true;
    bool activeAndEnabled_ = false;
    bool created_ = false;
    bool enableNotified_ = false;
    bool started_ = false;
    bool destroying_ = false;
    bool wantsFrame_ = true;
    bool wantsLateFrame_ = true;
    int frameSlot_ = -1;
    int lateSlot_ = -1;
};

}  // namespace engine

// Component's template members need the full SceneObject; it defines them.
#include "engine/core/SceneObject.h"
