#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/audio/Mixer.h"

struct Mix_Chunk;
struct _Mix_Music;

namespace engine {

// The Mixer over SDL_mixer: music streams from its file on the one music channel (a
// piece is decoded as it plays, never whole), effects are decoded once and mixed on
// kEffectChannels channels. Clips are found by resource path ("Audio/x" → x.ogg, else
// x.wav) and kept for the run; a missing one is logged once. Without an audio device
// it plays nothing and says so once.
class SdlMixer : public Mixer {
public:
    static constexpr int kEffectChannels = 32;

    SdlMixer();
    ~SdlMixer() override;
    SdlMixer(const SdlMixer&) = delete;
    SdlMixer& operator=(const SdlMixer&) = delete;

    void PlayMusic(const std::string& clip, bool loop) override;
    void StopMusic() override;
    void SetMusicMuted(bool muted) override;
    void PlayEffect(const std::string& clip) override;
    void StopEffects() override;

private:
    struct ChunkDeleter {
        void operator()(Mix_Chunk* chunk) const;
    };
    struct MusicDeleter {
        void operator()(_Mix_Music* music) const;
    };
    using Chunk = std::unique_ptr<Mix_Chunk, ChunkDeleter>;
    using Music = std::unique_ptr<_Mix_Music, MusicDeleter>;

    Mix_Chunk* EffectFor(const std::string& clip);
    _Mix_Music* MusicFor(const std::string& clip);

    bool open_ = false;
    bool musicMuted_ = false;
    // Null entries remember clips that could not be loaded.
    std::map<std::string, Chunk> effects_;
    std::map<std::string, Music> music_;
};

}  // namespace engine
