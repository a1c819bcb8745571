#pragma once

namespace engine {

// SDL and its image and font libraries, initialised for the life of the front end.
// Throws std::runtime_error with SDL's reason when the video system cannot start
// (no display); audio starts on its own in SdlMixer, as a game runs without it.
class SdlSession {
public:
    SdlSession();
    ~SdlSession();
    SdlSession(const SdlSession&) = delete;
    SdlSession& operator=(const SdlSession&) = delete;
};

}  // namespace engine
