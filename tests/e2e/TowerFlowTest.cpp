// Towers bought, upgraded and sold as a player does it: tap a placement or a tower
// on the field, click the board's buttons, wait. The levels are the fixtures of
// fixtures/Levels, except for the shipped first level at the end.

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/battle/MainCode_Gameplay.h"
#include "game/battle/TheItems.h"
#include "game/battle/TheLevel.h"
#include "game/battle/TheObjPoolingManager.h"
#include "game/battle/TheStartingWaveMark.h"
#include "game/config/TheDataManager.h"
#include "game/config/TowerKindTable.h"
#include "game/foundation/TheGameStatusManager.h"
#include "game/towers/BuyTowerButton.h"
#include "game/towers/TheButtonTower.h"
#include "game/towers/Tower.h"
#include "game/ui/Note.h"
#include "game/ui/animation/RefusalShake.h"
#include "game/ui/animation/TweenAnimation.h"
#include "support/BattlePlayer.h"
#include "support/Battles.h"
#include "support/Harness.h"

namespace {

using testing_support::BattleCoins;
using testing_support::kSlideSeconds;
using testing_support::PlacementBoard;
using testing_support::RunningLevel;

using engine::Vector2;
using game::BuyTowerButton;
using game::TheButtonTower;
using game::TheLevel;
using game::Tower;
using GAME_STATUS = game::TheGameStatusManager::GAME_STATUS;
using ITEMS = game::TheEnumManager::ITEMS;
using TOWER = game::TheEnumManager::TOWER;
using TOWER_LEVEL = game::TheEnumManager::TOWER_LEVEL;

// Fixture levels.
// 1000 coins, 1000 hearts, 6 waves of enemy_bad along y = 0; placements 1.6 off the road.
constexpr int kWorkshop = 5;
// The order matters: the single-tower tests use index 0, and the pool test pairs its seven tower
// kinds with these seven points by index. An eighth kind there would need an eighth placement
// here.
constexpr Vector2 kWorkshopPlacements[] = {{0.0f, 1.6f},   {-3.0f, 1.6f}, {3.0f, 1.6f},
                                           {-3.0f, -1.6f}, {0.0f, -1.6f}, {3.0f, -1.6f},
                                           {6.0f, 1.6f}};
// A snow map with 70 coins: exactly one archer.
constexpr int kSnowWithEightyCoins = 6;
// The first takes the one archer the coins allow. The second stays empty, so the refused purchases
// have a placement that must survive them.
constexpr Vector2 kSnowPlacements[] = {{0.0f, 2.5f}, {3.0f, -2.5f}};

// LayerBit gives the bit of one layer and the complement keeps the others, so a point query passes
// over colliders on the IgnoreRaycast layer and finds what lies under them.
constexpr int kTappable = ~engine::Physics2D::LayerBit(engine::Layer::IgnoreRaycast);

// Holds the steps and lookups shared by the tests on fixture levels and on the shipped level. It
// installs no fixtures folder itself, because the shipped-level tests derive from it too.
// StartBattle must run before the other members are used, since it creates the harness and the
// battle that the static helpers look into.
class TowerFlow : public ::testing::Test {
protected:
    // A fresh game with the player's record as a new player has it (or every kind
    // unlocked), and the battle of the level.
    void StartBattle(int levelNumber, bool allKindsUnlocked = false) {
        // Destroys an earlier harness first. The assignment below builds the new one before it
        // would release the old one, so without this line two harnesses would exist at the same
        // time.
        harness_.reset();
        harness_ = std::make_unique<testing_support::Harness>();
        harness().Frames(1);  // the data manager reads the tables and the player record
        // Writes the flag of each buildable kind in both modes, so nothing depends on what the
        // loaded record held. The soldier tower's flag is false even when all kinds are asked for.
        // This has to follow the frame that loads the record and precede the opening of the
        // battle.
        for (const TOWER kind : game::kBuildableTowers) {
            game::TheDataManager::THE_PLAYER_DATA().SetUnlockTower(
                kind, allKindsUnlocked && kind != TOWER::tower_soldier);
        }
        testing_support::OpenBattle(harness(), levelNumber);
    }

    testing_support::Harness& harness() { return *harness_; }

    // Asks for activity in the whole hierarchy, so a face counts as shown only while the board
    // that holds it is active as well.
    static bool BuyFaceShown() { return PlacementBoard().objBoardBuyTower->activeInHierarchy(); }
    static bool UpgradeFaceShown() {
        return PlacementBoard().objBoardUpradeTower->activeInHierarchy();
    }
    static BuyTowerButton& BuyButton(TOWER kind) {
        return *PlacementBoard().GetButtonConfig(kind).buButtonBuyTower;
    }
    static engine::Vector3 BoardPosition() { return PlacementBoard().transform().localPosition(); }
    static engine::Button& UpgradeButton() { return *PlacementBoard().buUpgradeTower; }
    static engine::Button& SellButton() { return *PlacementBoard().buSellTower; }
    static std::string Label(const engine::Button& button) {
        return button.gameObject().GetComponentInChildren<engine::Text>(true)->text();
    }
    // The coin picture is found by position, as the button's first child. Putting another child in
    // front of it would make this check look at the wrong object.
    static bool UpgradeCoinShown() {
        return UpgradeButton().transform().GetChild(0)->gameObject().activeSelf();
    }

    // What the field shows at a point: the tappable object there, if any.
    static engine::GameObject* TappableAt(Vector2 at) {
        const engine::Collider2D* hit = engine::Physics2D::OverlapPoint(at, kTappable);
        return hit != nullptr ? &hit->gameObject() : nullptr;
    }
    // Expects the Tower on the very object whose collider was hit, not on a parent. Null means
    // either that nothing tappable is there or that it is something else, such as a placement.
    static Tower* TowerAt(Vector2 at) {
        engine::GameObject* object = TappableAt(at);
        return object != nullptr ? object->GetComponent<Tower>() : nullptr;
    }
    // A placement is an item of the PointBuilding sort. Another kind of item at the point gives
    // null, just as an empty point does.
    static engine::GameObject* PlacementAt(Vector2 at) {
        engine::GameObject* object = TappableAt(at);
        const auto* item = object != nullptr ? object->GetComponent<game::TheItems>() : nullptr;
        return item != nullptr && item->m_items == ITEMS::PointBuilding ? object : nullptr;
    }

    void Tap(Vector2 at) {
        harness().TapWorld(at.x, at.y);
        harness().Advance(kSlideSeconds);
    }
    // Waits for the slide after the click. Tests that look at the moment right after a click, with
    // the board still moving or a card still shaking, call harness().Click directly.
    void Click(const engine::Button& button) {
        harness().Click(button);
        harness().Advance(kSlideSeconds);
    }
    // Does not report whether the purchase went through. The caller has to check the coins or
    // TowerAt afterwards.
    void Buy(TOWER kind, Vector2 at) {
        Tap(at);
        Click(*BuyButton(kind).Button);
    }

    // Counts exact names in the sounds recorded so far. ClearSounds sets the count back, so a test
    // that wants the sounds of one action clears them first.
    int TimesPlayed(const std::string& sound) const {
        const std::vector<std::string> played = harness_->soundsPlayed();
        return static_cast<int>(std::count(played.begin(), played.end(), "Audio/" + sound));
    }

    // The shown marks of the current wave: one tap calls it.
    void CallWave() {
        for (const auto& mark : RunningLevel().LIST_STARTING_MARK) {
            if (mark && mark->gameObject().activeInHierarchy()) {
                const engine::Vector3 at = mark->transform().position();
                harness().TapWorld(at.x, at.y);
                return;
            }
        }
    }
    bool AnyMarkShown() const {
        const auto& marks = RunningLevel().LIST_STARTING_MARK;
        return std::any_of(marks.begin(), marks.end(), [](const auto& mark) {
            return mark && mark->gameObject().activeInHierarchy();
        });
    }

    std::unique_ptr<testing_support::Harness> harness_;
};

// The fixture levels are found before the shipped ones.
class TowerFlowTest : public TowerFlow {
protected:
    // The harness is created inside the test body by StartBattle, so this folder is already in
    // force when the level is looked up.
    testing_support::FixturesFirst fixtures_{std::filesystem::path(__FILE__).parent_path() /
                                             "fixtures"};
};

TEST_F(TowerFlowTest, AnArcherBoughtOnAPlacementKillsEnemiesForCoins) {
    constexpr Vector2 spot = kWorkshopPlacements[0];
    StartBattle(kWorkshop);
    harness().Advance(1.1f);
    EXPECT_FALSE(PlacementBoard().IsShowing());

    const game::TweenAnimation& slide = *PlacementBoard().m_slide;
    EXPECT_EQ(BoardPosition(), slide.hiddenPosition());
    Tap(spot);
    ASSERT_TRUE(BuyFaceShown());
    EXPECT_FALSE(UpgradeFaceShown());
    EXPECT_EQ(BoardPosition(), slide.shownPosition()) << "slid in";
    // The mark stands 1.0 above an empty placement and its z repeats the spot's y: for the spot
    // (0, 1.6) that is (0, 2.6, 1.6). Above a tower the offset is 1.5, which gives (0, 3.1, 1.6).
    EXPECT_EQ(game::MainCode_Gameplay::Instance()->m_BoardMark->transform().position(),
              (engine::Vector3{spot.x, spot.y + 1.0f, spot.y}));
    EXPECT_EQ(TimesPlayed("touch_tower_pos"), 1);

    // A bare click without the slide wait, because the next lines check that the price is taken at
    // once, 1000 - 70 = 930, while the board is still on screen.
    harness().Click(*BuyButton(TOWER::tower_archer).Button);
    EXPECT_EQ(BattleCoins(), 1000 - 70);
    EXPECT_EQ(TimesPlayed("tower_build"), 1);
    EXPECT_TRUE(PlacementBoard().IsShowing()) << "the board slides out before it hides";
    harness().Advance(kSlideSeconds);
    EXPECT_FALSE(PlacementBoard().IsShowing());
    EXPECT_EQ(BoardPosition(), slide.hiddenPosition());
    EXPECT_EQ(game::MainCode_Gameplay::Instance()->m_BoardMark->transform().position(),
              game::MainCode_Gameplay::kParkedPosition);
    Tower* archer = TowerAt(spot);
    ASSERT_NE(archer, nullptr) << "the tower stands where the placement was";
    EXPECT_EQ(archer->eTower, TOWER::tower_archer);
    EXPECT_EQ(archer->transform().position(), (engine::Vector3{spot.x, spot.y, spot.y}));
    EXPECT_EQ(PlacementAt(spot), nullptr);

    CallWave();
    // The wait ends as soon as the coins rise above 930. The exact 934 below then holds for a
    // single kill; two kills landing in the same step would give 938.
    ASSERT_TRUE(harness().AdvanceUntil([] { return BattleCoins() > 930; }, 60.0f))
        << "the archer never killed an enemy";
    EXPECT_EQ(BattleCoins(), 930 + 4) << "one kill pays enemy_bad's 4 coins";
    EXPECT_EQ(RunningLevel().iCurrentHeart, 1000) << "killed before anyone walked through";
    harness().Advance(30.0f);
    EXPECT_GT(BattleCoins(), 934) << "and it keeps killing";
}

TEST_F(TowerFlowTest, AnArcherUpgradedToItsLastLevelShowsMaxThenSoldLeavesAPlacementToBuildOn) {
    constexpr Vector2 spot = kWorkshopPlacements[0];
    StartBattle(kWorkshop);
    harness().Advance(1.1f);
    Buy(TOWER::tower_archer, spot);
    ASSERT_NE(TowerAt(spot), nullptr);

    Tap(spot);
    ASSERT_TRUE(UpgradeFaceShown());
    EXPECT_FALSE(BuyFaceShown());
    EXPECT_EQ(game::MainCode_Gameplay::Instance()->m_BoardMark->transform().position(),
              (engine::Vector3{spot.x, spot.y + 1.5f, spot.y}));

    // The table's prices and refunds of the archer, level by level.
    struct Step {
        TOWER_LEVEL level;
        std::int32_t coins;
        std::string upgradeLabel;
        std::string sellLabel;
    };
    // Each row's coins are the previous row's minus the previous upgrade price: 930 - 100 = 830,
    // 830 - 150 = 680, 680 - 220 = 460. The refunds come to 60 percent of what the tower has cost
    // so far, for example 42 of 70 at the first level and 324 of 540 at the last.
    const Step steps[] = {
        {TOWER_LEVEL::level_1, 930, "100", "42"},
        {TOWER_LEVEL::level_2, 830, "150", "102"},
        {TOWER_LEVEL::level_3, 680, "220", "192"},
        {TOWER_LEVEL::level_4, 460, "Max", "324"},
    };
    // The tower is not tapped again inside the loop, so the board has to stay open and renew its
    // labels in place after each upgrade. The tower is looked up afresh each time, so the checks
    // hold whether an upgrade changes the object or replaces it.
    for (const Step& step : steps) {
        SCOPED_TRACE(game::ToString(step.level));
        ASSERT_NE(TowerAt(spot), nullptr);
        EXPECT_EQ(TowerAt(spot)->eTowerLevel, step.level);
        EXPECT_EQ(BattleCoins(), step.coins);
        EXPECT_EQ(Label(UpgradeButton()), step.upgradeLabel);
        EXPECT_EQ(Label(SellButton()), step.sellLabel);
        const bool atMax = step.level == TOWER_LEVEL::level_4;
        EXPECT_EQ(UpgradeButton().interactable(), !atMax);
        EXPECT_EQ(UpgradeCoinShown(), !atMax);
        // The last pass clicks the disabled Max button too. That makes four clicks but three
        // upgrades, which the sound count and the unchanged 460 coins confirm below.
        Click(UpgradeButton());
    }
    EXPECT_EQ(TimesPlayed("tower_upgrade"), 3);
    EXPECT_EQ(BattleCoins(), 460) << "the Max button does nothing";
    EXPECT_EQ(TowerAt(spot)->eTowerLevel, TOWER_LEVEL::level_4);

    Click(SellButton());
    EXPECT_EQ(BattleCoins(), 460 + 324);
    EXPECT_EQ(TimesPlayed("ui_coin"), 1);
    EXPECT_FALSE(PlacementBoard().IsShowing());
    EXPECT_EQ(TowerAt(spot), nullptr);
    engine::GameObject* placement = PlacementAt(spot);
    ASSERT_NE(placement, nullptr) << "a sold tower leaves a placement";
    EXPECT_EQ(placement->GetComponent<engine::SpriteRenderer>()->sprite(), "tower_pos_grass");

    // Buying again proves that the placement left behind really works and does not just look
    // right: 460 + 324 = 784, and the cannon's 90 leaves 694.
    Buy(TOWER::tower_cannonner, spot);
    EXPECT_EQ(BattleCoins(), 784 - 90);
    ASSERT_NE(TowerAt(spot), nullptr);
    EXPECT_EQ(TowerAt(spot)->eTower, TOWER::tower_cannonner);
}

TEST_F(TowerFlowTest, TooFewCoinsOrALockedKindBuildNothingAndSayWhy) {
    StartBattle(kSnowWithEightyCoins);
    harness().Advance(1.1f);
    Tap(kSnowPlacements[0]);
    // Having exactly the price is enough: 70 coins against the archer's 70 is Ready, while the
    // cannon at 90 is NoMoney.
    EXPECT_EQ(BuyButton(TOWER::tower_archer).state(), BuyTowerButton::State::Ready)
        << "exactly the price";
    EXPECT_EQ(BuyButton(TOWER::tower_cannonner).state(), BuyTowerButton::State::NoMoney);
    harness().Click(*BuyButton(TOWER::tower_archer).Button);
    ASSERT_EQ(BattleCoins(), 0);
    // Still on screen while the board slides out: the button follows the coins at once.
    ASSERT_TRUE(BuyFaceShown());
    EXPECT_EQ(BuyButton(TOWER::tower_archer).state(), BuyTowerButton::State::NoMoney);
    harness().Advance(kSlideSeconds);

    Tap(kSnowPlacements[1]);
    ASSERT_TRUE(BuyFaceShown());
    EXPECT_EQ(BuyButton(TOWER::tower_archer).state(), BuyTowerButton::State::NoMoney);
    // Both reasons apply at once here, and the button has a state of its own for that. The click
    // on it further down shows that the lock is the reason the player is told.
    EXPECT_EQ(BuyButton(TOWER::tower_magic).state(), BuyTowerButton::State::NoMoneyAndLocked);

    harness().ClearSounds();
    // The cannon is short of coins but not locked, so this click takes the coin refusal: a log
    // line, a notice pointing to the shop, and a board that stays open.
    Click(*BuyButton(TOWER::tower_cannonner).Button);
    EXPECT_TRUE(harness().Logged("CANT BUY THIS TOWER"));
    ASSERT_TRUE(game::Note::IsShowing());
    EXPECT_EQ(game::Note::Instance()->txtContent->text(), "Not enough coins!\nGo to shop?");
    EXPECT_EQ(BattleCoins(), 0);
    EXPECT_NE(PlacementAt(kSnowPlacements[1]), nullptr);
    EXPECT_TRUE(BuyFaceShown()) << "the board stays open";
    Click(*game::Note::Instance()->buBack);
    EXPECT_FALSE(game::Note::IsShowing());

    // Magic unlocks after two won levels: a new player hears the refusal, sees the card
    // shake and reads when it unlocks; nothing is bought.
    const std::size_t logLines = harness().logLines().size();
    harness().ClearSounds();
    // Read before the click, because the shake moves the card. The final comparison is exact, so
    // the shake has to put the card back where it was and not merely close to it.
    const engine::Vector3 rest = BuyButton(TOWER::tower_magic).transform().localPosition();
    // No slide wait here, so that the shake is still running when isShaking is checked.
    harness().Click(*BuyButton(TOWER::tower_magic).Button);
    // The refusal, then the notice opening.
    EXPECT_EQ(harness().soundsPlayed(),
              (std::vector<std::string>{"Audio/ui_click_back", "Audio/ui_click_next"}));
    for (std::size_t line = logLines; line < harness().logLines().size(); ++line) {
        EXPECT_NE(harness().logLines()[line].text, "CANT BUY THIS TOWER") << "not a coin refusal";
    }
    const auto* shake = BuyButton(TOWER::tower_magic).GetComponent<game::RefusalShake>();
    ASSERT_NE(shake, nullptr);
    EXPECT_TRUE(shake->isShaking());
    ASSERT_TRUE(game::Note::IsShowing());
    EXPECT_EQ(game::Note::Instance()->txtContent->text(), "Unlocks after you win level 2");
    Click(*game::Note::Instance()->buOk);
    EXPECT_FALSE(game::Note::IsShowing());
    harness().Advance(game::RefusalShake::kSeconds);
    EXPECT_FALSE(shake->isShaking());
    EXPECT_EQ(BuyButton(TOWER::tower_magic).transform().localPosition(), rest);
    EXPECT_EQ(BattleCoins(), 0);
    EXPECT_NE(PlacementAt(kSnowPlacements[1]), nullptr);

    // Selling on a snow map leaves a snowy placement.
    Tap(kSnowPlacements[0]);
    Click(SellButton());
    // The purchase had used up the coins, so the total is the refund alone: 0 + 42.
    EXPECT_EQ(BattleCoins(), 42);
    engine::GameObject* placement = PlacementAt(kSnowPlacements[0]);
    ASSERT_NE(placement, nullptr);
    EXPECT_EQ(placement->GetComponent<engine::SpriteRenderer>()->sprite(), "tower_pos_snow");
}

TEST_F(TowerFlowTest, NoObjectIsCreatedPerShotOnceThePoolsAreWarm) {
    // Unlocks all kinds but the soldier tower, which is why that one is absent from the list
    // below.
    StartBattle(kWorkshop, true);
    harness().Advance(1.1f);
    const TOWER kinds[] = {TOWER::tower_archer,        TOWER::tower_cannonner, TOWER::tower_magic,
                           TOWER::tower_poison,        TOWER::tower_gunmen,    TOWER::tower_thunder,
                           TOWER::tower_rocket_laucher};
    for (std::size_t i = 0; i < std::size(kinds); ++i) {
        // The seven purchases share the level's starting coins. The check on each one stops the
        // test at the first tower that was not built, before the pool figures could be measured
        // with too few kinds firing.
        Buy(kinds[i], kWorkshopPlacements[i]);
        ASSERT_NE(TowerAt(kWorkshopPlacements[i]), nullptr) << game::ToString(kinds[i]);
    }
    // The pools were sized from the level when the battle started: no shot, landing or
    // hit splash of the whole run makes an object of them.
    const auto poolSizes = [] {
        game::TheObjPoolingManager& pools = *game::TheObjPoolingManager::Instance();
        std::vector<std::size_t> sizes;
        for (const auto& pool : pools.LIST_OBJ_POOLING) {
            sizes.push_back(pool.Array.size());
        }
        sizes.push_back(pools.GetPoolOf(pools.objSkill_PondOfPoison).Array.size());
        return sizes;
    };
    // Taken before any wave is called, so the comparison at the end covers the warm-up waves as
    // well as the measured minute.
    const std::vector<std::size_t> sizedAtStart = poolSizes();
    // The first two waves fill the pools: enemies (as many as ever walk at once, which
    // the random gaps between them decide), projectiles, impacts.
    CallWave();
    ASSERT_TRUE(harness().AdvanceUntil([&] { return RunningLevel().iCurrentWave == 2; }, 120.0f));
    CallWave();
    ASSERT_TRUE(harness().AdvanceUntil([&] { return RunningLevel().iCurrentWave == 3; }, 120.0f));

    // The baseline comes after two waves, because enemies may still be created while those run.
    // From here on, a new object has to be explained by an early call.
    const std::uint64_t created = harness().runtime().instantiateCount();
    const std::int32_t coins = BattleCoins();
    // Each early call floats its bonus: one object per tap, none per shot.
    std::uint64_t earlyCalls = 0;
    // Sixty steps of one second. Marks are looked for before each step, so a wave is called within
    // about a second of its mark appearing and the towers keep having targets.
    for (float played = 0.0f; played < 60.0f; played += 1.0f) {
        // Only calls made with a mark on screen are counted, since CallWave does nothing without
        // one. Three such calls, for instance, allow exactly three new objects.
        if (AnyMarkShown()) {
            CallWave();
            ++earlyCalls;
        }
        harness().Advance(1.0f);
    }
    // Guards the count below against passing for the wrong reason: if the towers had stopped
    // firing, no objects would be created either.
    EXPECT_GT(BattleCoins(), coins + 100) << "the towers kept killing";
    EXPECT_EQ(harness().runtime().instantiateCount(), created + earlyCalls);
    EXPECT_EQ(poolSizes(), sizedAtStart);
}

// The shipped first level, played only with towers.
class ShippedLevelOneTest : public TowerFlow {
protected:
    static bool StatusIs(GAME_STATUS status) {
        return game::TheGameStatusManager::CurrentStatus(status);
    }
};

TEST_F(ShippedLevelOneTest, IsLostWithoutTowers) {
    StartBattle(1);
    // A player without build orders. The loss therefore shows that the level cannot be survived by
    // doing nothing, which gives the winning test beside it its meaning.
    testing_support::BattlePlayer(harness()).PlayToTheEnd();
    EXPECT_TRUE(StatusIs(GAME_STATUS::Gameover));
    // The hearts must stop at exactly 0 and not fall below it when more enemies get through.
    EXPECT_EQ(RunningLevel().iCurrentHeart, 0);
}

TEST_F(ShippedLevelOneTest, IsWonByABuildOrderOfTowersAlone) {
    StartBattle(1);
    harness().Advance(1.1f);
    testing_support::BattlePlayer player(harness(), testing_support::LevelOneWinningOrders());
    player.PlayToTheEnd();
    // A win alone would not be enough: if some orders were never bought, the level would have been
    // won by fewer towers than the build order names.
    EXPECT_EQ(player.ordersBought(), testing_support::LevelOneWinningOrders().size())
        << "the whole build order was bought";
    EXPECT_GT(RunningLevel().iCurrentHeart, 0);
    EXPECT_TRUE(StatusIs(GAME_STATUS::Victory));
}

}  // namespace
