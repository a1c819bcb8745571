// The field readers shared by the authored JSON files: what they accept at the
// edges, and the exact message of every fault.
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "game/config/JsonFields.h"

namespace {

using game::JsonFieldError;
using nlohmann::json;
namespace fields = game::json_fields;

using Reader = std::function<void(const json&, const std::string&)>;

// The wrappers drop the value read and share one signature, so that a single table can hold
// readers with different results; kCount fixes the lower bound at 0.
const Reader kFloat = [](const json& v, const std::string& f) { fields::ReadFloat(v, f); };
const Reader kPositive = [](const json& v, const std::string& f) { fields::ReadPositive(v, f); };
const Reader kCount = [](const json& v, const std::string& f) { fields::ReadInt(v, f, 0); };
const Reader kName = [](const json& v, const std::string& f) { fields::ReadName(v, f); };
const Reader kArray = [](const json& v, const std::string& f) { fields::ReadArray(v, f); };
const Reader kPoint = [](const json& v, const std::string& f) { fields::ReadPoint(v, f); };

TEST(JsonFieldsTest, AFaultNamesTheFieldAndTheProblemExactly) {
    struct Case {
        const char* value;
        const Reader& reader;
        std::string field;
        std::string problem;
    };
    // The numeric rows include values just past a limit: 1e39 fits a double but not a float, and
    // 2147483648 is one more than the largest 32-bit int. In a point the fault belongs to the
    // element, so the name x becomes x[1].
    const Case cases[] = {
        {R"("1")", kFloat, "x", "must be a number"},
        {"1e39", kFloat, "x", "must be a finite number"},
        {"-1e39", kFloat, "x", "must be a finite number"},
        {"0", kPositive, "x", "must be greater than 0"},
        {"-0.5", kPositive, "x", "must be greater than 0"},
        {"2.5", kCount, "x", "must be a whole number"},
        {"-1", kCount, "x", "must be a whole number from 0 to 2147483647"},
        {"2147483648", kCount, "x", "must be a whole number from 0 to 2147483647"},
        {R"("")", kName, "x", "must be a non-empty text"},
        {"3", kName, "x", "must be a non-empty text"},
        {"{}", kArray, "x", "must be an array"},
        {"[1, 2, 3]", kPoint, "x", "must be a point [x, y]"},
        {"[1, null]", kPoint, "x[1]", "must be a number"},
    };
    for (const Case& c : cases) {
        try {
            c.reader(json::parse(c.value), "x");
            // Reached only when the reader did not throw, which is itself a failure.
            ADD_FAILURE() << c.value << " was accepted";
        } catch (const JsonFieldError& error) {
            EXPECT_EQ(error.field, c.field) << c.value;
            EXPECT_EQ(error.problem, c.problem) << c.value;
        }
    }
}

TEST(JsonFieldsTest, TheEdgesOfTheRangesAreAccepted) {
    // The literal rounds to the largest float, so the finite check has to let that value itself
    // through.
    EXPECT_EQ(fields::ReadFloat(json::parse("3.4028234e38"), "x"), 3.4028234e38f);
    EXPECT_EQ(fields::ReadPositive(json::parse("1e-30"), "x"), 1e-30f);
    EXPECT_EQ(fields::ReadInt(json::parse("0"), "x", 0), 0);
    EXPECT_EQ(fields::ReadInt(json::parse("2147483647"), "x", 0), 2147483647);
    EXPECT_EQ(fields::ReadPoint(json::parse("[-8, 4.5]"), "x"), engine::Vector2(-8.0f, 4.5f));
    EXPECT_EQ(fields::Indexed("ROADS", 12), "ROADS[12]");
}

}  // namespace

// Every fault of a whole document, whatever raised it, comes back as one error; none
// escapes as an exception, overflows the stack or fills a message with the whole value.
TEST(JsonFieldsTest, ADocumentFaultIsReturnedNeverThrown) {
    // With the default reader, which does nothing, only faults found by ReadDocument itself can
    // come back.
    const auto fault = [](
                           const std::string& text,
                           const std::function<void(const json&)>& read = [](const json&) {}) {
        return fields::ReadDocument(text, read);
    };
    struct Case {
        std::string text;
        // Empty for a text that must be accepted.
        std::string field;
        std::string problem;
    };
    // The second text ends after a space and a 2 on its second line, so the fault sits at column
    // 3. With 33 brackets the first one too deep is at column 33. The quoted row also holds an
    // escaped quote, after which a bracket still belongs to the text.
    const Case cases[] = {
        {"[1e309, 0]", "(file)", "number overflow parsing '1e309'"},
        {"[1,\n 2", "line 2, column 3", "not valid JSON"},
        {std::string(33, '[') + std::string(33, ']'), "line 1, column 33",
         "nested deeper than 32 levels"},
        // Brackets inside a text are no nesting.
        {"\"" + std::string(40, '[') + "\\\"[\"", "", ""},
        {std::string(fields::kMaxDocumentBytes + 1, ' '), "(file)",
         "1048577 bytes, more than the 1048576 an authored file may have"},
    };
    for (const Case& c : cases) {
        const auto error = fault(c.text);
        if (c.field.empty()) {
            EXPECT_FALSE(error) << c.text;
            continue;
        }
        // Cut to 40 characters because one of the texts is over a million bytes long.
        ASSERT_TRUE(error) << c.text.substr(0, 40);
        EXPECT_EQ(error->field, c.field);
        EXPECT_EQ(error->problem, c.problem);
        EXPECT_TRUE(error->inText);
    }
    // Exactly 32 levels are still allowed.
    EXPECT_FALSE(fault(std::string(32, '[') + std::string(32, ']')));

    // A reader's own fault, and a library exception raised while reading.
    const auto field = fault("{}", [](const json&) { fields::Fail("a.b", "is wrong"); });
    ASSERT_TRUE(field);
    EXPECT_EQ(field->field, "a.b");
    // inText tells a fault of the text itself from one found in parsed content.
    EXPECT_FALSE(field->inText);
    // at() throws the library's own exception for a missing key; its message comes back without
    // the library's bracketed prefix.
    const auto library = fault("{}", [](const json& document) { (void)document.at("x"); });
    ASSERT_TRUE(library);
    EXPECT_EQ(library->problem, "key 'x' not found");
}

TEST(JsonFieldsTest, AnExcerptIsShortAndSurvivesBadText) {
    EXPECT_EQ(fields::Excerpt(json(5)), "5");
    // The dumped text is 102 characters with its quotes; the first 40, the opening quote and 39
    // letters, are kept before the dots.
    EXPECT_EQ(fields::Excerpt(json(std::string(100, 'a'))), "\"" + std::string(39, 'a') + "...");
    // A lone 0xFF byte is not valid UTF-8 and is replaced by U+FFFD, whose three bytes are EF BF
    // BD, instead of making the dump throw.
    EXPECT_EQ(fields::Excerpt(json(std::string("\xff"))), "\"\xEF\xBF\xBD\"");
}
