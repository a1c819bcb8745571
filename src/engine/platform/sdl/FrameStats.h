#pragma once

#include <cstddef>
#include <vector>

namespace engine {

// Frame times in milliseconds over the last `capacity` frames, for the F3 overlay
// and the --stats report.
class FrameStats {
public:
    explicit FrameStats(std::size_t capacity);

    void Add(float milliseconds);
    std::size_t count() const { return samples_.size(); }
    // Nearest-rank percentile (0 < percent ≤ 100); 0 without samples.
    float Percentile(float percent) const;
    float Median() const { return Percentile(50.0f); }

private:
    std::size_t capacity_;
    std::vector<float> samples_;
    std::size_t next_ = 0;  // the oldest sample once full
};

}  // namespace engine
