/*
 * Gives components their memory and forwards their requests to the owning object and its engine.
 * The forwarding calls follow `owner_` unchecked, so they need a component that is already
 * attached to an object.
 */
#include "engine/core/Component.h"

#include <memory_resource>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace engine {

#if !defined(__SANITIZE_ADDRESS__)
namespace {

// Never destroyed: components may outlive every other static (an engine kept in one).
std::pmr::memory_resource& ComponentPool() {
    static auto* pool = new std::pmr::synchronized_pool_resource();
    return *pool;
}

}  // namespace
#endif

// Under the address sanitizer components stay on the general heap, where it can tell a use after
// destruction.
#if defined(__SANITIZE_ADDRESS__)
void* Component::operator new(std::size_t size) {
    return ::operator new(size);
}

void Component::operator delete(void* memory, std::size_t size) {
    ::operator delete(memory, size);
}
#else
void* Component::operator new(std::size_t size) {
    return ComponentPool().allocate(size, alignof(std::max_align_t));
}

void Component::operator delete(void* memory, std::size_t size) {
    // The pool needs the same size and alignment as at allocation. The virtual destructor ensures
    // this when a derived component is deleted through a base pointer.
    ComponentPool().deallocate(memory, size, alignof(std::max_align_t));
}
#endif

Transform& Component::GetTransform() const {
    return owner_->GetTransform();
}

Scene& Component::GetScene() const {
    return owner_->GetScene();
}

Engine& Component::GetEngine() const {
    return owner_->GetEngine();
}

const Time& Component::GetTime() const {
    return GetEngine().GetTime();
}

Random& Component::GetRandom() const {
    return GetEngine().GetRandom();
}

void Component::SetEnabled(bool enabled) {
    // Setting the same value again must not notify the lifecycle a second time.
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    GetEngine().GetLifecycle().OnComponentEnabledChanged(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    // A refused routine is only logged, and the caller gets an empty handle.
    if (destroying_ || !owner_->ActiveInHierarchy()) {
        Log::Warning("Routine not started: '{}' is inactive or being destroyed", owner_->Name());
        return {};
    }
    // `this` marks the routine as owned by the component, which is what StopAllRoutines() selects
    // by.
    return GetEngine().Routines().Start(std::move(routine), LifeToken(), this);
}

void Component::StopRoutine(RoutineHandle handle) {
    GetEngine().Routines().Stop(handle);
}

void Component::StopAllRoutines() {
    GetEngine().Routines().StopOwnedBy(this);
}

}  // namespace engine
