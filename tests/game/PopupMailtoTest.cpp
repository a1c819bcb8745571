/*
 * Checks how mail links are built and which address each UI action uses. The first tests call
 * MailtoLink directly and compare whole strings; the last one runs the UI actions under a harness,
 * with a fake opener recording the arguments in place of a real mail program.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/config/ThePlatformManager.h"
#include "game/ui/MailtoLink.h"
#include "game/ui/TheUIManager.h"
#include "support/FakeLinkOpener.h"
#include "support/Harness.h"

namespace {

using game::MailtoLink;

// Encoding works byte by byte with uppercase hex, so a two-byte UTF-8 letter becomes two escapes,
// as in %C3%A9. A space becomes %20, not a plus sign.
TEST(PopupMailto, PercentEncodingKeepsOnlyUnreservedCharacters) {
    const struct {
        std::string text;
        std::string encoded;
    } cases[] = {
        {"", ""},
        {"AZaz09-._~", "AZaz09-._~"},
        {"Bug Report", "Bug%20Report"},
        {"a\nb", "a%0Ab"},
        {"[Velmora] Contact:", "%5BVelmora%5D%20Contact%3A"},
        {"x&y=z?#%+/@!", "x%26y%3Dz%3F%23%25%2B%2F%40%21"},
        {"caf\xC3\xA9", "caf%C3%A9"},
        {"\xE2\x88\x9E", "%E2%88%9E"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(MailtoLink::PercentEncode(c.text), c.encoded);
    }
}

TEST(PopupMailto, TheLinkJoinsTheAddressWithTheEncodedSubjectAndBody) {
    EXPECT_EQ(MailtoLink::Build("bugs@velmora.example", "[Velmora] Bug Report",
                                "Hi! \n Continue your email..."),
              "mailto:bugs@velmora.example?subject=%5BVelmora%5D%20Bug%20Report"
              "&body=Hi%21%20%0A%20Continue%20your%20email...");
}

// A profile's address cannot add fields of its own to the link.
TEST(PopupMailto, TheAddressIsEncodedExceptItsAt) {
    EXPECT_EQ(MailtoLink::Build("a?cc=x&b@y.example", "s", "b"),
              "mailto:a%3Fcc%3Dx%26b@y.example?subject=s&body=b");
}

TEST(PopupMailto, ContactWritesToTheContactAddressAndReportsToTheBugAddress) {
    testing_support::Harness harness;
    game::ThePlatformManager::PLATFORM& platform = game::ThePlatformManager::MAIN_PLATFORM();
    // A copy, not a reference, so it keeps the profile's values while the addresses are changed
    // through platform.
    const game::ThePlatformManager::PLATFORM shipped = platform;
    platform.strEmailContact = "hello@velmora.example";
    platform.strEmailBugReport = "bugs@velmora.example";
    const struct {
        void (*open)();
        std::string linkStart;
    } cases[] = {
        {game::TheUIManager::Contact,
         "mailto:hello@velmora.example?subject=%5BVelmora%5D%20Contact"},
        {game::TheUIManager::ReportEmail,
         "mailto:bugs@velmora.example?subject=%5BVelmora%5D%20Bug"},
    };
    for (const auto& c : cases) {
        const testing_support::FakeLinkOpener opener(harness.dataFolder());
        c.open();
        const std::vector<std::string> arguments = opener.RecordedArguments();
        // Must hold before arguments[1], the link, is read.
        ASSERT_EQ(arguments.size(), 2u);
        // rfind with position 0 can match only at the start, making this a prefix test; the rest
        // of the subject and the body are left open.
        EXPECT_EQ(arguments[1].rfind(c.linkStart, 0), 0u) << arguments[1];
    }
    platform = shipped;
}

}  // namespace
