// The end of a battle as the player sees it: the victory or defeat popup two seconds
// after the last enemy, the stars and gems it grants, its sounds and where its buttons
// lead. The battles are the small fixture levels (fixtures/Levels).

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/Enemy.h"
#include "game/battle/TheLevel.h"
#include "game/battle/TheObjPoolingManager.h"
#include "game/battle/TheStartingWaveMark.h"
#include "game/config/PlayerDataFile.h"
#include "game/config/TheDataManager.h"
#include "game/config/ThePlatformManager.h"
#include "game/foundation/TheEventManager.h"
#include "game/foundation/TheGameStatusManager.h"
#include "game/hud/Gameover.h"
#include "game/hud/Victory.h"
#include "game/scenes/MainCode_EndGame.h"
#include "game/screens/HouseAdCard.h"
#include "game/screens/HouseAdProvider.h"
#include "game/services/AdsManager.h"
#include "game/services/NoAdProvider.h"
#include "game/ui/ThePopupManager.h"
#include "game/ui/TheUIManager.h"
#include "support/Battles.h"
#include "support/Harness.h"

namespace {

using testing_support::BattleCoins;
using testing_support::PlacementBoard;
using testing_support::RunningLevel;

using game::PopupID;
using game::TheLevel;
using game::TheUIManager;
using SCENE = game::TheEnumManager::SCENE;

// 10 hearts, one wave of 20 enemy_bad across the field.
constexpr int kLongRoadOneWave = 1;
// 3 hearts, one wave of 20 on a short road.
constexpr int kShortRoadThreeHearts = 2;
// 20 hearts, one wave of 20 on a short road.
constexpr int kShortRoadTwentyHearts = 3;

constexpr std::int32_t kLethalDamage = 1'000'000;
constexpr float kPopupDelay = 2.0f;

// Hears the end-of-battle events with their star counts.
class EndListener : public engine::Component {
public:
    // Every event adds an entry, so comparing the whole list also proves that the event came
    // exactly once.
    void OnWin(std::int32_t stars) { wins.push_back(stars); }
    void OnDefeat(std::int32_t stars) { defeats.push_back(stars); }
    std::vector<std::int32_t> wins;
    std::vector<std::int32_t> defeats;
};

// A test calls StartBattle first, then brings the battle to its end, then waits with
// ExpectPopupTwoSecondsLater before it touches the popup. StartBattle may be called again within a
// test for a new case.
class VictoryFlowTest : public ::testing::Test {
protected:
    void StartBattle(int levelNumber) {
        // The old harness has to be gone before the new one is built. With the assignment alone,
        // make_unique would construct the second while the first was still alive.
        harness_.reset();
        harness_ = std::make_unique<testing_support::Harness>();
        // The data manager reads the player's record in this frame, and the gem count below is
        // taken from it.
        harness().Frames(1);
        engine::GameObject& watcher = engine::GameObject::Create("EndListener");
        // Opening the battle changes the scene, which would destroy the listener with the old one.
        // It is also subscribed before the battle opens, so no end event can be missed.
        engine::DontDestroyOnLoad(watcher);
        listener_ = watcher.AddComponent<EndListener>();
        game::TheEventManager::SubscribeOnGameWinning(
            game::MakeHandler(listener_.get(), &EndListener::OnWin));
        game::TheEventManager::SubscribeOnGameDefeat(
            game::MakeHandler(listener_.get(), &EndListener::OnDefeat));
        // Taken before the battle, so a later difference is exactly what its end has granted.
        gemsAtStart_ = Player().iPlayerGem;
        testing_support::OpenBattle(harness(), levelNumber);
        // The wave mark needs about a second before it shows and can be tapped.
        harness().Advance(1.1f);
        const engine::Vector2 mark =
            RunningLevel().LIST_STARTING_MARK.at(0)->transform().position();
        // The tap on the first mark starts the wave. Without it no enemies would come and the
        // waits for the end would run out.
        harness().TapWorld(mark.x, mark.y);
    }

    // The pointer is empty until StartBattle has run, so nothing may call this before.
    testing_support::Harness& harness() { return *harness_; }
    static game::ThePlayerData& Player() { return game::TheDataManager::THE_PLAYER_DATA(); }

    // Reaches the enemies in the list at this moment. Those of the wave still to come are not
    // touched, which is why WinKeeping calls it again and again.
    static void KillEveryEnemy() {
        for (const engine::Ref<game::Enemy>& enemy :
             game::TheObjPoolingManager::Instance()->LIST_ENEMY_IN_GAMEPLAY) {
            if (enemy) {
                enemy->ReduceHP(kLethalDamage);
            }
        }
    }

    // Lets enemies walk through until the hearts left are heartsLeft, then shoots down
    // the rest of the wave and waits for the end status.
    void WinKeeping(std::int32_t heartsLeft) {
        // Holds at once when heartsLeft is the full number: WinKeeping(10) on a level with 10
        // hearts lets nobody through.
        ASSERT_TRUE(harness().AdvanceUntil(
            [&] { return RunningLevel().iCurrentHeart <= heartsLeft; }, 60.0f));
        // The wait accepts fewer hearts too, for example when two enemies arrive together and 16
        // becomes 14. The stars depend on the exact number, so such a run stops here.
        ASSERT_EQ(RunningLevel().iCurrentHeart, heartsLeft);
        ASSERT_TRUE(harness().AdvanceUntil(
            [] {
                // The condition does work besides its check: each time it is evaluated it shoots
                // whoever has appeared since, until the whole wave is gone and the status turns to
                // Victory.
                KillEveryEnemy();
                return game::TheGameStatusManager::CurrentStatus(
                    game::TheGameStatusManager::GAME_STATUS::Victory);
            },
            60.0f));
    }

    // Looked up anew on every call, because a popup from an earlier StartBattle is gone with its
    // harness.
    static game::Victory& VictoryPopup() {
        return *game::ThePopupManager::Instance()
                    ->GetPopUp(PopupID::Victory)
                    ->GetComponent<game::Victory>();
    }

    // The popup follows the end status 2 s later.
    void ExpectPopupTwoSecondsLater(PopupID popup) {
        // Looks just before and just after the moment: at 1.9 seconds the popup must be absent, at
        // 2.1 it must show.
        harness().Advance(kPopupDelay - 0.1f);
        ASSERT_FALSE(TheUIManager::IsShowing(popup)) << "shown before its time";
        // Cleared before the popup opens, not after, so that the battle's sounds are dropped while
        // the popup's first ones are kept.
        harness().ClearSounds();
        harness().Advance(0.2f);
        ASSERT_TRUE(TheUIManager::IsShowing(popup));
    }

    std::vector<std::string> EndSounds() const {
        std::vector<std::string> picked;
        for (const std::string& sound : harness_->soundsPlayed()) {
            // Keeps the order of playing and leaves out everything else that may sound meanwhile.
            // The star sounds are matched by a part of their name, which covers all three; the
            // others must match in full.
            if (sound.find("ui_star") != std::string::npos || sound == "Audio/ui_coin" ||
                sound == "Audio/ui_winning" || sound == "Audio/attack_magic") {
                picked.push_back(sound);
            }
        }
        return picked;
    }

    static bool StarFallShown() {
        // Looks at root objects only, and wants both the name and a particle system, so an empty
        // object of that name does not count.
        for (engine::GameObject* root : engine::Runtime::Current().roots()) {
            if (root->name() == "EFF_STAR_FALL" && root->GetComponent<engine::ParticleSystem>()) {
                return true;
            }
        }
        return false;
    }

    // The cover, the load and the uncovering fade.
    void WaitForTheSceneChange() { harness().Advance(0.9f); }

    // Declared before harness_, so it is constructed first and destroyed last: the fixture levels
    // are in place for as long as a harness lives. The folder is found from the path of this
    // source file.
    testing_support::FixturesFirst fixtures_{std::filesystem::path(__FILE__).parent_path() /
                                             "fixtures"};
    // Held by pointer so that StartBattle can replace it in the middle of a test that runs several
    // battles.
    std::unique_ptr<testing_support::Harness> harness_;
    engine::Ref<EndListener> listener_;
    std::int32_t gemsAtStart_ = 0;
};

TEST_F(VictoryFlowTest, AWonBattleShowsTheVictoryPopupWithStarsRecordedAndGemsSaved) {
    StartBattle(kLongRoadOneWave);
    WinKeeping(10);
    ExpectPopupTwoSecondsLater(PopupID::Victory);

    ASSERT_EQ(Player().LIST_STAR_NORMAL, std::vector<std::int32_t>{3});
    const std::int32_t gift = Player().iPlayerGem - gemsAtStart_;
    // The gift for three stars may be any of 12, 13 and 14, so a range is checked here. The
    // popup's own figure must then equal the gems really added.
    EXPECT_GE(gift, 12);
    EXPECT_LE(gift, 14);
    EXPECT_EQ(VictoryPopup().iGemVitory, gift);
    EXPECT_EQ(listener_->wins, std::vector<std::int32_t>{3});
    EXPECT_TRUE(listener_->defeats.empty());

    // Reads the file itself rather than the record in memory, which shows that the win is already
    // on disk while the popup is still open.
    const game::PlayerDataFile::LoadResult saved =
        game::PlayerDataFile::Load(harness().dataFolder() / "PlayerData.xml");
    ASSERT_EQ(saved.status, game::PlayerDataFile::Status::Loaded);
    EXPECT_EQ(saved.record.LIST_STAR_NORMAL, std::vector<std::int32_t>{3});
    EXPECT_EQ(saved.record.iPlayerGem, Player().iPlayerGem);
}

TEST_F(VictoryFlowTest, TheStarsComeOneByOneWithTheirSoundsAndOnlyThreeEndInFallingStars) {
    struct Case {
        const char* name;
        int level;
        std::int32_t heartsLeft;
        std::int32_t stars;
        std::vector<std::string> sounds;
        bool closing;
    };
    // The stars follow the share of hearts kept, not their number: 10 of 10 gives three, 15 of 20
    // gives two and 1 of 3 gives one. The coin and winning sounds belong to three stars alone.
    const Case cases[] = {
        {"all hearts kept",
         kLongRoadOneWave,
         10,
         3,
         {"Audio/attack_magic", "Audio/ui_star_1", "Audio/ui_star_2", "Audio/ui_star_3",
          "Audio/ui_coin", "Audio/ui_winning"},
         true},
        {"15 of 20 hearts",
         kShortRoadTwentyHearts,
         15,
         2,
         {"Audio/attack_magic", "Audio/ui_star_1", "Audio/ui_star_2"},
         false},
        {"1 of 3 hearts",
         kShortRoadThreeHearts,
         1,
         1,
         {"Audio/attack_magic", "Audio/ui_star_1"},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartBattle(c.level);
        WinKeeping(c.heartsLeft);
        ExpectPopupTwoSecondsLater(PopupID::Victory);
        // Time for the whole sequence to play out. A shorter wait would cut the list of sounds off
        // before its last ones.
        harness().Advance(3.0f);
        EXPECT_EQ(EndSounds(), c.sounds);
        // A first win is recorded as the first entry, whatever the level.
        EXPECT_EQ(Player().LIST_STAR_NORMAL, std::vector<std::int32_t>{c.stars});
        EXPECT_EQ(StarFallShown(), c.closing);
    }
}

TEST_F(VictoryFlowTest, ALostBattleShowsTheDefeatPopupAndLeavesTheRecordAlone) {
    StartBattle(kShortRoadThreeHearts);
    // Nobody is shot here, so the wave of 20 walks through and takes all 3 hearts.
    ASSERT_TRUE(harness().AdvanceUntil([] { return RunningLevel().iCurrentHeart == 0; }, 60.0f));
    ExpectPopupTwoSecondsLater(PopupID::Gameover);
    EXPECT_FALSE(TheUIManager::IsShowing(PopupID::Victory));
    EXPECT_EQ(listener_->defeats, std::vector<std::int32_t>{0});
    EXPECT_TRUE(listener_->wins.empty());
    EXPECT_TRUE(Player().LIST_STAR_NORMAL.empty());
    // Compared with the count from before the battle: a defeat grants no gems at all.
    EXPECT_EQ(Player().iPlayerGem, gemsAtStart_);

    auto* gameover = game::ThePopupManager::Instance()
                         ->GetPopUp(PopupID::Gameover)
                         ->GetComponent<game::Gameover>();
    ASSERT_NE(gameover, nullptr);
    harness().Click(*gameover->buReplay);
    WaitForTheSceneChange();
    EXPECT_TRUE(TheUIManager::isLoadingScene(SCENE::Gameplay));
    // The battle before was the Gameplay scene too, so the check above would hold without any
    // change. The vanished popup shows that the scene was really loaded again.
    EXPECT_FALSE(TheUIManager::IsShowing(PopupID::Gameover));
}

TEST_F(VictoryFlowTest, WithoutAVideoToShowTheDoublingOfferGreysOutAndGivesNothing) {
    StartBattle(kLongRoadOneWave);
    // Put in place before the battle is won, so the popup meets a provider without videos from the
    // moment it opens.
    game::AdsManager::Instance().UseProvider(std::make_unique<game::NoAdProvider>());
    WinKeeping(10);
    ExpectPopupTwoSecondsLater(PopupID::Victory);
    // Taken after the popup has shown, so the gift for the win is already included and any change
    // would come from the offer.
    const std::int32_t gems = Player().iPlayerGem;
    game::Victory& victory = VictoryPopup();
    // The offer looks available even with no video to play; that is found out only when the button
    // is pressed.
    ASSERT_TRUE(victory.buWatchAds->interactable());

    harness().Click(*victory.buWatchAds);
    EXPECT_FALSE(victory.buWatchAds->interactable());
    EXPECT_EQ(victory.buWatchAds->GetComponent<engine::Image>()->color(),
              (engine::Color{164 / 255.0f, 164 / 255.0f, 164 / 255.0f, 1.0f}));
    EXPECT_FALSE(victory._gotReward);
    EXPECT_EQ(Player().iPlayerGem, gems);
}

TEST_F(VictoryFlowTest, TheHouseVideoWatchedToItsEndPaysTheClaimOnceAndAnEarlyCloseNothing) {
    StartBattle(kLongRoadOneWave);
    WinKeeping(10);
    ExpectPopupTwoSecondsLater(PopupID::Victory);
    const std::int32_t gems = Player().iPlayerGem;
    game::Victory& victory = VictoryPopup();
    game::HouseAdCard& card =
        *harness().FindNamed("HouseAdCard")->GetComponent<game::HouseAdCard>();

    harness().Click(*victory.buWatchAds);
    ASSERT_TRUE(card.showing());
    // Shorter than the rewarded time, so this close counts as leaving early.
    harness().Advance(2.0f);
    harness().Click(*card.buClose);
    // The outcome of the video is looked at a frame after the card closes, here and after the full
    // viewing below.
    harness().Frames(1);
    EXPECT_FALSE(card.showing());
    EXPECT_EQ(Player().iPlayerGem, gems);
    EXPECT_TRUE(victory.buWatchAds->interactable()) << "the offer stands";

    harness().Click(*victory.buWatchAds);
    ASSERT_TRUE(card.showing());
    harness().Advance(game::HouseAdProvider::kRewardedSeconds + 0.1f);
    harness().ClearSounds();  // the stars have fallen by now
    harness().Click(*card.buClose);
    harness().Frames(1);
    // The claim pays the win's gift a second time: with a gift of 12 the gems rise by another 12,
    // which makes 24 for the battle.
    EXPECT_EQ(Player().iPlayerGem, gems + victory.iGemVitory);
    EXPECT_EQ(harness().soundsPlayed(), std::vector<std::string>{"Audio/ui_coin"});
    EXPECT_TRUE(victory._gotReward);
    EXPECT_FALSE(victory.buWatchAds->interactable());

    // The button is disabled by now, so another press must neither open the card nor pay again.
    harness().Click(*victory.buWatchAds);
    EXPECT_FALSE(card.showing()) << "paid once";
    EXPECT_EQ(Player().iPlayerGem, gems + victory.iGemVitory);
}

TEST_F(VictoryFlowTest, LeavingAnEndPopupShowsAnInterstitialOnceTwoLevelsAreWonUnlessClaimPaid) {
    struct Case {
        const char* name;
        bool won;
        std::int32_t levelsWon;  // in Normal, when the button is pressed
        bool claimPaid;
        bool interstitial;
    };
    // The second and fourth rows show that two won levels are enough after a victory and after a
    // defeat alike. The third has three levels won, so the paid claim alone explains why no
    // interstitial comes.
    for (const Case& c : {Case{"victory, one level won", true, 1, false, false},
                          Case{"victory, two levels won", true, 2, false, true},
                          Case{"victory after the paid claim", true, 3, true, false},
                          Case{"defeat, two levels won", false, 2, false, true}}) {
        SCOPED_TRACE(c.name);
        if (c.won) {
            StartBattle(kLongRoadOneWave);
            WinKeeping(10);
            ExpectPopupTwoSecondsLater(PopupID::Victory);
        } else {
            StartBattle(kShortRoadThreeHearts);
            ASSERT_TRUE(
                harness().AdvanceUntil([] { return RunningLevel().iCurrentHeart == 0; }, 60.0f));
            ExpectPopupTwoSecondsLater(PopupID::Gameover);
        }
        game::HouseAdCard& card =
            *harness().FindNamed("HouseAdCard")->GetComponent<game::HouseAdCard>();
        if (c.claimPaid) {
            harness().Click(*VictoryPopup().buWatchAds);
            // The video has to be watched past its end, or the claim would not be paid and this
            // case would be the same as an ordinary victory.
            harness().Advance(game::HouseAdProvider::kRewardedSeconds + 0.1f);
            harness().Click(*card.buClose);
            harness().Frames(1);
            ASSERT_TRUE(VictoryPopup()._gotReward);
        }
        // Every StartBattle gives one win at most, so the wanted progress is written in directly:
        // 2 makes the list {3, 3}. It comes after the popup, because the win adds its own entry,
        // and before the button that reads it.
        Player().LIST_STAR_NORMAL.assign(static_cast<std::size_t>(c.levelsWon), 3);
        if (c.won) {
            harness().Click(*VictoryPopup().buContinue);
        } else {
            harness().Click(*game::ThePopupManager::Instance()
                                 ->GetPopUp(PopupID::Gameover)
                                 ->GetComponent<game::Gameover>()
                                 ->buNext);
        }
        EXPECT_EQ(card.showing(), c.interstitial);
        if (c.interstitial) {
            // No time is let pass after the click, so the countdown must still stand at its
            // starting value.
            EXPECT_EQ(card.txtCountdown->text(), "Advertisement ends in 3 s");
        }
    }
}

TEST_F(VictoryFlowTest, ContinueLeadsToTheLevelMapAndAfterTheLastLevelToTheClosingScene) {
    struct Case {
        const char* name;
        bool lastLevel;
        SCENE next;
    };
    for (const Case& c : {Case{"a level before the last", false, SCENE::LevelSelection},
                          Case{"the last level", true, SCENE::EndGame}}) {
        SCOPED_TRACE(c.name);
        StartBattle(kLongRoadOneWave);
        if (c.lastLevel) {
            // Makes the fixture level just being played the last of the game, so the closing scene
            // can be reached without playing through all the others.
            game::ThePlatformManager::Instance()->TOTAL_LEVEL_IN_GAME = kLongRoadOneWave;
        }
        WinKeeping(10);
        ExpectPopupTwoSecondsLater(PopupID::Victory);
        harness().Click(*VictoryPopup().buContinue);
        WaitForTheSceneChange();
        EXPECT_TRUE(TheUIManager::isLoadingScene(c.next));
    }

    // The closing scene leads back to the menu.
    game::MainCode_EndGame* endGame = nullptr;
    for (engine::GameObject* root : engine::Runtime::Current().roots()) {
        // Keeps the first one found. This relies on the last-level case coming second in the loop
        // above, since that is the one that leaves the closing scene loaded.
        endGame = endGame != nullptr ? endGame : root->GetComponent<game::MainCode_EndGame>();
    }
    ASSERT_NE(endGame, nullptr);
    harness().Click(*endGame->buMenu);
    WaitForTheSceneChange();
    EXPECT_TRUE(TheUIManager::isLoadingScene(SCENE::Menu));
}

}  // namespace
