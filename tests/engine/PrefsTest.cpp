/*
 * Checks that PlayerPrefs keeps its values in a file of the current data folder and gets them back
 * from there. Tests store values through the static calls, have Reload drop what is in memory, and
 * compare what is read again; the damage test also writes the file itself in between. The harness
 * supplies the data folder and collects the log lines.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <string>

#include "engine/io/Application.h"
#include "engine/io/Files.h"
#include "engine/io/PlayerPrefs.h"
#include "support/Harness.h"

namespace fs = std::filesystem;
using engine::PlayerPrefs;

namespace {

class PrefsTest : public ::testing::Test {
protected:
    // What a new run sees: the in-memory values are dropped (by pointing the data
    // folder elsewhere) and the file is read again.
    void Reload() {
        // The HasKey results are unused: the calls make the store look at the folder now in force.
        // Without the first one the path would be back at its old value before anything had
        // looked, and values in memory could still answer.
        const fs::path elsewhere = harness_.dataFolder() / "elsewhere";
        engine::Application::SetPersistentDataPathOverride(elsewhere);
        PlayerPrefs::HasKey("any");
        engine::Application::SetPersistentDataPathOverride(harness_.dataFolder());
        PlayerPrefs::HasKey("any");
    }

    testing_support::Harness harness_{false};
};

TEST_F(PrefsTest, OddKeysAndValuesSurviveAReload) {
    // The strings with a nul carry their length, 7 and 9 bytes, because a plain literal would end
    // at the nul. Values that resemble entry headers or hold line breaks must come back as data.
    const std::string strings[][2] = {
        {"music", "mute"},
        {"", "empty key"},
        {"empty value", ""},
        {"line\nbreaks\n", "\nvalue\r\nwith breaks\n"},
        {"s 3 4\nabc", "looks like an entry header\ns 1 1\nxy\n"},
        {std::string("nul\0key", 7), std::string("nul\0value", 9)},
        {"ünïcödé ключ 鍵", "значение ✓"},
        {"long", std::string(100000, 'z')},
    };
    const std::pair<std::string, std::int32_t> ints[] = {
        {"tut", 1},
        {"min", std::numeric_limits<std::int32_t>::min()},
        {"max", std::numeric_limits<std::int32_t>::max()},
    };
    const std::pair<std::string, float> floats[] = {
        {"tenth", 0.1f},
        {"tiny", std::numeric_limits<float>::denorm_min()},
        {"huge", -std::numeric_limits<float>::max()},
        {"infinite", std::numeric_limits<float>::infinity()},
    };
    for (const auto& [key, value] : strings) {
        PlayerPrefs::SetString(key, value);
    }
    for (const auto& [key, value] : ints) {
        PlayerPrefs::SetInt(key, value);
    }
    for (const auto& [key, value] : floats) {
        PlayerPrefs::SetFloat(key, value);
    }

    // No Save: every Set is on disk already.
    Reload();

    // The defaults passed in these loops differ from every stored value, so a lost key cannot pass
    // for a kept one.
    for (const auto& [key, value] : strings) {
        EXPECT_EQ(PlayerPrefs::GetString(key, "default"), value) << key;
    }
    for (const auto& [key, value] : ints) {
        EXPECT_EQ(PlayerPrefs::GetInt(key, -7), value) << key;
    }
    for (const auto& [key, value] : floats) {
        EXPECT_EQ(PlayerPrefs::GetFloat(key, -7.0f), value) << key;
    }
    EXPECT_TRUE(harness_.logLines().empty());
}

TEST_F(PrefsTest, DefaultsTypesAndDeletionPersist) {
    PlayerPrefs::SetString("music", "no");
    PlayerPrefs::SetInt("tut", 1);
    PlayerPrefs::SetString("like", "done");
    PlayerPrefs::SetString("music", "mute");  // overwrites
    PlayerPrefs::DeleteKey("like");
    Reload();

    EXPECT_EQ(PlayerPrefs::GetString("music"), "mute");
    EXPECT_FALSE(PlayerPrefs::HasKey("like"));
    EXPECT_EQ(PlayerPrefs::GetString("like", "unset"), "unset");
    // A value reads only as the type it was stored as.
    EXPECT_EQ(PlayerPrefs::GetInt("music", 5), 5);
    EXPECT_EQ(PlayerPrefs::GetString("tut", "x"), "x");
    // Numbers are not converted either: the stored int 1 would read as 1.0, but the default 2.5
    // comes back.
    EXPECT_EQ(PlayerPrefs::GetFloat("tut", 2.5f), 2.5f);

    PlayerPrefs::DeleteAll();
    Reload();
    EXPECT_FALSE(PlayerPrefs::HasKey("music"));
    EXPECT_FALSE(PlayerPrefs::HasKey("tut"));
}

TEST_F(PrefsTest, EachDataFolderHasItsOwnSettings) {
    PlayerPrefs::SetString("music", "mute");
    const fs::path other = harness_.dataFolder() / "other";
    engine::Application::SetPersistentDataPathOverride(other);
    EXPECT_FALSE(PlayerPrefs::HasKey("music"));
    PlayerPrefs::SetString("music", "no");
    engine::Application::SetPersistentDataPathOverride(harness_.dataFolder());
    EXPECT_EQ(PlayerPrefs::GetString("music"), "mute");
}

TEST_F(PrefsTest, DamagedFileIsReadUpToTheDamage) {
    PlayerPrefs::SetString("a", "first");
    PlayerPrefs::SetString("b", "second");
    const std::string valid = *engine::Files::ReadFile(PlayerPrefs::filePath());
    struct Damage {
        const char* name;
        std::string text;
        bool keepsBoth;
    };
    // An appended entry gives a type, the key and value lengths, then key, value and a line break.
    // So "s 1 10" followed by "cabc" has the key c and promises ten bytes but holds three. Entries
    // before the damage stay; without the file's header even a well-formed entry is not read.
    const Damage cases[] = {
        {"cut inside an entry", valid + "s 1 10\ncabc", true},
        {"length past the end", valid + "s 1 99999\ncxyz\n", true},
        {"unknown type", valid + "q 1 1\ncx\n", true},
        {"integer that is no number", valid + "i 1 3\nc1x2\n", true},
        {"missing entry end", valid + "s 1 1\ncxy", true},
        {"garbage", valid + "\x01\x02\x03", true},
        {"no header", "s 1 1\nax\n", false},
        {"empty file", "", false},
    };
    for (const Damage& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(engine::Files::WriteFileAtomic(PlayerPrefs::filePath(), c.text));
        const std::size_t logged = harness_.logLines().size();
        Reload();

        // Exactly one new line per reload, counted from before because the log grows over the
        // cases. The other folder that Reload visits adds none, whereas an empty file counts as
        // damaged.
        ASSERT_EQ(harness_.logLines().size(), logged + 1);
        EXPECT_EQ(harness_.logLines().back().level, engine::LogLevel::Warning);
        EXPECT_NE(harness_.logLines().back().text.find("damaged"), std::string::npos);
        EXPECT_EQ(PlayerPrefs::HasKey("a"), c.keepsBoth);
        EXPECT_EQ(PlayerPrefs::GetString("b"), c.keepsBoth ? "second" : "");
        EXPECT_FALSE(PlayerPrefs::HasKey("c"));
    }
}

}  // namespace
