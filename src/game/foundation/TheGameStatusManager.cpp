#include "game/foundation/TheGameStatusManager.h"

#include <string>

#include "engine/core/Log.h"
#include "game/screens/TheUIManager.h"

namespace game {

namespace {

void ShowEndPopup(TheGameStatusManager::GAME_STATUS ending) {
    TheUIManager* ui = TheUIManager::Instance();
    if (ui == nullptr) {
        engine::Debug::LogWarning("No TheUIManager: no popup for the game status " +
                                  ToString(ending));
        return;
    }
    if (ending == TheGameStatusManager::GAME_STATUS::Victory) {
        ui->VictoryPopup();
    } else {
        ui->DefeatPopup();
    }
}

}  // namespace

void TheGameStatusManager::SetGameStatus(GAME_STATUS eGameStatus) {
    const bool battleEnds =
        CURRENT_STATUS() == GAME_STATUS::Playing &&
        (eGameStatus == GAME_STATUS::Victory || eGameStatus == GAME_STATUS::Gameover);
    if (battleEnds) {
        ShowEndPopup(eGameStatus);
    }
    CURRENT_STATUS() = eGameStatus;
}

bool TheGameStatusManager::CurrentStatus(GAME_STATUS eGameStatus) {
    return CURRENT_STATUS() == eGameStatus;
}

}  // namespace game
