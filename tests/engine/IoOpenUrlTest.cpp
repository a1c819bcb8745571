#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/io/Application.h"
#include "engine/io/Files.h"
#include "support/Harness.h"

namespace fs = std::filesystem;
using engine::Application;

namespace {

// PATH as the test sets it, restored afterwards.
class PathOverride {
public:
    explicit PathOverride(const fs::path& folder) {
        if (const char* path = std::getenv("PATH")) {
            saved_ = path;
        }
        setenv("PATH", folder.c_str(), 1);
    }
    ~PathOverride() {
        if (saved_) {
            setenv("PATH", saved_->c_str(), 1);
        } else {
            unsetenv("PATH");
        }
    }
    PathOverride(const PathOverride&) = delete;
    PathOverride& operator=(const PathOverride&) = delete;

private:
    std::optional<std::string> saved_;
};

class OpenUrlTest : public ::testing::Test {
protected:
    OpenUrlTest()
        : bin_(harness_.dataFolder() / "bin"),
          argvFile_(harness_.dataFolder() / "argv"),
          marker_(harness_.dataFolder() / "injected") {
        fs::create_directory(bin_);
    }

    // A stand-in opener that records its arguments, NUL-separated, after the count.
    void InstallFakeOpener() {
        const fs::path script = bin_ / "xdg-open";
        ASSERT_TRUE(engine::Files::WriteFileAtomic(
            script, "#!/bin/sh\nprintf '%s\\0' \"$#\" \"$@\" > '" + argvFile_.string() +
                        ".part' && /bin/mv '" + argvFile_.string() + ".part' '" +
                        argvFile_.string() + "'\n"));
        fs::permissions(script, fs::perms::owner_all);
    }

    // The opener runs on its own; wait for what it wrote.
    std::vector<std::string> RecordedArguments() {
        for (int i = 0; i < 1000 && !fs::exists(argvFile_); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        std::vector<std::string> arguments;
        const std::string text = engine::Files::ReadFile(argvFile_).value_or("");
        for (std::size_t start = 0; start < text.size();) {
            const std::size_t end = text.find('\0', start);
            arguments.push_back(text.substr(start, end - start));
            start = end + 1;
        }
        return arguments;
    }

    testing_support::Harness harness_{false};
    fs::path bin_;
    fs::path argvFile_;
    fs::path marker_;
};

TEST_F(OpenUrlTest, TheLinkIsOneArgumentThatNoShellReads) {
    InstallFakeOpener();
    const std::string touch = "touch " + marker_.string();
    const std::string url = "mailto:bugs@example.com?subject=[Velmora] Bug Report&body=Hi! \n" +
                            std::string("; ") + touch + " | $(" + touch + ") `" + touch +
                            "` > '\" * ~ $HOME";
    const PathOverride path(bin_);

    EXPECT_TRUE(Application::OpenURL(url));
    EXPECT_EQ(RecordedArguments(), (std::vector<std::string>{"1", url}));
    EXPECT_FALSE(fs::exists(marker_));
    EXPECT_TRUE(harness_.logLines().empty());
}

TEST_F(OpenUrlTest, RefusedOrUnopenableLinksReturnFalseWithOneLine) {
    struct Case {
        const char* url;
        bool withOpener;
        const char* line;
    };
    const Case cases[] = {
        {"https://example.com", false, "Could not open link: No such file or directory"},
        {"", true, "Could not open link: the link is empty"},
        {"--help", true, "Could not open link: a link cannot start with '-'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        fs::remove_all(bin_);
        fs::create_directory(bin_);
        if (c.withOpener) {
            InstallFakeOpener();
        }
        const std::size_t logged = harness_.logLines().size();
        const PathOverride path(bin_);

        EXPECT_FALSE(Application::OpenURL(c.url));
        ASSERT_EQ(harness_.logLines().size(), logged + 1);
        EXPECT_EQ(harness_.logLines().back().text, c.line);
    }
}

}  // namespace
