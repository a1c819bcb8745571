#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Input.h"
#include "engine/core/Math.h"

namespace sim {

// One input of a battle: a press, release or drag of the pointer at a screen point
// (1280x720 reference, y up), a released key, or the window losing the focus (which
// pauses the battle), in the frame it arrived.
struct InputEvent {
    enum class Kind { Down, Up, Move, Key, FocusLost };
    std::int64_t frame = 0;  // counted from the battle scene's first frame
    Kind kind = Kind::Down;
    engine::Vector2 at;
    engine::KeyCode key = engine::KeyCode::Escape;

    bool operator==(const InputEvent&) const = default;
};

// What a battle needs to be played again exactly: the seed of the random source,
// the level, the player's record at the battle's start (which fixes difficulty,
// upgrades and unlocked kinds), the fingerprints of the tables it was played with,
// every input by frame, and the frame it ended at.
//
// The text form is line-oriented and meant to be read and diffed by people:
//   velmora-input 1
//   seed 7
//   level 3
//   tower-damage 0.8                        (simulator runs only)
//   tutorial done                           (or "tutorial pending")
//   table data/towers.csv 9a3f...
//   player <one line of the record's XML>   (repeated, in order)
//   120 down 640.5 360
//   121 up 640.5 360
//   900 key Escape
//   950 focus-lost
//   end 24000
struct InputScript {
    static constexpr int kFormatVersion = 1;

    std::uint32_t seed = 1;
    int level = 1;
    // The simulator's damage knob (PlayerRecords.h); written only when not 1.
    float towerDamage = 1.0f;
    // Whether level 1's tutorial was already done (it guides the first battle).
    bool tutorialDone = true;
    std::map<std::string, std::string> tableFingerprints;  // resource path -> hash
    std::string playerXml;
    std::vector<InputEvent> events;  // in frame order
    std::int64_t endFrame = 0;

    std::string ToText() const;
    // Nullopt with the reason (line number and what is wrong) in error.
    static std::optional<InputScript> FromText(const std::string& text, std::string& error);

    bool Save(const std::filesystem::path& path, std::string& error) const;
    static std::optional<InputScript> Load(const std::filesystem::path& path, std::string& error);
};

// The tables a battle depends on, each with a fingerprint of its contents as the
// game finds it now ("missing" when it cannot be read).
std::map<std::string, std::string> CurrentTableFingerprints(int level);

// The tables whose fingerprint differs from the script's, for a warning before a
// replay that may no longer end the same.
std::vector<std::string> ChangedTables(const InputScript& script);

}  // namespace sim
