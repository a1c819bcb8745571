#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/Mixer.h"
#include "engine/core/Math.h"
#include "engine/platform/headless/HeadlessPlatform.h"

namespace engine {
class Runtime;
}
namespace game {
class Enemy;
}

namespace bench {

// The headless platform with a mixer that keeps nothing: the recording one copies every
// clip's name into its history, which a count of the game's allocations must not see.
class SilentPlatform : public engine::HeadlessPlatform {
public:
    engine::Mixer& mixer() override { return mixer_; }

private:
    struct SilentMixer : engine::Mixer {
        void PlayMusic(const std::string&, bool) override {}
        void StopMusic() override {}
        void SetMusicMuted(bool) override {}
        void PlayEffect(const std::string&) override {}
        void StopEffects() override {}
    };
    SilentMixer mixer_;
};

// A data folder and an asset root of its own for one benchmark: the given level
// becomes LEVEL_1 and comes first, the shipped assets give the tables and the looks.
// Logging is silenced (the missing-look warnings of unfinished content are not the
// bench's business). Everything is undone when it goes.
class BenchLevelFolder {
public:
    BenchLevelFolder(const std::string& name, const std::string& levelJson);
    ~BenchLevelFolder();
    BenchLevelFolder(const BenchLevelFolder&) = delete;
    BenchLevelFolder& operator=(const BenchLevelFolder&) = delete;

private:
    std::filesystem::path root_;
};

// Waves from 21 on send 4 road slots of 24 enemies.
constexpr int kLateWave = 21;
constexpr int kLateWaveEnemies = 96;

// A level of two long zigzag roads (about 90 units each, five rows 2 units apart)
// with these four enemy kinds: at their walking speed the first enemies of a late
// wave are still on the road when its last have been spawned. towerPlaces are its
// placements.
std::string ZigzagLevel(std::string_view enemyKinds,
                        const std::vector<engine::Vector2>& towerPlaces = {});

// The battle scene of LEVEL_1 with wave 21 called from its marks; true once all
// 96 of its enemies walk (within a minute of play).
bool StartLateWave(engine::Runtime& runtime);

// Distinct enemies walking the road (the live list may hold a first-life enemy twice).
std::set<game::Enemy*> WalkingEnemies();

}  // namespace bench
