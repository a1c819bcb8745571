// The arc projectiles: flight time, following, heading, impacts by mode, the area
// hit and its radius, and the poison pond a flask leaves.
#include <gtest/gtest.h>

#include <cmath>

#include "ProjectileBattle.h"
#include "game/battle/Supporter.h"
#include "game/towers/projectiles/BulletArcher.h"
#include "game/towers/projectiles/BulletStone.h"

namespace {

using game::BulletArcher;
using game::BulletBezier;
using game::Enemy;
using game::SoundInGame;
using ITEMS_POOLING = game::TheEnumManager::ITEMS_POOLING;
using test_fixtures::AngleDifference;
using test_fixtures::ProjectileBattle;
using test_fixtures::RocketHitLog;

// Turns frame counts into seconds, so it has to equal the time that one harness frame advances.
constexpr float kFrame = 1.0f / 60.0f;

// Frames until the projectile has put itself away.
int FramesUntilLanded(ProjectileBattle& battle, const BulletBezier& shot, int limit = 600) {
    // Landing is read from the projectile switching itself off, so the shot must already be active
    // and must stay undestroyed while this runs. The limit of 600 frames, ten seconds at kFrame,
    // keeps a shot that does not land from hanging the test. Reaching it reports no failure here,
    // so callers have to check the outcome themselves.
    int frames = 0;
    while (shot.gameObject().activeSelf() && frames < limit) {
        battle.harness.Frames(1);
        ++frames;
    }
    return frames;
}

// Two distances for each speed show that only the speed decides: 2.0 gives 0.5 s or 30 frames over
// 1 unit and over 7, and 0.8 gives 1.25 s or 75 frames over 3 and over 12.
TEST(ProjectileArcTest, AFlightLastsOneOverItsSpeedAtAnyDistance) {
    struct Case {
        float fSpeed;
        float distance;
    };
    for (const Case c : {Case{2.0f, 1.0f}, Case{2.0f, 7.0f}, Case{0.8f, 3.0f}, Case{0.8f, 12.0f}}) {
        ProjectileBattle battle;
        // The arrow starts at x = -4, so a distance of 7 puts the body at x = 3.
        Enemy& target = battle.BodyAt({c.distance - 4.0f, 0.0f});
        auto& arrow = battle.Launch(ITEMS_POOLING::Bullet_TowerArcher, {-4.0f, 0.0f}, &target);
        // Shot has already run inside Launch, so the flight must take its speed from the field as
        // the frames pass. No frame has gone by yet, so the whole flight uses this value.
        arrow.fSpeed = c.fSpeed;
        const float seconds = static_cast<float>(FramesUntilLanded(battle, arrow)) * kFrame;
        // A landing can only show on a whole frame, hence the leeway of one and a half frames,
        // 0.025 s.
        EXPECT_NEAR(seconds, 1.0f / c.fSpeed, 1.5f * kFrame) << c.fSpeed << " at " << c.distance;
    }
}

// Compares the arrow's angle on each flying frame with the direction it moved since the frame
// before, once shooting right and once shooting left.
TEST(ProjectileArcTest, AnArrowHeadsAlongItsArcAndRestsUprightInItsPool) {
    for (const float direction : {1.0f, -1.0f}) {
        ProjectileBattle battle;
        Enemy& target = battle.BodyAt({3.0f * direction, 0.0f});
        auto& arrow = battle.Launch<BulletArcher>(ITEMS_POOLING::Bullet_TowerArcher,
                                                  {-3.0f * direction, 0.0f}, &target);
        engine::Vector2 last = arrow.transform().position();
        int rising = 0;
        int falling = 0;
        while (arrow.gameObject().activeSelf()) {
            battle.harness.Frames(1);
            const engine::Vector2 now = arrow.transform().position();
            // The landing frame also turns the arrow upright, so its angle no longer matches its
            // last step. The loop has to leave before comparing.
            if (!arrow.gameObject().activeSelf()) {
                break;
            }
            const engine::Vector2 step = now - last;
            // Shooting left, atan2 jumps between 180 and -180 as the arc tips over.
            // AngleDifference absorbs that: 181 against -179 counts as 0 degrees apart.
            const float heading = std::atan2(step.y, step.x) * engine::mathf::kRad2Deg;
            EXPECT_LT(AngleDifference(arrow.transform().eulerAngles().z, heading), 0.5f)
                << "step " << step.x << ", " << step.y;
            (step.y > 0.0f ? rising : falling) += 1;
            // Must come after the comparison, or the next step would not span exactly one frame.
            last = now;
        }
        // Up the first half of the arc, down the second.
        EXPECT_GT(rising, 10);
        EXPECT_GT(falling, 10);
        // The angle is read after the arrow has switched itself off, so this is how it waits for
        // its next launch.
        EXPECT_FLOAT_EQ(arrow.transform().eulerAngles().z, 90.0f);
    }
}

TEST(ProjectileArcTest, AnArcFollowsAWalkingTargetOnlyWhileItWalks) {
    ProjectileBattle battle;
    Enemy& target = battle.BodyAt({2.0f, 0.0f});
    // Enough health to outlast the hit, so the loss can be read at the end.
    target.m_enemyData.iHP = 1000;
    auto& arrow = battle.Launch(ITEMS_POOLING::Bullet_TowerArcher, {-2.0f, 0.0f}, &target);

    battle.harness.Frames(5);
    // Depth repeats y, as BodyAt also places its enemies. The move comes in mid-flight, so the
    // arrow's aim has to be refreshed after the launch to match the new body point.
    target.transform().SetPosition({3.0f, 0.5f, 0.5f});
    battle.harness.Frames(5);
    EXPECT_EQ(arrow.vEnemyPos, target.BulletPos());

    // Stopped by a soldier: the arc keeps the point where the enemy stood.
    const engine::Vector2 stoppedAt = target.BulletPos();
    target.SetStatus(Enemy::STATUS::Attacking);
    // Moved away by hand after the status change: an arc that still followed would aim at the new
    // spot and fail the checks below.
    target.transform().SetPosition({1.0f, -1.0f, -1.0f});
    FramesUntilLanded(battle, arrow);
    EXPECT_EQ(arrow.vEnemyPos, stoppedAt);
    // The arrow's last position may fall a little short of the end of its arc, so this allows
    // 0.25, while the enemy's new spot is about 2.5 units away.
    EXPECT_LT(engine::Vector2::Distance(arrow.transform().position(), stoppedAt), 0.25f);
    EXPECT_EQ(target.m_enemyData.iHP, 1000 - 20);  // it is still hurt
}

// The damage is settled at the landing and not at the launch. An upgrade in flight counts, so 100
// falls to 65, while a tower that is gone still deals the 20 it had, so 100 falls to 80.
TEST(ProjectileArcTest, AnArrowHurtsWithTheDamageOfItsTowerWhenItLands) {
    struct Case {
        const char* name;
        bool upgradedInFlight;
        bool soldInFlight;
        std::int32_t expectedDamage;
    };
    for (const Case c : {Case{"plain", false, false, 20}, Case{"upgraded", true, false, 35},
                         Case{"sold", false, true, 20}}) {
        ProjectileBattle battle;
        Enemy& target = battle.BodyAt({2.0f, 0.0f});
        target.m_enemyData.iHP = 100;
        auto& arrow = battle.Launch(ITEMS_POOLING::Bullet_TowerArcher, {-2.0f, 0.0f}, &target);
        // The arrow is under way before the tower changes, which separates the damage at launch
        // from the damage at landing.
        battle.harness.Frames(3);
        if (c.upgradedInFlight) {
            battle.tower->m_myTowerData.iDamage = 35;
        }
        if (c.soldInFlight) {
            engine::Destroy(&battle.tower->gameObject());
        }
        FramesUntilLanded(battle, arrow);
        EXPECT_EQ(target.m_enemyData.iHP, 100 - c.expectedDamage) << c.name;
        // The target lives on: no arrow in the ground.
        EXPECT_EQ(battle.ActiveEffect(ITEMS_POOLING::BowDetail), nullptr) << c.name;
    }
}

TEST(ProjectileArcTest, AnEnemyInItsFirstSecondShrugsOffAnArrow) {
    ProjectileBattle battle;
    // Taken straight from Spawn instead of BodyAt, so the enemy is still new when the arrow comes
    // down.
    Enemy& fresh = battle.Spawn();
    const std::int32_t hp = fresh.m_enemyData.iHP;
    auto& arrow = battle.Launch(ITEMS_POOLING::Bullet_TowerArcher,
                                fresh.CurrentPos() + engine::Vector2{0.0f, 2.0f}, &fresh);
    FramesUntilLanded(battle, arrow);
    EXPECT_EQ(fresh.m_enemyData.iHP, hp);
}

// The arrow has to notice the death itself. The pool reuses the same enemy object, so a pointer
// that is still valid and active does not mean that the target is still the one shot at.
TEST(ProjectileArcTest, AnArrowWhoseTargetDiedSticksInTheGroundAndHurtsNobody) {
    ProjectileBattle battle;
    Enemy& target = battle.BodyAt({2.0f, 0.0f});
    // Only 0.05 from the target, so an arrow that hurt whatever stood at its landing point would
    // hit this one.
    Enemy& bystander = battle.BodyAt({2.05f, 0.0f});
    const std::int32_t hp = bystander.m_enemyData.iHP;
    auto& arrow = battle.Launch(ITEMS_POOLING::Bullet_TowerArcher, {-2.0f, 0.0f}, &target);
    battle.harness.Frames(10);
    target.ReduceHP(target.m_enemyData.iHP);  // killed by another tower
    ASSERT_FALSE(target.gameObject().activeSelf());
    // The pool hands the same enemy out again at once, at the start of the road.
    Enemy& reborn = battle.Spawn();
    // Without this reuse the test would not cover the case it is for, so it stops here if the pool
    // hands out another enemy.
    ASSERT_EQ(&reborn, &target);

    FramesUntilLanded(battle, arrow);
    EXPECT_EQ(bystander.m_enemyData.iHP, hp);
    const engine::GameObject* detail = battle.ActiveEffect(ITEMS_POOLING::BowDetail);
    ASSERT_NE(detail, nullptr);
    // Where the enemy was last followed, with the arrow's last heading.
    EXPECT_LT(engine::Vector2::Distance(detail->transform().position(), {2.0f, 0.0f}), 0.3f);
    // The sine is negative for a heading that points downwards, whether it is written as 330 or
    // -30 degrees, so the check needs no exact angle.
    EXPECT_LT(std::sin(detail->transform().eulerAngles().z * engine::mathf::kDeg2Rad), 0.0f);
}

// The bodies at 1.149 and 1.15 pin the edge of the area: the first is hurt and the second is not.
// Both the rocket and the stone from the pool must keep to it.
TEST(ProjectileArcTest, AnExplosiveHitsEveryBodyStrictlyWithin1Point15) {
    for (const ITEMS_POOLING kind :
         {ITEMS_POOLING::Bullet_RocketLaucher, ITEMS_POOLING::Bullet_TowerStone}) {
        // A damage of 30 takes a body from 100 to 70. A target hit once directly and again by the
        // area would show 40.
        ProjectileBattle battle(30);
        struct Body {
            engine::Vector2 at;
            bool hit;
        };
        // Measured from the landing point, the target's own body point.
        const std::vector<Body> bodies = {
            {{0.0f, 0.0f}, true},    {{1.0f, 0.0f}, true},   {{0.0f, -1.0f}, true},
            {{-1.149f, 0.0f}, true}, {{1.15f, 0.0f}, false}, {{0.0f, 1.15f}, false},
            {{-1.2f, 0.0f}, false},
        };
        std::vector<engine::Ref<Enemy>> enemies;
        for (const Body& body : bodies) {
            Enemy& enemy = battle.BodyAt(body.at);
            enemy.m_enemyData.iHP = 100;
            enemies.emplace_back(enemy);
        }
        // Drops whatever the set-up played, so the count below belongs to this one landing.
        battle.sounds.clear();
        // Aimed at the first body, which stands at the origin, so the offsets in the table are
        // also distances from the landing point.
        auto& shot = battle.Launch<BulletArcher>(kind, {0.0f, 0.0f}, enemies.front().get());
        shot.fHigh = 0.0f;  // an arc that stays on its point lands exactly there
        if (kind == ITEMS_POOLING::Bullet_TowerStone) {
            shot.FinishItemToSpawn = ITEMS_POOLING::CrackHole;  // as the cannon does
        }
        FramesUntilLanded(battle, shot);
        for (std::size_t i = 0; i < bodies.size(); ++i) {
            // Full damage, once, the target included.
            EXPECT_EQ(enemies[i]->m_enemyData.iHP, bodies[i].hit ? 70 : 100)
                << game::ToString(kind) << " body at " << bodies[i].at.x << ", " << bodies[i].at.y;
        }
        // Reads the effect from the shot itself, so the rocket is checked with the one it came
        // with and the stone with the crack set above.
        EXPECT_NE(battle.ActiveEffect(shot.FinishItemToSpawn), nullptr) << game::ToString(kind);
        // One sound for the landing, however many bodies it hurt.
        EXPECT_EQ(battle.Played(SoundInGame::explosion), 1) << game::ToString(kind);
    }
}

// The sale removes the damage but not the show: no hit is posted and the target keeps its health,
// yet the explosion effect and its sound still come.
TEST(ProjectileArcTest, ASoldTowersRocketExplodesWithoutAnAreaHit) {
    ProjectileBattle battle;
    // Declared after the battle and so destroyed before it, which takes the log off the event bus
    // while the battle still exists.
    RocketHitLog rocketHits;
    Enemy& target = battle.BodyAt({2.0f, 0.0f});
    const std::int32_t hp = target.m_enemyData.iHP;
    auto& rocket = battle.Launch(ITEMS_POOLING::Bullet_RocketLaucher, {-2.0f, 0.0f}, &target);
    battle.harness.Frames(2);
    battle.tower->SellTower();
    FramesUntilLanded(battle, rocket);
    EXPECT_TRUE(rocketHits.hits.empty());
    EXPECT_EQ(target.m_enemyData.iHP, hp);
    EXPECT_NE(battle.ActiveEffect(ITEMS_POOLING::Explosion_of_Rocket), nullptr);
    EXPECT_EQ(battle.Played(SoundInGame::explosion), 1);
}

// The pool makes each projectile active and puts it away at once; that, and a
// battle closing under a flying one, is no landing. A projectile made when the pool
// had to grow explodes like the others (no dud in its first second).
TEST(ProjectileArcTest, OnlyALandingIsAnImpact) {
    ProjectileBattle battle;
    RocketHitLog rocketHits;
    // The pools are already filled at this point, so an active effect here would come from a
    // projectile that counted being put away as a landing.
    for (const ITEMS_POOLING effect :
         {ITEMS_POOLING::BowDetail, ITEMS_POOLING::Explosion_of_Rocket, ITEMS_POOLING::CrackHole,
          ITEMS_POOLING::Explosion_Poision}) {
        EXPECT_EQ(battle.ActiveInPool(effect), 0) << game::ToString(effect);
    }
    EXPECT_TRUE(rocketHits.hits.empty());
    EXPECT_TRUE(battle.sounds.empty());

    Enemy& target = battle.BodyAt({2.0f, 0.0f});
    target.m_enemyData.iHP = 1000;
    const auto pooled = battle.Pools().GetObj(ITEMS_POOLING::Bullet_RocketLaucher).Array.size();
    // Running up to and including the pooled count launches one rocket more than the pool holds.
    // No frame passes between launches, so none comes back for reuse and the pool has to grow by
    // one.
    for (std::size_t i = 0; i <= pooled; ++i) {
        battle.Launch(ITEMS_POOLING::Bullet_RocketLaucher, {-2.0f, 1.0f}, &target);
    }
    ASSERT_EQ(battle.Pools().GetObj(ITEMS_POOLING::Bullet_RocketLaucher).Array.size(), pooled + 1);
    battle.harness.Advance(1.0f);
    EXPECT_EQ(rocketHits.hits.size(), pooled + 1);

    battle.Launch(ITEMS_POOLING::Bullet_RocketLaucher, {-2.0f, 1.0f}, &target);
    battle.harness.Frames(5);
    // The rocket is five frames into its flight when the pools go. The frame that follows lets the
    // teardown run before the hits are counted again, and the count must not have moved.
    engine::Destroy(&battle.Pools().gameObject());
    battle.harness.Frames(1);
    EXPECT_EQ(rocketHits.hits.size(), pooled + 1);
}

// The tenth is cut to a whole number: 45 gives 4 and 9 gives 0. A pond without damage still
// appears and lies for its full time.
TEST(ProjectileArcTest, AFlaskLeavesAPondOfATenthOfTheDamageFor2Point5Seconds) {
    struct Case {
        std::int32_t iDamage;
        std::int32_t pondDamage;
    };
    for (const Case c : {Case{45, 4}, Case{100, 10}, Case{9, 0}}) {
        ProjectileBattle battle(c.iDamage);
        Enemy& target = battle.BodyAt({1.0f, 0.0f});
        target.m_enemyData.iHP = 1000;
        auto& flask = battle.Launch(ITEMS_POOLING::Bullet_Posion, {-2.0f, 0.0f}, &target);
        battle.sounds.clear();
        FramesUntilLanded(battle, flask);

        const auto& ponds = battle.Pools().GetPoolOf(game::SkillZoneTemplates::kPondOfPoison);
        // One flask makes exactly one pond, and the pool of this template held none before it.
        ASSERT_EQ(ponds.Array.size(), 1u);
        const engine::Ref<engine::GameObject> pond = ponds.Array.front();
        ASSERT_TRUE(pond->activeSelf());
        const auto* zone = pond->GetComponent<game::Supporter>();
        EXPECT_EQ(zone->Damage, c.pondDamage) << c.iDamage;
        EXPECT_FLOAT_EQ(zone->lifetime, 2.5f);
        EXPECT_NE(battle.ActiveEffect(ITEMS_POOLING::Explosion_Poision), nullptr);
        EXPECT_EQ(battle.Played(SoundInGame::explosion_poison), 1);
        // The flask itself hits its target.
        EXPECT_EQ(target.m_enemyData.iHP, 1000 - c.iDamage) << c.iDamage;

        // The two waits bracket the lifetime: still there after 2.4 s, gone after 2.6 s.
        battle.harness.Advance(2.4f);
        EXPECT_TRUE(pond->activeSelf()) << c.iDamage;
        battle.harness.Advance(0.2f);
        // Back in its pool for the next flask, not destroyed.
        ASSERT_TRUE(pond);
        EXPECT_FALSE(pond->activeSelf()) << c.iDamage;
    }
}

TEST(ProjectileArcTest, AnEnemyInAFlasksPondIsPoisoned) {
    ProjectileBattle battle(45);
    Enemy& target = battle.BodyAt({1.0f, 0.0f});
    target.m_enemyData.iHP = 1000;
    auto& flask = battle.Launch(ITEMS_POOLING::Bullet_Posion, {-2.0f, 0.0f}, &target);
    FramesUntilLanded(battle, flask);
    // Read after the landing, so the flask's own hit of 45 is left out of what the poison takes.
    const std::int32_t afterTheFlask = target.m_enemyData.iHP;

    // Poisoned 0.5 s after the pond appears; the first tick comes a second later.
    battle.harness.Advance(1.45f);
    // The first tick is due 1.5 s after the landing. Nothing is lost at 1.45 s, and at 1.55 s one
    // tick has taken 4, a tenth of 45 cut to a whole number.
    EXPECT_EQ(target.m_enemyData.iHP, afterTheFlask);
    battle.harness.Advance(0.1f);
    EXPECT_EQ(target.m_enemyData.iHP, afterTheFlask - 4);
}

TEST(ProjectileArcTest, AStoneCracksTheGroundAndHitsOnlyItsTarget) {
    ProjectileBattle battle;
    Enemy& target = battle.BodyAt({2.0f, 0.0f});
    // At 0.3 from the target this body would be well inside the 1.15 reach of an explosive, so its
    // untouched health shows that this stone has no area hit.
    Enemy& neighbour = battle.BodyAt({2.3f, 0.0f});
    target.m_enemyData.iHP = 100;
    neighbour.m_enemyData.iHP = 100;

    // Built by hand instead of drawn from a pool, so the speed and the shot that Launch would
    // otherwise deal with are set here.
    engine::GameObject& object = engine::GameObject::Create("Stone");
    auto& stone = object.AddComponent<game::BulletStone>();
    stone.fSpeed = 2.0f;
    stone.Shot({-2.0f, 0.0f}, &target, *battle.tower);
    FramesUntilLanded(battle, stone);
    EXPECT_EQ(target.m_enemyData.iHP, 80);
    EXPECT_EQ(neighbour.m_enemyData.iHP, 100);
    EXPECT_NE(battle.ActiveEffect(ITEMS_POOLING::CrackHole), nullptr);
    EXPECT_EQ(battle.Played(SoundInGame::stone_crack), 1);
    // The stone only switches itself off on landing, so its angle can still be read.
    EXPECT_FLOAT_EQ(stone.transform().eulerAngles().z, 90.0f);
}

}  // namespace
