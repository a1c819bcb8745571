/*
 * Gives every tower its life cycle: load stats, take a place on the map, search and attack on
 * timers, upgrade, and be sold. Awake loads the stats that Start needs for the range circle and
 * the timer intervals. The search timer writes CURRENT_ENEMY and the attack timer reads it, so the
 * two meet only in that handle. Upgrading reloads the stats for the new level and restarts both
 * timers, while derived kinds add their behaviour through the virtual calls made along the way.
 */
#include "game/towers/Tower.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "game/battle/Enemy.h"
#include "game/battle/TheLevel.h"
#include "game/battle/TheObjPoolingManager.h"
#include "game/config/TheDataManager.h"
#include "game/foundation/TheEventManager.h"
#include "game/services/TheSound.h"
#include "game/towers/projectiles/BulletBezier.h"

namespace game {

std::string Tower::TemplatePath(TOWER eTower) {
    return TowerTemplatePath(eTower);
}

void Tower::Awake() {
    GetDataTowerConfig();
    const engine::Vector3 placed = transform().position();
    PlaceAt({placed.x, placed.y});
}

void Tower::Start() {
    Init();
    ShowCircle();
    StartTimers(m_myTowerData.fAttackSpeed / 3.0f);
    SetTowerRender(static_cast<int>(eTowerLevel), false);
    TheEventManager::PostEvent(EventID::TOWER_PLACED);
}

// SellTower also calls DestroyTower directly, so an override can run more than once for one tower
// and must tolerate that.
void Tower::OnDisable() {
    DestroyTower();
}

void Tower::StartTimers(float searchInterval) {
    InvokeRepeating(kFindTimer, 0.0f, searchInterval, [this] { FindCurrentEnemy(); });
    InvokeRepeating(kAttackTimer, kFirstAttackDelay, m_myTowerData.fAttackSpeed,
                    [this] { Attack(); });
}

void Tower::GetDataTowerConfig() {
    LoadStatsOf(eTower);
}

void Tower::LoadStatsOf(TOWER kind) {
    const TheDataManager* data = TheDataManager::Instance();
    if (data == nullptr) {
        return;
    }
    if (const std::shared_ptr<MyTowerData> record = data->GetTowerData(kind, eTowerLevel)) {
        // A clone, so that changes to this tower's stats do not reach the table's record or other
        // towers.
        m_myTowerData = record->Clone();
        m_myTowerData.eTowerLevel = eTowerLevel;
    }
}

void Tower::ShowCircle() {
    engine::GameObject* circle = m_objCricleRange.get();
    if (circle == nullptr) {
        return;
    }
    const float range = m_myTowerData.fRange;
    circle->transform().SetLocalScale({range, range, range});
    // Activating an object that is already active does nothing; it is switched off first so that
    // its appearance starts again.
    circle->SetActive(false);
    circle->SetActive(true);
}

void Tower::Attack() {
    if (Enemy* enemy = CURRENT_ENEMY.get()) {
        Attack(*enemy);
    }
}

void Tower::FindCurrentEnemy() {
    const TheObjPoolingManager* pools = TheObjPoolingManager::Instance();
    CURRENT_ENEMY = pools != nullptr ? pools->FindNearestEnemy(CurrentPos2D(), m_myTowerData.fRange,
                                                               TheEnumManager::ENEMY_KIND::All)
                                     : nullptr;
}

void Tower::KeepOrFindTarget() {
    if (const Enemy* enemy = CURRENT_ENEMY.get();
        enemy != nullptr &&
        engine::Vector2::Distance(enemy->CurrentPos(), CurrentPos2D()) <= m_myTowerData.fRange) {
        return;
    }
    // Names the base version on purpose: an override of FindCurrentEnemy that calls this method
    // would otherwise call itself without end.
    Tower::FindCurrentEnemy();
}

void Tower::UpgradeTower() {
    TheLevel* level = TheLevel::Instance();
    // There is no level past level_4 (its row asks 0 coins for the next one).
    if (level == nullptr || eTowerLevel == TOWER_LEVEL::level_4) {
        return;
    }
    // Read before the stats are reloaded, because afterwards this field holds the price of the
    // level after the next.
    const std::int32_t price = m_myTowerData.iPriceToUpgrade;
    if (!level->TrySpend(price)) {
        return;
    }
    TheEventManager::PostEvent(EventID::UPDATE_BOARD_INFO);

    // Must rise before GetDataTowerConfig, which looks up the record by eTowerLevel. ShowCircle in
    // turn needs the new range from that record.
    eTowerLevel = static_cast<TOWER_LEVEL>(static_cast<int>(eTowerLevel) + 1);
    SetTowerRender(static_cast<int>(eTowerLevel), true);
    GetDataTowerConfig();
    ShowCircle();

    // The running timers still use the old fAttackSpeed, and without cancelling them the tower
    // would search and attack on two schedules.
    CancelInvoke(kFindTimer);
    CancelInvoke(kAttackTimer);
    StartTimers(kSearchIntervalAfterUpgrade);

    TheSound::Play(SoundInGame::tower_upgrade);
    AfterUpgrade();
}

void Tower::SellTower() {
    TheSound::Play(SoundInGame::ui_coin);
    if (TheLevel* level = TheLevel::Instance()) {
        level->Earn(m_myTowerData.iValueOfSell);
        TheEventManager::PostEvent(EventID::UPDATE_BOARD_INFO);
    }
    // Runs while the object still exists, so that a kind can release what it holds.
    DestroyTower();
    engine::Destroy(&gameObject());
}

void Tower::PlaceAt(engine::Vector2 pos) {
    // For example, (2, -1) becomes (2, -1, -1).
    vCurrentPos = {pos.x, pos.y, pos.y};
    transform().SetPosition(vCurrentPos);
}

void Tower::ShowLevel(int _level, bool _animate) {
    if (engine::GameObject* mount = m_objMount.get()) {
        engine::Vector3 deck = mount->transform().localPosition();
        // Only the height changes; the mount keeps its own x and z. A level outside 0 to 3 makes
        // at() throw.
        deck.y = LIST_MOUNT_HEIGHT.at(static_cast<std::size_t>(_level));
        mount->transform().SetLocalPosition(deck);
    }
    if (!_animate) {
        return;
    }
    if (engine::GameObject* effect = TakeFromPool(ITEMS_POOLING::Effect_LevelUp)) {
        effect->transform().SetPosition(vCurrentPos);
        effect->SetActive(true);
    }
}

void Tower::ShowLevelSprite(const engine::Ref<engine::SpriteRenderer>& render,
                            const LevelSprites& sprites, int _level) {
    if (engine::SpriteRenderer* sprite = render.get()) {
        sprite->SetSprite(sprites.at(static_cast<std::size_t>(_level)));
    }
}

void Tower::ShowLevelBody(const LevelBodies& bodies, int _level) {
    for (std::size_t i = 0; i < bodies.size(); ++i) {
        // Levels without a body are skipped, so a kind may leave entries empty.
        if (engine::GameObject* body = bodies[i].get()) {
            body->SetActive(static_cast<int>(i) == _level);
        }
    }
}

BulletBezier* Tower::LaunchArcBullet(ITEMS_POOLING eItem, engine::Vector2 start, Enemy& target) {
    // Tested before the pool is asked, so that no projectile is taken for a shot that will not
    // happen.
    if (!target.gameObject().activeInHierarchy()) {
        return nullptr;
    }
    engine::GameObject* item = TakeFromPool(eItem);
    BulletBezier* bullet = item != nullptr ? item->GetComponent<BulletBezier>() : nullptr;
    if (bullet == nullptr) {
        return nullptr;
    }
    item->SetActive(true);
    item->transform().SetPosition({start.x, start.y, 0.0f});
    bullet->Shot(start, &target, *this);
    return bullet;
}

engine::GameObject* Tower::TakeFromPool(ITEMS_POOLING eItem) {
    TheObjPoolingManager* pools = TheObjPoolingManager::Instance();
    return pools != nullptr ? pools->GetObj(eItem).GetItem() : nullptr;
}

}  // namespace game
