/*
 * Checks the conversion between screen pixels and world units, and which camera counts as the main
 * one. The scale comes from the orthographic size, which is half the visible height: 720 pixels
 * over 2 * 5 units give 72 pixels per unit. Each test creates its own harness before any camera.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "support/Harness.h"

namespace {

using engine::Camera;
using engine::GameObject;
using engine::Vector2;

constexpr float kTolerance = 1e-3f;

void ExpectNear(Vector2 actual, Vector2 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, kTolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, kTolerance) << what;
}

Camera& MakeCamera(const char* name, Vector2 position) {
    GameObject& object = GameObject::Create(name);
    // Only x and y enter the conversions checked here; z just sets the camera back from the scene.
    object.transform().SetPosition({position.x, position.y, -10});
    return object.AddComponent<Camera>();
}

TEST(CameraTest, WithoutACameraTheDefaultViewShowsTheOriginAtSeventyTwoPixelsPerUnit) {
    testing_support::Harness harness(false);
    const Camera::View view = Camera::main();
    EXPECT_FLOAT_EQ(view.pixelsPerUnit(), 72.0f);
    ExpectNear(view.ScreenToWorldPoint({640, 360}), {0, 0}, "centre");
    // 640 / 72 is 8.8889 units to the side and 360 / 72 is 5 units down from the centre.
    ExpectNear(view.ScreenToWorldPoint({0, 0}), {-8.8889f, -5}, "lower-left");
    ExpectNear(view.ScreenToWorldPoint({1280, 720}), {8.8889f, 5}, "upper-right");
}

TEST(CameraTest, ScreenAndWorldPointsRoundTripThroughAMovedOrZoomedCamera) {
    testing_support::Harness harness(false);
    Camera& camera = MakeCamera("camera", {2, -1});
    // Offsets from the centre (640, 360) are divided by the scale and added to the camera's
    // position. At size 5, (712, 216) is +72 and -144 pixels, or +1 and -2 units, giving (3, -3).
    // Size 2.5 doubles the scale to 144, and size 10 halves it to 36.
    const struct {
        float size;
        Vector2 screen;
        Vector2 world;
    } cases[] = {
        {5.0f, {640, 360}, {2, -1}},
        {5.0f, {712, 216}, {3, -3}},
        {2.5f, {640 + 144, 360}, {3, -1}},
        {10.0f, {0, 0}, {2 - 17.7778f, -11}},
    };
    for (const auto& c : cases) {
        camera.SetOrthographicSize(c.size);
        ExpectNear(camera.ScreenToWorldPoint(c.screen), c.world, "screen to world");
        ExpectNear(camera.WorldToScreenPoint(c.world), c.screen, "world to screen");
        ExpectNear(Camera::main().WorldToScreenPoint(camera.ScreenToWorldPoint(c.screen)), c.screen,
                   "round trip through main");
    }
}

TEST(CameraTest, MainIsTheFirstActiveEnabledCamera) {
    testing_support::Harness harness(false);
    MakeCamera("inactive", {1, 0}).gameObject().SetActive(false);
    MakeCamera("disabled", {2, 0}).SetEnabled(false);
    GameObject& rig = GameObject::Create("rig");
    rig.transform().SetPosition({3, 0, 0});
    // The lens has no position of its own, so an x of 3 can only come from its parent.
    // Deactivating the rig must also rule out the child's camera.
    rig.CreateChild("lens").AddComponent<Camera>();
    MakeCamera("later", {4, 0});

    EXPECT_FLOAT_EQ(Camera::main().position.x, 3.0f) << "a child camera follows its rig";
    rig.SetActive(false);
    EXPECT_FLOAT_EQ(Camera::main().position.x, 4.0f);
}

TEST(CameraTest, ANonPositiveSizeIsRefusedWithAWarning) {
    testing_support::Harness harness(false);
    Camera& camera = MakeCamera("camera", {0, 0});
    camera.SetOrthographicSize(0.0f);
    // The refused value leaves the earlier size, here the default of 5, so the scale never divides
    // by zero.
    EXPECT_FLOAT_EQ(camera.orthographicSize(), 5.0f);
    EXPECT_TRUE(harness.Logged("orthographic size must be positive"));
}

}  // namespace
