/*
 * Forwards a component's requests through its owner object to the engine, so none of this works in
 * a constructor, where owner_ is still null.
 */
#include "engine/core/Component.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace engine {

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
    if (enabled_ == enabled) return;
    // Written before the lifecycle is told, because OnComponentEnabledChanged reads the flag to
    // decide what to do.
    enabled_ = enabled;
    GetEngine().GetLifecycle().OnComponentEnabledChanged(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    // Only the object's activity counts: a disabled component on an active object can still start
    // routines.
    if (destroying_ || !owner_->ActiveInHierarchy()) {
        Log::Warning("Routine not started: '{}' is inactive or being destroyed", owner_->Name());
        return {};
    }
    // Passing `this` marks the owner by which StopOwnedBy finds the routine later.
    return GetEngine().Routines().Start(std::move(routine), LifeToken(), this);
}

void Component::StopRoutine(RoutineHandle handle) {
    GetEngine().Routines().Stop(handle);
}

void Component::StopAllRoutines() {
    GetEngine().Routines().StopOwnedBy(this);
}

}  // namespace engine
