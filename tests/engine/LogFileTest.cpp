/*
 * Checks the time stamp on a log line, the move to a second file when the size limit is near, and
 * the folder used when no data path is set. The turnover tests open a LogFile of their own in the
 * harness's data folder. The others go through Debug, whose path depends on a shared override and
 * on environment variables, so the last test puts those back.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/LogFile.h"
#include "engine/io/Application.h"
#include "support/Harness.h"

namespace {

namespace fs = std::filesystem;

// Gives an empty string when the file is missing or empty.
std::string FirstLine(const fs::path& file) {
    std::ifstream in(file);
    std::string line;
    std::getline(in, line);
    return line;
}

// Sets an environment variable for one scope, or unsets it for a null value.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const char* value) : name_(name) {
        // Copied at once, because the pointer from getenv may stop being valid when the variable
        // changes.
        if (const char* old = std::getenv(name)) {
            old_ = old;
        }
        Set(value);
    }
    // A variable that was not set before is unset again, not left as empty text.
    ~ScopedVariable() { Set(old_ ? old_->c_str() : nullptr); }

private:
    void Set(const char* value) { value != nullptr ? setenv(name_, value, 1) : unsetenv(name_); }
    // Not a copy, so the name must outlive this object; string literals do.
    const char* name_;
    std::optional<std::string> old_;
};

TEST(LogFile, EachLineStartsWithTheLocalTime) {
    testing_support::Harness harness(false);
    engine::Debug::LogWarning("first line");
    const std::string line = FirstLine(engine::Debug::logFile());
    EXPECT_TRUE(std::regex_match(
        line, std::regex(R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.\d{3} warning: first line)")))
        << line;
}

TEST(LogFile, AFullFileMovesAsideAndOnlyTwoAreKept) {
    testing_support::Harness harness(false);
    const fs::path path = harness.dataFolder() / "turning.log";
    engine::LogFile log;
    log.Open(path);
    const std::string text(200, 'x');
    // Over three megabytes: the file turns over at least twice.
    for (int i = 0; i < 16000; ++i) {
        log.WriteLine(text);
    }
    log.Close();
    EXPECT_TRUE(fs::exists(harness.dataFolder() / "turning.log.1"));
    EXPECT_FALSE(fs::exists(harness.dataFolder() / "turning.log.2"));
    EXPECT_LE(fs::file_size(path), engine::LogFile::kRotateBytes);
    EXPECT_LE(fs::file_size(harness.dataFolder() / "turning.log.1"), engine::LogFile::kRotateBytes);
    // A file turns over only when the next line no longer fits. A line here is 200 characters plus
    // a short prefix, so less than 1024 bytes can be left unused.
    EXPECT_GT(fs::file_size(harness.dataFolder() / "turning.log.1"),
              engine::LogFile::kRotateBytes - 1024)
        << "a turned-over file was nearly full";
}

TEST(LogFile, AFileLeftNearlyFullByTheLastRunTurnsOverOnItsFirstLine) {
    testing_support::Harness harness(false);
    const fs::path path = harness.dataFolder() / "kept.log";
    // The temporary stream closes at the end of this statement, so all the bytes are in the file
    // before the log opens it. The log has to count them although it did not write them.
    std::ofstream(path) << std::string(engine::LogFile::kRotateBytes - 10, 'o');
    engine::LogFile log;
    log.Open(path);
    log.WriteLine("a line longer than the ten bytes left");
    log.Close();
    EXPECT_EQ(fs::file_size(harness.dataFolder() / "kept.log.1"),
              engine::LogFile::kRotateBytes - 10);
    EXPECT_NE(FirstLine(path).find("a line longer"), std::string::npos);
}

TEST(LogFile, WithoutADataFolderTheLogLivesInTheStateFolder) {
    testing_support::Harness harness(false);
    const fs::path home = harness.dataFolder() / "home";
    const fs::path state = harness.dataFolder() / "state";
    const ScopedVariable homeVariable("HOME", home.c_str());
    // An empty override takes the data folder away, which brings the state folder into play.
    engine::Application::SetPersistentDataPathOverride({});
    {
        const ScopedVariable xdg("XDG_STATE_HOME", state.c_str());
        EXPECT_EQ(engine::Debug::logFile(), state / "velmora" / "velmora.log");
    }
    {
        const ScopedVariable xdg("XDG_STATE_HOME", nullptr);
        EXPECT_EQ(engine::Debug::logFile(), home / ".local" / "state" / "velmora" / "velmora.log");
    }
    engine::Application::SetPersistentDataPathOverride(harness.dataFolder());
}

}  // namespace
