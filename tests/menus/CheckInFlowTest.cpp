// The daily check-in as a player meets it: the menu offers the day's gift by itself a
// second after it opens, the Gift button opens it on request, and one gift a calendar
// day is taken along the 35-day track. The calendar is set for each day played.

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/io/Calendar.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/checkin/CheckIn.h"
#include "game/checkin/CheckIn_ButtonDay.h"
#include "game/config/PlayerDataFile.h"
#include "game/config/TheDataManager.h"
#include "game/foundation/TheEventManager.h"
#include "game/ui/ThePopupManager.h"
#include "game/ui/TheUIManager.h"
#include "game/ui/animation/RefusalShake.h"
#include "support/Harness.h"
#include "support/RestartableGame.h"

namespace {

using engine::Date;
using game::CheckIn;
using game::PopupID;
using game::TheUIManager;
using SKILL = game::TheEnumManager::SKILL;

// Past the menu's one-second wait before it offers the gift.
constexpr float kOfferWait = 1.5f;
// Day 69 of the year: 31 days of January, 28 of February and 10 of March. The day numbers in the
// tests below are set against it.
constexpr Date kFirstDay{2026, 3, 10};

game::ThePlayerData& Player() {
    return game::TheDataManager::THE_PLAYER_DATA();
}

// The result of Find is used unchecked, so call this only once the popup exists.
CheckIn& ThePopup() {
    return *CheckIn::Find();
}

// index is the place within the week shown, 0 to 6, not the day of the track: on week 2, slot 0 is
// day 8.
game::CheckIn_ButtonDay& Slot(int index) {
    return *ThePopup().LIST_BUTTON_DAY.at(static_cast<std::size_t>(index));
}

std::string Title(int slot) {
    return Slot(slot).txtTitle->text();
}

// week counts from 0 here while iIndexOfWeek counts from 1, so week 2 has its marker at 1. The
// marker is the first child of the week's button.
bool MarkerShown(int week) {
    return ThePopup()
        .LIST_BUTTON_WEEK.at(static_cast<std::size_t>(week))
        ->transform()
        .GetChild(0)
        ->gameObject()
        .activeSelf();
}

// CLAIM always takes the press (to answer it); only its look says whether it claims.
bool ClaimLit() {
    return ThePopup().claim->gameObject().GetComponent<engine::Image>()->sprite() ==
           ThePopup().claimBtnSprites[0];
}

bool Played(const testing_support::Harness& harness, const std::string& clip) {
    // Held in a local so that both iterators below come from the same list.
    const std::vector<std::string> sounds = harness.soundsPlayed();
    return std::find(sounds.begin(), sounds.end(), "Audio/" + clip) != sounds.end();
}

// Reads the file on disk rather than the record in memory, to show what a restart would find.
game::ThePlayerData Saved(const testing_support::Harness& harness) {
    const game::PlayerDataFile::LoadResult saved =
        game::PlayerDataFile::Load(harness.dataFolder() / "PlayerData.xml");
    // EXPECT rather than ASSERT, because ASSERT cannot be used in a function that returns a value.
    EXPECT_EQ(saved.status, game::PlayerDataFile::Status::Loaded);
    return saved.record;
}

// The calendar is the player's: each test sets its days and leaves none behind.
class CheckInFlowTest : public ::testing::Test {
protected:
    // Base classes are constructed first, so the date is already fixed when a derived fixture
    // starts the game.
    CheckInFlowTest() { engine::Calendar::SetOverride(kFirstDay); }
    ~CheckInFlowTest() override { engine::Calendar::ClearOverride(); }

    // Presses CLAIM whether or not it is lit; the caller checks what came of it.
    static void Claim(testing_support::Harness& harness) { harness.Click(*ThePopup().claim); }
};

// One game over a fresh data folder, on the menu, before the offer comes.
class CheckInMenuTest : public CheckInFlowTest {
protected:
    // Stops after one frame, well before the offer, so that a test can still change the player's
    // record first.
    CheckInMenuTest() {
        harness_ = std::make_unique<testing_support::Harness>();
        harness_->LoadScene("Menu");
        harness_->Frames(1);  // the data manager reads the record
    }
    // The game is taken down while the calendar is still overridden; the base class clears the
    // date afterwards.
    ~CheckInMenuTest() override { harness_.reset(); }

    testing_support::Harness& harness() { return *harness_; }

    void OpenFromTheGiftButton() {
        harness().Click(harness().ButtonNamed("dailyRewards"));
        ASSERT_TRUE(TheUIManager::IsShowing(PopupID::CheckIn));
    }

private:
    std::unique_ptr<testing_support::Harness> harness_;
};

TEST_F(CheckInMenuTest, ANewPlayerIsOfferedDayOneAndTakesItsChargesOnce) {
    harness().Advance(kOfferWait);
    ASSERT_TRUE(TheUIManager::IsShowing(PopupID::CheckIn)) << "the menu offers the gift itself";
    CheckIn& popup = ThePopup();
    EXPECT_EQ(popup.iIndexOfWeek, 1);
    EXPECT_TRUE(MarkerShown(0));
    EXPECT_EQ(popup.label->text(), "Daily Rewards  <color=#f6e19c>0 </color>/ 35");
    EXPECT_EQ(Title(0), "TODAY");
    EXPECT_EQ(Slot(0)._selfImage->sprite(), popup.dayNow);
    EXPECT_TRUE(Slot(0).focusGo->activeSelf());
    EXPECT_EQ(Title(1), "DAY 2");
    EXPECT_EQ(Slot(1).txtNumber->text(), "20");
    EXPECT_TRUE(ClaimLit());
    EXPECT_EQ(popup.txtNextGift->text(), "Today's gift is waiting");

    // Taken before the claim, since day one must add two charges and leave the gems alone.
    const std::int32_t charges = Player().GetNumberOfSkill(SKILL::skill_fire_of_lord);
    const std::int32_t gems = Player().iPlayerGem;
    // Forgets the sounds of opening the popup, so that what is found next comes from the claim.
    harness().ClearSounds();
    Claim(harness());
    EXPECT_TRUE(Played(harness(), "ui_coin"));
    EXPECT_EQ(Player().GetNumberOfSkill(SKILL::skill_fire_of_lord), charges + 2);
    EXPECT_EQ(Player().iPlayerGem, gems);
    EXPECT_EQ(popup.txtTextResuft->text(), "+2");
    EXPECT_EQ(popup.label->text(), "Daily Rewards  <color=#f6e19c>1 </color>/ 35");
    EXPECT_TRUE(Slot(0).checkUiObject->activeSelf());
    EXPECT_EQ(Slot(0)._selfImage->sprite(), popup.dayPast);
    EXPECT_EQ(Title(0), "DAY 1");
    EXPECT_EQ(Slot(1)._selfImage->sprite(), popup.dayNext) << "tomorrow's gift, not today's";
    EXPECT_FALSE(ClaimLit());
    EXPECT_EQ(popup.txtNextGift->text(), "Next gift tomorrow");

    // The claim must be on disk at once, with the date it was made: the game compares that date
    // with today to decide whether a gift is due.
    const game::ThePlayerData saved = Saved(harness());
    EXPECT_EQ(saved.iNumberOfGiftsReceived, 1);
    EXPECT_EQ(saved.iCurrentYear, 2026);
    EXPECT_EQ(saved.iCurrentDayOfYear, 69);
    EXPECT_EQ(saved.GetNumberOfSkill(SKILL::skill_fire_of_lord), charges + 2);

    // Closed and opened again on the same day: nothing more to take.
    harness().Click(*popup.buBack);
    EXPECT_FALSE(TheUIManager::IsShowing(PopupID::CheckIn));
    OpenFromTheGiftButton();
    EXPECT_FALSE(popup.txtTextResuft->gameObject().activeSelf())
        << "the amount taken earlier is not shown again";
    EXPECT_FALSE(ClaimLit());
    EXPECT_EQ(popup.txtNextGift->text(), "Next gift tomorrow");
    // The list is compared as a whole below, so the refused press must play this one sound and
    // nothing else.
    harness().ClearSounds();
    harness().Click(*popup.claim);
    EXPECT_EQ(harness().soundsPlayed(), std::vector<std::string>{"Audio/ui_can_not"});
    EXPECT_TRUE(popup.claim->GetComponent<game::RefusalShake>()->isShaking());
    EXPECT_EQ(Player().iNumberOfGiftsReceived, 1);
    EXPECT_EQ(Player().iPlayerGem, gems);
}

// The record's progress as the menu finds it, against today's date.
TEST_F(CheckInMenuTest, TheMenuOffersTheGiftOnlyOnALaterDayOfAnUnfinishedTrack) {
    // The year has to be compared before the day. A gift taken on day 365 of 2026 is followed by
    // day 1 of 2027, which looks earlier by day number alone; day 10 of 2027 looks earlier than
    // day 69 of 2026 but is later.
    const struct {
        const char* name;
        std::int32_t received, year, dayOfYear;
        Date today;
        bool offered;
    } cases[] = {
        {"taken today", 4, 2026, 69, {2026, 3, 10}, false},
        {"taken yesterday", 4, 2026, 68, {2026, 3, 10}, true},
        {"taken on 31 December", 4, 2026, 365, {2027, 1, 1}, true},
        // A clock put back must not hand out the next gift.
        {"taken in a later year", 4, 2027, 10, {2026, 3, 10}, false},
        {"track finished", 35, 2026, 1, {2026, 3, 10}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Calendar::SetOverride(c.today);
        Player().iNumberOfGiftsReceived = c.received;
        Player().iCurrentYear = c.year;
        Player().iCurrentDayOfYear = c.dayOfYear;
        // Loaded only after the date and the record are set, because the menu makes its offer on
        // its own from what it finds.
        harness().LoadScene("Menu");
        harness().Advance(kOfferWait);
        EXPECT_EQ(TheUIManager::IsShowing(PopupID::CheckIn), c.offered);
        // An offer left open would still count as showing in the next case.
        if (game::ThePopupManager* popups = game::ThePopupManager::Instance()) {
            popups->HideAll();
        }
    }
}

TEST_F(CheckInMenuTest, TheWeekOfTheNextGiftIsShownAndClaimingFromAnotherWeekRefuses) {
    // Seven gifts taken make index 7 the next, which is day 8: the first slot of week 2. Day 60 is
    // 1 March, before today, so that gift is due.
    Player().iNumberOfGiftsReceived = 7;
    Player().iCurrentYear = 2026;
    Player().iCurrentDayOfYear = 60;
    OpenFromTheGiftButton();
    CheckIn& popup = ThePopup();
    EXPECT_EQ(popup.iIndexOfWeek, 2);
    EXPECT_FALSE(MarkerShown(0));
    EXPECT_TRUE(MarkerShown(1));
    EXPECT_EQ(Title(0), "TODAY");
    // iIndex counts from 0 along the whole track while titles count from 1, so index 7 is day 8
    // and the slot after it reads DAY 9.
    EXPECT_EQ(Slot(0).iIndex, 7);
    EXPECT_EQ(Title(1), "DAY 9");

    EXPECT_TRUE(ClaimLit());

    // Looking at another week changes only the view; the gift that is due stays on week 2.
    harness().Click(*popup.LIST_BUTTON_WEEK.at(0));
    EXPECT_EQ(popup.iIndexOfWeek, 1);
    for (int slot = 0; slot < CheckIn::kDaysPerWeek; ++slot) {
        EXPECT_TRUE(Slot(slot).checkUiObject->activeSelf()) << "day " << slot + 1 << " taken";
    }
    EXPECT_FALSE(ClaimLit()) << "nothing to claim on this week";
    EXPECT_EQ(popup.txtNextGift->text(), "Today's gift is in week 2");
    harness().ClearSounds();
    harness().Click(*popup.claim);
    EXPECT_EQ(harness().soundsPlayed(), std::vector<std::string>{"Audio/ui_can_not"});
    EXPECT_TRUE(popup.claim->GetComponent<game::RefusalShake>()->isShaking());
    // The hint shakes along with the button because it holds the answer: the week in which the
    // gift waits.
    EXPECT_TRUE(popup.txtNextGift->GetComponent<game::RefusalShake>()->isShaking());
    EXPECT_EQ(Player().iNumberOfGiftsReceived, 7);

    // Going back is enough to make the gift claimable again; the refused press has used up
    // nothing.
    harness().Click(*popup.LIST_BUTTON_WEEK.at(1));
    EXPECT_TRUE(ClaimLit());
    EXPECT_EQ(popup.txtNextGift->text(), "Today's gift is waiting");
}

TEST_F(CheckInMenuTest, AFinishedTrackOpensOnRequestOnItsLastWeekAllTaken) {
    // With 35 gifts taken the next index would fall in a sixth week, so the popup has to stay on
    // the fifth.
    Player().iNumberOfGiftsReceived = 35;
    // A year in the past would make a gift due by date, so only the finished count can hold the
    // offer back.
    Player().iCurrentYear = 2025;
    harness().Advance(kOfferWait);
    EXPECT_FALSE(TheUIManager::IsShowing(PopupID::CheckIn));

    OpenFromTheGiftButton();
    CheckIn& popup = ThePopup();
    EXPECT_EQ(popup.iIndexOfWeek, 5);
    // The last slot of week 5 is 4 * 7 + 7 = 35.
    EXPECT_EQ(Title(6), "DAY 35");
    EXPECT_EQ(Slot(6).txtNumber->text(), "200");
    for (int slot = 0; slot < CheckIn::kDaysPerWeek; ++slot) {
        EXPECT_TRUE(Slot(slot).checkUiObject->activeSelf());
        EXPECT_FALSE(Slot(slot).focusGo->activeSelf());
    }
    EXPECT_FALSE(ClaimLit());
    EXPECT_EQ(popup.txtNextGift->text(), "All 35 gifts taken");
    // Pressing CLAIM on a finished track must neither raise the count past 35 nor pay the last
    // gift again.
    const std::int32_t gems = Player().iPlayerGem;
    harness().Click(*popup.claim);
    EXPECT_EQ(Player().iNumberOfGiftsReceived, 35);
    EXPECT_EQ(Player().iPlayerGem, gems);
}

// Days played over one data folder: progress comes back from the disk each time.
TEST_F(CheckInFlowTest, EachCalendarDayOffersTheNextGiftAndASkippedWeekOnlyDelaysIt) {
    // One folder serves every Start in this test, so each new game continues from what the
    // previous one saved.
    testing_support::RestartableGame game("checkin");
    game.Start();
    game.harness().Advance(kOfferWait);
    ASSERT_TRUE(TheUIManager::IsShowing(PopupID::CheckIn));
    Claim(game.harness());

    // The same day, later: the game started again offers nothing.
    game.Start();
    game.harness().Advance(kOfferWait);
    EXPECT_FALSE(TheUIManager::IsShowing(PopupID::CheckIn));
    EXPECT_EQ(Player().iNumberOfGiftsReceived, 1);

    // The next day: day 2, 20 gems.
    engine::Calendar::SetOverride(engine::Calendar::AddDays(kFirstDay, 1));
    game.Start();
    // Read after the restart, so the sum further down is measured from the saved total.
    const std::int32_t gems = Player().iPlayerGem;
    game.harness().Advance(kOfferWait);
    ASSERT_TRUE(TheUIManager::IsShowing(PopupID::CheckIn));
    EXPECT_EQ(Title(1), "TODAY");
    Claim(game.harness());
    EXPECT_EQ(Player().iPlayerGem, gems + 20);

    // Eight days away: day 3 waits, not day 10.
    engine::Calendar::SetOverride(engine::Calendar::AddDays(kFirstDay, 9));
    game.Start();
    const std::int32_t freezes = Player().GetNumberOfSkill(SKILL::skill_freeze);
    game.harness().Advance(kOfferWait);
    ASSERT_TRUE(TheUIManager::IsShowing(PopupID::CheckIn));
    EXPECT_EQ(Title(2), "TODAY");
    Claim(game.harness());
    EXPECT_EQ(Player().GetNumberOfSkill(SKILL::skill_freeze), freezes + 2);

    // A last restart without a claim shows that all three gifts and the date of the last one came
    // back from disk.
    game.Start();
    EXPECT_EQ(Player().iNumberOfGiftsReceived, 3);
    EXPECT_EQ(Player().iPlayerGem, gems + 20);
    EXPECT_EQ(Player().GetNumberOfSkill(SKILL::skill_freeze), freezes + 2);
    // 19 March is day 31 + 28 + 19 = 78, the day of the last claim.
    EXPECT_EQ(Player().iCurrentDayOfYear, 78);
}

}  // namespace
