#include <gtest/gtest.h>

#include <string>

#include "game/screens/MailtoLink.h"

namespace {

using game::MailtoLink;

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

}  // namespace
