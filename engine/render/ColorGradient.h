#pragma once

#include <initializer_list>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

// Colours over [0, 1]: a value between two keys blends them linearly; before the first key the
// first colour holds, after the last the last. An empty gradient is white throughout.
class ColorGradient {
public:
    struct Key {
        float time = 0.0f;  // 0 to 1
        glm::vec4 color{1.0f};
    };

    ColorGradient() = default;
    // Keys in any order; they are kept sorted by time.
    ColorGradient(std::initializer_list<Key> keys);

    void AddKey(float time, const glm::vec4& color);
    [[nodiscard]] const std::vector<Key>& Keys() const { return keys_; }
    [[nodiscard]] bool Empty() const { return keys_.empty(); }

    [[nodiscard]] glm::vec4 Evaluate(float time) const;

private:
    std::vector<Key> keys_;
};

}  // namespace engine
