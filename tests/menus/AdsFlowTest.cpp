// The game's own advertisement provider as a player meets it: the gift popup's three
// packs, the notice's free gems, the countdown card and interstitials.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "game/config/SkillKinds.h"
#include "game/config/TheDataManager.h"
#include "game/foundation/TheEventManager.h"
#include "game/scenes/MainCode_Menu.h"
#include "game/screens/HouseAdCard.h"
#include "game/screens/HouseAdProvider.h"
#include "game/screens/RewardedVideo.h"
#include "game/services/AdsManager.h"
#include "game/services/NoAdProvider.h"
#include "game/ui/Note.h"
#include "game/ui/TheAdsManager.h"
#include "game/ui/ThePopupManager.h"
#include "game/ui/TheUIManager.h"
#include "support/Harness.h"

namespace {

using game::PopupID;
using game::RewardedVideoID;
using game::TheUIManager;
using SKILL = game::TheEnumManager::SKILL;

// Grey compares with this colour exactly, so it has to match the tint of an unlit pack button in
// every channel.
constexpr engine::Color kGrey{0.5f, 0.5f, 0.5f, 1.0f};
// The extra tenth of a second keeps the check clear of the exact moment at which the countdown
// ends.
constexpr float kPastRewardedCountdown = game::HouseAdProvider::kRewardedSeconds + 0.1f;

// Starts each test on the loaded menu with the house provider still in its start-up; a test that
// needs a video has to let kStartUpSeconds pass first.
class AdsFlowTest : public ::testing::Test {
protected:
    AdsFlowTest() {
        harness_ = std::make_unique<testing_support::Harness>();
        harness().LoadScene("Menu");
        harness().Frames(1);
        // The daily gift would open over the menu's buttons.
        game::MainCode_Menu::CHECK_IN().CheckToShowCheckInPopup = nullptr;
    }
    testing_support::Harness& harness() { return *harness_; }
    static game::ThePlayerData& Player() { return game::TheDataManager::THE_PLAYER_DATA(); }

    // Looks at the root objects only. Throwing when there is no card ends the test with a clear
    // message instead of handing out a null reference.
    static game::HouseAdCard& Card() {
        for (engine::GameObject* root : engine::Runtime::Current().roots()) {
            if (auto* card = root->GetComponent<game::HouseAdCard>()) {
                return *card;
            }
        }
        throw std::runtime_error("no house card");
    }
    static game::RewardedVideo& GiftPopup() {
        return *game::ThePopupManager::Instance()
                    ->GetPopUp(PopupID::RewardedVideo)
                    ->GetComponent<game::RewardedVideo>();
    }
    // Array position 0 is the first pack. The pointers are fetched from the popup anew on each
    // call, so callers need not keep them across a reopening.
    static std::array<engine::Button*, 3> PackButtons() {
        game::RewardedVideo& popup = GiftPopup();
        return {popup.buWatchAds_track1.get(), popup.buWatchAds_track2.get(),
                popup.buWatchAds_track3.get()};
    }
    // Judges the look alone: a grey button can still be pressed, and tests do so to see that it
    // refuses.
    static bool Grey(const engine::Button& button) {
        return button.targetGraphic()->color() == kGrey;
    }
    static game::TheAdsManager& Facade() { return *game::TheAdsManager::Instance(); }

    // Past the provider's start-up, then the popup from the menu's button.
    void OpenGiftPopup() {
        // Without this wait the popup would open with its first pack still grey, as the test of
        // the starting provider shows.
        harness().Advance(game::HouseAdProvider::kStartUpSeconds + 0.1f);
        harness().Click(harness().ButtonNamed("buFreeGifts"));
        harness().Frames(1);
        // A failed ASSERT leaves only this helper; the calling test carries on.
        ASSERT_TRUE(TheUIManager::IsShowing(PopupID::RewardedVideo));
    }
    // Watches the card to its end and closes it with its button.
    void WatchToTheEnd() {
        ASSERT_TRUE(Card().showing());
        // Fits rewarded videos only, since both the waiting time and the text below differ for an
        // interstitial.
        harness().Advance(kPastRewardedCountdown);
        EXPECT_EQ(Card().txtCountdown->text(), "Reward earned: close to collect");
        // Reaching the end of the countdown is not enough: the reward is collected by closing the
        // card.
        harness().Click(*Card().buClose);
        harness().Frames(1);
        EXPECT_FALSE(Card().showing());
    }

    std::unique_ptr<testing_support::Harness> harness_;
};

TEST_F(AdsFlowTest, TheGiftPacksAreEarnedInOrderEachGivingItsSkills) {
    const struct {
        // button is the position in PackButtons, and next is what CURRENT_GIFT must hold once this
        // pack has been taken.
        std::size_t button;
        std::vector<SKILL> skills;
        RewardedVideoID next;
    } packs[] = {
        {0, {SKILL::skill_freeze, SKILL::skill_fire_of_lord}, RewardedVideoID::GetGift_Pack2},
        {1,
         {SKILL::skill_freeze, SKILL::skill_fire_of_lord, SKILL::skill_guardian},
         RewardedVideoID::GetGift_Pack3},
        {2,
         {SKILL::skill_freeze, SKILL::skill_fire_of_lord, SKILL::skill_guardian,
          SKILL::skill_poison},
         RewardedVideoID::Null},
    };
    OpenGiftPopup();
    for (const auto& pack : packs) {
        SCOPED_TRACE(pack.button);
        const auto buttons = PackButtons();
        for (std::size_t i = 0; i < buttons.size(); ++i) {
            EXPECT_EQ(Grey(*buttons[i]), i != pack.button) << "only the next pack is lit";
        }
        // A later pack is refused without a video.
        if (pack.button + 1 < buttons.size()) {
            // The press must leave no card showing, or the press on the right button below would
            // prove nothing.
            harness().Click(*buttons[pack.button + 1]);
            EXPECT_FALSE(Card().showing());
        }
        // Counts taken before the video turn the check into a difference, which also shows that
        // skills outside the pack stay unchanged.
        std::array<std::int32_t, 5> before{};
        for (std::size_t s = 0; s < before.size(); ++s) {
            before[s] = Player().GetNumberOfSkill(static_cast<SKILL>(s));
        }
        harness().Click(*buttons[pack.button]);
        WatchToTheEnd();
        // The gift is handed out only kRewardDelay after the card closes, so time has to pass
        // before anything is checked.
        harness().Advance(game::TheAdsManager::kRewardDelay + 0.1f);

        // The cast relies on the pack ids following one another from 2: button 0 gives 2 and
        // button 2 gives 4.
        EXPECT_TRUE(harness().Logged("DONE: " + game::ToString(static_cast<RewardedVideoID>(
                                                    static_cast<int>(pack.button) + 2))));
        EXPECT_EQ(Facade().CURRENT_GIFT, pack.next);
        for (std::size_t s = 0; s < before.size(); ++s) {
            const auto skill = static_cast<SKILL>(s);
            const bool listed = std::ranges::find(pack.skills, skill) != pack.skills.end();
            EXPECT_EQ(Player().GetNumberOfSkill(skill), before[s] + (listed ? 1 : 0))
                << game::ToString(skill);
        }
        // Reads the record back through the data manager, so the gift must have been saved and not
        // only added in memory. The freeze skill serves for this because every pack contains it.
        const auto saved = game::TheDataManager::Instance()->DeserialzerPlayerData().record;
        EXPECT_EQ(saved.GetNumberOfSkill(SKILL::skill_freeze),
                  Player().GetNumberOfSkill(SKILL::skill_freeze));
        ASSERT_TRUE(TheUIManager::IsShowing(PopupID::Note));
        EXPECT_EQ(game::Note::Instance()->txtContent->text(), "Congratulations, you got the gift!");
        harness().Click(*game::Note::Instance()->buOk);
        EXPECT_FALSE(TheUIManager::IsShowing(PopupID::RewardedVideo));
        // Confirming the notice has closed the gift popup too, so it is opened again for the next
        // round and, after the last pack, for the final look at the buttons.
        harness().Click(harness().ButtonNamed("buFreeGifts"));
        harness().Frames(1);
    }
    for (engine::Button* button : PackButtons()) {
        EXPECT_TRUE(Grey(*button)) << "every pack is taken";
        EXPECT_EQ(button->gameObject().GetComponentInChildren<engine::Text>()->text(), "Taken");
    }
}

TEST_F(AdsFlowTest, ACardClosedBeforeItsCountdownEndsGivesNoGift) {
    OpenGiftPopup();
    const std::int32_t freezes = Player().GetNumberOfSkill(SKILL::skill_freeze);
    // The second round also shows that the first one left the pack on offer and the provider ready
    // for another video.
    for (const bool byEscape : {true, false}) {
        harness().Click(*PackButtons()[0]);
        ASSERT_TRUE(Card().showing());
        EXPECT_EQ(Card().txtCountdown->text(), "Reward in 5 s");
        // Two of the five seconds pass, so 3 remain and the reward is not yet earned.
        harness().Advance(2.0f);
        EXPECT_EQ(Card().txtCountdown->text(), "Reward in 3 s");
        if (byEscape) {
            harness().KeyUpEscape();
        } else {
            harness().Click(*Card().buClose);
        }
        // Waits out the reward delay as well, since a gift granted by mistake would arrive only
        // then.
        harness().Advance(game::TheAdsManager::kRewardDelay + 0.1f);
        EXPECT_FALSE(Card().showing());
        EXPECT_EQ(Facade().CURRENT_GIFT, RewardedVideoID::GetGift_Pack1);
        EXPECT_EQ(Player().GetNumberOfSkill(SKILL::skill_freeze), freezes);
        EXPECT_FALSE(TheUIManager::IsShowing(PopupID::Note));
        EXPECT_FALSE(TheUIManager::IsShowing(PopupID::Quit)) << "the card took the back key";
    }
}

TEST_F(AdsFlowTest, ThePacksAreGreyUntilTheProviderIsReadyAndWithoutAProvider) {
    // Clicked directly rather than through OpenGiftPopup, which would wait until the provider is
    // ready.
    harness().Click(harness().ButtonNamed("buFreeGifts"));
    harness().Frames(1);
    EXPECT_TRUE(Grey(*PackButtons()[0])) << "the house provider is still starting";
    // The open popup looks at the provider only every kRecheckSeconds, so a provider that becomes
    // ready just after one look is noticed up to one interval later.
    harness().Advance(game::HouseAdProvider::kStartUpSeconds +
                      game::RewardedVideo::kRecheckSeconds);
    EXPECT_FALSE(Grey(*PackButtons()[0])) << "lit once a video can be shown";

    // Changing the provider under the open popup must turn the packs grey at the next recheck,
    // without reopening it.
    game::AdsManager::Instance().UseProvider(std::make_unique<game::NoAdProvider>());
    harness().Advance(game::RewardedVideo::kRecheckSeconds + 0.1f);
    EXPECT_TRUE(Grey(*PackButtons()[0]));
    harness().Click(*PackButtons()[0]);
    EXPECT_FALSE(Card().showing());
    EXPECT_EQ(Facade().CURRENT_GIFT, RewardedVideoID::GetGift_Pack1);
}

TEST_F(AdsFlowTest, TheFreeGemNoticePaysItsGemsAfterTheVideo) {
    harness().Advance(game::HouseAdProvider::kStartUpSeconds + 0.1f);
    const std::int32_t gems = Player().iPlayerGem;
    game::Note::ShowPopupNote(game::NoteID::WatchAdsToGetFreeGem);
    harness().Frames(1);
    // This first OK starts the video; the notice that appears after the reward delay is a second
    // one with its own id.
    harness().Click(*game::Note::Instance()->buOk);
    WatchToTheEnd();
    harness().Advance(game::TheAdsManager::kRewardDelay + 0.1f);
    ASSERT_TRUE(TheUIManager::IsShowing(PopupID::Note));
    EXPECT_EQ(game::Note::eNote(), game::NoteID::GetFreeGem);
    // The total is compared after this second OK, against the amount that the player record itself
    // names for a video.
    harness().Click(*game::Note::Instance()->buOk);
    EXPECT_EQ(Player().iPlayerGem, gems + Player().iGemFormWatchingAds);
}

TEST_F(AdsFlowTest, AnInterstitialIsTheCardWithAShorterCountdownAndNoReward) {
    harness().Advance(game::HouseAdProvider::kStartUpSeconds + 0.1f);
    // Collects each answer the rewarded caller gets, so an empty list at the end means that it was
    // never called.
    std::vector<bool> answers;
    ASSERT_TRUE(game::AdsManager::Instance().ShowRewarded(
        [&answers](bool rewarded) { answers.push_back(rewarded); }));
    harness().Click(*Card().buClose);  // closed early: the caller hears nothing
    harness().Frames(1);

    game::AdsManager::Instance().ShowInter();
    ASSERT_TRUE(Card().showing());
    EXPECT_EQ(Card().txtCountdown->text(), "Advertisement ends in 3 s");
    // Availability covers the card as well as the provider: it is false while an interstitial is
    // up and true again once that is closed.
    EXPECT_FALSE(game::AdsManager::Instance().RewardedIsAvailable()) << "one card at a time";
    harness().Advance(game::HouseAdProvider::kInterstitialSeconds + 0.1f);
    EXPECT_EQ(Card().txtCountdown->text(), "Close to continue");
    harness().Click(*Card().buClose);
    harness().Frames(2);
    EXPECT_FALSE(Card().showing());
    // Checked after the interstitial has run to its end, so that its completion is shown not to
    // answer the earlier rewarded request.
    EXPECT_TRUE(answers.empty());
    EXPECT_TRUE(game::AdsManager::Instance().RewardedIsAvailable());
}

}  // namespace
