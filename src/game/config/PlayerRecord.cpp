/*
 * Hands out the one player record kept in the world's shared state, marking it as changed before a
 * caller gets write access.
 */
#include "game/config/PlayerRecord.h"

#include "engine/core/Log.h"
#include "game/config/TheDataManager.h"

namespace game {

const ThePlayerData& PlayerRecord::Read() {
    return TheDataManager::THE_PLAYER_DATA();
}

ThePlayerData& PlayerRecord::Change() {
    if (TheDataManager* data = TheDataManager::Instance()) {
        data->MarkPlayerRecordChanged();
    }
    return TheDataManager::THE_PLAYER_DATA();
}

void PlayerRecord::SaveNow() {
    if (TheDataManager* data = TheDataManager::Instance()) {
        // SaveChangedPlayerRecord writes nothing for an unmarked record, so the mark comes first.
        data->MarkPlayerRecordChanged();
        data->SaveChangedPlayerRecord();
        return;
    }
    engine::Debug::LogWarning("No TheDataManager: the player record was not saved");
}

}  // namespace game
