#include "game/towers/Tower.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "game/battle/Enemy.h"
#include "game/battle/MainCode_Gameplay.h"
#include "game/battle/TheLevel.h"
#include "game/battle/TheObjPoolingManager.h"
#include "game/config/TheDataManager.h"
#include "game/foundation/TheEventManager.h"

namespace game {

std::string Tower::TemplatePath(TOWER eTower) {
    return "Towers/" + ToString(eTower);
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
    Tower::FindCurrentEnemy();
}

void Tower::UpgradeTower() {
    TheLevel* level = TheLevel::Instance();
    if (level == nullptr) {
        return;
    }
    const std::int32_t price = m_myTowerData.iPriceToUpgrade;
    if (level->iOriginalCoin.Value() < price) {
        if (MainCode_Gameplay::HOOKS.ShowNote) {
            MainCode_Gameplay::HOOKS.ShowNote(NoteID::NotEnoughtCoin);
        }
        return;
    }
    level->iOriginalCoin.SetValue(level->iOriginalCoin.Value() - price);
    TheEventManager::PostEvent(EventID::UPDATE_BOARD_INFO);

    eTowerLevel = static_cast<TOWER_LEVEL>(static_cast<int>(eTowerLevel) + 1);
    SetTowerRender(static_cast<int>(eTowerLevel), true);
    GetDataTowerConfig();
    ShowCircle();

    CancelInvoke(kFindTimer);
    CancelInvoke(kAttackTimer);
    StartTimers(kSearchIntervalAfterUpgrade);

    PlaySound(SoundInGame::tower_upgrade);
    AfterUpgrade();
}

void Tower::SellTower() {
    PlaySound(SoundInGame::ui_coin);
    if (TheLevel* level = TheLevel::Instance()) {
        level->iOriginalCoin.SetValue(level->iOriginalCoin.Value() + m_myTowerData.iValueOfSell);
        TheEventManager::PostEvent(EventID::UPDATE_BOARD_INFO);
    }
    DestroyTower();
    engine::Destroy(&gameObject());
}

void Tower::PlaceAt(engine::Vector2 pos) {
    vCurrentPos = {pos.x, pos.y, pos.y};
    transform().SetPosition(vCurrentPos);
}

void Tower::ShowLevelUpEffect() {
    TheObjPoolingManager* pools = TheObjPoolingManager::Instance();
    if (pools == nullptr) {
        return;
    }
    if (engine::GameObject* effect =
            pools->GetObj(TheEnumManager::ITEMS_POOLING::Effect_LevelUp).GetItem()) {
        effect->transform().SetPosition(vCurrentPos);
        effect->SetActive(true);
    }
}

void Tower::PlaySound(SoundInGame sound) {
    if (MainCode_Gameplay::HOOKS.PlaySoundInGame) {
        MainCode_Gameplay::HOOKS.PlaySoundInGame(sound);
    }
}

}  // namespace game
