/*
 * Keeps colour keys sorted by time as they are added and blends between the two that surround a
 * requested time.
 */
#include "engine/render/ColorGradient.h"

#include <algorithm>

namespace engine {

ColorGradient::ColorGradient(std::initializer_list<Key> keys) {
    for (const Key& key : keys) AddKey(key.time, key.color);
}

void ColorGradient::AddKey(float time, const glm::vec4& color) {
    const Key key{std::clamp(time, 0.0f, 1.0f), color};
    // After any key of the same time, so a step is written as two keys in order.
    const auto at = std::upper_bound(keys_.begin(), keys_.end(), key.time,
                                     [](float t, const Key& other) { return t < other.time; });
    keys_.insert(at, key);
}

glm::vec4 ColorGradient::Evaluate(float time) const {
    if (keys_.empty()) return glm::vec4(1.0f);
    if (time <= keys_.front().time) return keys_.front().color;
    if (time >= keys_.back().time) return keys_.back().color;
    // The two returns above leave a time strictly inside the range, so a key exists on both sides
    // of it. With keys at 0.2 and 0.6, a time of 0.3 gives a span of 0.4 and a blend of 0.25.
    const auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                       [](float t, const Key& other) { return t < other.time; });
    const Key& before = *(next - 1);
    const float span = next->time - before.time;
    const float blend = span > 0.0f ? (time - before.time) / span : 1.0f;
    return glm::mix(before.color, next->color, blend);
}

}  // namespace engine
