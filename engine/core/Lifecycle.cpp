/*
 * Decides when components receive their notices and which of them are called each frame. An added
 * component is created at once, at the end of a batch, or on its object's first activation;
 * enabling it queues it for RunFirstFrames, which puts it on the frame and late lists. Flags on
 * the component keep notices paired and unrepeated. The waiting queues hold Refs, but the two
 * lists hold raw pointers, so RetireComponent must run before a component is freed.
 */
#include "engine/core/Lifecycle.h"

#include <algorithm>
#include <typeinfo>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"

namespace engine {

// Looks up the exact dynamic type, so a derived class does not inherit its base's order. Types
// without an entry count as 0; negative orders run before them.
int Lifecycle::ExecutionOrder(const Component& component) const {
    if (executionOrder_.empty()) return 0;
    const auto found = executionOrder_.find(std::type_index(typeid(component)));
    return found == executionOrder_.end() ? 0 : found->second;
}

// Stable, so equal orders keep their queue order: 5, 0, -1, 0 becomes -1, 0, 0, 5 with the two
// zeros as they were. Dead refs sort as 0 and are skipped by the callers.
void Lifecycle::SortByOrder(std::vector<Ref<Component>>& list) const {
    if (executionOrder_.empty() || list.size() < 2) return;
    std::stable_sort(list.begin(), list.end(),
                     [this](const Ref<Component>& a, const Ref<Component>& b) {
                         const int orderA = a ? ExecutionOrder(*a) : 0;
                         const int orderB = b ? ExecutionOrder(*b) : 0;
                         return orderA < orderB;
                     });
}

void Lifecycle::EndBatch() {
    // Only the outermost call does the work: a depth of 2 drops to 1 and returns. A call without
    // an open batch is ignored.
    if (batchDepth_ == 0 || --batchDepth_ > 0) return;
    // Emptied first, because OnCreate may open a batch of its own and fill batch_ again.
    std::vector<Ref<Component>> batch = std::move(batch_);
    batch_.clear();
    SortByOrder(batch);
    for (const Ref<Component>& ref : batch) {
        Component* component = ref.Get();
        // A component can be listed twice, once when added and again when its object is activated
        // during the batch; created_ stops the second round.
        if (!component || component->created_ || component->destroying_) continue;
        // Components on objects that are inactive wait for their first activation.
        if (component->owner_->ActiveInHierarchy()) Create(*component);
    }
}

// Outside a batch, a component on an inactive object is left alone here; OnObjectActivated creates
// it later.
void Lifecycle::OnComponentAdded(Component& component) {
    if (InBatch()) {
        batch_.emplace_back(&component);
    } else if (component.owner_->ActiveInHierarchy()) {
        Create(component);
    }
}

void Lifecycle::Create(Component& component) {
    // Set before the notice, so activating the object from within OnCreate cannot create the
    // component twice.
    component.created_ = true;
    component.OnCreate();
    if (component.destroying_) return;
    // Checked after OnCreate, which may have disabled the component, deactivated its object or
    // already caused the enabling.
    if (component.enabled_ && component.owner_->ActiveInHierarchy() && !component.enableNotified_) {
        Enable(component);
    }
}

// The flags change before OnEnable, so a component that disables itself there still gets a
// matching OnDisable. Switching off and on before the first frame queues it twice; started_ makes
// RunFirstFrames skip the second entry.
void Lifecycle::Enable(Component& component) {
    component.enableNotified_ = true;
    component.activeAndEnabled_ = true;
    if (!component.started_) pendingStart_.emplace_back(&component);
    component.OnEnable();
}

// The component keeps its places on the frame lists; the passes skip it until it is enabled again.
void Lifecycle::Disable(Component& component) {
    component.enableNotified_ = false;
    component.activeAndEnabled_ = false;
    component.OnDisable();
}

void Lifecycle::OnObjectActivated(SceneObject& object) {
    // Notices may add components; those handle themselves, so only the ones present now are walked.
    const std::size_t count = object.components_.size();
    // Both bounds are needed, since a notice may add components or remove some.
    for (std::size_t i = 0; i < count && i < object.components_.size(); ++i) {
        Component& component = *object.components_[i];
        // Asked again for each component, because an earlier notice may have deactivated the
        // object.
        if (component.destroying_ || !object.ActiveInHierarchy()) continue;
        if (!component.created_) {
            if (InBatch()) {
                batch_.emplace_back(&component);
            } else {
                Create(component);
            }
        } else if (component.enabled_ && !component.enableNotified_) {
            Enable(component);
        }
    }
}

void Lifecycle::OnObjectDeactivated(SceneObject& object) {
    const std::size_t count = object.components_.size();
    for (std::size_t i = 0; i < count && i < object.components_.size(); ++i) {
        Component& component = *object.components_[i];
        // enableNotified_ limits OnDisable to components that had OnEnable, and the activity test
        // stops the walk's effect if a notice reactivates the object.
        if (component.enableNotified_ && !object.ActiveInHierarchy()) Disable(component);
    }
}

void Lifecycle::OnComponentEnabledChanged(Component& component) {
    // Before creation a change of enabled_ needs no action: Create reads the flag itself.
    if (!component.created_ || component.destroying_) return;
    const bool shouldBeOn = component.enabled_ && component.owner_->ActiveInHierarchy();
    if (shouldBeOn && !component.enableNotified_) {
        Enable(component);
    } else if (!shouldBeOn && component.enableNotified_) {
        Disable(component);
    }
}

// destroying_ is set first, so nothing done in the last notices can enable the component again.
// One that was never created gets neither OnDisable nor OnDestroy.
void Lifecycle::RetireComponent(Component& component) {
    component.destroying_ = true;
    if (component.enableNotified_) Disable(component);
    if (component.created_) component.OnDestroy();
    Unlist(frameList_, component.frameSlot_, frameHoles_);
    Unlist(lateList_, component.lateSlot_, lateHoles_);
}

// Leaves a hole instead of erasing, since erasing would shift the entries of a list that may be in
// the middle of a pass and make every later slot wrong.
void Lifecycle::Unlist(std::vector<Component*>& list, int& slot, std::size_t& holes) {
    if (slot < 0) return;
    list[static_cast<std::size_t>(slot)] = nullptr;
    slot = -1;
    ++holes;
}

// Closes the holes in place, keeping the order: [A, null, C] becomes [A, C] and C's slot changes
// from 2 to 1. `late` must match the list passed, as it picks the slot field to rewrite.
void Lifecycle::Compact(std::vector<Component*>& list, std::size_t& holes, bool late) {
    if (holes == 0) return;
    std::size_t out = 0;
    for (Component* component : list) {
        if (!component) continue;
        (late ? component->lateSlot_ : component->frameSlot_) = static_cast<int>(out);
        list[out++] = component;
    }
    list.resize(out);
    holes = 0;
}

void Lifecycle::RunFirstFrames() {
    if (pendingStart_.empty()) return;
    // Components enabled during this pass start next frame.
    std::vector<Ref<Component>> starting = std::move(pendingStart_);
    pendingStart_.clear();
    // Orders only the components starting in this frame; they go on the lists behind those that
    // started earlier.
    SortByOrder(starting);
    for (const Ref<Component>& ref : starting) {
        Component* component = ref.Get();
        if (!component || component->destroying_ || component->started_) continue;
        // Disabled again before its first frame: it is queued anew when next enabled.
        if (!component->activeAndEnabled_) continue;
        component->started_ = true;
        component->OnFirstFrame();
        if (component->destroying_) continue;
        // The flag starts out true, so a component is listed even if its type has no per-frame
        // step; the first call to the base OnFrame then clears it and RunFrames drops the entry.
        if (component->wantsFrame_) {
            component->frameSlot_ = static_cast<int>(frameList_.size());
            frameList_.push_back(component);
        }
        if (component->wantsLateFrame_) {
            component->lateSlot_ = static_cast<int>(lateList_.size());
            lateList_.push_back(component);
        }
    }
}

namespace {

// Components live wherever their objects put them: ask for the one a few steps ahead while this
// one runs, so a long list does not wait on memory at every entry.
constexpr std::size_t kPrefetchAhead = 8;

// Stops at the list's end: with 10 entries, step 1 fetches entry 9 and step 2 fetches nothing. It
// is only a hint, so an empty slot does no harm.
void PrefetchAhead(const std::vector<Component*>& list, std::size_t i) {
    if (i + kPrefetchAhead < list.size()) __builtin_prefetch(list[i + kPrefetchAhead]);
}

}  // namespace

// Holes are closed only after the loop, so indices hold while steps run. The component is read
// again after OnFrame, which relies on Engine::Destroy queueing instead of freeing at once.
void Lifecycle::RunFrames() {
    const std::size_t count = frameList_.size();
    for (std::size_t i = 0; i < count; ++i) {
        PrefetchAhead(frameList_, i);
        Component* component = frameList_[i];
        if (!component || !component->activeAndEnabled_) continue;
        component->OnFrame();
        // The base step clears the flag: this type has no per-frame work, so stop calling it.
        if (!component->wantsFrame_) Unlist(frameList_, component->frameSlot_, frameHoles_);
    }
    Compact(frameList_, frameHoles_, false);
}

// Works like RunFrames on its own list, flag and slots, so a component can leave one list and stay
// on the other.
void Lifecycle::RunLateFrames() {
    const std::size_t count = lateList_.size();
    for (std::size_t i = 0; i < count; ++i) {
        PrefetchAhead(lateList_, i);
        Component* component = lateList_[i];
        if (!component || !component->activeAndEnabled_) continue;
        component->OnLateFrame();
        if (!component->wantsLateFrame_) Unlist(lateList_, component->lateSlot_, lateHoles_);
    }
    Compact(lateList_, lateHoles_, true);
}

}  // namespace engine
