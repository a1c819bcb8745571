/*
 * Turns the player record into enciphered text on disk and back, and moves a file it cannot read
 * out of the way. Saving goes from record to XML to ciphertext to an atomic write, and a refused
 * record or a failed encipherment ends it before the file is touched. Loading runs the chain
 * backwards; a failure in reading, deciphering or parsing becomes a reason text for KeepDamaged,
 * which renames the file. The functions share no state between calls.
 */
#include "game/config/PlayerDataFile.h"

#include <chrono>
#include <ctime>
#include <optional>
#include <string>
#include <system_error>
#include <variant>

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "game/config/PlayerDataXml.h"
#include "game/config/TheEncryptionManager.h"

namespace game {

namespace fs = std::filesystem;

namespace {

// "20261223T031500Z": sorts by time and holds no character a file name cannot.
std::string UtcTimestamp() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    // The stamp takes 16 characters and a terminating zero, so it fits; strftime returns 0 when
    // the text does not fit, which would leave the stamp empty.
    char text[32];
    const std::size_t length = std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return std::string(text, length);
}

// Beside the file; a second damaged file within the same second gets "-2", "-3", ...
fs::path DamagedNameFor(const fs::path& path) {
    const std::string base = path.string() + ".damaged-" + UtcTimestamp();
    fs::path candidate = base;
    std::error_code error;
    // This overload of exists returns false when the check itself fails, so the loop ends with the
    // current candidate instead of throwing, and the rename then reports what is wrong.
    for (int copy = 2; fs::exists(candidate, error); ++copy) {
        candidate = base + "-" + std::to_string(copy);
    }
    return candidate;
}

// Editors and shell redirections often end a text file with a line break; the Base64
// itself never holds one.
std::string_view WithoutTrailingLineBreaks(std::string_view text) {
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) {
        text.remove_suffix(1);
    }
    return text;
}

// Why the file's text gives no record, or the record.
std::variant<ThePlayerData, std::string> ReadRecord(std::string_view fileText) {
    TheEncryptionManager::DecryptResult xml =
        TheEncryptionManager::DecryptData(WithoutTrailingLineBreaks(fileText));
    if (const auto* error = std::get_if<TheEncryptionManager::DecryptError>(&xml)) {
        return std::string(TheEncryptionManager::Describe(*error));
    }
    PlayerDataXml::ReadResult read = PlayerDataXml::FromXml(std::get<std::string>(xml));
    if (!read.record) {
        return "its XML cannot be read: " + read.error;
    }
    return std::move(*read.record);
}

// The record in the result stays the default one whether or not the move succeeds. A successful
// move fills keptAs, a failed one fills moveFailure and leaves the file where it was.
PlayerDataFile::LoadResult KeepDamaged(const fs::path& path, const std::string& reason) {
    PlayerDataFile::LoadResult result{PlayerDataFile::Status::Damaged, {}, {}, reason, {}};
    const fs::path keptAs = DamagedNameFor(path);
    std::error_code error;
    fs::rename(path, keptAs, error);
    if (error) {
        engine::Debug::LogError("The save file " + path.string() + " is damaged (" + reason +
                                ") and could not be moved aside to " + keptAs.string() + ": " +
                                error.message());
        result.moveFailure = error.message();
        return result;
    }
    result.keptAs = keptAs;
    engine::Debug::LogError("The save file " + path.string() + " is damaged (" + reason +
                            "); it was kept as " + keptAs.string());
    return result;
}

}  // namespace

bool PlayerDataFile::Save(const ThePlayerData& record, const fs::path& path) {
    const std::optional<std::string> text = FileText(record, path);
    // Without a text the write is skipped, which is what lets the log lines of FileText promise
    // that the previous contents stay.
    return text && engine::Files::WriteFileAtomic(path, *text);
}

// The path serves the log lines only; nothing is read from it or written to it here.
std::optional<std::string> PlayerDataFile::FileText(const ThePlayerData& record,
                                                    const fs::path& path) {
    const PlayerDataXml::WriteResult xml = PlayerDataXml::ToXml(record);
    if (!xml.xml) {
        engine::Debug::LogError("The player record cannot be saved: " + xml.error + "; " +
                                path.string() + " keeps its previous contents");
        return std::nullopt;
    }
    std::optional<std::string> text = TheEncryptionManager::EncryptData(*xml.xml);
    if (!text) {
        engine::Debug::LogError("The player record could not be enciphered; " + path.string() +
                                " keeps its previous contents");
    }
    return text;
}

PlayerDataFile::LoadResult PlayerDataFile::Load(const fs::path& path) {
    // Absence is tested apart from the read: no file is an ordinary first run, while a file that
    // exists but gives no text is treated as damaged.
    if (!engine::Files::Exists(path)) {
        return {Status::Missing, {}, {}, {}, {}};
    }
    const std::optional<std::string> text = engine::Files::ReadFile(path);
    if (!text) {
        return KeepDamaged(path, "it cannot be read");
    }
    std::variant<ThePlayerData, std::string> read = ReadRecord(*text);
    if (const auto* reason = std::get_if<std::string>(&read)) {
        return KeepDamaged(path, *reason);
    }
    return {Status::Loaded, std::move(std::get<ThePlayerData>(read)), {}, {}, {}};
}

}  // namespace game
