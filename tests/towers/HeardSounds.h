#pragma once

// The game sounds that reached the mixer since the listener was made or cleared.

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "game/foundation/EnumNames.h"
#include "game/services/SoundInGame.h"
#include "support/Harness.h"

namespace test_fixtures {

class HeardSounds {
public:
    explicit HeardSounds(testing_support::Harness& harness) : harness_(&harness) { clear(); }

    // In the order played; a clip that names no game sound is left out.
    std::vector<game::SoundInGame> list() const {
        const std::string folder = "Audio/";
        std::vector<game::SoundInGame> heard;
        for (const std::string& clip : harness_->soundsPlayed()) {
            if (const auto sound = game::TryParse<game::SoundInGame>(clip.substr(folder.size()))) {
                heard.push_back(*sound);
            }
        }
        return heard;
    }
    int Count(game::SoundInGame sound) const {
        const auto heard = list();
        return static_cast<int>(std::count(heard.begin(), heard.end(), sound));
    }
    std::size_t size() const { return list().size(); }
    bool empty() const { return list().empty(); }
    game::SoundInGame operator[](std::size_t i) const { return list().at(i); }
    void clear() { harness_->ClearSounds(); }

private:
    testing_support::Harness* harness_;
};

}  // namespace test_fixtures
