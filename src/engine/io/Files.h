#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Whole-file access for everything the game keeps on disk. Failures are logged
// with the path and the reason; nothing here throws.
class Files {
public:
    // The file's bytes; nothing when there is no such file (not logged: callers
    // probe) or when it cannot be read (logged).
    static std::optional<std::string> ReadFile(const std::filesystem::path& path);
    // A regular file (or a link to one) is there.
    static bool Exists(const std::filesystem::path& path);
    // True when no file is left at the path, including when there was none.
    static bool Delete(const std::filesystem::path& path);
    // Replaces the file as a whole: the bytes go to a temporary file in the same
    // folder, which is flushed to disk and then renamed over the target, so a
    // crash or a full disk never leaves a half-written file. On failure the
    // target keeps its old contents and no temporary file is left behind.
    // A link at the path keeps its place: the file it leads to is replaced.
    static bool WriteFileAtomic(const std::filesystem::path& path, std::string_view contents);
    // The same write, not logged (it may run on a worker thread); why it failed
    // ("Read-only file system"), nothing on success.
    static std::optional<std::string> ReplaceFile(const std::filesystem::path& path,
                                                  std::string_view contents);
    // Deletes the temporary files that writers of the target killed mid-write left
    // beside it; those of a writer process still running are kept.
    static void RemoveStaleTemporaries(const std::filesystem::path& target);
};

}  // namespace engine
