#pragma once

#include <concepts>
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/battle/EnemyKinds.h"
#include "game/battle/EnemyOpponent.h"
#include "game/battle/EnemyStatus.h"
#include "game/config/EnemyData.h"
#include "game/config/UpgradeKinds.h"

namespace engine {
class AudioSource;
class GameObject;
}  // namespace engine

namespace game {

class EnemyAnimation;
class EnemyMove;
class WorldBar;

// One enemy on the map, reused life after life from its pool. It walks its road
// (EnemyMove), fights the soldier that blocks it, takes damage only through its own
// operations, and retires either killed (the player gets its coins) or at the end of
// its road (the player loses a heart). A retired enemy waits inactive at
// kRetiredPosition until its pool hands it out again.
//
// The first frame an enemy is active it sets itself up (SetStatus(Init)) once by
// itself. The spawner also sets up a pooled enemy when it activates it, so the first
// life of a pooled enemy is set up twice; the second run repeats the first (and adds
// a second live-list entry, which retirement removes again).
class Enemy : public engine::Component {
public:
    using STATUS = EnemySTATUS;
    using ENEMY = TheEnumManager::ENEMY;

    static constexpr engine::Vector3 kRetiredPosition{1000.0f, 1000.0f, 0.0f};
    // Damage is refused for this long after each set-up.
    static constexpr float kImmunitySeconds = 1.0f;
    static constexpr float kFreezeRadius = 1.8f;  // inclusive
    static constexpr std::int32_t kMineDamage = 85;
    static constexpr std::int32_t kFireFromSkyDamage = 60;
    static constexpr float kRocketSplashRadius = 1.15f;  // from the body point, exclusive
    static constexpr int kPoisonHits = 10;               // one per second
    static constexpr float kFirstSoldierAttackDelay = 0.05f;

    ENEMY eEnemyID = ENEMY::enemy_bad;  // set in the template
    STATUS eStatus = STATUS::Init;
    EnemyData m_enemyData;  // this life's private, scaled stats

    // Set in the template: where shots aim and hit effects appear, and the death
    // sound's source (its clip may be absent).
    engine::Ref<engine::GameObject> m_tranBodyPoint;
    engine::Ref<engine::AudioSource> m_auEnemyDie;

    // Found when the object is created.
    engine::Ref<EnemyMove> m_EnemyMove;
    engine::Ref<EnemyAnimation> m_enemyAnimation;
    engine::Ref<WorldBar> _hpBar;

    // The last hit splash and death mark taken from the pools.
    engine::Ref<engine::GameObject> objBloodEff;
    engine::Ref<engine::GameObject> objBloodMark;
    float fBloodShownAt = 0.0f;  // game time objBloodEff was shown

    bool bAllowReduceHp = false;
    bool bIsFreeze = false;

    // Ignored entirely while the object is inactive.
    void SetStatus(STATUS _status);
    bool isStatus(STATUS _status) const { return eStatus == _status; }

    // The root's position (the feet).
    engine::Vector2 CurrentPos() const;
    // The body point's position; the root's when the template has none.
    engine::Vector2 BulletPos() const;

    // Dropped during the immunity, after death, and without a body point.
    void ReduceHP(std::int32_t _damage);

    // A soldier that strikes this enemy: the enemy fights back the last one that
    // did, on its own repeating timer, while it stays within fRange.
    template <class Soldier>
    requires std::derived_from<Soldier, engine::Component> &&
        std::derived_from<Soldier, EnemyOpponent>
    void SetSoldierAttack(Soldier& _soldier) {
        SetSoldierAttack(engine::Ref<engine::Component>(&_soldier));
    }
    void SetSoldierAttack(engine::Ref<engine::Component> _soldier);
    // The soldier fought now, or null (none, or destroyed).
    EnemyOpponent* CurrentSoldierTarget() const;

    // Skill casts at a point, posted to every active enemy.
    void PlayerFreezeSkill(engine::Vector2 _pos);
    void PlayerMineOnRoadSkill(engine::Vector2 _pos);
    void PlayerBoomFromSkySkill(engine::Vector2 _pos);
    // Each call starts its own routine of kPoisonHits hits, one a second; routines
    // of several calls add up. They stop when the enemy becomes inactive.
    void HitPondOfPoison(std::int32_t damagePerSecond);
    // A rocket or lightning splash centred at _pos.
    void HitRocket(engine::Vector2 _pos, std::int32_t _damage);

    // Retirement, shared by both endings: immune, parked far away, off the live
    // list, inactive.
    void Die();

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    void SetUpNewLife();
    void OnKilled();
    void OnCompletedMission();
    void SetAllowReduceHP();
    void ExitFreezingMode();
    void AttackSoldier();
    // Faces x: mirrored when x lies to the left of the enemy.
    void FaceTowards(float x);
    void PlayDeathSound();
    void ShowHitSplash(engine::Vector3 position);
    // A skill's freeze time or blast radius: the upgrade's base value, grown by
    // its factor once bought; 0 without the upgrade record.
    static float SkillValue(TheEnumManager::UPGRADE eUpgrade);
    engine::Routine PoisonRoutine(std::int32_t damagePerSecond);

    engine::Ref<engine::Component> CURRENT_SOLDIER_TARGET;
};

}  // namespace game
