#pragma once

#include <cstddef>
#include <span>
#include <vector>

namespace engine {

// Frame times in milliseconds over the last `capacity` frames, for the F3 overlay
// and the --stats report.
class FrameStats {
public:
    // One measured frame: its number since the first Add (from 1) and its value.
    struct Sample {
        std::size_t frame;
        float value;
    };

    explicit FrameStats(std::size_t capacity);

    void Add(float milliseconds);
    std::size_t count() const { return samples_.size(); }
    // Nearest-rank percentile (0 < percent ≤ 100); 0 without samples.
    float Percentile(float percent) const;
    float Median() const { return Percentile(50.0f); }
    // The kept samples counted into bins: bin i holds the values below edges[i]
    // (and not below the edge before it); the last bin, one past the edges, the rest.
    std::vector<std::size_t> Histogram(std::span<const float> edges) const;
    // The `n` largest kept samples, largest first; equal values in frame order.
    std::vector<Sample> Largest(std::size_t n) const;

private:
    std::size_t capacity_;
    std::vector<float> samples_;
    std::size_t next_ = 0;   // the oldest sample once full
    std::size_t added_ = 0;  // every Add, the forgotten ones included
};

}  // namespace engine
