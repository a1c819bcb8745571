/*
 * Checks how local position, Euler angles and scale combine through a parent into world values,
 * and what SetParent preserves. Each test poses its objects with Apply, then reads world values
 * back and compares them within kTolerance. Besides the z angle, the tests follow the local x axis
 * through WorldRight, because a mirrored axis does not show in the angle alone. Expected values in
 * the case tables are worked out independently of Transform.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "support/Harness.h"

namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vector3;

// Shared by world units, unit vector components and degrees alike.
constexpr float kTolerance = 1e-4f;

// Scale starts at one so that a case can leave it out; zero would collapse every point onto the
// origin.
struct Pose {
    Vector3 position;
    Vector3 euler;
    Vector3 scale = Vector3::one();
};

// Sets local values, so parent and child may be posed in either order.
void Apply(Transform& t, const Pose& pose) {
    t.SetLocalPosition(pose.position);
    t.SetLocalEulerAngles(pose.euler);
    t.SetLocalScale(pose.scale);
}

// Where the transform's local x axis points in the world, as a unit vector.
Vector3 WorldRight(const Transform& t) {
    // Subtracting the position removes the translation and normalizing removes the scale: under a
    // scale of (2, 3, 1) the difference is (2, 0, 0), which becomes (1, 0, 0).
    return (t.TransformPoint({1.0f, 0.0f, 0.0f}) - t.position()).Normalized();
}

// Degrees between two angles the short way round, so 359.9 and 0.1 differ by 0.2 rather than
// 359.8, and 330 equals -30.
float AngleDifference(float a, float b) {
    const float d = std::fmod(std::abs(a - b), 360.0f);
    return std::min(d, 360.0f - d);
}

void ExpectNear(Vector3 actual, Vector3 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, kTolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, kTolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, kTolerance) << what;
}

// A mirror is written as a 180 degree turn about y. Two of them, one in the parent and one in the
// child, cancel out.
struct CompositionCase {
    // Becomes part of the test's name, so it must be unique within the table and purely
    // alphanumeric.
    const char* name;
    Pose parent;
    Pose child;
    Vector3 worldPosition;
    float worldAngle;  // eulerAngles().z
    bool mirrored;
    Vector3 worldRight;
};

class TransformComposition : public testing::TestWithParam<CompositionCase> {};

TEST_P(TransformComposition, WorldValuesComposeThroughTheParent) {
    const CompositionCase& c = GetParam();
    testing_support::Harness h(false);
    GameObject& parent = GameObject::Create("parent");
    GameObject& child = parent.CreateChild("child");
    Apply(parent.transform(), c.parent);
    Apply(child.transform(), c.child);
    const Transform& t = child.transform();

    ExpectNear(t.position(), c.worldPosition, "position");
    EXPECT_LT(AngleDifference(t.eulerAngles().z, c.worldAngle), kTolerance);
    EXPECT_EQ(t.mirrored(), c.mirrored);
    ExpectNear(WorldRight(t), c.worldRight, "right axis");

    // Nonzero on each axis, so an error in any one of them shows. The way back divides out the
    // scale, hence no case uses a zero scale.
    const Vector3 local{0.5f, -2.0f, 0.25f};
    ExpectNear(t.InverseTransformPoint(t.TransformPoint(local)), local, "round trip");
    // Comes last because it overwrites the pose that the checks above read. The parent's pose has
    // to be undone to find the local position.
    child.transform().SetPosition({-3.0f, 7.0f, 1.0f});
    ExpectNear(t.position(), {-3.0f, 7.0f, 1.0f}, "set world position");
}

// For MirroredParent: the child's axis at 30 degrees is (cos 30, 0.5), and the parent's half turn
// about y negates x. The z angle then reads as -30, that is 330.
const float kCos30 = std::cos(30.0f * engine::mathf::kDeg2Rad);

// The y turn acts before the z turn. In MirroredRotatedScaled the child's (1, 0, 0) is scaled to
// (2, 0, 0), flipped to (-2, 0, 0), turned by 90 degrees to (0, -2, 0) and moved by (2, 1, 0) to
// (2, -1, 0).
INSTANTIATE_TEST_SUITE_P(
    Cases, TransformComposition,
    testing::Values(
        CompositionCase{"Identity", {}, {{1, 2, 0}, {}}, {1, 2, 0}, 0, false, {1, 0, 0}},
        CompositionCase{
            "Translated", {{3, 4, 100}, {}}, {{1, 2, -1}, {}}, {4, 6, 99}, 0, false, {1, 0, 0}},
        CompositionCase{"RotatedCounterClockwise",
                        {{}, {0, 0, 90}},
                        {{1, 0, 0}, {0, 0, 10}},
                        {0, 1, 0},
                        100,
                        false,
                        {std::cos(1.745329f), std::sin(1.745329f), 0}},
        CompositionCase{
            "Scaled", {{}, {}, {2, 3, 1}}, {{1, 2, 0}, {}}, {2, 6, 0}, 0, false, {1, 0, 0}},
        CompositionCase{"MirroredParent",
                        {{5, 0, 0}, {0, 180, 0}},
                        {{1, 0, 0}, {0, 0, 30}},
                        {4, 0, 0},
                        330,
                        true,
                        {-kCos30, 0.5f, 0}},
        CompositionCase{"MirroredChildOfRotatedParent",
                        {{}, {0, 0, 90}},
                        {{1, 0, 0}, {0, 180, 0}},
                        {0, 1, 0},
                        90,
                        true,
                        {0, -1, 0}},
        CompositionCase{"TwoMirrorsCancel",
                        {{}, {0, 180, 0}},
                        {{1, 0, 0}, {0, 180, 0}},
                        {-1, 0, 0},
                        0,
                        false,
                        {1, 0, 0}},
        CompositionCase{"MirroredRotatedScaled",
                        {{2, 1, 0}, {0, 180, 90}, {2, 2, 1}},
                        {{1, 0, 0}, {}},
                        {2, -1, 0},
                        90,
                        true,
                        {0, -1, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

struct ReparentCase {
    const char* name;
    Pose newParent;
};

class TransformReparent : public testing::TestWithParam<ReparentCase> {};

TEST_P(TransformReparent, SetParentKeepsTheWorldPose) {
    testing_support::Harness h(false);
    GameObject& from = GameObject::Create("from");
    // The x and y scales are equal on purpose: unequal ones above a turned child would shear it,
    // which no position, angles and scale can express.
    Apply(from.transform(), {{1, -1, 0}, {0, 0, 45}, {1.5f, 1.5f, 1}});
    GameObject& child = from.CreateChild("child");
    Apply(child.transform(), {{2, 1, 0}, {0, 0, 20}, {1, 1, 1}});
    GameObject& to = GameObject::Create("to");
    Apply(to.transform(), GetParam().newParent);
    Transform& t = child.transform();
    // Copies taken before the move, since t refers to the live transform.
    const Vector3 position = t.position();
    const float angle = t.eulerAngles().z;
    const Vector3 right = WorldRight(t);
    const Vector3 scale = t.lossyScale();

    t.SetParent(&to.transform());
    EXPECT_EQ(t.parent(), &to.transform());
    ExpectNear(t.position(), position, "position");
    EXPECT_LT(AngleDifference(t.eulerAngles().z, angle), kTolerance);
    ExpectNear(WorldRight(t), right, "right axis");
    ExpectNear(t.lossyScale(), scale, "scale");

    // Compared with the values from before the first move, so drift from both moves together must
    // stay within tolerance.
    t.SetParent(nullptr);
    EXPECT_EQ(t.parent(), nullptr);
    ExpectNear(t.position(), position, "position at the root");
    ExpectNear(t.lossyScale(), scale, "scale at the root");
}

TEST(TransformReparent, LocalPoseKeptWhenWorldPositionDoesNotStay) {
    testing_support::Harness h(false);
    GameObject& child = GameObject::Create("child");
    Apply(child.transform(), {{2, 1, 0}, {0, 0, 20}, {1, 1, 1}});
    GameObject& to = GameObject::Create("to");
    Apply(to.transform(), {{5, 5, 0}, {}, {2, 2, 1}});
    // With false the local pose stays and the world pose changes: (2, 1) doubled is (4, 2), plus
    // (5, 5) gives (9, 7).
    child.transform().SetParent(&to.transform(), false);
    ExpectNear(child.transform().localPosition(), {2, 1, 0}, "local position");
    ExpectNear(child.transform().position(), {9, 7, 0}, "world position");
}

// The child's world scale is 1.5, so under the Scaled parent its local scale has to become 0.75.
INSTANTIATE_TEST_SUITE_P(Cases, TransformReparent,
                         testing::Values(ReparentCase{"Translated", {{-4, 2, 0}, {}}},
                                         ReparentCase{"Rotated", {{1, 1, 0}, {0, 0, -60}}},
                                         ReparentCase{"Mirrored", {{3, 0, 0}, {0, 180, 0}}},
                                         ReparentCase{"MirroredAndRotated",
                                                      {{0, 2, 0}, {0, 180, 30}}},
                                         ReparentCase{"Scaled", {{0, 0, 0}, {}, {2, 2, 1}}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
