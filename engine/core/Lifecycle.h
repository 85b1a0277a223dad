#pragma once

#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

class Component;
class SceneObject;

// Drives the component steps of one engine: creation batches, first-frame steps, the per-frame
// and late lists. Owned by the Engine; main thread only.
class Lifecycle {
public:
    // Components of this type are created and started before those with a higher order
    // (default 0) within the same batch.
    void SetExecutionOrder(std::type_index type, int order) { executionOrder_[type] = order; }
    [[nodiscard]] int ExecutionOrder(const Component& component) const;

    // While a batch is open, creation steps of added components wait for its end, so a builder
    // can finish a hierarchy and set its fields first. Batches nest.
    void BeginBatch() { ++batchDepth_; }
    void EndBatch();
    [[nodiscard]] bool InBatch() const { return batchDepth_ > 0; }

    void OnComponentAdded(Component& component);
    // The object became active or inactive in the hierarchy.
    void OnObjectActivated(SceneObject& object);
    void OnObjectDeactivated(SceneObject& object);
    void OnComponentEnabledChanged(Component& component);
    // Runs the component's last notices and takes it off every list. Frees nothing.
    void RetireComponent(Component& component);

    void RunFirstFrames();
    void RunFrames();
    void RunLateFrames();

    [[nodiscard]] std::size_t FrameListSize() const { return frameList_.size() - frameHoles_; }

private:
    void Create(Component& component);
    void Enable(Component& component);
    void Disable(Component& component);
    void SortByOrder(std::vector<Ref<Component>>& list) const;
    static void Compact(std::vector<Component*>& list, std::size_t& holes, bool late);
    void Unlist(std::vector<Component*>& list, int& slot, std::size_t& holes);

    std::unordered_map<std::type_index, int> executionOrder_;
    int batchDepth_ = 0;
    std::vector<Ref<Component>> batch_;
    std::vector<Ref<Component>> pendingStart_;
    std::vector<Component*> frameList_;
    std::vector<Component*> lateList_;
    std::size_t frameHoles_ = 0;
    std::size_t lateHoles_ = 0;
};

}  // namespace engine
