#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "support/EnemyBattleFixture.h"
#include "HeardSounds.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "game/foundation/TheEventManager.h"
#include "game/services/SoundInGame.h"
#include "game/skills/SkillZoneTemplates.h"
#include "game/towers/Tower.h"
#include "game/towers/projectiles/BulletBezier.h"

namespace test_fixtures {

// Degrees between two headings, whichever way round they are written.
inline float AngleDifference(float a, float b) {
    return std::fabs(std::fmod(a - b + 540.0f, 360.0f) - 180.0f);
}

// Every area hit posted on the event bus.
class RocketHitLog {
public:
    struct Hit {
        engine::Vector2 pos;
        std::int32_t damage;
    };

    RocketHitLog() { game::TheEventManager::SubscribeOnRocketHit({this, &RocketHitLog::Heard}); }
    ~RocketHitLog() { game::TheEventManager::UnsubscribeOnRocketHit({this, &RocketHitLog::Heard}); }
    RocketHitLog(const RocketHitLog&) = delete;
    RocketHitLog& operator=(const RocketHitLog&) = delete;

    std::vector<Hit> hits;

private:
    void Heard(engine::Vector2 pos, std::int32_t damage) { hits.push_back({pos, damage}); }
};

// The enemy battle with a bare firing tower of a known damage, the sounds heard,
// and launches done the way the towers
// do them: from the pool, activated, placed, shot.
class ProjectileBattle : public EnemyBattle {
public:
    using ITEMS_POOLING = game::TheEnumManager::ITEMS_POOLING;

    explicit ProjectileBattle(std::int32_t damage = 20) {
        game::Tower& firing = engine::GameObject::Create("Tower").AddComponent<game::Tower>();
        firing.m_myTowerData.iDamage = damage;
        tower = firing;
        // As the battle scene sets it.
        Pools().objSkill_PondOfPoison = game::SkillZoneTemplates::kPondOfPoison;
    }

    template <class Projectile = game::BulletBezier>
    Projectile& Launch(ITEMS_POOLING kind, engine::Vector2 from, game::Enemy* target) {
        engine::GameObject* item = Pools().GetObj(kind).GetItem();
        item->SetActive(true);
        item->transform().SetPosition({from.x, from.y, 0.0f});
        auto* projectile = item->GetComponent<Projectile>();
        projectile->Shot(from, target, *tower);
        return *projectile;
    }

    // An enemy whose body point stands exactly at the point (the bodies of the
    // shipped enemies sit straight above their feet).
    game::Enemy& BodyAt(engine::Vector2 body, ENEMY kind = ENEMY::enemy_bad) {
        game::Enemy& enemy = StandingAt(body, kind);
        const engine::Vector2 lift = enemy.BulletPos() - enemy.CurrentPos();
        const engine::Vector2 feet{body.x - lift.x, body.y - lift.y};
        enemy.transform().SetPosition({feet.x, feet.y, feet.y});
        return enemy;
    }

    int ActiveInPool(ITEMS_POOLING kind) const {
        const auto& items = Pools().GetObj(kind).Array;
        return static_cast<int>(std::count_if(items.begin(), items.end(), [](const auto& item) {
            return item && item->activeInHierarchy();
        }));
    }

    int Played(game::SoundInGame sound) const { return sounds.Count(sound); }

    engine::Ref<game::Tower> tower;
    HeardSounds sounds{harness};
};

}  // namespace test_fixtures
