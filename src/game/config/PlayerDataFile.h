#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "game/config/ThePlayerData.h"

namespace game {

// The enciphered save file on disk: Base64 text of the AES-enciphered XML of the record.
class PlayerDataFile {
public:
    enum class Status {
        Missing,  // no file: the first run
        Loaded,   // the file's record
        Damaged,  // the file could not be read back; it was moved aside, not lost
    };

    struct LoadResult {
        Status status = Status::Missing;
        ThePlayerData record;  // the default record unless Loaded
        // Damaged: where the old file now is; empty when it could not be moved aside.
        std::filesystem::path keptAs;
        // Damaged: why the file could not be read.
        std::string reason;
        // Damaged and still in place: why it could not be moved aside.
        std::string moveFailure;
    };

    // Replaces the file in one step (temporary file, flush, rename): a crash during the
    // save leaves the old file or the new one, never a mix. False, and logged, on failure.
    static bool Save(const ThePlayerData& record, const std::filesystem::path& path);
    // The text Save writes for the record; nothing, and logged, when the record holds a
    // value its reader would refuse or the cipher fails.
    static std::optional<std::string> FileText(const ThePlayerData& record,
                                               const std::filesystem::path& path);

    // A file that cannot be deciphered or parsed (bad Base64, wrong length, bad padding,
    // another passphrase, malformed XML, a truncated write) is renamed to
    // "<name>.damaged-<UTC time>" beside it and reported as Damaged with a log line, so the
    // caller can write a fresh record without destroying the old one.
    static LoadResult Load(const std::filesystem::path& path);
};

}  // namespace game
