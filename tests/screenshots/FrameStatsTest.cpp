#include "engine/platform/sdl/FrameStats.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(FrameStats, NearestRankPercentiles) {
    engine::FrameStats stats(1000);
    EXPECT_EQ(stats.Median(), 0.0f);  // nothing measured yet
    // Added out of order: the percentile must not depend on arrival order.
    for (int i = 100; i >= 1; --i) {
        stats.Add(static_cast<float>(i));
    }
    EXPECT_EQ(stats.count(), 100u);
    EXPECT_EQ(stats.Median(), 50.0f);
    EXPECT_EQ(stats.Percentile(99.0f), 99.0f);
    EXPECT_EQ(stats.Percentile(100.0f), 100.0f);
}

TEST(FrameStats, KeepsOnlyTheLastFrames) {
    engine::FrameStats stats(3);
    for (const float ms : {50.0f, 50.0f, 1.0f, 2.0f, 3.0f}) {
        stats.Add(ms);
    }
    EXPECT_EQ(stats.count(), 3u);
    EXPECT_EQ(stats.Percentile(100.0f), 3.0f);
}

// The report of slow frames: bands of a frame budget, and the slowest frames by
// their number in the run, also once the oldest have been forgotten.
TEST(FrameStats, CountsBandsAndNamesTheSlowestFrames) {
    engine::FrameStats stats(4);
    for (const float ms : {90.0f, 2.0f, 20.0f, 4.0f, 16.7f, 2.0f}) {
        stats.Add(ms);
    }
    // Kept: frames 3 to 6 (20, 4, 16.7, 2); a value on an edge counts above it.
    constexpr float kEdges[] = {4.0f, 16.7f};
    EXPECT_EQ(stats.Histogram(kEdges), (std::vector<std::size_t>{1, 1, 2}));
    const std::vector<engine::FrameStats::Sample> slowest = stats.Largest(2);
    ASSERT_EQ(slowest.size(), 2u);
    EXPECT_EQ(slowest[0].frame, 3u);
    EXPECT_EQ(slowest[0].value, 20.0f);
    EXPECT_EQ(slowest[1].frame, 5u);
    EXPECT_EQ(stats.Largest(10).size(), 4u);
}

}  // namespace
