/*
 * Writes a small tree of asset files into the harness's data folder and checks how Resources finds
 * them through two roots. Text lookup, refused paths, clip caching and the environment's root list
 * each get a test. The roots are static state shared by the whole process, so the fixture sets
 * them before each test and clears them afterwards. The harness log tells a silent miss from a
 * reported one.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/io/Files.h"
#include "engine/io/Resources.h"
#include "support/Harness.h"

namespace fs = std::filesystem;
using engine::Resources;

namespace {

// Two asset roots in a temporary folder: generated (searched first) and source.
class ResourcesTest : public ::testing::Test {
protected:
    ResourcesTest()
        : generated_(harness_.dataFolder() / "generated"),
          source_(harness_.dataFolder() / "source") {
        Put(source_ / "data" / "towers.csv", "source towers");
        Put(source_ / "data" / "tips.txt", "source tips");
        Put(source_ / "Levels" / "LEVEL_1.json", "{}");
        // The same relative name in both roots with different text reveals which root was searched
        // first.
        Put(source_ / "both.txt", "source copy");
        Put(generated_ / "both.txt", "generated copy");
        // Requesting "exact" could match this file or the one with an extension; the name as given
        // must win.
        Put(generated_ / "exact", "exact name");
        Put(generated_ / "exact.txt", "with extension");
        Put(generated_ / "Audio" / "ui_click_next.ogg", "OggS");
        Put(generated_ / "Audio" / "ui_click_next.wav", "RIFF");
        Put(source_ / "Audio" / "ui_coin.wav", "RIFF");
        // Lies one level above both roots, so a path such as "../secret.txt" would reach a real
        // file if it were followed.
        Put(harness_.dataFolder() / "secret.txt", "outside the roots");
        Resources::SetRoots({generated_, source_});
    }
    ~ResourcesTest() override { Resources::SetRoots({}); }

    // ASSERT_TRUE returns from the enclosing function and so needs one returning void. A failure
    // ends this call only; the constructor carries on with the next file.
    static void Put(const fs::path& file, const std::string& text) {
        fs::create_directories(file.parent_path());
        ASSERT_TRUE(engine::Files::WriteFileAtomic(file, text));
    }

    // Must stay declared before the two paths: members are initialised in declaration order, and
    // both paths are built from its data folder.
    testing_support::Harness harness_{false};
    fs::path generated_;
    fs::path source_;
};

TEST_F(ResourcesTest, TextIsFoundAsGivenOrByExtensionGeneratedFirst) {
    const std::pair<const char*, const char*> cases[] = {
        {"data/towers", "source towers"},    {"data/towers.csv", "source towers"},
        {"data/tips", "source tips"},        {"Levels/LEVEL_1", "{}"},
        {"both", "generated copy"},          {"exact", "exact name"},
        {"./data//towers", "source towers"},
    };
    for (const auto& [path, text] : cases) {
        EXPECT_EQ(Resources::LoadText(path), text) << path;
    }
    // The extensions are tried against the given name: there is no .png, so the .json file is the
    // result.
    EXPECT_EQ(Resources::FindFile("Levels/LEVEL_1", {".png", ".json"}),
              source_ / "Levels" / "LEVEL_1.json");
    // Probing for the next level is silent.
    EXPECT_EQ(Resources::LoadText("Levels/LEVEL_2"), std::nullopt);
    EXPECT_EQ(Resources::LoadText("data"), std::nullopt) << "a folder is no text asset";
    EXPECT_TRUE(harness_.logLines().empty());
}

TEST_F(ResourcesTest, PathsLeavingTheAssetFoldersAreRefused) {
    // Climbing paths, a path that folds back to the root itself, absolute paths and the empty
    // path. The last one has an explicit length of 16 (11 characters, the NUL, then 4), because a
    // plain literal would end at the NUL and become the valid "data/towers".
    const std::string refused[] = {
        "../secret",
        "../secret.txt",
        "data/../../secret",
        "data/..",
        (harness_.dataFolder() / "secret.txt").string(),
        "/etc/passwd",
        "",
        std::string("data/towers\0../x", 16),
    };
    for (const std::string& path : refused) {
        // Counting before each call shows that every refusal adds exactly one log line. The ASSERT
        // on the count also guards the back() call after it.
        const std::size_t logged = harness_.logLines().size();
        EXPECT_EQ(Resources::LoadText(path), std::nullopt) << path;
        ASSERT_EQ(harness_.logLines().size(), logged + 1) << path;
        EXPECT_NE(harness_.logLines().back().text.find("Resource path refused"), std::string::npos);
    }
}

TEST_F(ResourcesTest, ClipsAreCachedAndAMissingOneIsReportedOnce) {
    const auto clip = Resources::LoadAudioClip("Audio/ui_click_next");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->path(), "Audio/ui_click_next");
    // The Ogg Vorbis file the build makes wins over a WAV left beside it.
    EXPECT_EQ(clip->file(), generated_ / "Audio" / "ui_click_next.ogg");
    // This compares pointers, so it passes only if the second load returns the same clip object.
    EXPECT_EQ(Resources::LoadAudioClip("Audio/ui_click_next"), clip);
    EXPECT_EQ(Resources::LoadAudioClip("Audio/ui_coin")->file(), source_ / "Audio" / "ui_coin.wav");

    EXPECT_EQ(Resources::LoadAudioClip("Audio/no_such_sound"), nullptr);
    EXPECT_EQ(Resources::LoadAudioClip("Audio/no_such_sound"), nullptr);
    // One line after two misses: the second is still null but is not reported again, and the
    // successful loads logged nothing.
    ASSERT_EQ(harness_.logLines().size(), 1u);
    EXPECT_EQ(harness_.logLines()[0].text, "Audio clip not found: Audio/no_such_sound");
}

TEST_F(ResourcesTest, EnvironmentListsTheRootsInSearchOrder) {
    // The text is copied into a string at once, because setenv may invalidate the pointer getenv
    // returned.
    const char* saved = std::getenv("VELMORA_ASSETS");
    const std::optional<std::string> previous =
        saved ? std::optional<std::string>(saved) : std::nullopt;
    // The source root comes first, the reverse of the fixture, so "both" must now give the source
    // copy. The doubled and trailing colons make empty entries, which must not turn into roots.
    const std::string listed = source_.string() + "::" + generated_.string() + ":";
    setenv("VELMORA_ASSETS", listed.c_str(), 1);
    Resources::SetRoots({});
    const std::vector<fs::path> roots = Resources::roots();
    const std::optional<std::string> both = Resources::LoadText("both");
    // Both results are already in locals, so the variable is put back before an expectation can
    // fail.
    if (previous) {
        setenv("VELMORA_ASSETS", previous->c_str(), 1);
    } else {
        unsetenv("VELMORA_ASSETS");
    }

    EXPECT_EQ(roots, (std::vector<fs::path>{source_, generated_}));
    EXPECT_EQ(both, "source copy");
}

}  // namespace
