/*
 * Keeps one process-wide map of settings in memory and mirrors it to a file. Reads and writes both
 * reach the map through LoadedEntries, which compares the current file path with the one last
 * loaded and rereads when they differ. A setter changes the map first and then rewrites the whole
 * file, so each change costs a full encode and write. The shared state has no lock, so calls must
 * not overlap between threads.
 */
#include "engine/io/PlayerPrefs.h"

#include <optional>

#include "engine/core/Log.h"
#include "engine/io/Application.h"
#include "engine/io/Files.h"
#include "engine/io/PrefsFile.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

struct PrefsState {
    std::optional<fs::path> loadedFrom;
    PrefsFile::Entries entries;
};

PrefsState& State() {
    static PrefsState state;
    return state;
}

// The settings of the current data folder, read from its file when the folder is new.
PrefsFile::Entries& LoadedEntries() {
    PrefsState& state = State();
    const fs::path file = PlayerPrefs::filePath();
    if (state.loadedFrom == file) {
        return state.entries;
    }
    // Recorded before the read, so a missing or unreadable file also counts as loaded: the map
    // stays empty and the disk is not probed again on the next call.
    state.loadedFrom = file;
    state.entries.clear();
    if (const std::optional<std::string> text = Files::ReadFile(file)) {
        PrefsFile::Decoded decoded = PrefsFile::Decode(*text);
        if (!decoded.intact) {
            Debug::LogWarning("The settings file " + file.string() + " is damaged at byte " +
                              std::to_string(decoded.damagedAt) + "; kept the " +
                              std::to_string(decoded.entries.size()) +
                              " settings before the damage");
        }
        state.entries = std::move(decoded.entries);
    }
    return state.entries;
}

template <class T>
T Get(const std::string& key, T defaultValue) {
    const PrefsFile::Entries& entries = LoadedEntries();
    const auto it = entries.find(key);
    if (it == entries.end()) {
        return defaultValue;
    }
    const T* value = std::get_if<T>(&it->second);
    return value != nullptr ? *value : defaultValue;
}

void Set(const std::string& key, PrefsFile::Value value) {
    // Replaces the old value together with its type, so a key may change from integer to string.
    LoadedEntries().insert_or_assign(key, std::move(value));
    PlayerPrefs::Save();
}

}  // namespace

std::int32_t PlayerPrefs::GetInt(const std::string& key, std::int32_t defaultValue) {
    return Get(key, defaultValue);
}
void PlayerPrefs::SetInt(const std::string& key, std::int32_t value) {
    Set(key, value);
}

float PlayerPrefs::GetFloat(const std::string& key, float defaultValue) {
    return Get(key, defaultValue);
}
void PlayerPrefs::SetFloat(const std::string& key, float value) {
    Set(key, value);
}

std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
    return Get(key, defaultValue);
}
void PlayerPrefs::SetString(const std::string& key, const std::string& value) {
    Set(key, value);
}

bool PlayerPrefs::HasKey(const std::string& key) {
    return LoadedEntries().contains(key);
}

void PlayerPrefs::DeleteKey(const std::string& key) {
    // erase returns how many entries went, so deleting an absent key leaves the file untouched.
    if (LoadedEntries().erase(key) > 0) {
        Save();
    }
}

void PlayerPrefs::DeleteAll() {
    LoadedEntries().clear();
    Save();
}

bool PlayerPrefs::Save() {
    // LoadedEntries rereads first when the data folder has changed, so settings of the old folder
    // are not written into the new one.
    return Files::WriteFileAtomic(filePath(), PrefsFile::Encode(LoadedEntries()));
}

fs::path PlayerPrefs::filePath() {
    return Application::persistentDataPath() / "PlayerPrefs.dat";
}

}  // namespace engine
