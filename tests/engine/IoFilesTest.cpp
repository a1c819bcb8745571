/*
 * Exercises whole-file writes, reads, existence checks and deletes on a real folder inside the
 * harness's data folder. The fixture gives each test that folder, and the failure cases compare
 * its listing, the old contents and the log from before and after a write. One failure is forced
 * through a process-wide file size limit, which a scope object sets and puts back, so it should
 * cover as little code as possible.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>

#include "engine/io/Files.h"
#include "support/Harness.h"

namespace fs = std::filesystem;
using engine::Files;

namespace {

// A folder gives nullopt here without a log line, because Exists is false for it and ReadFile,
// which would log, is not called. The failed-write test calls this before it counts lines.
std::optional<std::string> ContentsIfFile(const fs::path& path) {
    return Files::Exists(path) ? Files::ReadFile(path) : std::nullopt;
}

// Sorted names of the direct entries, so two listings compare equal whatever order the iterator
// gives.
std::set<std::string> Listing(const fs::path& folder) {
    std::set<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        names.insert(entry.path().filename().string());
    }
    return names;
}

// Writes past this size fail with EFBIG, for root too: a failure in the middle of
// the write that no permission check can skip.
class FileSizeLimit {
public:
    // SIGXFSZ ends the process by default, so it has to be ignored before the limit drops.
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved_;
        // Only the soft limit moves. With the hard limit unchanged, the destructor can raise the
        // soft one again without special rights.
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previousHandler_);
    }
    // A copy would put the saved limit and handler back a second time.
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit saved_{};
    void (*previousHandler_)(int) = nullptr;
};

class FilesTest : public ::testing::Test {
protected:
    FilesTest() : folder_(harness_.dataFolder() / "files") { fs::create_directory(folder_); }

    // Must stay declared before folder_: members are built in this order, and the path comes from
    // the harness.
    testing_support::Harness harness_{false};
    fs::path folder_;
};

TEST_F(FilesTest, WriteCreatesAndReplacesWholeFiles) {
    const fs::path file = folder_ / "PlayerData.xml";
    ASSERT_TRUE(Files::WriteFileAtomic(file, "first version, quite long"));
    // The length 12 (5 + 1 + 6) keeps the zero byte, which would otherwise end the string. The
    // text is also shorter than the first version, so leftover bytes would show.
    ASSERT_TRUE(Files::WriteFileAtomic(file, std::string("short\0binary", 12)));

    EXPECT_EQ(Files::ReadFile(file), std::string("short\0binary", 12));
    EXPECT_EQ(Listing(folder_), std::set<std::string>{"PlayerData.xml"});
    ASSERT_TRUE(Files::WriteFileAtomic(file, ""));
    EXPECT_EQ(Files::ReadFile(file), "");
}

struct FailedWrite {
    const char* name;
    // Prepares the folder and returns the path the write goes to.
    std::function<fs::path(const fs::path& folder)> arrange;
    const char* reason;
    // Puts the size limit in force for the write under test.
    bool failMidWrite = false;
};

TEST_F(FilesTest, FailedWriteKeepsTheOldFileAndLeavesNoTemporaryFile) {
    // Four times the 64 KiB limit used below, so the limit is hit before all of it is written.
    const std::string large(256 * 1024, 'x');
    const FailedWrite cases[] = {
        {"the write stops part way",
         [](const fs::path& folder) {
             Files::WriteFileAtomic(folder / "save.xml", "old contents");
             return folder / "save.xml";
         },
         "File too large", true},
        {"a folder stands where the file should go",
         [](const fs::path& folder) {
             fs::create_directories(folder / "save.xml" / "inside");
             return folder / "save.xml";
         },
         "Is a directory"},
        {"the folder does not exist",
         [](const fs::path& folder) { return folder / "missing" / "save.xml"; },
         "No such file or directory"},
    };
    for (const FailedWrite& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(folder_);
        fs::create_directory(folder_);
        const fs::path target = c.arrange(folder_);
        // Taken after arrange has run, so whatever arrange created belongs to the state that must
        // survive.
        const std::set<std::string> before = Listing(folder_);
        const std::optional<std::string> oldContents = ContentsIfFile(target);
        const std::size_t logged = harness_.logLines().size();

        // An optional lets the limit end right after the write, before the checks; the smaller
        // write inside arrange is already done.
        std::optional<FileSizeLimit> limit;
        if (c.failMidWrite) {
            limit.emplace(64 * 1024);
        }
        const bool written = Files::WriteFileAtomic(target, large);
        limit.reset();

        EXPECT_FALSE(written);
        EXPECT_EQ(ContentsIfFile(target), oldContents);
        EXPECT_EQ(Listing(folder_), before);
        ASSERT_EQ(harness_.logLines().size(), logged + 1);
        EXPECT_EQ(harness_.logLines().back().text,
                  "Could not write " + target.string() + ": " + c.reason);
    }
}

// A save folder that links its file elsewhere (a synced folder, say) keeps the link.
TEST_F(FilesTest, WritingThroughALinkReplacesItsTargetAndKeepsTheLink) {
    fs::create_directory(folder_ / "real");
    const fs::path target = folder_ / "real" / "save.xml";
    ASSERT_TRUE(Files::WriteFileAtomic(target, "old"));
    const fs::path link = folder_ / "save.xml";
    // The link's text is relative, so it resolves from the folder that holds the link, not from
    // the working directory.
    fs::create_symlink(fs::path("real") / "save.xml", link);

    EXPECT_TRUE(Files::WriteFileAtomic(link, "new"));
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(Files::ReadFile(target), "new");
    EXPECT_EQ(Files::ReplaceFile(folder_, "x"), "Is a directory") << "the reason comes back";
}

TEST_F(FilesTest, ReadExistsAndDeleteTellFilesFromTheRest) {
    const fs::path file = folder_ / "a.txt";
    const fs::path subfolder = folder_ / "sub";
    Files::WriteFileAtomic(file, "text");
    // The child keeps the folder from being empty; a plain remove would delete an empty one.
    fs::create_directories(subfolder / "child");

    EXPECT_TRUE(Files::Exists(file));
    EXPECT_FALSE(Files::Exists(subfolder));
    EXPECT_FALSE(Files::Exists(folder_ / "none"));

    EXPECT_EQ(Files::ReadFile(folder_ / "none"), std::nullopt);
    EXPECT_TRUE(harness_.logLines().empty()) << "a missing file is a normal answer";
    EXPECT_EQ(Files::ReadFile(subfolder), std::nullopt);
    EXPECT_TRUE(harness_.Logged("Could not read " + subfolder.string()));

    EXPECT_TRUE(Files::Delete(file));
    EXPECT_FALSE(Files::Exists(file));
    EXPECT_TRUE(Files::Delete(file)) << "nothing left to delete counts as deleted";
    EXPECT_FALSE(Files::Delete(subfolder));
    EXPECT_TRUE(harness_.Logged("Could not delete " + subfolder.string()));
}

}  // namespace
