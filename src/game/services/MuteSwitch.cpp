/*
 * Turns a mute flag into one of two words in the preferences store and back; only an exact "mute"
 * reads back as true.
 */
#include "game/services/MuteSwitch.h"

#include "engine/io/PlayerPrefs.h"

namespace game {

namespace {
constexpr const char* kMuted = "mute";
constexpr const char* kNotMuted = "no";
}  // namespace

bool MuteSwitch::IsMuted(const char* key) {
    return engine::PlayerPrefs::GetString(key) == kMuted;
}

void MuteSwitch::Store(const char* key, bool muted) {
    engine::PlayerPrefs::SetString(key, muted ? kMuted : kNotMuted);
    engine::PlayerPrefs::Save();
}

}  // namespace game
