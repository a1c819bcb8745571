#pragma once

#include <initializer_list>
#include <vector>

namespace engine {

// A value over normalised time [0, 1], given by keys and eased between them (smooth
// step, so motion starts and stops softly at every key). Before the first key it
// holds the first value, after the last the last value; no keys reads as 0.
class AnimationCurve {
public:
    struct Key {
        float time = 0.0f;
        float value = 0.0f;
    };

    AnimationCurve() = default;
    // Keys are sorted by time here, so they may be listed in any order.
    AnimationCurve(std::initializer_list<Key> keys);

    float Evaluate(float time) const;
    const std::vector<Key>& keys() const { return keys_; }
    bool empty() const { return keys_.empty(); }

private:
    std::vector<Key> keys_;
};

}  // namespace engine
