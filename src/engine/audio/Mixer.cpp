/*
 * Records what a headless run asked to play, in lists of bounded length. StopMusic and Clear are
 * independent: the first keeps the history, the second keeps the current clip.
 */
#include "engine/audio/Mixer.h"

namespace engine {

void RecordingMixer::PlayMusic(const std::string& clip, bool loop) {
    Remember(music_, clip);
    currentMusic_ = clip;
    musicLooping_ = loop;
}

void RecordingMixer::StopMusic() {
    currentMusic_.clear();
}

void RecordingMixer::Clear() {
    effects_.clear();
    music_.clear();
}

void RecordingMixer::Remember(std::vector<std::string>& plays, const std::string& clip) {
    // At 8192 entries the oldest 4096 go, leaving 4097 after the push.
    if (plays.size() >= 2 * kHistory) {
        plays.erase(plays.begin(), plays.begin() + static_cast<std::ptrdiff_t>(kHistory));
    }
    plays.push_back(clip);
}

}  // namespace engine
