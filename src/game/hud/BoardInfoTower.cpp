#include "game/hud/BoardInfoTower.h"

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/config/MyTowerData.h"
#include "game/config/TheDataManager.h"
#include "game/foundation/NumberText.h"
#include "game/towers/Tower.h"

namespace game {

namespace {

void SetText(const engine::Ref<engine::Text>& label, std::string text) {
    if (label) {
        label->SetText(std::move(text));
    }
}

}  // namespace

void BoardInfoTower::ShowTowerInfo(engine::GameObject& towerObject) {
    if (const Tower* tower = towerObject.GetComponent<Tower>()) {
        ShowContent(tower->eTower, tower->m_myTowerData);
    }
}

std::string BoardInfoTower::NumberText(float value) {
    return ShortestDecimal(value);
}

void BoardInfoTower::Awake() {
    ManagerInstance<BoardInfoTower>::Claim(*this);
}

// Hidden until a tower is selected; it stays active until here so that it claims
// Instance when the scene wakes.
void BoardInfoTower::Start() {
    Hide();
}

std::string BoardInfoTower::FigureText(const std::string& now, const std::string& next,
                                       const std::string& unit) {
    return (next.empty() || next == now ? now : now + " \u2192 " + next) + unit;
}

// Beside each figure, what the next upgrade makes of it, so an upgrade is chosen knowing
// what it buys; a tower at its last level shows its figures alone.
void BoardInfoTower::ShowContent(TOWER _eTower, const MyTowerData& _towerdata) {
    const TheDataManager* data = TheDataManager::Instance();
    if (iImageIconTower && data != nullptr) {
        iImageIconTower->SetSprite(data->GetIconTower(_eTower).sprIcon);
    }
    std::shared_ptr<MyTowerData> next;
    if (data != nullptr && _towerdata.eTowerLevel != TOWER_LEVEL::level_4) {
        next = data->GetTowerData(
            _eTower,
            static_cast<TOWER_LEVEL>(static_cast<std::int32_t>(_towerdata.eTowerLevel) + 1));
    }
    const auto level = static_cast<std::int32_t>(_towerdata.eTowerLevel) + 1;
    SetText(txtTowerName, _towerdata.strName);
    SetText(txtLevel, FigureText(std::to_string(level), next ? std::to_string(level + 1) : ""));
    SetText(txtDamage, FigureText(std::to_string(_towerdata.GetDamageToShow()),
                                  next ? std::to_string(next->GetDamageToShow()) : ""));
    SetText(txtRange,
            FigureText(NumberText(_towerdata.fRange), next ? NumberText(next->fRange) : ""));
    SetText(txtSpeedAttack, FigureText(NumberText(_towerdata.fAttackSpeed),
                                       next ? NumberText(next->fAttackSpeed) : "", " s"));
    gameObject().SetActive(true);
}

void BoardInfoTower::Hide() {
    gameObject().SetActive(false);
}

}  // namespace game
