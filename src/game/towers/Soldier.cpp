/*
 * Runs a soldier's walking, fighting and dying. Each frame Update hands CURRENT_ENEMY to
 * MoveToEnemy, which sets vTargetPos and the status and then takes one step. Damage does not
 * depend on the animation: Attack checks the distance itself and strikes. Lost hit points, the
 * lifetime timer and SetStatus with Die all end in Die, which acts once. Init reads the home
 * point, so SetHomePoint has to come before it.
 */
#include "game/towers/Soldier.h"

#include <algorithm>
#include <array>
#include <memory>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Animator.h"
#include "game/battle/Enemy.h"
#include "game/battle/TheObjPoolingManager.h"
#include "game/battle/WorldBar.h"
#include "game/config/TheDataManager.h"
#include "game/foundation/SaturatingMath.h"
#include "game/services/TheSound.h"

namespace game {

namespace {

using UPGRADE = TheEnumManager::UPGRADE;

constexpr std::array kStrikeSounds{SoundInGame::attack_soldier, SoundInGame::attack_soldier1,
                                   SoundInGame::attack_soldier2};

// The z of 0 has no effect on the walk, since distances and steps use x and y only.
engine::Vector3 OnGround(engine::Vector2 point) {
    return {point.x, point.y, 0.0f};
}

// The upgrade's increase when it is bought, else 0.
float ActiveFactorUp(UPGRADE eUpgrade) {
    const TheDataManager* data = TheDataManager::Instance();
    const std::shared_ptr<UpgradeData> upgrade =
        data != nullptr ? data->GetUpgradeData(eUpgrade) : nullptr;
    return upgrade != nullptr && upgrade->isActived ? upgrade->GetFatorUp() : 0.0f;
}

}  // namespace

void Soldier::GetDataTowerConfig() {
    LoadStatsOf(eTower == TOWER::soldier ? TOWER::tower_soldier : eTower);
    // The lifetime runs from the creation: a barracks that reloads the stats of a
    // soldier it levels up neither lengthens nor restarts it.
    if (!lifetimeStarted_) {
        lifetimeStarted_ = true;
        fTimelife = LifetimeWithUpgrades();
        Invoke(kDieTimer, fTimelife, [this] { Die(); });
    }
}

// Both gains are taken from the same starting life, so they add up and do not compound: 30 seconds
// with factors 0.3 and 0.5 give 30 + 9 + 15 = 54. It reads fTimelife, which the caller overwrites
// with the result, so it must run only once.
float Soldier::LifetimeWithUpgrades() const {
    const float life = fTimelife;
    return life + life * ActiveFactorUp(UPGRADE::Reinforcement_MoreTimelife30Percent) +
           life * ActiveFactorUp(UPGRADE::Reinforcement_MoreTimelife50Percent);
}

void Soldier::Init() {
    const engine::Vector2 here = GetCurrentPos();
    vOldPos = assignedHome_.value_or(here);
    if (eTower == TOWER::soldier) {
        // x first: the draws are part of a seeded battle's sequence.
        const float x = engine::Random::Range(0.2f, 0.8f);
        const float y = engine::Random::Range(-0.2f, 0.2f);
        // The offset must stay shorter than kStrikeDistance, or a soldier at its fighting spot
        // could not hit. The longest draw, 0.8 by 0.2, is about 0.82 long, within the limit of 1.
        vDetalPos = {x, y, 0.0f};
    } else {
        vDetalPos = {0.5f, 0.15f, 0.0f};
    }
    vTargetPos = OnGround(vOldPos);
    SetStatus(engine::Vector2::Distance(here, vOldPos) < kAtHome ? STATUS::Idle : STATUS::Moving);
    ShowHpBar(_hpBar.get(), 1, 1);
}

// A dead soldier can still be updated before its object is gone; the check keeps it from walking
// or changing its status.
void Soldier::Update() {
    if (eStatus != STATUS::Die) {
        MoveToEnemy(CURRENT_ENEMY.get());
    }
}

void Soldier::MoveToEnemy(Enemy* _enemy) {
    if (_enemy != nullptr && _enemy->CurrentPos().x < kRetiredX) {
        // Set anew each frame, so the soldier follows an enemy that keeps walking.
        vTargetPos = _enemy->transform().position() + vDetalPos;
        const bool beside =
            engine::Vector2::Distance(GetCurrentPos(), vTargetPos) < kAtFightingSpot;
        SetStatus(beside ? STATUS::Attacking : STATUS::Moving);
    } else {
        // Drops a retired enemy as well, so the soldier does not chase it off the map.
        CURRENT_ENEMY = nullptr;
        // A soldier that fought goes home; one still walking to a spot its enemy
        // left walks on to that spot.
        if (eStatus == STATUS::Attacking) {
            SetStatus(STATUS::Moving);
            vTargetPos = OnGround(vOldPos);
        }
        if (engine::Vector2::Distance(GetCurrentPos(), vTargetPos) < kAtHome) {
            SetStatus(STATUS::Idle);
        }
    }
    // Runs in every status, Idle too, so a soldier that went idle within kAtHome of its target
    // still closes the last bit.
    MoveTo(vTargetPos);
}

void Soldier::MoveTo(engine::Vector2 _point) {
    if (engine::GameObject* figure = m_tranRender.get()) {
        figure->transform().SetLocalEulerAngles(_point.x > vCurrentPos.x ? vRight : vLeft);
    }
    // Scaled by the frame time so that the pace does not depend on the frame rate: a speed of 2
    // over 0.05 seconds is a step of 0.1.
    const float step = m_myTowerData.fMoveSpeed * engine::Time::deltaTime();
    PlaceAt(engine::Vector2::MoveTowards(GetCurrentPos(), _point, step));
}

// MoveToEnemy calls this every frame, often with the same status. A walk held back by a running
// strike therefore starts on a later call, once the strike has ended.
void Soldier::SetStatus(STATUS _status) {
    eStatus = _status;
    switch (_status) {
        case STATUS::Idle:
            PlayClip(m_aniIdie);
            break;
        case STATUS::Moving:
            if (!StrikeAnimationRunning()) {
                PlayClip(m_aniMove);
            }
            break;
        case STATUS::Attacking:
            if (!StrikeAnimationRunning()) {
                PlayClip(m_aniAttack);
                _attackAnimStartTime = engine::Time::time();
            }
            break;
        case STATUS::Die:
            Die();
            break;
    }
}

void Soldier::PlayClip(const std::string& name) {
    engine::Animator* animator = m_animator.get();
    // Without this check the calls of each frame would restart the clip at its first picture. A
    // clip of the same name that has ended is played again.
    if (animator == nullptr || (animator->isPlaying() && animator->currentClip() == name)) {
        return;
    }
    animator->Play(name);
}

// A strike begun at 10.0 with a clip of 0.5 seconds is running at 10.3 and over at 10.5. The start
// time is minus infinity at first, so nothing holds back the first strike.
bool Soldier::StrikeAnimationRunning() const {
    const engine::Animator* animator = m_animator.get();
    return animator != nullptr &&
           engine::Time::time() - _attackAnimStartTime < animator->GetClipLength(m_aniAttack);
}

// For other kinds CURRENT_ENEMY is left as it is. The search is centred on home and not on the
// soldier, so a chase cannot draw it farther and farther along the road.
void Soldier::FindCurrentEnemy() {
    if (eTower != TOWER::soldier) {
        return;
    }
    const TheObjPoolingManager* pools = TheObjPoolingManager::Instance();
    CURRENT_ENEMY = pools != nullptr ? pools->FindNearestEnemy(vOldPos, kSearchRadius,
                                                               TheEnumManager::ENEMY_KIND::Infantry)
                                     : nullptr;
}

void Soldier::Attack(Enemy& _enemy) {
    // The distance is checked here because a call can come while the soldier is still walking up.
    // The sound is drawn after these checks, so a strike that fails them uses no random number.
    if (eStatus == STATUS::Die || !_enemy.gameObject().activeInHierarchy() ||
        _enemy.m_enemyData.bIsAirForece ||
        engine::Vector2::Distance(_enemy.CurrentPos(), GetCurrentPos()) >= kStrikeDistance) {
        return;
    }
    TheSound::Play(kStrikeSounds.at(static_cast<std::size_t>(
        engine::Random::Range(0, static_cast<int>(kStrikeSounds.size())))));
    _enemy.SetSoldierAttack(*this);
    _enemy.ReduceHP(m_myTowerData.iDamage);
}

void Soldier::ReduceHP(std::int32_t _damage) {
    ShowEffect(ITEMS_POOLING::BloodOfEnemy, SplashPosition(), objBloodEff);
    // The subtraction saturates, so an extreme damage value cannot wrap round into a gain of hit
    // points.
    m_myTowerData.iHP = saturating::Subtract(m_myTowerData.iHP, _damage);
    ShowHpBar(_hpBar.get(), m_myTowerData.iHP, m_myTowerData.iMaxHp);
    if (m_myTowerData.iHP <= 0) {
        ShowEffect(ITEMS_POOLING::BloodMark, transform().position(), objBloodMark);
        eStatus = STATUS::Die;
        Die();
    }
}

void Soldier::ShowHpBar(WorldBar* _bar, std::int32_t _current, std::int32_t _maximum) {
    // A maximum of 0 leaves the bar as it was and avoids the division. 15 of 60 shows 0.25 and -5
    // of 60 shows 0; a value above 1, possible after a heal, is passed on unchanged.
    if (_bar != nullptr && _maximum != 0) {
        _bar->SetValue(std::max(static_cast<float>(_current) / static_cast<float>(_maximum), 0.0f));
    }
}

void Soldier::Die() {
    // Several blows of one frame may each bring the hit points to 0.
    if (gameObject().destroyRequested()) {
        return;
    }
    eStatus = STATUS::Die;
    ShowEffect(ITEMS_POOLING::BloodOfEnemy, SplashPosition(), objBloodEff);
    // Through the sound player, so the player's sound switch silences it too.
    const engine::AudioSource* deathSound = m_auSoundDie.get();
    if (TheSound* sound = TheSound::Instance(); sound != nullptr && deathSound != nullptr) {
        sound->PlaySound(deathSound->clip());  // a missing clip plays nothing
    }
    // Stops the pending timers, so the lifetime timer does not fire for a soldier already killed
    // in battle.
    CancelInvoke();
    engine::Destroy(&gameObject());
}

void Soldier::SkillAddMoreHP(engine::Vector2 _point) {
    if (engine::Vector2::Distance(GetCurrentPos(), _point) < kHealRadius) {
        // Each call starts a Heal of its own, so two calls close together overlap and both give
        // their doses.
        StartCoroutine(Heal());
    }
}

engine::Routine Soldier::Heal() {
    for (int i = 0; i < kHeals; ++i) {
        if (i > 0) {
            co_await engine::WaitForSeconds{kHealInterval};
        }
        // A wounded soldier gains a whole dose, even past its maximum; a healthy one
        // is set back to it.
        MyTowerData& stats = m_myTowerData;
        // With a maximum of 100, a soldier at 50 that takes no damage goes to 80, 110, 100, 100
        // and 100. The hit points are read after each wait, so blows between doses count.
        stats.iHP = stats.iHP < stats.iMaxHp ? stats.iHP + kHealAmount : stats.iMaxHp;
        ShowHpBar(_hpBar.get(), stats.iHP, stats.iMaxHp);
    }
}

engine::Vector2 Soldier::GetCurrentPos() const {
    return transform().position();
}

void Soldier::Rotation(float _angle) {
    if (engine::GameObject* figure = m_tranRender.get()) {
        figure->transform().SetLocalEulerAngles({0.0f, _angle, 0.0f});
    }
}

void Soldier::ShowEffect(ITEMS_POOLING eItem, engine::Vector3 position,
                         engine::Ref<engine::GameObject>& shown) const {
    // When the pool gives nothing, the effect is skipped and the stored reference keeps its
    // earlier object. The position is set before activation, so a reused effect does not appear at
    // its old place.
    if (engine::GameObject* effect = TakeFromPool(eItem)) {
        effect->transform().SetPosition(position);
        effect->SetActive(true);
        shown = effect;
    }
}

engine::Vector3 Soldier::SplashPosition() const {
    const engine::Vector3 feet = transform().position();
    return {feet.x, feet.y + kSplashHeight, feet.z};
}

}  // namespace game
