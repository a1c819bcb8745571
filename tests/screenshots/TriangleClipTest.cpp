#include "engine/platform/sdl/TriangleClip.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using engine::TriangleClip;

const SDL_FRect kScreen{0.0f, 0.0f, 1280.0f, 720.0f};

SDL_Vertex At(float x, float y, SDL_Color color = {255, 255, 255, 255}) {
    // The texture coordinate follows the position, so interpolation can be checked.
    return {{x, y}, color, {x / 1000.0f, y / 1000.0f}};
}

struct Clipped {
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
};

Clipped Clip(const std::vector<SDL_Vertex>& vertices, const std::vector<int>& indices) {
    Clipped out;
    TriangleClip(kScreen).Append(vertices, indices, out.vertices, out.indices);
    return out;
}

float Area(const Clipped& clipped) {
    float area = 0.0f;
    for (std::size_t i = 0; i + 2 < clipped.indices.size(); i += 3) {
        const SDL_FPoint a = clipped.vertices[clipped.indices[i]].position;
        const SDL_FPoint b = clipped.vertices[clipped.indices[i + 1]].position;
        const SDL_FPoint c = clipped.vertices[clipped.indices[i + 2]].position;
        area += std::abs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) * 0.5f;
    }
    return area;
}

const std::vector<int> kQuad{0, 1, 2, 0, 2, 3};

std::vector<SDL_Vertex> Square(float left, float top, float size) {
    return {At(left, top), At(left + size, top), At(left + size, top + size), At(left, top + size)};
}

struct Case {
    const char* name;
    std::vector<SDL_Vertex> square;
    float areaInside;
};

class TriangleClipCases : public testing::TestWithParam<Case> {};

// What is kept is exactly the part on screen, whichever edges the square crosses,
// and every kept vertex carries the texture coordinate of where it now is.
TEST_P(TriangleClipCases, KeepsThePartOnScreen) {
    const Clipped clipped = Clip(GetParam().square, kQuad);
    // Up to a 1/64 pixel margin along the screen's 4,000 pixels of edge.
    EXPECT_NEAR(Area(clipped), GetParam().areaInside, 70.0f);
    const TriangleClip clip(kScreen);
    for (const SDL_Vertex& v : clipped.vertices) {
        EXPECT_TRUE(clip.Contains(v)) << v.position.x << ", " << v.position.y;
        EXPECT_NEAR(v.tex_coord.x, v.position.x / 1000.0f, 1e-5f);
        EXPECT_NEAR(v.tex_coord.y, v.position.y / 1000.0f, 1e-5f);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Squares, TriangleClipCases,
    testing::Values(Case{"inside", Square(100.0f, 100.0f, 100.0f), 10000.0f},
                    Case{"across_the_right_edge", Square(1230.0f, 100.0f, 100.0f), 5000.0f},
                    Case{"across_the_top_left_corner", Square(-50.0f, -50.0f, 100.0f), 2500.0f},
                    Case{"off_screen", Square(1300.0f, 100.0f, 100.0f), 0.0f},
                    Case{"around_the_screen", Square(-1000.0f, -1000.0f, 3000.0f),
                         1280.0f * 720.0f}),
    [](const testing::TestParamInfo<Case>& info) { return info.param.name; });

TEST(TriangleClip, LeavesAnOnScreenTriangleAsItIs) {
    const std::vector<SDL_Vertex> triangle{At(10.0f, 10.0f), At(200.0f, 10.0f), At(10.0f, 300.0f)};
    const Clipped clipped = Clip(triangle, {0, 1, 2});
    ASSERT_EQ(clipped.vertices.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(clipped.vertices[i].position.x, triangle[i].position.x);
        EXPECT_EQ(clipped.vertices[i].position.y, triangle[i].position.y);
    }
    EXPECT_EQ(clipped.indices, (std::vector<int>{0, 1, 2}));
}

// A cut edge takes its colour from both ends, as the rasteriser would have shown it.
TEST(TriangleClip, BlendsColoursAlongTheCut) {
    const std::vector<SDL_Vertex> edge{At(1180.0f, 100.0f, {0, 0, 0, 255}),
                                       At(1380.0f, 100.0f, {200, 100, 0, 55}),
                                       At(1180.0f, 200.0f, {0, 0, 0, 255})};
    const Clipped clipped = Clip(edge, {0, 1, 2});
    bool sawCut = false;
    for (const SDL_Vertex& v : clipped.vertices) {
        if (v.position.y == 100.0f && v.position.x > 1279.0f) {
            sawCut = true;
            EXPECT_NEAR(v.color.r, 100, 1);
            EXPECT_NEAR(v.color.g, 50, 1);
            EXPECT_NEAR(v.color.a, 155, 1);
        }
    }
    EXPECT_TRUE(sawCut);
}

// Indices in the output count from the start of the caller's list, after what was
// already in it.
TEST(TriangleClip, AppendsAfterWhatIsThere) {
    std::vector<SDL_Vertex> vertices(5, At(0.0f, 0.0f));
    std::vector<int> indices{0, 1, 2};
    TriangleClip(kScreen).Append(Square(1230.0f, 100.0f, 100.0f), kQuad, vertices, indices);
    ASSERT_GT(indices.size(), 3u);
    for (std::size_t i = 3; i < indices.size(); ++i) {
        EXPECT_GE(indices[i], 5);
        EXPECT_LT(indices[i], static_cast<int>(vertices.size()));
    }
}

}  // namespace
