#pragma once

#include <cstddef>
#include <unordered_map>
#include <vector>

#include "engine/render/DrawItem.h"

namespace engine {

class Material;
class Mesh;

// The batch builder of the world pass: draws that share a mesh, a material and a winding (the
// trees, fences and lamps of the City, the furniture every house repeats) become one instanced
// draw. Batches come in the order of their first draw and keep their draws' order inside, so
// draws sorted nearest first stay nearly so. Each instance is laid out for the lit shader: its
// model matrix, then its normal matrix (the inverse transpose of the model's linear part). No GL
// here; the renderer uploads what it builds. Renderer internals only.
class InstanceBatcher {
public:
    static constexpr std::size_t kFloatsPerInstance = 16 + 9;

    struct Batch {
        const Mesh* mesh = nullptr;
        const Material* material = nullptr;
        bool mirrored = false;  // the model turns the triangles' winding over
        int first = 0;          // instance index
        int count = 0;
    };

    // Groups the draws; without `merge` each draw is a batch of its own, in order (see-through
    // draws, which must blend in their order).
    void Build(const std::vector<DrawItem>& draws, bool merge);

    [[nodiscard]] const std::vector<Batch>& Batches() const { return batches_; }
    [[nodiscard]] const std::vector<float>& Instances() const { return instances_; }

private:
    struct Key {
        const Mesh* mesh;
        const Material* material;
        bool mirrored;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };

    std::vector<Batch> batches_;
    std::vector<float> instances_;
    // Scratch: each draw's batch, and the batch of each key.
    std::vector<int> batchOf_;
    std::unordered_map<Key, int, KeyHash> byKey_;
};

}  // namespace engine
