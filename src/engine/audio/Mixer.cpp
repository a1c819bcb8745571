#include "engine/audio/Mixer.h"

namespace engine {

void RecordingMixer::PlayMusic(const std::string& clip, bool loop) {
    music_.push_back(clip);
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

}  // namespace engine
