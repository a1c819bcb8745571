/*
 * Holds the two steps out of an end popup, the possible interstitial and the scene load.
 */
#include "game/hud/EndPopupNavigation.h"

#include "game/config/TheDataManager.h"
#include "game/services/AdsManager.h"
#include "game/ui/TheUIManager.h"

namespace game::end_popup {

void ShowInterstitialIfDue() {
    if (TheDataManager::THE_PLAYER_DATA().GetCurrentLevelOfPlayer() > 1) {
        AdsManager::Instance().ShowInter();
    }
}

void GoTo(TheEnumManager::SCENE scene) {
    // Without a UI manager the move is skipped.
    if (TheUIManager* ui = TheUIManager::Instance()) {
        ui->LoadScene(scene, false);
    }
}

}  // namespace game::end_popup
