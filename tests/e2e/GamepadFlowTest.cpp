// A game controller as a player uses it, through the platform's input stream: the
// stick carries the pointer, A taps, B goes back, Start pauses, and unplugging the
// controller never leaves a press held.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/io/Calendar.h"
#include "engine/platform/GamepadPointer.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/config/TheDataManager.h"
#include "game/ui/TheUIManager.h"
#include "support/Battles.h"
#include "support/Harness.h"

namespace {

using engine::GamepadButton;
using engine::Vector2;
using game::PopupID;
using game::TheUIManager;

// 1000 coins, 6 waves along y = 0 (fixtures/Levels).
constexpr int kWorkshop = 5;

// Each test starts on the menu and reaches the game only through queued controller input, then
// reads back the pointer, the popups or the time scale. Nothing queued takes effect until a frame
// runs, so every helper ends by running frames.
class GamepadFlowTest : public ::testing::Test {
protected:
    GamepadFlowTest() {
        harness_.LoadScene("Menu");
        harness_.Frames(1);
        harness_.TakeTodaysGift();
    }

    // Tilts the stick toward the point, less as the pointer nears it, then lets go.
    bool SteerTo(Vector2 target) {
        // The 600 frames bound the search: a target the pointer can't reach makes the call return
        // false instead of hanging the run.
        for (int frame = 0; frame < 600; ++frame) {
            const Vector2 pointer = engine::Input::mousePosition();
            const float dx = target.x - pointer.x;
            const float dy = target.y - pointer.y;
            const float distance = std::sqrt(dx * dx + dy * dy);
            // Within 6 units counts as arrived. The stick is centred and a frame run before
            // returning, so the pointer rests on the target when the caller presses a button.
            if (distance < 6.0f) {
                harness_.platform().QueueGamepadStick({});
                harness_.Frames(1);
                return true;
            }
            // Dividing by the distance gives a direction of length 1, and the tilt scales it: an
            // offset of (30, 40) is 50 away and queues (0.6, 0.8), while (12, 16) is 20 away and
            // queues (0.27, 0.36). The distance is at least 6 here, so the division is never by
            // zero.
            const float tilt = distance > 40.0f ? 1.0f : 0.45f;
            harness_.platform().QueueGamepadStick({dx / distance * tilt, dy / distance * tilt});
            harness_.Frames(1);
        }
        return false;
    }

    void Press(GamepadButton button) {
        harness_.platform().QueueGamepadButton(button, true);
        harness_.platform().QueueGamepadButton(button, false);
        harness_.Frames(2);
    }

    Vector2 CentreOf(const char* button) {
        return harness_.ButtonNamed(button)
            .GetComponent<engine::RectTransform>()
            ->screenRect()
            .center();
    }

    // Must stay declared before harness_: members are built in this order, so the fixture levels
    // are in place when the harness starts.
    testing_support::FixturesFirst fixtures_{std::filesystem::path(__FILE__).parent_path() /
                                             "fixtures"};
    testing_support::Harness harness_;
};

TEST_F(GamepadFlowTest, TheStickCarriesThePointerToAButtonATapsItAndBGoesBack) {
    ASSERT_TRUE(SteerTo(CentreOf("buSetting")));
    EXPECT_FALSE(TheUIManager::IsShowing(PopupID::Setting)) << "moving alone taps nothing";
    Press(GamepadButton::A);
    ASSERT_TRUE(TheUIManager::IsShowing(PopupID::Setting));
    Press(GamepadButton::B);
    EXPECT_FALSE(TheUIManager::IsShowing(PopupID::Setting));
}

TEST_F(GamepadFlowTest, StartPausesTheBattleAndResumesIt) {
    testing_support::OpenBattle(harness_, kWorkshop);
    harness_.Frames(1);
    Press(GamepadButton::Start);
    EXPECT_TRUE(TheUIManager::IsShowing(PopupID::Setting));
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
    Press(GamepadButton::Start);
    EXPECT_FALSE(TheUIManager::IsShowing(PopupID::Setting));
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(GamepadFlowTest, UnpluggingWithAHeldLetsGoOfThePointer) {
    ASSERT_TRUE(SteerTo(CentreOf("buSetting")));
    // Only the press is queued, unlike in Press, so A is still down when the controller goes.
    harness_.platform().QueueGamepadButton(GamepadButton::A, true);
    harness_.Frames(1);
    EXPECT_TRUE(engine::Input::GetMouseButton(0));
    // A full tilt is queued just before the removal. If it outlived the controller, the pointer
    // would still be moving during the last ten frames. The tilt has no vertical part, so
    // comparing x is enough.
    harness_.platform().QueueGamepadStick({1.0f, 0.0f});
    harness_.platform().QueueGamepadRemoved();
    harness_.Frames(30);
    EXPECT_FALSE(engine::Input::GetMouseButton(0));
    const Vector2 stopped = engine::Input::mousePosition();
    harness_.Frames(10);
    EXPECT_FLOAT_EQ(engine::Input::mousePosition().x, stopped.x) << "the tilt went with it";
}

}  // namespace
