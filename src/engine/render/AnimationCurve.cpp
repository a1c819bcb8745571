/*
 * Evaluates a keyed curve: the constructor sorts the keys by time, the order that the end checks
 * and the binary search in Evaluate rely on.
 */
#include "engine/render/AnimationCurve.h"

#include <algorithm>

namespace engine {

AnimationCurve::AnimationCurve(std::initializer_list<Key> keys) : keys_(keys) {
    // Stable, so keys that share a time keep their listed order and the later one wins from that
    // time on.
    std::stable_sort(keys_.begin(), keys_.end(),
                     [](const Key& a, const Key& b) { return a.time < b.time; });
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) {
        return 0.0f;
    }
    if (time <= keys_.front().time) {
        return keys_.front().value;
    }
    if (time >= keys_.back().time) {
        return keys_.back().value;
    }
    // The end checks leave time strictly between the first and last key, so next has a neighbour
    // before it and a.time <= time < b.time keeps the divisor above zero.
    const auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                       [](float t, const Key& key) { return t < key.time; });
    const Key& a = *(next - 1);
    const Key& b = *next;
    const float u = (time - a.time) / (b.time - a.time);
    const float eased = u * u * (3.0f - 2.0f * u);
    return a.value + (b.value - a.value) * eased;
}

}  // namespace engine
