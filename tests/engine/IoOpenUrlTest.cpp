/*
 * Checks that a link reaches the opener as a single unchanged argument, and that a link which is
 * refused or cannot be opened gives false and one log line. A fake opener, built on the harness's
 * data folder, records what it receives.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/io/Application.h"
#include "support/FakeLinkOpener.h"
#include "support/Harness.h"

namespace fs = std::filesystem;
using engine::Application;

namespace {

class OpenUrlTest : public ::testing::Test {
protected:
    OpenUrlTest() : marker_(harness_.dataFolder() / "injected") {}

    testing_support::Harness harness_{false};
    fs::path marker_;
};

TEST_F(OpenUrlTest, TheLinkIsOneArgumentThatNoShellReads) {
    const testing_support::FakeLinkOpener opener(harness_.dataFolder());
    // The command appears after a semicolon, after a pipe, in $( ) and in backquotes. A shell
    // reading the link would run it and create the marker file, so the file's absence is the
    // proof.
    const std::string touch = "touch " + marker_.string();
    const std::string url = "mailto:bugs@example.com?subject=[Velmora] Bug Report&body=Hi! \n" +
                            std::string("; ") + touch + " | $(" + touch + ") `" + touch +
                            "` > '\" * ~ $HOME";

    EXPECT_TRUE(Application::OpenURL(url));
    EXPECT_EQ(opener.RecordedArguments(), (std::vector<std::string>{"1", url}));
    EXPECT_FALSE(fs::exists(marker_));
    EXPECT_TRUE(harness_.logLines().empty());
}

TEST_F(OpenUrlTest, RefusedOrUnopenableLinksReturnFalseWithOneLine) {
    struct Case {
        const char* url;
        bool withOpener;
        const char* line;
    };
    // Without an opener the reason is the system's own error text; the other two rows have one and
    // fail because of the link itself.
    const Case cases[] = {
        {"https://example.com", false, "Could not open link: No such file or directory"},
        {"", true, "Could not open link: the link is empty"},
        {"--help", true, "Could not open link: a link cannot start with '-'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        const testing_support::FakeLinkOpener opener(harness_.dataFolder(), c.withOpener);
        const std::size_t logged = harness_.logLines().size();

        EXPECT_FALSE(Application::OpenURL(c.url));
        ASSERT_EQ(harness_.logLines().size(), logged + 1);
        EXPECT_EQ(harness_.logLines().back().text, c.line);
    }
}

}  // namespace
