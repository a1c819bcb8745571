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
            ADD_FAILURE() << c.value << " was accepted";
        } catch (const JsonFieldError& error) {
            EXPECT_EQ(error.field, c.field) << c.value;
            EXPECT_EQ(error.problem, c.problem) << c.value;
        }
    }
}

TEST(JsonFieldsTest, TheEdgesOfTheRangesAreAccepted) {
    EXPECT_EQ(fields::ReadFloat(json::parse("3.4028234e38"), "x"), 3.4028234e38f);
    EXPECT_EQ(fields::ReadPositive(json::parse("1e-30"), "x"), 1e-30f);
    EXPECT_EQ(fields::ReadInt(json::parse("0"), "x", 0), 0);
    EXPECT_EQ(fields::ReadInt(json::parse("2147483647"), "x", 0), 2147483647);
    EXPECT_EQ(fields::ReadPoint(json::parse("[-8, 4.5]"), "x"), engine::Vector2(-8.0f, 4.5f));
    EXPECT_EQ(fields::Indexed("ROADS", 12), "ROADS[12]");
}

}  // namespace
