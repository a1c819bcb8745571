#pragma once

#include <filesystem>
#include <string>

namespace engine {

// A sound asset, named by its resource path ("Audio/ui_click_next"). The mixer is
// handed that path; file() is where the samples are, for a mixer that decodes them.
// Clips are immutable and shared: Resources::LoadAudioClip hands out the cached one.
class AudioClip {
public:
    AudioClip(std::string path, std::filesystem::path file)
        : path_(std::move(path)), file_(std::move(file)) {}

    const std::string& path() const { return path_; }
    const std::filesystem::path& file() const { return file_; }

private:
    std::string path_;
    std::filesystem::path file_;
};

}  // namespace engine
