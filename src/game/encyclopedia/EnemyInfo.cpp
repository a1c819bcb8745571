/*
 * Turns a press on an enemy entry into a table lookup by its index and hands the row, with the
 * pressed button, to the encyclopedia's controller for display.
 */
#include "game/encyclopedia/EnemyInfo.h"

#include "engine/ui/Button.h"
#include "game/battle/EnemyKinds.h"
#include "game/config/TheDataManager.h"
#include "game/encyclopedia/MainCode_Encyclopedia.h"

namespace game {

void EnemyInfo::Awake() {
    buThisButton = GetComponent<engine::Button>();
    if (buThisButton) {
        buThisButton->onClick().AddListener([this] { ShowEnemyInfo(); });
    }
}

void EnemyInfo::ShowEnemyInfo() {
    MainCode_Encyclopedia::PlayClick();
    const TheDataManager* data = TheDataManager::Instance();
    MainCode_Encyclopedia* main = MainCode_Encyclopedia::Instance();
    if (data == nullptr || main == nullptr || !buThisButton) {
        return;
    }
    // The cast does no range check; a kind without a row leaves the information area unchanged.
    const auto enemy = static_cast<TheEnumManager::ENEMY>(iIndex);
    if (const auto record = data->GetEnemyData(TheEnumManager::EnemyRowKey(enemy))) {
        main->ShowEnemyInfo(*record, *buThisButton);
    }
}

}  // namespace game
