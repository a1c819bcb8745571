/*
 * Drives the popup layer through the test harness and checks what reaches the player and the rest
 * of the game: the sounds played, the screen that is showing and in front, and the events posted.
 * Popups are changed by two routes: TheUIManager posts an open or close event along with the
 * change, while calls straight to ThePopupManager post nothing. Time, frames and clicks are moved
 * on by the harness, so a check comes after the step that lets its effect happen. Screen builders
 * and the access record are reached through static calls, so a test that replaces a builder must
 * think of what it leaves behind.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "game/foundation/EnumNames.h"
#include "game/foundation/TheEventManager.h"
#include "game/ui/ThePopupManager.h"
#include "game/ui/TheUIManager.h"
#include "support/Harness.h"

namespace {

using game::PopupID;
using game::ThePopupManager;
using game::TheUIManager;
using Sounds = std::vector<std::string>;

// Counts open and close events separately, so a test can tell a posted event from a popup that
// merely changed. It is a component because WatchEvents attaches it to a game object and binds its
// methods as handlers.
class PopupEventCounter : public engine::Component {
public:
    void OnOpen() { ++opened; }
    void OnClose() { ++closed; }
    int opened = 0;
    int closed = 0;
};

class PopupManagerTest : public ::testing::Test {
protected:
    // Looks the instance up at each call and dereferences it unchecked. The first test asserts
    // that it is not null.
    ThePopupManager& popups() { return *ThePopupManager::Instance(); }

    // Call this before the first popup of interest, because events posted before the two
    // registrations are not counted. The reference points at a component held by the new game
    // object, so it is not to be kept beyond the test.
    PopupEventCounter& WatchEvents() {
        auto& counter = engine::GameObject::Create("counter").AddComponent<PopupEventCounter>();
        game::TheEventManager::RegisterEvent(
            game::EventID::OPEN_UI_POPUP, game::MakeHandler(&counter, &PopupEventCounter::OnOpen));
        game::TheEventManager::RegisterEvent(
            game::EventID::CLOSE_UI_POPUP,
            game::MakeHandler(&counter, &PopupEventCounter::OnClose));
        return counter;
    }

    // GoogleTest builds a new fixture for each test, so each test body starts with its own
    // harness.
    testing_support::Harness harness_;
};

TEST_F(PopupManagerTest, EveryIdentifierHasItsScreenInOrderAndItsShowSound) {
    ASSERT_NE(ThePopupManager::Instance(), nullptr);
    // One list entry per identifier is asserted first, because the loop below walks the
    // identifiers by number from 0.
    ASSERT_EQ(popups().LIST_POPUP.size(), static_cast<std::size_t>(game::EnumCount<PopupID>()));
    for (std::int32_t id = 0; id < game::EnumCount<PopupID>(); ++id) {
        const auto popup = static_cast<PopupID>(id);
        SCOPED_TRACE(game::ToString(popup));
        const Sounds expected =
            // Victory opens with its own chime instead of the click.
            popup == PopupID::Victory    ? Sounds{"Audio/attack_magic"}
            : popup == PopupID::Gameover ? Sounds{"Audio/ui_defeat", "Audio/ui_click_next"}
            // Ready also picks Normal as it opens, the shop opens its tab and the check-in
            // its week, each with its own click.
            : popup == PopupID::Ready || popup == PopupID::Shop || popup == PopupID::CheckIn
                ? Sounds{"Audio/ui_click_next", "Audio/ui_click_next"}
                : Sounds{"Audio/ui_click_next"};
        ASSERT_NE(popups().GetPopUp(popup), nullptr);
        EXPECT_EQ(popups().GetPopUp(popup)->name(), game::ToString(popup));
        EXPECT_FALSE(popups().IsShowing(popup));

        // Drops the sounds of earlier steps, so the comparison below is exact: an extra or missing
        // click fails it.
        harness_.ClearSounds();
        popups().Show(popup);
        EXPECT_EQ(harness_.soundsPlayed(), expected);
        EXPECT_TRUE(popups().IsShowing(popup));
        // With N identifiers the last sibling index is N - 1, so the popup just shown must have
        // moved behind the rest in the sibling order.
        EXPECT_EQ(popups().GetPopUp(popup)->transform().GetSiblingIndex(),
                  game::EnumCount<PopupID>() - 1)
            << "a shown popup is drawn in front of the others";

        // Cleared again so that only the closing click is compared, not the sounds from opening.
        harness_.ClearSounds();
        popups().Hide(popup);
        EXPECT_EQ(harness_.soundsPlayed(), Sounds{"Audio/ui_click_back"});
        EXPECT_FALSE(popups().IsShowing(popup));
    }
}

TEST_F(PopupManagerTest, DelayedShowWaitsInUnscaledTimeWhileTheGameIsPaused) {
    // A scale of zero stops scaled time, so the delay below can only run out on the unscaled
    // clock.
    engine::Time::SetTimeScale(0.0f);
    harness_.ClearSounds();

    popups().Show(PopupID::Setting, 1.0f);
    EXPECT_EQ(harness_.soundsPlayed(), Sounds{"Audio/ui_click_next"}) << "the click is at once";
    // The two steps bracket the 1.0 second delay: 0.9 is still short of it, and 0.9 + 0.2 = 1.1 is
    // past it.
    harness_.Advance(0.9f);
    EXPECT_FALSE(popups().IsShowing());
    harness_.Advance(0.2f);
    EXPECT_TRUE(popups().IsShowing(PopupID::Setting));
    // The list was not cleared after the call, so it holds the click of the request and a second
    // one from the popup opening.
    EXPECT_EQ(harness_.soundsPlayed(), (Sounds{"Audio/ui_click_next", "Audio/ui_click_next"}));
}

TEST_F(PopupManagerTest, ClosingOneOfTwoOpenPopupsKeepsAPopupShowing) {
    PopupEventCounter& events = WatchEvents();
    TheUIManager::ShowPopup(PopupID::Setting);
    TheUIManager::ShowPopup(PopupID::Shop);
    EXPECT_EQ(TheUIManager::popUp(), PopupID::Shop);

    // The older popup is closed while the newer one stays open, so the general IsShowing() must
    // not turn false with the first close.
    TheUIManager::HidePopup(PopupID::Setting);
    EXPECT_TRUE(popups().IsShowing());
    EXPECT_TRUE(TheUIManager::IsShowing(PopupID::Shop));

    TheUIManager::HidePopup(PopupID::Shop);
    EXPECT_FALSE(popups().IsShowing());
    // Hiding a hidden popup still tells the battle.
    TheUIManager::HidePopup(PopupID::Shop);
    EXPECT_EQ(events.opened, 2);
    // Three closes for two opens: Setting, Shop, and Shop again when it was already hidden.
    EXPECT_EQ(events.closed, 3);

    // Straight through the popup layer, nothing is posted.
    popups().Show(PopupID::CheckIn);
    popups().Hide(PopupID::CheckIn);
    popups().Show(PopupID::Quit);
    // HideAll is covered together with Hide: the counts below must stay at 2 and 3 after both.
    popups().HideAll();
    EXPECT_FALSE(popups().IsShowing());
    EXPECT_EQ(events.opened, 2);
    EXPECT_EQ(events.closed, 3);
}

TEST_F(PopupManagerTest, AScreenUnderAnInactiveParentIsNotShowing) {
    popups().Show(PopupID::Setting);
    // Turning off the manager's object leaves the screen's own active flag set, so IsShowing has
    // to take the parents into account and not just activeSelf().
    popups().gameObject().SetActive(false);
    EXPECT_TRUE(popups().GetPopUp(PopupID::Setting)->activeSelf());
    EXPECT_FALSE(popups().IsShowing());
    EXPECT_FALSE(TheUIManager::IsShowing(PopupID::Setting));
}

TEST_F(PopupManagerTest, TheCloseButtonOfAPlainPopupHidesItWithItsEvent) {
    // Without its own screen (the next boot gives it back).
    ThePopupManager::RegisterScreen(PopupID::Tutorial, nullptr);
    PopupEventCounter& events = WatchEvents();
    TheUIManager::ShowPopup(PopupID::Tutorial);
    harness_.Frames(1);
    engine::GameObject* screen = popups().GetPopUp(PopupID::Tutorial);
    auto* close = screen->GetComponentInChildren<engine::Button>();
    ASSERT_NE(close, nullptr);
    // The click must take the route that posts the event: hiding the popup directly would leave
    // the closed count at 0.
    harness_.Click(*close);
    EXPECT_FALSE(popups().IsShowing());
    EXPECT_EQ(events.closed, 1);
}

TEST_F(PopupManagerTest, ARegisteredScreenReplacesThePlainOneInItsPlace) {
    // This handle is taken before the replacement, so it can show afterwards that the plain screen
    // is gone.
    engine::Ref<engine::GameObject> plain(popups().GetPopUp(PopupID::Victory));
    bool built = false;
    // The builder writes to a local variable by reference, so it must not stay registered after
    // this test returns.
    ThePopupManager::RegisterScreen(PopupID::Victory, [&built](engine::GameObject& screen) {
        built = !screen.activeSelf();
        screen.CreateChild("VictoryContent");
    });
    // A frame passes before the checks, so the builder has run and the old screen has been
    // destroyed by then.
    harness_.Frames(1);
    EXPECT_TRUE(built) << "the builder fills an inactive screen";
    EXPECT_FALSE(plain);
    engine::GameObject* screen = popups().GetPopUp(PopupID::Victory);
    ASSERT_NE(screen, nullptr);
    // Exactly one child means the screen holds the builder's content and nothing carried over from
    // the plain screen.
    EXPECT_EQ(screen->transform().children().size(), 1u);
    // Removes the builder, whose captured reference to the local flag would otherwise dangle.
    ThePopupManager::RegisterScreen(PopupID::Victory, nullptr);
}

TEST_F(PopupManagerTest, TheAccessSequenceOpensAboutUsInPlaceOfCheckIn) {
    const auto& sequence = ThePopupManager::kAccessSequence;
    popups().Show(PopupID::CheckIn);
    // A wrong identifier clears the record; starting again right after it counts.
    ThePopupManager::RegisterPopup(sequence[0]);
    // Breaks the sequence after its first identifier. The loop below then begins again at index 0,
    // with no extra step needed to reset.
    ThePopupManager::RegisterPopup(PopupID::Tutorial);
    // The condition i + 1 < size() feeds everything except the last identifier, so the popup must
    // still be closed at the next check.
    for (std::size_t i = 0; i + 1 < sequence.size(); ++i) {
        ThePopupManager::RegisterPopup(sequence[i]);
    }
    EXPECT_FALSE(popups().IsShowing(PopupID::AboutUs));
    ThePopupManager::RegisterPopup(sequence.back());
    EXPECT_TRUE(popups().IsShowing(PopupID::AboutUs));
    EXPECT_FALSE(popups().IsShowing(PopupID::CheckIn));

    // The record was cleared: the last identifier alone does nothing.
    popups().Hide(PopupID::AboutUs);
    // If the record had survived the success above, repeating the last identifier could open the
    // popup a second time.
    ThePopupManager::RegisterPopup(sequence.back());
    EXPECT_FALSE(popups().IsShowing(PopupID::AboutUs));
}

}  // namespace
