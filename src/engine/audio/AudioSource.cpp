#include "engine/audio/AudioSource.h"

#include <utility>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"

namespace engine {

namespace {

// The source that holds the mixer's one music channel; null once it is destroyed.
Ref<AudioSource>& MusicHolder() {
    static Ref<AudioSource> holder;
    return holder;
}

}  // namespace

AudioSource::AudioSource(AudioSourceDef def)
    : clip_(std::move(def.clip)), loop_(def.loop), mute_(def.mute), playOnAwake_(def.playOnAwake) {}

Mixer& AudioSource::mixer() {
    return Runtime::Current().subsystem<Mixer>();
}

bool AudioSource::isPlaying() const {
    return MusicHolder().get() == this;
}

void AudioSource::SetMute(bool mute) {
    if (mute_ == mute) {
        return;
    }
    mute_ = mute;
    if (!isPlaying()) {
        return;
    }
    if (musicStarted_) {
        mixer().SetMusicMuted(mute);
    } else if (!mute) {
        StartMusic();
    }
}

void AudioSource::Play() {
    if (!clip_) {
        return;
    }
    if (!loop_) {
        PlayEffect(*clip_);
        return;
    }
    MusicHolder() = Ref<AudioSource>(*this);
    music_ = clip_;
    musicStarted_ = false;
    // Whatever played before ends even when this source is muted: the channel is its now.
    mixer().StopMusic();
    if (!mute_) {
        StartMusic();
    }
}

void AudioSource::PlayOneShot(const std::shared_ptr<const AudioClip>& clip) {
    if (clip) {
        PlayEffect(*clip);
    }
}

void AudioSource::Stop() {
    StopMusic();
    if (playedEffects_) {
        playedEffects_ = false;
        mixer().StopEffects();
    }
}

void AudioSource::OnEnable() {
    if (playOnAwake_) {
        Play();
    }
}

void AudioSource::OnDisable() {
    StopMusic();
}

void AudioSource::PlayEffect(const AudioClip& clip) {
    if (mute_) {
        return;
    }
    mixer().PlayEffect(clip.path());
    playedEffects_ = true;
}

void AudioSource::StartMusic() {
    Mixer& channel = mixer();
    // A muted source that held the channel before may have left it silenced.
    channel.SetMusicMuted(false);
    channel.PlayMusic(music_->path(), true);
    musicStarted_ = true;
}

void AudioSource::StopMusic() {
    if (!isPlaying()) {
        return;
    }
    MusicHolder() = nullptr;
    music_.reset();
    if (std::exchange(musicStarted_, false)) {
        mixer().StopMusic();
    }
}

}  // namespace engine
