// The zones on the road: the poison pond and the mine.
#include <gtest/gtest.h>

#include "ProjectileBattle.h"
#include "engine/physics/CircleCollider2D.h"
#include "game/battle/Supporter.h"

namespace {

using game::Enemy;
using game::SUPPORTER;
using game::Supporter;
using ITEMS_POOLING = game::TheEnumManager::ITEMS_POOLING;
using test_fixtures::ProjectileBattle;

// Built as a template is: its values are in before it becomes active.
Supporter& Zone(ProjectileBattle& battle, SUPPORTER type, engine::Vector2 at,
                float lifetime = 30.0f) {
    // The scope closes only when the function returns, so type and lifetime must be assigned
    // before that point. A value set by the caller afterwards would reach a zone that is already
    // active.
    engine::Runtime::BuildScope scope(battle.harness.runtime());
    engine::GameObject& object = engine::GameObject::Create(ToString(type));
    object.transform().SetPosition({at.x, at.y, 0.0f});
    auto& collider = object.AddComponent<engine::CircleCollider2D>();
    collider.SetRadius(0.7f);
    collider.SetTrigger(true);
    auto& zone = object.AddComponent<Supporter>();
    zone.type = type;
    zone.lifetime = lifetime;
    return zone;
}

TEST(SupporterTest, APondPoisonsOneTouchingEnemyEveryHalfSecond) {
    ProjectileBattle battle;
    Enemy& first = battle.StandingAt({0.0f, 0.0f});
    Enemy& second = battle.StandingAt({0.2f, 0.0f});
    first.m_enemyData.iHP = 1000;
    second.m_enemyData.iHP = 1000;
    // The loss is summed over both enemies (2 x 1000 at the start), so the test does not depend on
    // which of the two the pond picks.
    const auto lost = [&] { return 2000 - first.m_enemyData.iHP - second.m_enemyData.iHP; };
    // A life of 2.2 s leaves room for the poisoning at 2.0 s but ends before a fifth at 2.5 s.
    Supporter& pond = Zone(battle, SUPPORTER::Poison, {0.0f, 0.2f}, 2.2f);
    const engine::Ref<engine::GameObject> object = pond.gameObject();

    // Poisonings at 0.5, 1.0, 1.5 and 2.0 s; each ticks Damage a second later.
    battle.harness.Advance(1.45f);
    EXPECT_EQ(lost(), 0);
    // This crosses 1.5 s, when the poisoning of 0.5 s ticks. One enemy loses 12; had both been
    // poisoned, the sum would be 24.
    battle.harness.Advance(0.1f);
    EXPECT_EQ(lost(), 12);
    battle.harness.Advance(0.5f);
    EXPECT_EQ(lost(), 24);
    // Now at 2.45 s, just before the third tick at 2.5 s, so the sum has not moved.
    battle.harness.Advance(0.4f);
    EXPECT_EQ(lost(), 24);
    // Its life over, a skill's pond is gone.
    EXPECT_FALSE(object);
}

TEST(SupporterTest, AMineWaitsThenGoesOffUnderTheFirstEnemyForEveryoneNear) {
    ProjectileBattle battle;
    Enemy& walker = battle.StandingAt({0.0f, 0.0f});
    Enemy& farAway = battle.StandingAt({5.0f, 0.0f});
    walker.m_enemyData.iHP = 1000;
    farAway.m_enemyData.iHP = 1000;
    Supporter& mine = Zone(battle, SUPPORTER::MineOnTheRoad, {0.0f, 0.2f});
    const engine::Ref<engine::GameObject> object = mine.gameObject();

    battle.harness.Advance(2.45f);
    EXPECT_EQ(walker.m_enemyData.iHP, 1000);
    // The enemy has stood on the mine from the start, so the blast falls between 2.45 and 2.55 s.
    battle.harness.Advance(0.1f);
    EXPECT_EQ(walker.m_enemyData.iHP, 1000 - Enemy::kMineDamage);
    EXPECT_EQ(farAway.m_enemyData.iHP, 1000);
    EXPECT_EQ(battle.ActiveInPool(ITEMS_POOLING::Explosion_of_mine), 1);
    EXPECT_EQ(battle.Played(game::SoundInGame::explosion_mine_on_road), 1);
    battle.harness.Frames(1);
    EXPECT_FALSE(object);  // one mine goes off once
}

}  // namespace
