/*
 * Checks the geometry computed for sprites and lines, without drawing any of it. Each test sets up
 * its own harness before it creates objects, applies settings to a renderer or its transform, and
 * compares the resulting corners, points or widths with fixed expected values. Tables hold most of
 * the cases, and their names label the failures.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "support/Harness.h"

namespace {

using engine::GameObject;
using engine::LineRenderer;
using engine::SpriteRenderer;
using engine::Vector2;

constexpr float kTolerance = 1e-4f;

void ExpectNear(Vector2 actual, Vector2 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, kTolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, kTolerance) << what;
}

// An image of 144×72 px: 2×1 world units at its natural size.
constexpr Vector2 kNatural{2.0f, 1.0f};

TEST(RenderGeometryTest, SpriteCornersFollowSizePivotFlipAndTheTransform) {
    testing_support::Harness harness(false);
    const struct {
        const char* name;
        std::function<void(SpriteRenderer&)> setUp;
        // Where the image's top-left and bottom-right corners land.
        Vector2 topLeft;
        Vector2 bottomRight;
    } cases[] = {
        {"natural size about the centre", [](SpriteRenderer&) {}, {-1, 0.5f}, {1, -0.5f}},
        {"pivot at the feet",
         [](SpriteRenderer& s) {
             s.SetPivot({0.5f, 0});
         },
         {-1, 1},
         {1, 0}},
        {"width only keeps the aspect",
         [](SpriteRenderer& s) {
             // A height of 0 means it follows from the width: 4 at the natural ratio of 2 to 1
             // gives 2, so y runs from 1 to -1.
             s.SetSize({4, 0});
         },
         {-2, 1},
         {2, -1}},
        {"both sizes stretch",
         [](SpriteRenderer& s) {
             s.SetSize({1, 1});
         },
         {-0.5f, 0.5f},
         {0.5f, -0.5f}},
        {"flipX mirrors about the pivot",
         [](SpriteRenderer& s) {
             // With the pivot at the bottom left the image would span x 0 to 2; mirrored about
             // that edge it spans 0 to -2, so its left side stays at 0.
             s.SetPivot({0, 0});
             s.SetFlipX(true);
         },
         {0, 1},
         {-2, 0}},
        {"rotation y 180 mirrors",
         [](SpriteRenderer& s) {
             s.transform().SetLocalEulerAngles({0, 180, 0});
         },
         {1, 0.5f},
         {-1, -0.5f}},
        {"flipX and rotation y 180 cancel",
         [](SpriteRenderer& s) {
             s.SetFlipX(true);
             s.transform().SetLocalEulerAngles({0, 180, 0});
         },
         {-1, 0.5f},
         {1, -0.5f}},
        {"z rotation turns counter-clockwise",
         [](SpriteRenderer& s) {
             // A quarter turn takes (x, y) to (-y, x), so the top-left corner (-1, 0.5) lands at
             // (-0.5, -1).
             s.transform().SetLocalEulerAngles({0, 0, 90});
         },
         {-0.5f, -1},
         {0.5f, 1}},
        {"scale and position of a parent",
         [](SpriteRenderer& s) {
             GameObject& parent = GameObject::Create("parent");
             parent.transform().SetPosition({3, 1, 1});
             parent.transform().SetLocalScale({2, 2, 1});
             // Passing false keeps the local values instead of the world position, so the parent's
             // transform applies in full: (-1, 0.5) doubled and moved by (3, 1) is (1, 2).
             s.transform().SetParent(&parent.transform(), false);
         },
         {1, 2},
         {5, 0}},
    };
    for (const auto& c : cases) {
        SpriteRenderer& sprite = GameObject::Create(c.name).AddComponent<SpriteRenderer>("rock");
        c.setUp(sprite);
        const SpriteRenderer::Corners corners = sprite.WorldCorners(kNatural);
        ExpectNear(corners.topLeft, c.topLeft, c.name);
        ExpectNear(corners.bottomRight, c.bottomRight, c.name);
        // The four corners stay a parallelogram whatever the transform does.
        ExpectNear(corners.topLeft + corners.bottomRight, corners.topRight + corners.bottomLeft,
                   c.name);
    }
}

TEST(RenderGeometryTest, LinePointsInLocalSpaceMoveWithTheObjectAndWidthRunsStartToEnd) {
    testing_support::Harness harness(false);
    GameObject& emitter = GameObject::Create("lightning");
    emitter.transform().SetPosition({2, 1, 1});
    emitter.transform().SetLocalEulerAngles({0, 180, 0});
    LineRenderer& line = emitter.AddComponent<LineRenderer>();
    line.SetPoints({{0, 0}, {1, 2}});
    line.SetWidth(0.4f, 0.0f);

    ExpectNear(line.WorldPoints()[1], {1, 2}, "world space keeps the points");
    line.SetUseWorldSpace(false);
    ExpectNear(line.WorldPoints()[0], {2, 1}, "local origin");
    // The half turn about y negates x: (1, 2) becomes (-1, 2), and the position (2, 1) moves it to
    // (1, 3).
    ExpectNear(line.WorldPoints()[1], {1, 3}, "local point, mirrored");
    EXPECT_FLOAT_EQ(line.WidthAt(0.0f), 0.4f);
    EXPECT_FLOAT_EQ(line.WidthAt(0.5f), 0.2f);
    EXPECT_FLOAT_EQ(line.WidthAt(2.0f), 0.0f) << "clamped past the end";
}

// Consecutive chords of a rounded line never turn by more than this.
constexpr float kMaxChordTurnDegrees = 10.0f;

// Takes the angle between the chords a-b and b-c from their cross and dot products; the absolute
// value makes left and right turns count alike.
float TurnDegrees(Vector2 a, Vector2 b, Vector2 c) {
    const Vector2 u = b - a;
    const Vector2 v = c - b;
    return std::abs(std::atan2(u.x * v.y - u.y * v.x, u.x * v.x + u.y * v.y)) *
           engine::mathf::kRad2Deg;
}

TEST(RenderGeometryTest, RoundCornersFollowAnArcTangentToBothSegments) {
    testing_support::Harness harness(false);
    // An arc cuts the radius times the tangent of half the turn from each segment. For 45 degrees
    // and radius 1 that is 0.414, so it starts at 4 - 0.414 = 3.586. With segments of length 1 the
    // cut is held to 0.5, which at a right angle also brings the radius down from 2 to 0.5.
    const struct {
        const char* name;
        std::vector<Vector2> points;  // three: the corner in the middle
        float radius;
        Vector2 centre;
        float arcRadius;
        Vector2 arcStart;
        Vector2 arcEnd;
    } cases[] = {
        {"left turn at a right angle", {{0, 0}, {4, 0}, {4, 4}}, 1, {3, 1}, 1, {3, 0}, {4, 1}},
        {"right turn at a right angle", {{0, 0}, {4, 0}, {4, -4}}, 1, {3, -1}, 1, {3, 0}, {4, -1}},
        {"short segments shrink the arc to half of each",
         {{0, 0}, {1, 0}, {1, 1}},
         2,
         {0.5f, 0.5f},
         0.5f,
         {0.5f, 0},
         {1, 0.5f}},
        {"a gentle bend of 45 degrees",
         {{0, 0}, {4, 0}, {8, 4}},
         1,
         {3.585786f, 1},
         1,
         {3.585786f, 0},
         {4.292893f, 0.292893f}},
    };
    for (const auto& c : cases) {
        LineRenderer& line = GameObject::Create(c.name).AddComponent<LineRenderer>();
        line.SetPoints(c.points);
        line.SetCornerRadius(c.radius);
        const std::vector<Vector2> drawn = line.WorldPoints();
        // Two end points, two tangent points and at least one more between them; the indexing
        // below relies on this, so a failure has to stop the test.
        ASSERT_GE(drawn.size(), 5u) << c.name;
        ExpectNear(drawn.front(), c.points.front(), c.name);
        ExpectNear(drawn.back(), c.points.back(), c.name);
        ExpectNear(drawn[1], c.arcStart, c.name);
        ExpectNear(drawn[drawn.size() - 2], c.arcEnd, c.name);
        // Covers all but the two ends. At the tangent points the turn is between a straight
        // segment and the first or last chord, so a kink there fails as well.
        for (std::size_t i = 1; i + 1 < drawn.size(); ++i) {
            EXPECT_NEAR(Vector2::Distance(drawn[i], c.centre), c.arcRadius, kTolerance) << c.name;
            EXPECT_LE(TurnDegrees(drawn[i - 1], drawn[i], drawn[i + 1]),
                      kMaxChordTurnDegrees + kTolerance)
                << c.name << ", point " << i;
        }
    }

    // Nothing to round: a straight join, or no radius.
    LineRenderer& line = GameObject::Create("straight").AddComponent<LineRenderer>();
    line.SetPoints({{0, 0}, {1, 0}, {3, 0}});
    line.SetCornerRadius(1);
    // Compared exactly, without the tolerance, because the points have to come through unchanged.
    EXPECT_EQ(line.WorldPoints(), line.points());
    line.SetPoints({{0, 0}, {4, 0}, {4, 4}});
    line.SetCornerRadius(0);
    EXPECT_EQ(line.WorldPoints(), line.points());
}

}  // namespace
