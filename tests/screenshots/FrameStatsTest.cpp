#include "engine/platform/sdl/FrameStats.h"

#include <gtest/gtest.h>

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

}  // namespace
