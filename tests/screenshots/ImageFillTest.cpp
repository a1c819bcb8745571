#include "engine/platform/sdl/ImageFill.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using engine::FillPoint;
using engine::Image;
using engine::Rect;

// Area of the fan around the first point.
float FanArea(const std::vector<FillPoint>& outline) {
    float area = 0.0f;
    for (std::size_t i = 1; i + 1 < outline.size(); ++i) {
        const auto a = outline[i].position - outline[0].position;
        const auto b = outline[i + 1].position - outline[0].position;
        area += std::abs(a.x * b.y - a.y * b.x) * 0.5f;
    }
    return area;
}

const Rect kSquare{100.0f, 200.0f, 80.0f, 80.0f};

class RadialFillTest : public testing::TestWithParam<float> {};

// On a square, the sweep from the top covers the share of the area the amount
// says at every eighth of a turn.
TEST_P(RadialFillTest, CoversItsShareOfTheSquare) {
    const float amount = GetParam();
    const auto outline = engine::FilledOutline(kSquare, Image::FillMethod::Radial360, amount);
    EXPECT_NEAR(FanArea(outline), amount * kSquare.width * kSquare.height, 1.0f);
    for (const FillPoint& p : outline) {
        EXPECT_TRUE(kSquare.Contains(p.position));
    }
}

INSTANTIATE_TEST_SUITE_P(Amounts, RadialFillTest,
                         testing::Values(0.125f, 0.25f, 0.5f, 0.75f, 0.875f, 1.0f));

TEST(RadialFill, RunsClockwiseFromTheTop) {
    // A quarter is the upper-right quarter: it reaches the right edge, never the left.
    const auto outline = engine::FilledOutline(kSquare, Image::FillMethod::Radial360, 0.25f);
    float leftmost = 1e9f;
    float rightmost = -1e9f;
    for (const FillPoint& p : outline) {
        leftmost = std::min(leftmost, p.position.x);
        rightmost = std::max(rightmost, p.position.x);
    }
    EXPECT_FLOAT_EQ(leftmost, kSquare.center().x);
    EXPECT_FLOAT_EQ(rightmost, kSquare.x + kSquare.width);
}

TEST(LinearFill, ShowsTheLeftOrBottomPartWithItsOwnPartOfTheSprite) {
    const auto horizontal = engine::FilledOutline(kSquare, Image::FillMethod::Horizontal, 0.25f);
    ASSERT_EQ(horizontal.size(), 4u);
    EXPECT_NEAR(FanArea(horizontal), 0.25f * 80.0f * 80.0f, 1e-2f);
    for (const FillPoint& p : horizontal) {
        EXPECT_LE(p.position.x, kSquare.x + 20.0f + 1e-3f);
        EXPECT_LE(p.uv.x, 0.25f + 1e-6f);  // the sprite is cut, not squeezed
    }
    const auto vertical = engine::FilledOutline(kSquare, Image::FillMethod::Vertical, 0.5f);
    for (const FillPoint& p : vertical) {
        EXPECT_LE(p.position.y, kSquare.y + 40.0f + 1e-3f);
        EXPECT_GE(p.uv.y, 0.5f - 1e-6f);  // texture v runs down: the bottom half
    }
}

TEST(Fill, NothingShowsAtZero) {
    for (const auto method : {Image::FillMethod::Horizontal, Image::FillMethod::Vertical,
                              Image::FillMethod::Radial360}) {
        EXPECT_TRUE(engine::FilledOutline(kSquare, method, 0.0f).empty());
    }
}

}  // namespace
