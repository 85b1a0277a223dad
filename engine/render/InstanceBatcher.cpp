/*
 * Sorts draws into batches and lays their matrices out in one flat float array, in two passes. The
 * first gives each draw a batch and counts the members; the second writes each draw into the range
 * its batch was given. batchOf_ carries the choice between them, so both passes must walk the same
 * draws in the same order.
 */
#include "engine/render/InstanceBatcher.h"

#include <functional>

#include <glm/gtc/type_ptr.hpp>

#include "engine/render/MeshRenderer.h"

namespace engine {

std::size_t InstanceBatcher::KeyHash::operator()(const Key& key) const {
    const std::size_t mesh = std::hash<const void*>()(key.mesh);
    const std::size_t material = std::hash<const void*>()(key.material);
    // The multiplier spreads the material's bits so that the two pointers do not simply cancel;
    // equal hashes cost only time, as Key equality decides.
    return mesh ^ (material * 0x9e3779b97f4a7c15ull) ^ static_cast<std::size_t>(key.mirrored);
}

void InstanceBatcher::Build(const std::vector<DrawItem>& draws, bool merge) {
    batches_.clear();
    instances_.clear();
    batchOf_.clear();
    byKey_.clear();
    // Which batch each draw joins, and how many each batch takes.
    for (const DrawItem& draw : draws) {
        const glm::mat3 linear{draw.model};
        const Key key{draw.renderer->mesh.get(), draw.renderer->material.get(),
                      glm::determinant(linear) < 0.0f};
        // The index a newly pushed batch gets; when merging, it stands only if the key is new.
        int batch = static_cast<int>(batches_.size());
        if (merge) {
            const auto [found, added] = byKey_.try_emplace(key, batch);
            batch = found->second;
            if (added) batches_.push_back({key.mesh, key.material, key.mirrored, 0, 0});
        } else {
            batches_.push_back({key.mesh, key.material, key.mirrored, 0, 0});
        }
        ++batches_[static_cast<std::size_t>(batch)].count;
        batchOf_.push_back(batch);
    }
    // Counts of 3, 1 and 2 give firsts 0, 3 and 4.
    int first = 0;
    for (Batch& batch : batches_) {
        batch.first = first;
        first += batch.count;
        batch.count = 0;  // counted again as the instances go in
    }
    instances_.resize(static_cast<std::size_t>(first) * kFloatsPerInstance);
    for (std::size_t i = 0; i < draws.size(); ++i) {
        Batch& batch = batches_[static_cast<std::size_t>(batchOf_[i])];
        float* out =
            &instances_[static_cast<std::size_t>(batch.first + batch.count++) * kFloatsPerInstance];
        const glm::mat4& model = draws[i].model;
        const glm::mat3 normal = glm::transpose(glm::inverse(glm::mat3(model)));
        const float* m = glm::value_ptr(model);
        const float* n = glm::value_ptr(normal);
        std::copy(m, m + 16, out);
        std::copy(n, n + 9, out + 16);
    }
}

}  // namespace engine
