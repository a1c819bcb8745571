/*
 * Runs an enemy from spawn to retirement as a small state machine. Start enters Init, which loads
 * the stats, lists the enemy with the pools and goes straight on to Moving. Damage from skills,
 * rockets and poison meets in ReduceHP, which enters Die when the health runs out; Die and
 * CompleteMission both post their events before the object is moved away and deactivated. Freezing
 * and the fight with a soldier run on named timers beside the status, and those timers call back
 * into SetStatus.
 */
#include "game/battle/Enemy.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/battle/EnemyAnimation.h"
#include "game/battle/EnemyMove.h"
#include "game/battle/EnemySkillEvents.h"
#include "game/battle/TheLevel.h"
#include "game/battle/TheObjPoolingManager.h"
#include "game/battle/TimeLife.h"
#include "game/battle/WorldBar.h"
#include "game/config/TheDataManager.h"
#include "game/foundation/SaturatingMath.h"
#include "game/foundation/TheEventManager.h"
#include "game/services/TheSound.h"

namespace game {

namespace {

using ITEMS_POOLING = TheEnumManager::ITEMS_POOLING;
using UPGRADE = TheEnumManager::UPGRADE;

constexpr float kBossMoveAnimationSpeed = 0.5f;
constexpr float kBossFreezeBlockScale = 2.0f;
// The freeze block is drawn just in front of the body.
constexpr float kFreezeBlockDepth = 0.01f;

// A free effect of the pool placed at the point and shown; null when the battle
// has no such pool or it yields nothing.
engine::GameObject* ShowEffect(ITEMS_POOLING eItem, engine::Vector3 position) {
    TheObjPoolingManager* pools = TheObjPoolingManager::Instance();
    if (pools == nullptr) {
        return nullptr;
    }
    engine::GameObject* effect = pools->GetObj(eItem).GetItem();
    if (effect != nullptr) {
        // Placed before it is activated, so the effect does not appear at the spot of its last
        // use.
        effect->transform().SetPosition(position);
        effect->SetActive(true);
    }
    return effect;
}

engine::Vector3 OnGround(engine::Vector2 point) {
    return {point.x, point.y, 0.0f};
}

}  // namespace

void Enemy::Awake() {
    // Any of these three may be absent; later code checks each one before using it.
    m_EnemyMove = GetComponent<EnemyMove>();
    m_enemyAnimation = GetComponent<EnemyAnimation>();
    _hpBar = gameObject().GetComponentInChildren<WorldBar>(true);
}

// Mirrors OnDisable: each subscription made here is dropped there with a handler built from the
// same object and method, so the two lists must change together.
void Enemy::OnEnable() {
    EnemySkillEvents::OnUsedSkillFreeze().Subscribe(MakeHandler(this, &Enemy::PlayerFreezeSkill));
    EnemySkillEvents::OnUsedSkillMineOnRoad().Subscribe(
        MakeHandler(this, &Enemy::PlayerMineOnRoadSkill));
    EnemySkillEvents::OnUserSkillBoomFromSky().Subscribe(
        MakeHandler(this, &Enemy::PlayerBoomFromSkySkill));
    TheEventManager::SubscribeOnRocketHit(MakeHandler(this, &Enemy::HitRocket));
}

void Enemy::OnDisable() {
    EnemySkillEvents::OnUsedSkillFreeze().Unsubscribe(MakeHandler(this, &Enemy::PlayerFreezeSkill));
    EnemySkillEvents::OnUsedSkillMineOnRoad().Unsubscribe(
        MakeHandler(this, &Enemy::PlayerMineOnRoadSkill));
    EnemySkillEvents::OnUserSkillBoomFromSky().Unsubscribe(
        MakeHandler(this, &Enemy::PlayerBoomFromSkySkill));
    TheEventManager::UnsubscribeOnRocketHit(MakeHandler(this, &Enemy::HitRocket));
    // Die asks for this removal too and then deactivates the object, which leads here, so the
    // removal must tolerate an enemy that is no longer listed. This call covers an enemy switched
    // off in some other way.
    if (TheObjPoolingManager* pools = TheObjPoolingManager::Instance()) {
        pools->RemoveEnemyFormListGameplay(*this);
    }
}

void Enemy::Start() {
    SetStatus(STATUS::Init);
}

void Enemy::SetStatus(STATUS _status) {
    // An inactive enemy keeps its old status, so a call that arrives after Die has switched it off
    // does nothing.
    if (!gameObject().activeInHierarchy()) {
        return;
    }
    // Stored before the switch because SetUpNewLife sets Moving from inside it; storing it
    // afterwards would put Init back.
    eStatus = _status;
    switch (_status) {
        case STATUS::Init:
            SetUpNewLife();
            break;
        case STATUS::Moving:
            if (EnemyAnimation* animation = m_enemyAnimation.get()) {
                animation->Play(EnemyAnimation::ANI::Move,
                                m_enemyData.bBoss ? kBossMoveAnimationSpeed : 1.0f);
            }
            break;
        case STATUS::Attacking:
            if (EnemyMove* move = m_EnemyMove.get()) {
                // Clears the mirroring only for a moment when the blow comes from AttackSoldier,
                // which turns the enemy to its target afterwards.
                move->SetMirrored(false);
            }
            if (EnemyAnimation* animation = m_enemyAnimation.get()) {
                animation->Play(EnemyAnimation::ANI::Attack, 1.0f);
            }
            break;
        case STATUS::Die:
            OnKilled();
            break;
        case STATUS::CompleteMission:
            OnCompletedMission();
            break;
    }
}

void Enemy::SetUpNewLife() {
    TheDataManager* data = TheDataManager::Instance();
    const std::shared_ptr<EnemyData> record =
        data != nullptr ? data->GetEnemyData(TheEnumManager::EnemyRowKey(eEnemyID)) : nullptr;
    if (record != nullptr) {
        // A clone, so that the scaling below changes this enemy's stats and not the table's
        // record.
        m_enemyData = record->Clone();
        m_enemyData.ConfigEnemyDataWithDifficuft(TheDataManager::THE_PLAYER_DATA());
        m_enemyData.ConfigEnemyDataWithUpgradeSystem(data->Upgrades());
        // Outside a battle there is no wave to grow with.
        if (const TheLevel* level = TheLevel::Instance()) {
            m_enemyData.ConfigEnemyDataWithLevel(TheDataManager::THE_PLAYER_DATA().iCurrentLevel,
                                                 level->iCurrentWave, level->iMAX_WAVE_CONFIG);
        }
    } else {
        // The setup carries on after this message with whatever stats m_enemyData already held.
        engine::Debug::LogError("Enemy " + TheEnumManager::EnemyRowKey(eEnemyID) +
                                " has no row in the enemy table");
    }
    if (WorldBar* bar = _hpBar.get()) {
        bar->SetValue(1.0f);
    }
    if (EnemyMove* move = m_EnemyMove.get()) {
        move->Init();
    }
    if (TheObjPoolingManager* pools = TheObjPoolingManager::Instance()) {
        // Listed before the birth event, so a handler of that event already finds the enemy in the
        // list.
        pools->AddToEnemylistGameplay(*this);
    }
    TheEventManager::PostEnemyEvent(*this, EnemyEventID::OnEnemyIsBorn);
    SetStatus(STATUS::Moving);
    // ReduceHP ignores hits while the flag is false. Die clears it, and this timer sets it
    // kImmunitySeconds after the setup.
    Invoke("SetAllowReduceHP", kImmunitySeconds, [this] { SetAllowReduceHP(); });
}

void Enemy::SetAllowReduceHP() {
    bAllowReduceHp = true;
}

void Enemy::OnKilled() {
    // Zero health makes ReduceHP reject further hits, including one made by a handler of the
    // events below.
    m_enemyData.iHP = 0;
    if (TheLevel* level = TheLevel::Instance()) {
        level->Earn(m_enemyData.iCoin);
    }
    TheEventManager::PostEvent(EventID::UPDATE_BOARD_INFO);
    // Read before Die moves the enemy to its retired position; the effects need the place where it
    // fell.
    const engine::Vector3 position = transform().position();
    objBloodMark = ShowEffect(
        m_enemyData.bBoss ? ITEMS_POOLING::Explosion_of_mine : ITEMS_POOLING::BloodMark, position);
    PlayDeathSound();
    ShowEffect(ITEMS_POOLING::EffEnemyText, OnGround(position));
    // Infantry that is not a boss gets a second blood mark: the first keeps the enemy's z, this
    // one lies at z 0.
    if (m_enemyData.bIsInfantry) {
        ShowEffect(ITEMS_POOLING::BloodMark, OnGround(position));
    }
    TheEventManager::PostEnemyEvent(*this, EnemyEventID::OnEnemyIsDetroyedOnRoad);
    Die();
}

// Ends like a kill, but takes a heart and gives no coins, effects or death sound.
void Enemy::OnCompletedMission() {
    if (TheLevel* level = TheLevel::Instance()) {
        level->TakeHeart();
    }
    TheEventManager::PostEvent(EventID::UPDATE_BOARD_INFO);
    TheEventManager::PostEnemyEvent(*this, EnemyEventID::OnEnemyCompletedRoad);
    Die();
}

// The shared end of both ways out. Deactivation comes last because it sets off OnDisable, and from
// then on SetStatus ignores this enemy.
void Enemy::Die() {
    bAllowReduceHp = false;
    transform().SetPosition(kRetiredPosition);
    if (TheObjPoolingManager* pools = TheObjPoolingManager::Instance()) {
        pools->RemoveEnemyFormListGameplay(*this);
    }
    gameObject().SetActive(false);
}

void Enemy::PlayDeathSound() {
    // Through the sound player, so the player's sound switch silences it too.
    const engine::AudioSource* source = m_auEnemyDie.get();
    TheSound* sound = TheSound::Instance();
    if (source != nullptr && sound != nullptr) {
        sound->PlaySound(source->clip());  // a missing clip plays nothing
    }
}

engine::Vector2 Enemy::CurrentPos() const {
    return transform().position();
}

// The body point if there is one, else the object's own position. HitRocket measures from here,
// while the skills measure from CurrentPos.
engine::Vector2 Enemy::BulletPos() const {
    const engine::GameObject* body = m_tranBodyPoint.get();
    return (body != nullptr ? *body : gameObject()).transform().position();
}

void Enemy::ReduceHP(std::int32_t _damage) {
    engine::GameObject* body = m_tranBodyPoint.get();
    // Refuses a hit during immunity, on an enemy already at zero health, which would otherwise die
    // and pay its coins twice, and on one without a body point, where the splash would have no
    // place.
    if (!bAllowReduceHp || m_enemyData.iHP <= 0 || body == nullptr) {
        return;
    }
    ShowHitSplash(body->transform().position());
    m_enemyData.iHP = saturating::Subtract(m_enemyData.iHP, _damage);
    if (WorldBar* bar = _hpBar.get()) {
        // The casts keep the fraction: 30 of 40 health gives 0.75, where integer division would
        // give 0.
        bar->SetValue(static_cast<float>(m_enemyData.iHP) / static_cast<float>(m_enemyData.iMaxHp));
    }
    if (m_enemyData.iHP <= 0) {
        SetStatus(STATUS::Die);
    }
}

// One hit splash per enemy at a time: a hit while the last one still shows sends it
// back to its pool first, so no more splashes are out at once than enemies walk (the
// pool is sized to the largest wave). Within its life the splash is still this
// enemy's: only its own TimeLife returns it to the pool.
void Enemy::ShowHitSplash(engine::Vector3 position) {
    engine::GameObject* last = objBloodEff.get();
    const TimeLife* life = last != nullptr ? last->GetComponent<TimeLife>() : nullptr;
    // With a lifetime of 0.5, a splash shown 0.3 seconds ago is recalled; one shown 0.6 seconds
    // ago may already serve another enemy and is left alone.
    if (life != nullptr && last->activeSelf() &&
        engine::Time::time() - fBloodShownAt < life->fTimelife) {
        last->SetActive(false);
    }
    if (engine::GameObject* blood = ShowEffect(ITEMS_POOLING::BloodOfEnemy, position)) {
        objBloodEff = blood;
        fBloodShownAt = engine::Time::time();
    }
}

float Enemy::SkillValue(UPGRADE eUpgrade) {
    const TheDataManager* data = TheDataManager::Instance();
    const std::shared_ptr<UpgradeData> upgrade =
        data != nullptr ? data->GetUpgradeData(eUpgrade) : nullptr;
    if (upgrade == nullptr) {
        return 0.0f;
    }
    float value = upgrade->fValueDefaul;
    if (upgrade->isActived) {
        value *= 1.0f + upgrade->GetFatorUp();
    }
    return value;
}

// Halts an enemy within the radius, edge included, and sets the timer that undoes it. The status
// is left as it was; AttackSoldier looks at bIsFreeze to hold back its blows.
void Enemy::PlayerFreezeSkill(engine::Vector2 _pos) {
    if (engine::Vector2::Distance(CurrentPos(), _pos) > kFreezeRadius) {
        return;
    }
    bIsFreeze = true;
    if (EnemyAnimation* animation = m_enemyAnimation.get()) {
        animation->Stop();
    }
    if (EnemyMove* move = m_EnemyMove.get()) {
        move->fSpeed = 0.0f;
    }
    const float freezeTime = SkillValue(UPGRADE::Skill_MoreTimeForFreeze);
    Invoke("ExitFreezingMode", freezeTime, [this] { ExitFreezingMode(); });

    TheObjPoolingManager* pools = TheObjPoolingManager::Instance();
    // Taken from the pool directly and not through ShowEffect, because depth, scale and lifetime
    // must be set before the block is activated.
    engine::GameObject* ice =
        pools != nullptr ? pools->GetObj(ITEMS_POOLING::FreezeEff).GetItem() : nullptr;
    if (ice == nullptr) {
        return;
    }
    const engine::GameObject* body = m_tranBodyPoint.get();
    engine::Vector3 position = (body != nullptr ? *body : gameObject()).transform().position();
    position.z -= kFreezeBlockDepth;
    ice->transform().SetPosition(position);
    const float scale = m_enemyData.bBoss ? kBossFreezeBlockScale : 1.0f;
    ice->transform().SetLocalScale({scale, scale, scale});
    if (TimeLife* life = ice->GetComponent<TimeLife>()) {
        // Gives the block the same duration as the freeze, so the ice does not outlast the
        // standstill.
        life->fTimelife = freezeTime;
    }
    ice->SetActive(true);
}

// Goes back to Moving even if the enemy was fighting. The soldier timer is not cancelled, so a
// soldier still in range brings Attacking back on its next tick.
void Enemy::ExitFreezingMode() {
    bIsFreeze = false;
    if (EnemyMove* move = m_EnemyMove.get()) {
        move->fSpeed = m_enemyData.fMoveSpeed;
    }
    SetStatus(STATUS::Moving);
}

void Enemy::PlayerMineOnRoadSkill(engine::Vector2 _pos) {
    if (engine::Vector2::Distance(CurrentPos(), _pos) <
        SkillValue(UPGRADE::Skill_MoreRangeForMineOnRoad)) {
        ReduceHP(kMineDamage);
    }
}

void Enemy::PlayerBoomFromSkySkill(engine::Vector2 _pos) {
    if (engine::Vector2::Distance(CurrentPos(), _pos) <
        SkillValue(UPGRADE::Skill_MoreRangeForFireFromSky)) {
        ReduceHP(kFireFromSkyDamage);
    }
}

// Each call starts its own routine, so overlapping ponds add up. The first hit lands after a full
// second, and all of them pass through the checks of ReduceHP.
void Enemy::HitPondOfPoison(std::int32_t damagePerSecond) {
    StartCoroutine(PoisonRoutine(damagePerSecond));
}

engine::Routine Enemy::PoisonRoutine(std::int32_t damagePerSecond) {
    for (int hit = 0; hit < kPoisonHits; ++hit) {
        co_await engine::WaitForSeconds{1.0f};
        ReduceHP(damagePerSecond);
    }
}

void Enemy::HitRocket(engine::Vector2 _pos, std::int32_t _damage) {
    if (engine::Vector2::Distance(BulletPos(), _pos) < kRocketSplashRadius) {
        ReduceHP(_damage);
    }
}

void Enemy::SetSoldierAttack(engine::Ref<engine::Component> _soldier) {
    CURRENT_SOLDIER_TARGET = std::move(_soldier);
    // A new target replaces the old one without restarting a running timer, so the rhythm of blows
    // is kept. The interval is read only when the timer starts.
    if (!IsInvoking("AttackSoldier")) {
        InvokeRepeating("AttackSoldier", kFirstSoldierAttackDelay, m_enemyData.fShootingSpeed,
                        [this] { AttackSoldier(); });
    }
}

// The target is held as a plain component and cast on each use; the result is null without a
// target or when it is not an EnemyOpponent.
EnemyOpponent* Enemy::CurrentSoldierTarget() const {
    return dynamic_cast<EnemyOpponent*>(CURRENT_SOLDIER_TARGET.get());
}

void Enemy::AttackSoldier() {
    // A soldier that no longer exists is out of reach: the enemy walks on.
    EnemyOpponent* soldier = CurrentSoldierTarget();
    if (soldier != nullptr) {
        const engine::Vector2 soldierPos = soldier->GetCurrentPos();
        if (engine::Vector2::Distance(CurrentPos(), soldierPos) < m_enemyData.fRange) {
            // A frozen enemy strikes no blow and keeps its status, but it still turns to the
            // soldier and the timer runs on.
            if (!bIsFreeze) {
                SetStatus(STATUS::Attacking);
                soldier->ReduceHP(m_enemyData.iDamage);
            }
            FaceTowards(soldierPos.x);
            return;
        }
    }
    // Nobody is in reach. A fighting enemy walks on and its timer ends; one already Moving keeps
    // the timer, so a soldier it has yet to reach is attacked on the first tick in range.
    if (!isStatus(STATUS::Moving)) {
        SetStatus(STATUS::Moving);
        CancelInvoke("AttackSoldier");
    }
}

void Enemy::FaceTowards(float x) {
    if (EnemyMove* move = m_EnemyMove.get()) {
        // Mirrored when the target is to the left or at exactly the same x.
        move->SetMirrored(!(x > CurrentPos().x));
    }
}

}  // namespace game
