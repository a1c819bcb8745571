/*
 * Looks the data manager up on each call, so a save asked for while there is none is dropped, not
 * queued.
 */
#include "game/services/SavePlayerRecord.h"

#include "engine/core/Log.h"
#include "game/config/TheDataManager.h"

namespace game {

void SavePlayerRecord() {
    if (const TheDataManager* data = TheDataManager::Instance()) {
        data->SerialzerPlayerData();
        return;
    }
    engine::Debug::LogWarning("No TheDataManager: the player record was not saved");
}

}  // namespace game
