/*
 * Looks up the table row for the entry's tower kind and level when pressed, and gives it with the
 * button to the controller, which fills the information area.
 */
#include "game/encyclopedia/TowerInfo.h"

#include "engine/ui/Button.h"
#include "game/config/TheDataManager.h"
#include "game/encyclopedia/MainCode_Encyclopedia.h"

namespace game {

void TowerInfo::Awake() {
    buThisButton = GetComponent<engine::Button>();
    if (buThisButton) {
        buThisButton->onClick().AddListener([this] { ShowTowerInfo(); });
    }
}

// Also called by the controller for the first entry when the towers panel opens.
void TowerInfo::ShowTowerInfo() {
    MainCode_Encyclopedia::PlayClick();
    const TheDataManager* data = TheDataManager::Instance();
    MainCode_Encyclopedia* main = MainCode_Encyclopedia::Instance();
    if (data == nullptr || main == nullptr || !buThisButton) {
        return;
    }
    // A missing row is logged by the lookup.
    if (const auto record = data->GetTowerData(eTower, eTowerLevel)) {
        main->ShowTowerInfo(*record, *buThisButton);
    }
}

}  // namespace game
