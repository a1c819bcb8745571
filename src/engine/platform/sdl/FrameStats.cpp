/*
 * Keeps the latest values in a ring and answers questions about them. Add appends until capacity_
 * samples are held, then overwrites the oldest one at next_, which stays 0 until then. The queries
 * leave samples_ in place, since reordering it would lose the link between slot and frame number
 * that Largest relies on.
 */
#include "engine/platform/sdl/FrameStats.h"

#include <algorithm>
#include <cmath>

namespace engine {

FrameStats::FrameStats(std::size_t capacity) : capacity_(std::max<std::size_t>(capacity, 1)) {
    samples_.reserve(std::min<std::size_t>(capacity_, 4096));
}

void FrameStats::Add(float milliseconds) {
    ++added_;
    if (samples_.size() < capacity_) {
        samples_.push_back(milliseconds);
        return;
    }
    samples_[next_] = milliseconds;
    next_ = (next_ + 1) % capacity_;
}

float FrameStats::Percentile(float percent) const {
    if (samples_.empty()) {
        return 0.0f;
    }
    std::vector<float> sorted = samples_;
    // Example: 50 percent of 5 samples gives ceil(2.5) = 3, so index 2, the middle one. The clamp
    // keeps a percent of 0 or above 100 within the samples.
    const auto rank = static_cast<std::size_t>(
        std::ceil(static_cast<double>(percent) / 100.0 * static_cast<double>(sorted.size())));
    const std::size_t index = std::clamp<std::size_t>(rank, 1, sorted.size()) - 1;
    std::nth_element(sorted.begin(), sorted.begin() + static_cast<std::ptrdiff_t>(index),
                     sorted.end());
    return sorted[index];
}

std::vector<std::size_t> FrameStats::Histogram(std::span<const float> edges) const {
    std::vector<std::size_t> bins(edges.size() + 1, 0);
    for (const float value : samples_) {
        const auto bin = static_cast<std::size_t>(
            std::upper_bound(edges.begin(), edges.end(), value) - edges.begin());
        ++bins[bin];
    }
    return bins;
}

std::vector<FrameStats::Sample> FrameStats::Largest(std::size_t n) const {
    // Once the ring is full, slot i holds frame added_ - size + ((i - next_) mod size) + 1.
    const std::size_t size = samples_.size();
    // With capacity 3 after 5 calls of Add, first is 3 and next_ is 2: slot 2 holds frame 3, slots
    // 0 and 1 hold frames 4 and 5.
    const std::size_t first = added_ - size + 1;
    std::vector<Sample> all;
    all.reserve(size);
    for (std::size_t age = 0; age < size; ++age) {
        all.push_back({first + age, samples_[(next_ + age) % size]});
    }
    const std::size_t kept = std::min(n, size);
    std::partial_sort(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(kept), all.end(),
                      [](const Sample& a, const Sample& b) {
                          return a.value > b.value || (a.value == b.value && a.frame < b.frame);
                      });
    all.resize(kept);
    return all;
}

}  // namespace engine
