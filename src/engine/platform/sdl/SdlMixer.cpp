#include "engine/platform/sdl/SdlMixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <optional>

#include "engine/core/Log.h"
#include "engine/io/Resources.h"

namespace engine {

namespace {

std::optional<std::filesystem::path> FindClip(const std::string& clip) {
    std::optional<std::filesystem::path> file = Resources::FindAudioFile(clip);
    if (!file) {
        Debug::LogWarning("Audio clip not found: " + clip);
    }
    return file;
}

}  // namespace

void SdlMixer::ChunkDeleter::operator()(Mix_Chunk* chunk) const {
    Mix_FreeChunk(chunk);
}

void SdlMixer::MusicDeleter::operator()(_Mix_Music* music) const {
    Mix_FreeMusic(music);
}

SdlMixer::SdlMixer() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Debug::LogWarning(std::string("No audio device, the game runs silent: ") + SDL_GetError());
        return;
    }
    // Opening the default device of a machine without a sound card makes ALSA
    // print a page of errors; an empty device list says the same in silence.
    // (A back end that cannot list its devices answers -1 and is tried.)
    if (SDL_GetNumAudioDevices(0) == 0) {
        Debug::LogWarning("No audio device, the game runs silent");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Debug::LogWarning(std::string("No audio device, the game runs silent: ") + Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    // The game's clips are Ogg Vorbis: a mixer built without it stays open for WAV files.
    if ((Mix_Init(MIX_INIT_OGG) & MIX_INIT_OGG) == 0) {
        Debug::LogWarning(std::string("SDL_mixer cannot decode Ogg Vorbis, the game's sounds "
                                      "stay silent: ") +
                          Mix_GetError());
    }
    Mix_AllocateChannels(kEffectChannels);
    open_ = true;
}

SdlMixer::~SdlMixer() {
    if (!open_) {
        return;
    }
    Mix_HaltMusic();
    Mix_HaltChannel(-1);
    // Samples must be freed while the device that plays them is still open.
    music_.clear();
    effects_.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlMixer::EffectFor(const std::string& clip) {
    if (const auto cached = effects_.find(clip); cached != effects_.end()) {
        return cached->second.get();
    }
    Chunk chunk;
    if (const std::optional<std::filesystem::path> file = FindClip(clip)) {
        chunk.reset(Mix_LoadWAV(file->c_str()));
        if (chunk == nullptr) {
            Debug::LogWarning("Audio clip " + clip + " could not be read: " + Mix_GetError());
        }
    }
    return effects_.emplace(clip, std::move(chunk)).first->second.get();
}

_Mix_Music* SdlMixer::MusicFor(const std::string& clip) {
    if (const auto cached = music_.find(clip); cached != music_.end()) {
        return cached->second.get();
    }
    Music music;
    if (const std::optional<std::filesystem::path> file = FindClip(clip)) {
        music.reset(Mix_LoadMUS(file->c_str()));
        if (music == nullptr) {
            Debug::LogWarning("Music " + clip + " could not be read: " + Mix_GetError());
        }
    }
    return music_.emplace(clip, std::move(music)).first->second.get();
}

void SdlMixer::PlayMusic(const std::string& clip, bool loop) {
    if (!open_) {
        return;
    }
    if (_Mix_Music* music = MusicFor(clip)) {
        Mix_PlayMusic(music, loop ? -1 : 0);
        Mix_VolumeMusic(musicMuted_ ? 0 : MIX_MAX_VOLUME);
    }
}

void SdlMixer::StopMusic() {
    if (open_) {
        Mix_HaltMusic();
    }
}

void SdlMixer::SetMusicMuted(bool muted) {
    musicMuted_ = muted;
    if (open_) {
        Mix_VolumeMusic(muted ? 0 : MIX_MAX_VOLUME);
    }
}

void SdlMixer::PlayEffect(const std::string& clip) {
    if (!open_) {
        return;
    }
    if (Mix_Chunk* chunk = EffectFor(clip)) {
        // With every channel busy the effect is dropped: a crowd of sounds hides it anyway.
        Mix_PlayChannel(-1, chunk, 0);
    }
}

void SdlMixer::StopEffects() {
    if (open_) {
        Mix_HaltChannel(-1);
    }
}

}  // namespace engine
