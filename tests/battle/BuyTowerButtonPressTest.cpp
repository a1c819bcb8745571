// The press animation of the board's buttons (ButtonAnimation): squash while held,
// bounce on release, back to rest when the pointer slides off.

#include <algorithm>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/animation/ButtonAnimation.h"
#include "support/Harness.h"

namespace {

using game::ButtonAnimation;

// kOnButton has to fall on the 100 by 100 button the fixture builds. The second point lies 260 to
// its right at the same height, so moving there takes the pointer off the button.
constexpr engine::Vector2 kOnButton{640.0f, 360.0f};
constexpr engine::Vector2 kOffButton{900.0f, 360.0f};
constexpr float kNear = 1e-4f;

class ButtonPressTest : public ::testing::Test {
protected:
    ButtonPressTest() : harness_(false) {
        engine::GameObject& canvas = engine::GameObject::Create("Canvas");
        canvas.AddComponent<engine::Canvas>();
        engine::GameObject& object = canvas.CreateChild("Button");
        object.AddComponent<engine::RectTransform>().SetSize({100.0f, 100.0f});
        object.AddComponent<engine::Image>();
        object.AddComponent<engine::Button>();
        animation_ = &object.AddComponent<ButtonAnimation>();
        // One frame runs before any test queues input, so the canvas and the new components have
        // been through a frame when the first press arrives.
        harness_.Frames(1);
    }
    // The time scale is global and the first test sets it to 0. Restoring it here keeps later
    // tests from running with stopped time, even when a check fails midway.
    ~ButtonPressTest() override { engine::Time::SetTimeScale(1.0f); }

    ButtonAnimation& Animation() { return *animation_; }
    float Scale() const { return animation_->transform().localScale().x; }

    // The event is only queued, and the frame that follows delivers it. When Press, MoveTo or
    // Release returns, the button has already reacted.
    void Press() {
        harness_.platform().QueuePointerDown(kOnButton);
        harness_.Frames(1);
    }
    void MoveTo(engine::Vector2 at) {
        harness_.platform().QueuePointerMove(at);
        harness_.Frames(1);
    }
    void Release(engine::Vector2 at) {
        harness_.platform().QueuePointerUp(at);
        harness_.Frames(1);
    }
    // The largest scale seen while the time passes.
    float LargestScaleOver(float seconds) {
        float largest = Scale();
        // At 60 frames a second, 0.4 s gives 24 frames. The extra one makes up for the fraction
        // the cast drops, so the whole span is covered.
        const int frames = static_cast<int>(seconds * 60.0f) + 1;
        for (int i = 0; i < frames; ++i) {
            harness_.Frames(1);
            largest = std::max(largest, Scale());
        }
        return largest;
    }

    testing_support::Harness harness_;
    engine::Ref<ButtonAnimation> animation_;
};

TEST_F(ButtonPressTest, SquashesWhileHeldAndBouncesOnReleaseEvenWhileTheGameIsPaused) {
    // With the scale at 0 the game time stands still, so the squash and the bounce below can
    // finish only if the animation runs on unscaled time.
    engine::Time::SetTimeScale(0.0f);
    Press();
    EXPECT_TRUE(Animation().isDown());
    harness_.Advance(0.3f);
    EXPECT_NEAR(Scale(), 0.95f, kNear);

    Release(kOnButton);
    EXPECT_FALSE(Animation().isDown());
    // The peak is sampled once a frame and may fall between two samples, hence a tolerance of
    // 0.002 instead of kNear. The call also lets the bounce run out, which the next two checks
    // rely on.
    EXPECT_NEAR(LargestScaleOver(0.4f), 1.03f, 2e-3f) << "grows past its rest";
    EXPECT_NEAR(Scale(), 1.0f, kNear);
    EXPECT_FALSE(Animation().isTweeningInProgress());
}

TEST_F(ButtonPressTest, WithoutScaleUpStaysPressedAfterRelease) {
    Animation().isScaleUp = false;
    Press();
    harness_.Advance(0.3f);
    Release(kOnButton);
    harness_.Advance(0.5f);
    EXPECT_NEAR(Scale(), 0.95f, kNear);
}

TEST_F(ButtonPressTest, PointerLeavingReturnsToRestAndTheLaterReleaseDoesNotBounce) {
    Press();
    harness_.Advance(0.3f);
    MoveTo(kOffButton);
    // The pointer is still held down here; leaving the button is enough to end the press.
    EXPECT_FALSE(Animation().isDown());
    harness_.Advance(0.15f);
    EXPECT_NEAR(Scale(), 1.0f, kNear) << "back within 0.1 s";

    Release(kOffButton);
    EXPECT_NEAR(LargestScaleOver(0.4f), 1.0f, kNear);
}

TEST_F(ButtonPressTest, OffDoesNotAnimateAndAButtonHiddenMidPressComesBackAtRest) {
    Animation().SetEnabled(false);
    Press();
    harness_.Advance(0.3f);
    EXPECT_NEAR(Scale(), 1.0f, kNear);
    Release(kOnButton);

    Animation().SetEnabled(true);
    Press();
    harness_.Advance(0.1f);
    // Guards the checks below: a button that had not yet begun to shrink would pass them without
    // any reset.
    ASSERT_LT(Scale(), 1.0f);
    // No frame runs between hiding and showing, so the return to rest has to come from the switch
    // itself and not from a later update.
    Animation().gameObject().SetActive(false);
    Animation().gameObject().SetActive(true);
    EXPECT_NEAR(Scale(), 1.0f, kNear);
    EXPECT_FALSE(Animation().isDown());
}

}  // namespace
