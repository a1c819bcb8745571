#include "engine/platform/sdl/ScreenMapping.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::ScreenMapping;
using engine::Vector2;

struct WindowCase {
    int width;
    int height;
    float scale;
    float offsetX;
    float offsetY;
};

class ScreenMappingTest : public testing::TestWithParam<WindowCase> {};

// Any window shape shows the whole reference screen, centred, as large as fits.
TEST_P(ScreenMappingTest, LetterboxesTheReferenceScreen) {
    const WindowCase& w = GetParam();
    const ScreenMapping m = ScreenMapping::Fit(w.width, w.height);
    EXPECT_FLOAT_EQ(m.scale, w.scale);
    EXPECT_FLOAT_EQ(m.offsetX, w.offsetX);
    EXPECT_FLOAT_EQ(m.offsetY, w.offsetY);

    // Reference y points up, pixels count down: the lower-left corner of the
    // reference screen is the bottom-left pixel corner of the game area.
    const Vector2 lowerLeft = m.ToPixels(Vector2{0.0f, 0.0f});
    EXPECT_FLOAT_EQ(lowerLeft.x, w.offsetX);
    EXPECT_FLOAT_EQ(lowerLeft.y, w.offsetY + 720.0f * w.scale);
    const Vector2 upperRight = m.ToPixels(Vector2{1280.0f, 720.0f});
    EXPECT_FLOAT_EQ(upperRight.x, w.offsetX + 1280.0f * w.scale);
    EXPECT_FLOAT_EQ(upperRight.y, w.offsetY);

    // A click goes back to the point that was drawn there.
    const Vector2 point{320.0f, 100.0f};
    const Vector2 back = m.ToReference(m.ToPixels(point));
    EXPECT_NEAR(back.x, point.x, 1e-3f);
    EXPECT_NEAR(back.y, point.y, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Windows, ScreenMappingTest,
                         testing::Values(WindowCase{1280, 720, 1.0f, 0.0f, 0.0f},
                                         WindowCase{2560, 1440, 2.0f, 0.0f, 0.0f},
                                         WindowCase{1000, 1000, 0.78125f, 0.0f, 218.75f},
                                         WindowCase{2560, 720, 1.0f, 640.0f, 0.0f}),
                         [](const testing::TestParamInfo<WindowCase>& info) {
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

TEST(ScreenMapping, MinimisedWindowKeepsAUsableScale) {
    const ScreenMapping m = ScreenMapping::Fit(0, 0);
    EXPECT_GT(m.scale, 0.0f);
}

}  // namespace
