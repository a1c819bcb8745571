/*
 * Drives the on-screen pointer from a gamepad and checks what reaches the input stream. Stick and
 * d-pad state is kept by the pad and turned into movement on each Advance, while buttons act at
 * once through the output interface. The recorder stands in for that stream and also holds the
 * pointer position, which is passed back into each Advance.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/platform/GamepadPointer.h"

namespace {

using engine::GamepadButton;
using engine::GamepadPointer;
using engine::KeyCode;
using engine::Vector2;

// What the pointer handed to the input stream, and where the pointer is now.
struct Recorded : GamepadPointer::Output {
    void MovePointer(Vector2 position) override { pointer = position; }
    void PointerButton(bool down, Vector2 position) override {
        // Presses and releases share one list, true for down, so their order and number can be
        // checked together.
        edges.push_back(down);
        pointer = position;
    }
    void ReleaseKey(KeyCode key) override { keys.push_back(key); }

    // Starts at the centre of the 1280 by 720 screen, from which the expected positions are
    // measured.
    Vector2 pointer{640.0f, 360.0f};
    std::vector<bool> edges;
    std::vector<KeyCode> keys;
};

constexpr float kFrame = 1.0f / 60.0f;

void Hold(GamepadPointer& pad, Recorded& out, float seconds) {
    // The small margin keeps accumulated float error from adding a frame: half a second is meant
    // to be 30 steps, not 31.
    for (float t = 0.0f; t < seconds - 1e-4f; t += kFrame) {
        pad.Advance(kFrame, out.pointer, out);
    }
}

TEST(GamepadPointer, TheStickAndTheDpadMoveThePointerAndTheScreenHoldsIt) {
    struct Case {
        const char* name;
        Vector2 tilt;
        std::vector<GamepadButton> dpad;
        float seconds;
        Vector2 expected;
    };
    const float halfSecond = GamepadPointer::kSpeed * 0.5f;
    // Down and right together are scaled by one over the square root of two, so the pointer covers
    // the same distance as on a straight line.
    const float diagonal = halfSecond * 0.70710678f;
    // Positions grow upwards, so the top edge is y = 720. The two edge cases run long enough to
    // overshoot and must stop at the border. In the last case the d-pad replaces the stick instead
    // of adding to it, so x stays at 640.
    const Case cases[] = {
        {"full tilt right", {1.0f, 0.0f}, {}, 0.5f, {640.0f + halfSecond, 360.0f}},
        {"a stick at rest inside the dead zone", {0.2f, -0.1f}, {}, 1.0f, {640.0f, 360.0f}},
        {"full tilt up into the top edge", {0.0f, 1.0f}, {}, 2.0f, {640.0f, 720.0f}},
        {"down and left off the corner", {-1.0f, -1.0f}, {}, 3.0f, {0.0f, 0.0f}},
        {"the d-pad on a diagonal, as fast as straight",
         {},
         {GamepadButton::DpadDown, GamepadButton::DpadRight},
         0.5f,
         {640.0f + diagonal, 360.0f - diagonal}},
        {"the d-pad over a tilted stick",
         {-1.0f, 0.0f},
         {GamepadButton::DpadUp},
         0.25f,
         {640.0f, 360.0f + halfSecond / 2.0f}},
    };
    for (const Case& c : cases) {
        // A new pad for each case, since the buttons pressed below are never released.
        GamepadPointer pad;
        Recorded out;
        pad.Stick(c.tilt);
        for (const GamepadButton button : c.dpad) {
            pad.Button(button, true, out);
        }
        Hold(pad, out, c.seconds);
        EXPECT_NEAR(out.pointer.x, c.expected.x, 1.0f) << c.name;
        EXPECT_NEAR(out.pointer.y, c.expected.y, 1.0f) << c.name;
    }
}

TEST(GamepadPointer, ATapsWhereThePointerIsBGoesBackAndStartPauses) {
    GamepadPointer pad;
    Recorded out;
    out.pointer = {100.0f, 200.0f};  // where the mouse left it
    // Hands the pad the position left by the mouse; the taps below must land there and not at the
    // centre.
    pad.Advance(kFrame, out.pointer, out);
    pad.Button(GamepadButton::A, true, out);
    pad.Button(GamepadButton::A, true, out);  // a second controller's A: still one press
    pad.Button(GamepadButton::A, false, out);
    EXPECT_EQ(out.edges, (std::vector<bool>{true, false}));
    EXPECT_NEAR(out.pointer.x, 100.0f, 1e-3f);
    EXPECT_NEAR(out.pointer.y, 200.0f, 1e-3f);

    pad.Button(GamepadButton::B, true, out);
    EXPECT_TRUE(out.keys.empty()) << "keys count on release, as on the keyboard";
    pad.Button(GamepadButton::B, false, out);
    pad.Button(GamepadButton::Start, true, out);
    pad.Button(GamepadButton::Start, false, out);
    // B gives Escape and Start gives P, each once and in the order of release.
    EXPECT_EQ(out.keys, (std::vector<KeyCode>{KeyCode::Escape, KeyCode::P}));
}

TEST(GamepadPointer, UnpluggingLetsGoOfAHeldAAndStopsThePointer) {
    GamepadPointer pad;
    Recorded out;
    // The two inputs point opposite ways, so forgetting to clear either one would move the pointer
    // off x = 640 during the half second below.
    pad.Stick({1.0f, 0.0f});
    pad.Button(GamepadButton::DpadLeft, true, out);
    pad.Button(GamepadButton::A, true, out);
    pad.Disconnected(out);
    EXPECT_EQ(out.edges, (std::vector<bool>{true, false}));
    Hold(pad, out, 0.5f);
    EXPECT_NEAR(out.pointer.x, 640.0f, 1e-3f);
    // With A already released by the first call, a second disconnect must not send another
    // release.
    pad.Disconnected(out);
    EXPECT_EQ(out.edges.size(), 2u) << "nothing held, nothing let go";
}

}  // namespace
