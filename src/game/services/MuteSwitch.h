#pragma once

namespace game {

// A player's mute switch as kept in the preferences store: "mute" or "no". A missing
// key, or any other value, reads as not muted.
class MuteSwitch {
public:
    static bool IsMuted(const char* key);
    // Stores the switch and saves the store at once, so a crash cannot undo it.
    static void Store(const char* key, bool muted);
};

}  // namespace game
