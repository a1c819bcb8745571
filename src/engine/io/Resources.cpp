/*
 * Maps resource paths to files under an ordered list of root folders and caches the audio clips
 * made from them. The roots and the clip cache share one state, built on first use; replacing the
 * roots empties the cache, because its results, misses included, depend on them. Text and audio
 * lookups both go through FindFile, which checks the path and then tries candidates root by root.
 * Text is read again on each call, while clips are kept. The state has no lock, so calls must not
 * overlap between threads.
 */
#include "engine/io/Resources.h"

#include <cstdlib>
#include <map>
#include <system_error>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// Empty items are dropped: "a::b:" split at ':' gives a and b. For the last item find returns
// npos, which makes substr take the remainder and then ends the loop.
std::vector<fs::path> SplitList(std::string_view rest, char separator) {
    std::vector<fs::path> roots;
    while (!rest.empty()) {
        const std::size_t end = rest.find(separator);
        if (const std::string_view root = rest.substr(0, end); !root.empty()) {
            roots.emplace_back(root);
        }
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    }
    return roots;
}

bool IsFolder(const fs::path& path) {
    std::error_code ignored;
    return fs::is_directory(path, ignored);
}

// Beside an installed executable: PREFIX/bin/velmora reads PREFIX/share/velmora. A build
// tree's executables have instead a list of the tree's asset folders beside them.
std::vector<fs::path> RootsBesideTheExecutable() {
    std::error_code error;
    const fs::path executable = fs::read_symlink("/proc/self/exe", error);
    if (error) {
        return {};
    }
    const fs::path folder = executable.parent_path();
    // Normalising removes the ".." from the text: /opt/bin/../share/velmora becomes
    // /opt/share/velmora.
    if (fs::path installed = (folder / ".." / "share" / "velmora").lexically_normal();
        IsFolder(installed)) {
        return {std::move(installed)};
    }
    // Without a list file the text is empty and there are no roots.
    return SplitList(Files::ReadFile(folder / "velmora-assets.txt").value_or(""), '\n');
}

std::vector<fs::path> DefaultRoots() {
    // A variable that is set but empty counts as unset.
    if (const char* listed = std::getenv("VELMORA_ASSETS"); listed != nullptr && *listed != '\0') {
        return SplitList(listed, ':');
    }
    return RootsBesideTheExecutable();
}

struct ResourceState {
    std::vector<fs::path> roots = DefaultRoots();
    // Missing clips are cached as null so that each is reported once.
    std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> clips;
};

ResourceState& State() {
    static ResourceState state;
    return state;
}

bool IsInsideRoots(std::string_view path) {
    // System calls end a path at the first NUL, so the file opened could differ from the path
    // checked here.
    if (path.empty() || path.find('\0') != std::string_view::npos) {
        return false;
    }
    const fs::path relative(path);
    if (relative.has_root_path()) {
        return false;
    }
    for (const fs::path& part : relative) {
        // Compares whole components: "a..b" passes, while "Levels/../x" is refused although it
        // would stay inside.
        if (part == "..") {
            return false;
        }
    }
    return true;
}

bool IsFile(const fs::path& path) {
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

}  // namespace

const std::vector<fs::path>& Resources::roots() {
    return State().roots;
}

void Resources::SetRoots(std::vector<fs::path> roots) {
    ResourceState& state = State();
    state.roots = roots.empty() ? DefaultRoots() : std::move(roots);
    state.clips.clear();
}

std::optional<fs::path> Resources::FindFile(std::string_view path,
                                            const std::vector<std::string_view>& extensions) {
    if (!IsInsideRoots(path)) {
        Debug::LogError("Resource path refused (it must stay inside the asset folders): \"" +
                        std::string(path) + "\"");
        return std::nullopt;
    }
    // A root is exhausted before the next one is tried, so "x.json" in the first root wins over a
    // plain "x" in the second.
    for (const fs::path& root : roots()) {
        const fs::path base = root / path;
        if (IsFile(base)) {
            return base;
        }
        for (std::string_view extension : extensions) {
            fs::path candidate = base;
            // Appends to the file name and replaces nothing: "map.v2" with ".json" becomes
            // "map.v2.json".
            candidate += extension;
            if (IsFile(candidate)) {
                return candidate;
            }
        }
    }
    return std::nullopt;
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
    const std::optional<fs::path> file = FindFile(path, {".txt", ".csv", ".json"});
    if (!file) {
        return std::nullopt;
    }
    return Files::ReadFile(*file);
}

std::optional<fs::path> Resources::FindAudioFile(std::string_view path) {
    return FindFile(path, {".ogg", ".wav"});
}

std::shared_ptr<const AudioClip> Resources::LoadAudioClip(std::string_view path) {
    auto& clips = State().clips;
    // A cached null also returns here, so a missing clip is not searched for again until SetRoots
    // clears the cache.
    if (const auto cached = clips.find(path); cached != clips.end()) {
        return cached->second;
    }
    std::shared_ptr<const AudioClip> clip;
    if (const std::optional<fs::path> file = FindAudioFile(path)) {
        clip = std::make_shared<const AudioClip>(std::string(path), *file);
    } else {
        Debug::LogWarning("Audio clip not found: " + std::string(path));
    }
    // The key is the path as requested, so "a" and "a.ogg" make two clips even when they lead to
    // the same file.
    clips.emplace(std::string(path), clip);
    return clip;
}

}  // namespace engine
