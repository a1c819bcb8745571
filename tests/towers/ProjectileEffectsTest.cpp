// The flashing and falling things: the lightning line, the fading light, the fire
// from the sky, and the template-only bullet and laser.
#include <gtest/gtest.h>

#include <cmath>

#include "ProjectileBattle.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "game/battle/EnemySkillEvents.h"
#include "game/towers/projectiles/BulletLaser.h"
#include "game/towers/projectiles/CircleLight.h"
#include "game/towers/projectiles/FireMove.h"
#include "game/towers/projectiles/TheBullet.h"
#include "game/towers/projectiles/TheElectric.h"

namespace {

using ITEMS_POOLING = game::TheEnumManager::ITEMS_POOLING;
using game::SoundInGame;
using test_fixtures::ProjectileBattle;

TEST(ProjectileEffectsTest, ALightningLineRunsFromWhereItsEmitterStoodForAnInstant) {
    testing_support::Harness harness;
    engine::GameObject& emitter = engine::GameObject::Create("Emitter");
    emitter.transform().SetPosition({1.0f, 2.0f, 2.0f});
    auto& line = emitter.AddComponent<engine::LineRenderer>();
    auto& electric = emitter.AddComponent<game::TheElectric>();
    // Switched off first, so that ShowElectric has to bring the emitter back by itself.
    emitter.SetActive(false);
    emitter.transform().SetPosition({5.0f, 5.0f, 5.0f});  // the origin was fixed when made

    electric.ShowElectric({-2.0f, -1.0f});
    EXPECT_TRUE(emitter.activeSelf());
    // Stops the test before the points are indexed if the line does not have both ends.
    ASSERT_EQ(line.points().size(), 2u);
    EXPECT_EQ(line.points()[0], (engine::Vector2{1.0f, 2.0f}));
    EXPECT_EQ(line.points()[1], (engine::Vector2{-2.0f, -1.0f}));
    // The line is still lit at 0.11 s and has gone by 0.14 s, which brackets how long the flash
    // lasts.
    harness.Advance(0.11f);
    EXPECT_TRUE(emitter.activeSelf());
    harness.Advance(0.03f);
    EXPECT_FALSE(emitter.activeSelf());
}

TEST(ProjectileEffectsTest, AFadingLightReachesTransparentInItsTimeAndStaysThere) {
    testing_support::Harness harness;
    // Kept outside the build scope, because the light is used after the scope has closed and woken
    // it.
    engine::GameObject* made = nullptr;
    {
        // Built as a template is: the values are in before the light wakes.
        engine::Runtime::BuildScope scope(harness.runtime());
        made = &engine::GameObject::Create("Light");
        made->AddComponent<engine::SpriteRenderer>("effect_circle_light")
            .SetColor({1.0f, 1.0f, 1.0f, 0.8f});
        made->AddComponent<game::CircleLight>()._timeToDisappear = 2.0f;
    }
    engine::GameObject& object = *made;
    auto& sprite = *object.GetComponent<engine::SpriteRenderer>();
    harness.Frames(1);

    harness.Advance(1.0f);
    // Alpha falls evenly from the sprite's own 0.8 to 0 over 2 s, so after 1 s half of it is left,
    // 0.4.
    EXPECT_NEAR(sprite.color().a, 0.4f, 0.02f);
    harness.Advance(1.05f);
    // Compared exactly with zero, just past the 2 s: the fade has to stop there and not run on
    // below it.
    EXPECT_EQ(sprite.color().a, 0.0f);
    harness.Advance(1.0f);
    EXPECT_EQ(sprite.color().a, 0.0f);

    // Each activation starts from the template's alpha again.
    object.SetActive(false);
    object.SetActive(true);
    harness.Advance(0.5f);
    // A quarter of the 2 s has passed, so 0.8 is down by a quarter to 0.6. A light that carried on
    // from its last fade would still be at 0.
    EXPECT_NEAR(sprite.color().a, 0.6f, 0.02f);
}

// Every fire-from-sky hit announced to the enemies.
class BoomLog {
public:
    // The subscription holds this object's address, so the destructor must hand back the same
    // pair, and copying is ruled out because a copy would not be subscribed.
    BoomLog() {
        game::EnemySkillEvents::OnUserSkillBoomFromSky().Subscribe({this, &BoomLog::Heard});
    }
    ~BoomLog() {
        game::EnemySkillEvents::OnUserSkillBoomFromSky().Unsubscribe({this, &BoomLog::Heard});
    }
    BoomLog(const BoomLog&) = delete;
    BoomLog& operator=(const BoomLog&) = delete;

    std::vector<engine::Vector2> points;

private:
    void Heard(engine::Vector2 point) { points.push_back(point); }
};

TEST(ProjectileEffectsTest, AFireFallsSlantedOntoItsPointAndExplodesThere) {
    ProjectileBattle battle;
    // Destroyed before the battle, being declared after it, so it unsubscribes while the battle
    // still stands.
    BoomLog booms;
    engine::GameObject* item = battle.Pools().GetObj(ITEMS_POOLING::FireFromSky).GetItem();
    auto* fire = item->GetComponent<game::FireMove>();
    // Play comes before the activation, and the fire must already be at its starting place when it
    // is first seen.
    fire->Play({1.0f, -2.0f});
    item->SetActive(true);
    // The start lies 5 to the right of the point and 8 above it: (1, -2) becomes (6, 6). Falling
    // along that slant leans 32 degrees from straight down, since 5 / 8 is the tangent of about
    // 32.
    EXPECT_EQ(engine::Vector2(item->transform().position()), (engine::Vector2{6.0f, 6.0f}));
    EXPECT_LT(test_fixtures::AngleDifference(item->transform().eulerAngles().z, -32.0f), 0.1f);

    // 9.43 units at its speed, then it lands.
    const float fall = std::sqrt(89.0f) / fire->fSpeed;
    // The waits end 0.05 s before and 0.05 s after the computed landing, so the blast must come
    // neither early nor late.
    battle.harness.Advance(fall - 0.05f);
    EXPECT_TRUE(item->activeSelf());
    EXPECT_TRUE(booms.points.empty());
    battle.harness.Advance(0.1f);
    EXPECT_FALSE(item->activeSelf());
    // Exactly one hit is announced, at the point given to Play and not at wherever the last frame
    // left the fire.
    ASSERT_EQ(booms.points.size(), 1u);
    EXPECT_EQ(booms.points[0], (engine::Vector2{1.0f, -2.0f}));
    EXPECT_EQ(battle.ActiveInPool(ITEMS_POOLING::Explosion_of_mine), 1);
    EXPECT_EQ(battle.Played(SoundInGame::explosion), 1);
}

TEST(ProjectileEffectsTest, ThePlainBulletAndTheLaserFollowTheirShot) {
    testing_support::Harness harness;
    engine::GameObject& bulletObject = engine::GameObject::Create("Bullet");
    auto& bullet = bulletObject.AddComponent<game::TheBullet>();
    bullet.fSpeed = 4.0f;
    // Two units at a speed of 4 take 0.5 s, so the bullet is still flying at 0.4 s and has gone by
    // 0.6 s.
    bullet.Shot({2.0f, 0.0f});
    harness.Advance(0.4f);
    EXPECT_TRUE(bulletObject.activeSelf());
    harness.Advance(0.2f);
    EXPECT_FALSE(bulletObject.activeSelf());
    // An exact match: the bullet ends on its point and does not overshoot it by part of a frame.
    EXPECT_EQ(engine::Vector2(bulletObject.transform().position()), (engine::Vector2{2.0f, 0.0f}));

    engine::GameObject& laserObject = engine::GameObject::Create("Laser");
    laserObject.transform().SetPosition({-1.0f, 0.0f, 0.0f});
    auto& line = laserObject.AddComponent<engine::LineRenderer>();
    auto& laser = laserObject.AddComponent<game::BulletLaser>();
    engine::GameObject& target = engine::GameObject::Create("Target");
    laser.Shot(&target);
    harness.Frames(2);
    // Moved once the beam is already up, so its far end has to be read from the target again on
    // the next frame.
    target.transform().SetPosition({3.0f, 1.0f, 0.0f});
    harness.Frames(1);
    ASSERT_EQ(line.points().size(), 2u);
    EXPECT_EQ(line.points()[0], (engine::Vector2{-1.0f, 0.0f}));
    EXPECT_EQ(line.points()[1], (engine::Vector2{3.0f, 1.0f}));
    // The beam is drawn at its own depth, while its start keeps the x and y of the laser.
    EXPECT_FLOAT_EQ(laserObject.transform().position().z, game::BulletLaser::kBeamDepth);
    engine::Destroy(&target);
    harness.Frames(2);
    // With its target destroyed the laser clears the line instead of holding the last point.
    EXPECT_TRUE(line.points().empty());
}

}  // namespace
