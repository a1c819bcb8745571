#pragma once

#include "game/config/ThePlayerData.h"

namespace game {

// The one way the game changes the player record. A change marks the record, and the
// data manager saves a marked record once a frame, after every Update (its
// LateUpdate), through its own save. A moment that needs the record on disk before
// the frame goes on (leaving the battle) saves at once.
class PlayerRecord {
public:
    PlayerRecord() = delete;

    static const ThePlayerData& Read();
    // The record to change; it is saved at the end of this frame.
    static ThePlayerData& Change();
    // Saves the record now, changed or not (handed to the save writer at once, without
    // waiting for the disk). Without a data manager (nothing loaded the
    // record yet) nothing is written and a warning says so.
    static void SaveNow();
};

}  // namespace game
