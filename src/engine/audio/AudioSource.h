#pragma once

#include <memory>

#include "engine/core/Component.h"

namespace engine {

class AudioClip;
class Mixer;

// How a source starts out; the defaults are those of a source added bare.
struct AudioSourceDef {
    std::shared_ptr<const AudioClip> clip;
    bool loop = false;
    bool mute = false;
    // Play as soon as the source becomes active (again).
    bool playOnAwake = true;
};

// Plays clips through the platform's mixer. A looping clip takes the mixer's one
// music channel (the last looping Play wins it); any other clip plays once as an
// effect on top of whatever sounds. A muted source plays nothing; muting it while
// its music plays silences the music, and unmuting brings it back.
class AudioSource : public Component {
public:
    AudioSource() = default;
    explicit AudioSource(AudioSourceDef def);

    const std::shared_ptr<const AudioClip>& clip() const { return clip_; }
    void SetClip(std::shared_ptr<const AudioClip> clip) { clip_ = std::move(clip); }
    bool loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    bool playOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool playOnAwake) { playOnAwake_ = playOnAwake; }
    bool mute() const { return mute_; }
    void SetMute(bool mute);

    // This source holds the music channel (silently while muted).
    bool isPlaying() const;

    // Plays the clip: as the music when looping, else once. Nothing without a clip.
    void Play();
    // Plays another clip once, on top; the source's own clip is left alone.
    void PlayOneShot(const std::shared_ptr<const AudioClip>& clip);
    // Ends this source's music and, when it has played effects, every effect still
    // sounding: the mixer does not tell effects apart.
    void Stop();

protected:
    void OnEnable() override;
    // Ends the music only: cutting effects would also cut those of other sources,
    // such as a death sound played as its enemy is put back in the pool.
    void OnDisable() override;

private:
    static Mixer& mixer();
    void PlayEffect(const AudioClip& clip);
    void StartMusic();
    void StopMusic();

    std::shared_ptr<const AudioClip> clip_;
    bool loop_ = false;
    bool mute_ = false;
    bool playOnAwake_ = true;
    // The clip this source holds the music channel with, and whether the mixer
    // plays it yet (a source muted when it played has not started it).
    std::shared_ptr<const AudioClip> music_;
    bool musicStarted_ = false;
    bool playedEffects_ = false;
};

}  // namespace engine
