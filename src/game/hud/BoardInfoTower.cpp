#include "game/hud/BoardInfoTower.h"

#include <charconv>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/config/MyTowerData.h"
#include "game/config/TheDataManager.h"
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
    char digits[32];
    const auto end = std::to_chars(digits, digits + sizeof digits, value);
    return std::string(digits, end.ptr);
}

void BoardInfoTower::Awake() {
    ManagerInstance<BoardInfoTower>::Claim(*this);
}

// Hidden until a tower is selected; it stays active until here so that it claims
// Instance when the scene wakes.
void BoardInfoTower::Start() {
    Hide();
}

void BoardInfoTower::ShowContent(TOWER _eTower, const MyTowerData& _towerdata) {
    if (iImageIconTower) {
        if (const TheDataManager* data = TheDataManager::Instance()) {
            iImageIconTower->SetSprite(data->GetIconTower(_eTower).sprIcon);
        }
    }
    SetText(txtTowerName, _towerdata.strName);
    SetText(txtRange, NumberText(_towerdata.fRange));
    SetText(txtSpeedAttack, NumberText(_towerdata.fAttackSpeed));
    SetText(txtDamage, std::to_string(_towerdata.GetDamageToShow()));
    SetText(txtLevel, std::to_string(static_cast<std::int32_t>(_towerdata.eTowerLevel) + 1));
    gameObject().SetActive(true);
}

void BoardInfoTower::Hide() {
    gameObject().SetActive(false);
}

}  // namespace game
