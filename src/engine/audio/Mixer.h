#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace engine {

// The sound device as the engine sees it: one music channel and any number of
// effects played once on top of each other. Clips are named by resource path
// ("Audio/ui_click_next").
class Mixer {
public:
    virtual ~Mixer() = default;
    virtual void PlayMusic(const std::string& clip, bool loop) = 0;
    virtual void StopMusic() = 0;
    virtual void SetMusicMuted(bool muted) = 0;
    virtual void PlayEffect(const std::string& clip) = 0;
    virtual void StopEffects() = 0;
};

// The headless mixer: plays nothing and remembers what it was asked to play, the
// latest kHistory plays of each kind at least, so a long headless run stays small.
class RecordingMixer : public Mixer {
public:
    static constexpr std::size_t kHistory = 4096;

    void PlayMusic(const std::string& clip, bool loop) override;
    void StopMusic() override;
    void SetMusicMuted(bool muted) override { musicMuted_ = muted; }
    void PlayEffect(const std::string& clip) override { Remember(effects_, clip); }
    void StopEffects() override {}

    const std::vector<std::string>& effectsPlayed() const { return effects_; }
    const std::vector<std::string>& musicPlayed() const { return music_; }
    const std::string& currentMusic() const { return currentMusic_; }
    bool musicLooping() const { return musicLooping_; }
    bool musicMuted() const { return musicMuted_; }
    void Clear();

private:
    // Drops the older half once the list holds twice the history.
    static void Remember(std::vector<std::string>& plays, const std::string& clip);

    std::vector<std::string> effects_;
    std::vector<std::string> music_;
    std::string currentMusic_;
    bool musicLooping_ = false;
    bool musicMuted_ = false;
};

}  // namespace engine
