#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace engine {

// Small settings kept between runs, each key holding an integer, a float or a
// string. They live in one file in the data folder, rewritten atomically on every
// change and on Save, so a setting is never lost to a crash. The file is read on
// first use and again whenever the data folder changes. A value is read only as
// the type it was stored as; otherwise the default comes back.
class PlayerPrefs {
public:
    static std::int32_t GetInt(const std::string& key, std::int32_t defaultValue = 0);
    static void SetInt(const std::string& key, std::int32_t value);
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    static void SetFloat(const std::string& key, float value);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static void SetString(const std::string& key, const std::string& value);

    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    // Writes the file now; false (and logged) when it cannot be written.
    static bool Save();

    // The file in the current data folder.
    static std::filesystem::path filePath();
};

}  // namespace engine
