#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AudioClip;

// Assets by resource path ("Levels/LEVEL_1", "data/towers.csv", "Audio/ui_click_next"),
// relative to the asset roots, searched in order. The default roots are the folders
// listed in VELMORA_ASSETS (separated by ':') when it is set, else ../share/velmora
// beside the executable when it exists (an installed game), else the folders listed in
// velmora-assets.txt beside it (a build tree: its generated assets, then the authored ones). A path
// that is absolute or climbs with ".." is refused and logged: assets stay inside the roots.
class Resources {
public:
    static const std::vector<std::filesystem::path>& roots();
    // Tests and tools search elsewhere; an empty list restores the default roots.
    // Clips loaded before stay valid for their holders but are no longer cached.
    static void SetRoots(std::vector<std::filesystem::path> roots);

    // The first existing file for the path: in each root, the path as given, then
    // the path with each extension (".json") in turn.
    static std::optional<std::filesystem::path> FindFile(
        std::string_view path, const std::vector<std::string_view>& extensions = {});
    // A text asset, found as given or with .txt, .csv or .json. Nothing (and no
    // log line) when there is none, so callers may probe ("Levels/LEVEL_<n>").
    static std::optional<std::string> LoadText(std::string_view path);
    // A sound's file: the Ogg Vorbis that the build makes, else a WAV (what
    // `velmora-tools synth --wav` writes, for an author listening to a draft).
    static std::optional<std::filesystem::path> FindAudioFile(std::string_view path);
    // The clip for a path, its file found by FindAudioFile; null when there is none,
    // which is logged once per path. The cache keeps the clip for the whole run.
    static std::shared_ptr<const AudioClip> LoadAudioClip(std::string_view path);
};

}  // namespace engine
