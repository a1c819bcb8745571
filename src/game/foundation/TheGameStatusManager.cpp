/*
 * Stores and compares the running world's game status, and announces the end of a battle on the
 * way.
 */
#include "game/foundation/TheGameStatusManager.h"

#include <string>

#include "engine/core/Log.h"

namespace game {

void TheGameStatusManager::SetGameStatus(GAME_STATUS eGameStatus) {
    const bool battleEnds =
        CURRENT_STATUS() == GAME_STATUS::Playing &&
        (eGameStatus == GAME_STATUS::Victory || eGameStatus == GAME_STATUS::Gameover);
    if (battleEnds) {
        if (BattleEnded().size() == 0) {
            engine::Debug::LogWarning("Nothing shows the end of the battle for the game status " +
                                      ToString(eGameStatus));
        }
        // The post comes before the store below, so at this point CurrentStatus still answers
        // Playing, not the status being posted.
        BattleEnded().Post(eGameStatus);
    }
    CURRENT_STATUS() = eGameStatus;
}

bool TheGameStatusManager::CurrentStatus(GAME_STATUS eGameStatus) {
    return CURRENT_STATUS() == eGameStatus;
}

}  // namespace game
