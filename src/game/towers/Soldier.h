#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/battle/EnemyOpponent.h"
#include "game/towers/Tower.h"

namespace engine {
class Animator;
class AudioSource;
class GameObject;
}  // namespace engine

namespace game {

class WorldBar;

// A fighting unit on foot, called onto the road by the guardian skill or trained
// by a barracks. It stands at its home point (vOldPos), walks to the nearest
// ground enemy that comes within kSearchRadius of home, stands beside it at its
// own stand-off offset (vDetalPos) and strikes it on the inherited "Attack" timer;
// the enemy strikes back through EnemyOpponent. When the enemy is gone it walks
// home. It dies when its hit points run out or its lifetime ends; both deaths
// look the same.
//
// Its stats copy is the tower_soldier row of its level (the hit-point upgrade is
// folded into it); the lifetime upgrades are applied here, once, when the soldier
// is created.
class Soldier : public Tower, public EnemyOpponent {
public:
    enum class STATUS : std::int32_t { Idle = 0, Moving = 1, Attacking = 2, Die = 3 };

    static constexpr const char* kDieTimer = "Die";
    static constexpr float kDefaultTimelife = 30.0f;
    // Around the home point, exclusive: enemies farther away are let go.
    static constexpr float kSearchRadius = 2.0f;
    // From the soldier to its enemy, exclusive; independent of the enemy's reach.
    static constexpr float kStrikeDistance = 1.0f;
    // How close counts as standing at the fighting spot, and as being back home.
    static constexpr float kAtFightingSpot = 0.01f;
    static constexpr float kAtHome = 0.1f;
    // Retired enemies wait far to the right of the map (x 1000).
    static constexpr float kRetiredX = 20.0f;
    static constexpr float kHealRadius = 2.0f;  // exclusive
    static constexpr int kHeals = 5;            // the first at once, then one a second
    static constexpr float kHealInterval = 1.0f;
    static constexpr std::int32_t kHealAmount = 30;
    // Hit splashes show this far above the feet.
    static constexpr float kSplashHeight = 0.3f;

    STATUS eStatus = STATUS::Idle;
    engine::Ref<engine::AudioSource> m_auSoundDie;  // its clip may be absent
    // Seconds; lengthened by the lifetime upgrades when the soldier is created.
    float fTimelife = kDefaultTimelife;
    // The figure, turned to face its way; the animator plays on it.
    engine::Ref<engine::GameObject> m_tranRender;
    engine::Ref<WorldBar> _hpBar;
    // Where this soldier stands beside the enemy it fights (drawn per soldier, so
    // the soldiers of one group stand apart).
    engine::Vector3 vDetalPos;
    // Home: where it returns and around which it looks for enemies.
    engine::Vector2 vOldPos;
    engine::Ref<engine::Animator> m_animator;
    std::string m_aniMove;
    std::string m_aniAttack;
    std::string m_aniIdie;
    // The last hit splash and death mark taken from the pools.
    engine::Ref<engine::GameObject> objBloodEff;
    engine::Ref<engine::GameObject> objBloodMark;
    engine::Vector3 vTargetPos;  // where it is walking to
    // Figure rotations when walking right, and otherwise.
    engine::Vector3 vRight{0.0f, 180.0f, 0.0f};
    engine::Vector3 vLeft{0.0f, 0.0f, 0.0f};
    // Game time of the last strike animation: it is never cut short.
    float _attackAnimStartTime = -std::numeric_limits<float>::infinity();

    // Stores the status and plays its clip; Die dies.
    void SetStatus(STATUS _status);
    bool isStatus(STATUS _status) const { return eStatus == _status; }
    // One frame of walking to (and standing beside) the enemy, or back home.
    void MoveToEnemy(Enemy* _enemy);
    // One frame's step toward the point, facing it, keeping z = y.
    void MoveTo(engine::Vector2 _point);
    // A strike, when the enemy is a live ground unit strictly within kStrikeDistance.
    void Attack(Enemy& _enemy) override;
    // The nearest ground enemy strictly within kSearchRadius of home, or none.
    void FindCurrentEnemy() override;
    // A blow of an enemy; dies at once when the hit points reach 0.
    void ReduceHP(std::int32_t _damage) override;
    // (x, y) of the soldier.
    engine::Vector2 GetCurrentPos() const override;
    // Heals kHeals times when the point lies strictly within kHealRadius.
    void SkillAddMoreHP(engine::Vector2 _point);
    void Rotation(float _angle);
    // Blood, the death sound, and the soldier destroyed; once, however many blows
    // land in the frame.
    void Die();

    // A home point other than where the soldier was created (the barracks' rally
    // point): it walks there when it first runs. Call it before that first frame.
    void SetHomePoint(engine::Vector2 _home) { assignedHome_ = _home; }

    void Init() override;
    void GetDataTowerConfig() override;

    // The bar shows current / maximum, empty (never negative) at 0 or below.
    static void ShowHpBar(WorldBar* _bar, std::int32_t _current, std::int32_t _maximum);

protected:
    void Update() override;

private:
    // Plays the clip unless it is the one running already.
    void PlayClip(const std::string& name);
    bool StrikeAnimationRunning() const;
    // fTimelife grown by the active lifetime upgrades.
    float LifetimeWithUpgrades() const;
    void ShowEffect(ITEMS_POOLING eItem, engine::Vector3 position,
                    engine::Ref<engine::GameObject>& shown) const;
    engine::Vector3 SplashPosition() const;
    engine::Routine Heal();

    std::optional<engine::Vector2> assignedHome_;
    bool lifetimeStarted_ = false;
};

}  // namespace game
