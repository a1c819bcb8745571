// The seven shooting kinds: what they aim at, when they may fire, and what one
// attack does.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "TowerBattle.h"
#include "engine/core/Time.h"
#include "engine/render/Animator.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "game/foundation/TheEventManager.h"
#include "game/towers/TowerArcher.h"
#include "game/towers/TowerElectric.h"
#include "game/towers/TowerGunner.h"
#include "game/towers/TowerMagic.h"
#include "game/towers/TowerStone.h"
#include "game/towers/projectiles/TheElectric.h"

namespace {

using test_fixtures::TowerBattle;
using ENEMY = TowerBattle::ENEMY;
using ITEMS_POOLING = TowerBattle::ITEMS_POOLING;
using TOWER = game::TheEnumManager::TOWER;
using TOWER_LEVEL = game::TheEnumManager::TOWER_LEVEL;
using game::SoundInGame;

// Seconds after `from` at which objects of the pool were switched on, watched
// frame by frame for `seconds`; those already on count at the start.
std::vector<float> LaunchTimes(TowerBattle& battle, ITEMS_POOLING eItem, float from,
                               float seconds) {
    std::vector<float> launches;
    std::vector<bool> wasActive;
    const auto snapshot = [&] {
        const auto& items = battle.Pools().GetObj(eItem).Array;
        // The pool may have grown since the last look. New slots start as not active, so an object
        // created and switched on in the same frame still counts as a launch.
        wasActive.resize(items.size(), false);
        for (std::size_t i = 0; i < items.size(); ++i) {
            const bool active = items[i] && items[i]->activeInHierarchy();
            // Only the change from off to on is noted, so a shot that stays in the air is counted
            // once. One that goes off and on again between two looks is not noticed.
            if (active && !wasActive[i]) {
                launches.push_back(engine::Time::time() - from);
            }
            wasActive[i] = active;
        }
    };
    // The first look comes before any frame runs. Objects already on get the time since `from`,
    // which is 0 when `from` is the current time, and that is how a shot fired inside Attack
    // itself shows up.
    snapshot();
    // The harness is stepped at 60 frames a second, so 0.5 s means 30 looks after the first one.
    const int frames = static_cast<int>(seconds * 60.0f);
    for (int i = 0; i < frames; ++i) {
        battle.harness.Frames(1);
        snapshot();
    }
    return launches;
}

// A fresh battle is made for each test, so coins, sounds and pooled objects do not carry over from
// one to the next. The tests call Attack directly on a target standing at kOutOfRange, since the
// tower's own search does not pick it up there.
class TowerKindsTest : public ::testing::Test {
protected:
    // Out of every tower's range at the origin but inside the visible field, so
    // that only the attacks a test asks for happen.
    static constexpr engine::Vector2 kOutOfRange{5.0f, 0.0f};

    TowerBattle battle;
};

TEST(TowerGunnerFlash, PointsTheWayOfTheTarget) {
    using FIRE = game::TowerGunner::FIRE;
    // The table fixes the borders. A target level with the tower counts as below it, so (3, 0)
    // gives Fire_45. Below, the steeper half goes to Fire_90, and an exact 45 degrees belongs to
    // it. Above, only the side matters, and x = 0 falls to the left.
    const struct {
        engine::Vector2 target;
        FIRE expected;
    } cases[] = {
        {{1.0f, -2.0f}, FIRE::Fire_90},   {{2.0f, -1.0f}, FIRE::Fire_45},
        {{-2.0f, -1.0f}, FIRE::Fire_135}, {{-1.0f, 1.0f}, FIRE::Fire_180},
        {{1.0f, 1.0f}, FIRE::Fire_0},     {{1.0f, -1.0f}, FIRE::Fire_90},  // 45 degrees: down
        {{-1.0f, -1.0f}, FIRE::Fire_90},  {{0.0f, 1.0f}, FIRE::Fire_180},  // straight up: left
        {{3.0f, 0.0f}, FIRE::Fire_45},    {{-3.0f, 0.0f}, FIRE::Fire_135},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(game::TowerGunner::FireDirection({0.0f, 0.0f}, c.target), c.expected)
            << c.target.x << ", " << c.target.y;
    }
    // Only the offset between the two points counts: (5, 0) minus (4, 2) is (1, -2), the first row
    // of the table again.
    EXPECT_EQ(game::TowerGunner::FireDirection({4.0f, 2.0f}, {5.0f, 0.0f}), FIRE::Fire_90);
}

TEST_F(TowerKindsTest, GunnerHitsAtOnceAndFlashesTowardTheTarget) {
    game::Enemy& enemy = battle.StandingAt({1.0f, -2.0f}, ENEMY::enemy_fat_man);
    // Read before the tower is built, because the gunner finds this enemy and shoots without being
    // asked.
    const std::int32_t hp = enemy.m_enemyData.iHP;
    auto& gunner = battle.Build<game::TowerGunner>(TOWER::tower_gunmen, {0.0f, 0.0f});
    // The first attack is due 0.05 s after the timers start, so 0.1 s is enough for exactly one.
    battle.harness.Advance(0.1f);

    EXPECT_EQ(enemy.m_enemyData.iHP, hp - gunner.m_myTowerData.iDamage);
    EXPECT_EQ(battle.Played(SoundInGame::attack_gunmen), 1);
    EXPECT_TRUE(gunner.objFire_90->activeSelf());
    // The list holds the addresses of the tower's own handles, hence the double dereference below.
    for (const auto* other :
         {&gunner.objFire_0, &gunner.objFire_45, &gunner.objFire_135, &gunner.objFire_180}) {
        EXPECT_FALSE((*other)->activeSelf());
    }
    battle.harness.Advance(0.2f);
    EXPECT_FALSE(gunner.objFire_90->activeSelf()) << "the flash hides itself";
}

TEST_F(TowerKindsTest, ArcherAtLevelThreeLoosesThreeArrowsAfterTheirWindUps) {
    game::Enemy& enemy = battle.StandingAt(kOutOfRange, ENEMY::enemy_fat_man);
    auto& archer = battle.Build<game::TowerArcher>(TOWER::tower_archer, {0.0f, 0.0f});
    battle.UpgradeTo(archer, TOWER_LEVEL::level_3);
    // Drops what was heard during building and upgrading, so that the count at the end belongs to
    // this one attack.
    battle.sounds.clear();
    const float attackedAt = engine::Time::time();

    // The target is out of range, so the tower's own timer adds no arrows to the three expected.
    archer.Attack(enemy);
    const std::vector<float> launches =
        LaunchTimes(battle, ITEMS_POOLING::Bullet_TowerArcher, attackedAt, 0.7f);

    ASSERT_EQ(launches.size(), 3u);
    constexpr float kOneFrame = 1.0f / 60.0f + 1e-4f;
    for (std::size_t i = 0; i < launches.size(); ++i) {
        // The arrows are due at 0.2, 0.4 and 0.6 s, all inside the 0.7 s watched. A launch is seen
        // only at a frame border, so it may appear up to one frame late, and the small extra
        // absorbs float rounding.
        EXPECT_NEAR(launches[i], 0.2f * static_cast<float>(i + 1), kOneFrame) << i;
    }
    EXPECT_EQ(battle.Played(SoundInGame::attack_archer), 3);
}

TEST_F(TowerKindsTest, ArcherBelowLevelThreeMansOnlyTheMiddleSlot) {
    // Above the deck: the middle archer turns its back to the camera.
    battle.StandingAt({-1.0f, 2.0f}, ENEMY::enemy_fat_man);
    auto& archer = battle.Build<game::TowerArcher>(TOWER::tower_archer, {0.0f, 0.0f});
    battle.UpgradeTo(archer, TOWER_LEVEL::level_2);
    // The enemy is in range, so the tower attacks by itself. The upgrade restarted its timers, and
    // 0.6 s covers the 0.05 s before the attack as well as the 0.2 s wind-up.
    battle.harness.Advance(0.6f);

    EXPECT_TRUE(archer._backArchers[0]->gameObject().activeSelf());
    EXPECT_FALSE(archer._frontArchers[0]->gameObject().activeSelf());
    // The _archers entry of a slot follows the figure now shown, front or back, so code that turns
    // or animates an archer must go through it and not through a fixed one of the pair.
    EXPECT_EQ(archer._archers[0], archer._backArchers[0]);
    EXPECT_EQ(archer._archers[0]->transform().localEulerAngles().y, 180.0f) << "faces left";
    for (int slot : {1, 2}) {
        EXPECT_FALSE(archer._frontArchers[slot]->gameObject().activeSelf()) << slot;
        EXPECT_FALSE(archer._backArchers[slot]->gameObject().activeSelf()) << slot;
    }
    battle.UpgradeTo(archer, TOWER_LEVEL::level_3);
    // No frame runs after the upgrade, so it must itself bring out all three front archers,
    // including slot 0, which had its back turned a moment ago.
    for (int slot : {0, 1, 2}) {
        EXPECT_TRUE(archer._frontArchers[slot]->gameObject().activeSelf()) << slot;
    }
}

TEST_F(TowerKindsTest, LightningHitsTheTargetAndSplashesAFifthAroundIt) {
    // Records each splash announced through the rocket hit event, with its centre and damage. The
    // electric tower uses the same event as the rockets for its area damage.
    struct Splashes {
        std::vector<std::pair<engine::Vector2, std::int32_t>> hits;
        void Hit(engine::Vector2 pos, std::int32_t damage) { hits.emplace_back(pos, damage); }
    } splashes;
    game::TheEventManager::SubscribeOnRocketHit({&splashes, &Splashes::Hit});
    game::Enemy& target = battle.StandingAt(kOutOfRange, ENEMY::enemy_fat_man);
    // Its body point 1.0 from the strike (the splash reaches 1.15).
    game::Enemy& neighbour =
        battle.StandingAt(kOutOfRange + engine::Vector2{0.8f, 0.0f}, ENEMY::enemy_fat_man);
    // Both values are taken before the attack, and no frame runs between Attack and the checks, so
    // the strike and its splash must be complete when the call returns.
    const std::int32_t targetHp = target.m_enemyData.iHP;
    const std::int32_t neighbourHp = neighbour.m_enemyData.iHP;
    auto& tower = battle.Build<game::TowerElectric>(TOWER::tower_thunder, {0.0f, 0.0f});
    battle.UpgradeTo(tower, TOWER_LEVEL::level_2);
    // The numbers below rest on this value: a fifth of 48 is 9.6, which is cut to 9. If the
    // tower's data change, this check fails first and shows why.
    ASSERT_EQ(tower.m_myTowerData.iDamage, 48);

    tower.Attack(target);

    ASSERT_EQ(splashes.hits.size(), 1u);
    // The splash is centred on the spot where the target stands, while the lightning line further
    // down ends at its BulletPos. The two points are different.
    EXPECT_EQ(splashes.hits[0].first, kOutOfRange);
    EXPECT_EQ(splashes.hits[0].second, 9);
    // The target pays twice, 48 for the strike and 9 for the splash, 57 in all; the neighbour
    // loses only the 9.
    EXPECT_EQ(target.m_enemyData.iHP, targetHp - 48 - 9) << "its own body is in the splash";
    EXPECT_EQ(neighbour.m_enemyData.iHP, neighbourHp - 9);
    EXPECT_EQ(battle.Played(SoundInGame::attack_thunder), 1);
    const game::TheElectric& line = *tower.m_MainTheElectric1;
    ASSERT_TRUE(line.gameObject().activeSelf()) << "the lightning line";
    const std::vector<engine::Vector2> points = line.m_lineRenderer->WorldPoints();
    // The line has just two points, from the emitter to the target's body.
    ASSERT_EQ(points.size(), 2u);
    const engine::Vector3 emitter = line.transform().position();
    EXPECT_EQ(points[0], (engine::Vector2{emitter.x, emitter.y}));
    EXPECT_EQ(points[1], target.BulletPos());
    // Level two has a single emitter, so code that uses the second one has to allow for null.
    EXPECT_EQ(tower.m_MainTheElectric2, nullptr);
    EXPECT_TRUE(tower.m_objThunder->activeSelf());
    battle.harness.Advance(game::TowerElectric::kStrikeSeconds + 0.05f);
    EXPECT_FALSE(tower.m_objThunder->activeSelf());
}

TEST_F(TowerKindsTest, LightningAtLevelFourStrikesFromTwinEmittersWithTheLargestFlash) {
    game::Enemy& target = battle.StandingAt(kOutOfRange, ENEMY::enemy_fat_man);
    auto& tower = battle.Build<game::TowerElectric>(TOWER::tower_thunder, {0.0f, 0.0f});
    battle.UpgradeTo(tower, TOWER_LEVEL::level_4);

    tower.Attack(target);

    ASSERT_NE(tower.m_MainTheElectric2, nullptr);
    // Both pointers could be set and still name one emitter, which would draw a single line.
    EXPECT_NE(tower.m_MainTheElectric1, tower.m_MainTheElectric2);
    // activeInHierarchy also takes the parents into account, so emitters under a hidden level
    // object would fail here.
    for (const auto* emitter : {&tower.m_MainTheElectric1, &tower.m_MainTheElectric2}) {
        EXPECT_TRUE((*emitter)->gameObject().activeInHierarchy());
    }
    EXPECT_EQ(tower.m_objThunder->transform().localScale(), (engine::Vector3{1.5f, 1.5f, 1.5f}));
    // Exactly one level object is on at a time; index 3 is level_4.
    for (int level = 0; level < 4; ++level) {
        EXPECT_EQ(tower.LIST_TOWER_LEVEL[level]->activeSelf(), level == 3) << level;
    }
}

TEST_F(TowerKindsTest, CannonAimsAtTheNearestWalkerAndNeverAtAFlyer) {
    game::Enemy& flyer = battle.StandingAt({0.5f, 0.0f}, ENEMY::enemy_flying_wood);
    auto& cannon = battle.Build<game::TowerStone>(TOWER::tower_cannonner, {0.0f, 0.0f});
    // Time enough for the cannon to search with only the flyer near. At 0.5 it is closer than the
    // walker placed later, so distance alone would have chosen it.
    battle.harness.Advance(0.8f);
    EXPECT_EQ(cannon.CURRENT_ENEMY, nullptr);

    // Calling Attack directly goes past the search and shows that the attack has its own check: no
    // sound and no shell.
    cannon.Attack(flyer);
    EXPECT_EQ(battle.Played(SoundInGame::attack_cannonner), 0);
    EXPECT_EQ(battle.ActiveInPool(ITEMS_POOLING::Bullet_TowerStone), 0);

    game::Enemy& walker = battle.StandingAt({2.0f, 0.0f}, ENEMY::enemy_fat_man);
    // A whole attack interval holds at least one attack, whatever phase the timer is in, so the
    // count below is a lower bound.
    battle.harness.Advance(cannon.m_myTowerData.fAttackSpeed);
    EXPECT_EQ(cannon.CURRENT_ENEMY.get(), &walker);
    EXPECT_GE(battle.Played(SoundInGame::attack_cannonner), 1);
}

TEST_F(TowerKindsTest, OnlyTheArcherMagicAndCannonHoldFireOutsideTheVisibleField) {
    // A rocket launcher at its first level plays attack_magic; its own sound belongs to the volley
    // from level three on.
    const struct {
        TOWER kind;
        SoundInGame sound;
        bool fires;
    } cases[] = {
        {TOWER::tower_archer, SoundInGame::attack_archer, false},
        {TOWER::tower_magic, SoundInGame::attack_magic, false},
        {TOWER::tower_cannonner, SoundInGame::attack_cannonner, false},
        {TOWER::tower_gunmen, SoundInGame::attack_gunmen, true},
        {TOWER::tower_rocket_laucher, SoundInGame::attack_magic, true},
        {TOWER::tower_thunder, SoundInGame::attack_thunder, true},
        {TOWER::tower_poison, SoundInGame::attack_poison, true},
    };
    // 8.5 from the origin: outside the field (and out of range, so only the asked
    // attack happens).
    game::Enemy& enemy = battle.StandingAt({8.5f, 0.0f}, ENEMY::enemy_fat_man);
    for (const auto& c : cases) {
        game::Tower& tower = battle.Build(c.kind, {0.0f, 0.0f});
        battle.sounds.clear();
        tower.Attack(enemy);
        // Long enough for the archer's 0.2 s wind-up, so silence here means that the shot was held
        // back and not that it was still to come.
        battle.harness.Advance(0.35f);
        EXPECT_EQ(battle.Played(c.sound), c.fires ? 1 : 0) << game::ToString(c.kind);
        // All seven kinds are built on the same spot. Each is removed, and a frame run, before the
        // next one comes, so the sounds counted belong to one tower.
        engine::Destroy(&tower.gameObject());
        battle.harness.Frames(1);
    }
}

TEST_F(TowerKindsTest, AKeepingKindHoldsATargetAtExactlyItsRangeAFreshSearchDoesNot) {
    game::Enemy& enemy = battle.StandingAt({1.0f, 0.0f}, ENEMY::enemy_fat_man);
    auto& gunner = battle.Build<game::TowerGunner>(TOWER::tower_gunmen, {0.0f, 0.0f});
    game::Tower& rockets = battle.Build(TOWER::tower_rocket_laucher, {0.0f, 0.0f});
    // Both towers must already hold the enemy through their own search; otherwise the gunner would
    // have no target to keep and the comparison would mean nothing.
    ASSERT_EQ(gunner.CURRENT_ENEMY.get(), &enemy);
    ASSERT_EQ(rockets.CURRENT_ENEMY.get(), &enemy);

    // The distance now equals the range exactly. The gunner first looks at the target it has, and
    // for that test the border still counts as inside.
    enemy.transform().SetPosition({gunner.m_myTowerData.fRange, 0.0f, 0.0f});
    gunner.FindCurrentEnemy();
    EXPECT_EQ(gunner.CURRENT_ENEMY.get(), &enemy);

    enemy.transform().SetPosition({rockets.m_myTowerData.fRange, 0.0f, 0.0f});
    // The rocket launcher does not keep its old target but searches anew, and a search leaves out
    // an enemy exactly on the border, so the result is null.
    rockets.FindCurrentEnemy();
    EXPECT_EQ(rockets.CURRENT_ENEMY, nullptr);
}

TEST_F(TowerKindsTest, RocketLauncherFiresOneRocketThenAVolleyOfThreeFromLevelThree) {
    game::Enemy& enemy = battle.StandingAt(kOutOfRange, ENEMY::enemy_fat_man);
    game::Tower& tower = battle.Build(TOWER::tower_rocket_laucher, {0.0f, 0.0f});
    tower.Attack(enemy);
    EXPECT_EQ(battle.ActiveInPool(ITEMS_POOLING::Bullet_RocketLaucher), 1);
    EXPECT_EQ(battle.Played(SoundInGame::attack_magic), 1);
    // Gives the first rocket time to finish. One still in the air would be counted by LaunchTimes
    // as a launch at the start.
    battle.harness.Advance(2.0f);

    battle.UpgradeTo(tower, TOWER_LEVEL::level_3);
    const float attackedAt = engine::Time::time();
    tower.Attack(enemy);
    const std::vector<float> launches =
        LaunchTimes(battle, ITEMS_POOLING::Bullet_RocketLaucher, attackedAt, 0.5f);

    ASSERT_EQ(launches.size(), 3u);
    for (std::size_t i = 0; i < launches.size(); ++i) {
        // The first rocket leaves inside Attack itself, so the times are 0, 0.2 and 0.4 s. The
        // archer's arrows each wait first, which is why the factor there is i + 1.
        EXPECT_NEAR(launches[i], 0.2f * static_cast<float>(i), 1.0f / 60.0f + 1e-4f) << i;
    }
    // One sound for each rocket of the volley. The earlier single shot played attack_magic, so it
    // does not disturb this count.
    EXPECT_EQ(battle.Played(SoundInGame::attack_rocket_laucher), 3);
}

TEST_F(TowerKindsTest, MagicSendsNoBoltAtATargetThatDiedDuringTheWindUp) {
    game::Enemy& enemy = battle.StandingAt(kOutOfRange, ENEMY::enemy_fat_man);
    auto& magic = battle.Build<game::TowerMagic>(TOWER::tower_magic, {0.0f, 0.0f});

    magic.Attack(enemy);
    EXPECT_EQ(magic.m_WitchSpriterRenderer->sprite(), magic.m_spriteWitch_attack);
    // The target must die after the attack has begun but before the bolt leaves, and 0.1 s falls
    // inside the wind-up.
    battle.harness.Advance(0.1f);
    enemy.Die();
    // At 0.35 s after the attack the wind-up has run out. The witch must return to her normal
    // picture even though no bolt was sent.
    battle.harness.Advance(0.25f);

    EXPECT_EQ(battle.ActiveInPool(ITEMS_POOLING::Bullet_TowerMagic), 0);
    EXPECT_EQ(battle.Played(SoundInGame::attack_magic), 0);
    EXPECT_EQ(magic.m_WitchSpriterRenderer->sprite(), magic.m_spriteWitch_normal);
    // The witch's picture faces the other way from the archer's: here a turn of 180 degrees means
    // right, for the archer it means left.
    EXPECT_EQ(magic.m_WitchSpriterRenderer->transform().localEulerAngles().y, 180.0f)
        << "turned toward the target on the right";
}

// The pool may hand a dead target out again before a delayed shot leaves: the
// shot must not follow the object into its next life.
TEST(TowerKindsReuseTest, NoDelayedShotLeavesAtATargetThatDiedAndCameBackMeanwhile) {
    constexpr engine::Vector2 kOutOfRange{5.0f, 0.0f};  // as in the tests above
    struct Case {
        const char* name;
        TOWER kind;
        TOWER_LEVEL level;
        ITEMS_POOLING shot;
    };
    for (const Case c : {Case{"arrow after the wind-up", TOWER::tower_archer, TOWER_LEVEL::level_1,
                              ITEMS_POOLING::Bullet_TowerArcher},
                         Case{"bolt after the wind-up", TOWER::tower_magic, TOWER_LEVEL::level_1,
                              ITEMS_POOLING::Bullet_TowerMagic},
                         Case{"rest of a volley", TOWER::tower_rocket_laucher, TOWER_LEVEL::level_3,
                              ITEMS_POOLING::Bullet_RocketLaucher}}) {
        SCOPED_TRACE(c.name);
        // Each case has its own battle, so the pool holds no other dead enemy that Spawn could
        // hand out instead, and no shots of the case before.
        TowerBattle fresh;
        game::Enemy& enemy = fresh.StandingAt(kOutOfRange, ENEMY::enemy_fat_man);
        game::Tower& tower = fresh.Build(c.kind, {0.0f, 0.0f});
        // For the two level_1 cases the loop inside runs zero times and nothing is paid.
        fresh.UpgradeTo(tower, c.level);
        tower.Attack(enemy);
        // The first delayed shot is due at 0.2 s, so at 0.1 s an arrow is still waiting and the
        // volley has sent only its first rocket.
        fresh.harness.Advance(0.1f);

        enemy.Die();
        // The whole case depends on this. The address is the same and the enemy is alive again, so
        // neither a pointer comparison nor a check for life would tell the tower that its target
        // has changed.
        ASSERT_EQ(&fresh.Spawn(ENEMY::enemy_fat_man), &enemy) << "the same object, reborn";
        // Those still flying from before the death count at 0.
        const std::vector<float> launches = LaunchTimes(fresh, c.shot, engine::Time::time(), 0.6f);
        // The first rocket of the volley may still be flying and is listed at 0. Any time above 0
        // is a shot that left after the rebirth.
        EXPECT_TRUE(
            std::none_of(launches.begin(), launches.end(), [](float t) { return t > 0.0f; }));
    }
}

TEST_F(TowerKindsTest, EveryLevelOfEveryKindLooksDifferent) {
    for (TOWER kind : {TOWER::tower_archer, TOWER::tower_magic, TOWER::tower_thunder,
                       TOWER::tower_rocket_laucher, TOWER::tower_gunmen, TOWER::tower_poison,
                       TOWER::tower_cannonner}) {
        game::Tower& tower = battle.Build(kind, {0.0f, 0.0f});
        std::vector<std::string> pictures;
        std::vector<float> decks;
        for (int level = 0; level < 4; ++level) {
            battle.UpgradeTo(tower, static_cast<TOWER_LEVEL>(level));
            std::string shown;
            for (const auto* sprite :
                 tower.gameObject().GetComponentsInChildren<engine::SpriteRenderer>()) {
                // Keeps only the pictures of the tower body, such as "tower_archer_2". Other
                // sprites among the children have different names and are passed over.
                if (sprite->sprite().starts_with(game::ToString(kind) + "_")) {
                    shown += sprite->sprite();
                }
            }
            pictures.push_back(shown);
            // The names are joined, so a tower showing two level pictures at once gives
            // "tower_archer_1tower_archer_2" and fails, as does one showing none.
            EXPECT_EQ(shown, game::ToString(kind) + "_" + std::to_string(level + 1));
            if (tower.m_objMount) {
                decks.push_back(tower.m_objMount->transform().localPosition().y);
            }
        }
        // Each level must raise the deck above the one before. A kind without a mount has
        // collected no heights, and the loop does not run for it.
        for (std::size_t i = 1; i < decks.size(); ++i) {
            EXPECT_GT(decks[i], decks[i - 1]) << game::ToString(kind) << " deck " << i;
        }
        engine::Destroy(&tower.gameObject());
        battle.harness.Frames(1);
    }
}

}  // namespace
