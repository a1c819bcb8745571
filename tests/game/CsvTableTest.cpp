/*
 * Feeds short CSV texts to CsvTable and checks which rows ForEachRow passes on and how CsvRow
 * turns their fields into text, numbers and flags. A failure comes back as the optional string
 * that ForEachRow returns, so std::nullopt means the table was read without a problem. The first
 * argument of ForEachRow is the least number of fields a row needs. The helpers wrap one value in
 * a table of the right shape, so that the case lists hold just input and result.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "game/config/CsvTable.h"

namespace {

using game::CsvRow;
using game::CsvTable;

// The first fields of the rows that are read, in order.
std::vector<std::string> RowIds(const std::string& text) {
    CsvTable table("t.csv", text);
    std::vector<std::string> ids;
    const auto error = table.ForEachRow(1, [&](CsvRow& row) { ids.push_back(row.Text(0)); });
    EXPECT_EQ(error, std::nullopt);
    return ids;
}

// Reads one field of the row "r,<field>" with the given column reader.
template <class Read>
auto ReadField(const std::string& field, Read read) {
    // The field goes in unquoted, so it must hold no comma or line feed. The line feed at the end
    // is needed, because a last line without one is not read.
    CsvTable table("t.csv", "id,value\nr," + field + "\n");
    decltype(read(std::declval<CsvRow&>())) value{};
    const auto error = table.ForEachRow(2, [&](CsvRow& row) { value = read(row); });
    EXPECT_EQ(error, std::nullopt) << "field \"" << field << "\"";
    return value;
}

// The error of a table whose third line holds the field in column 1.
std::optional<std::string> ErrorOf(const std::string& field, bool integerColumn) {
    CsvTable table("data/towers.csv", "strID,iDamage\nfirst,1\nsecond," + field + "\n");
    // The values read are dropped: a malformed field shows up in what ForEachRow returns.
    return table.ForEachRow(2, [&](CsvRow& row) {
        if (integerColumn) {
            row.Integer(1);
        } else {
            row.Decimal(1);
        }
    });
}

TEST(CsvTable, ReadsTheLinesBetweenHeaderAndLastLine) {
    struct Case {
        const char* what;
        std::string text;
        std::vector<std::string> ids;
    };
    const std::vector<Case> cases = {
        {"every row ends with a line feed", "id\na\nb\n", {"a", "b"}},
        {"a last row without a line feed is lost", "id\na\nb", {"a"}},
        {"a header and one unterminated row", "id\na", {}},
        {"only a header", "id\n", {}},
        {"empty text", "", {}},
        {"blank lines are skipped", "id\n\na\n\nb\n", {"a", "b"}},
        {"an empty first field skips the row", "id,x\n,x\na,x\n", {"a"}},
        {"a line of only a carriage return is not blank", "id\n\r\na\n", {"\r", "a"}},
        {"CR LF line ends keep the CR in the last field", "id\r\na\r\nb\r\n", {"a\r", "b\r"}},
        {"a carriage return does not end a line", "id\na\rb\n", {"a\rb"}},
        {"quotes do not protect a comma", "id,x\n\"a,b\",c\n", {"\"a"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RowIds(c.text), c.ids) << c.what;
    }
}

TEST(CsvTable, EmptyFieldsKeepPositionsAndDefaults) {
    // The row splits into five fields, "r", "", "x", "" and "": the comma at the end still opens a
    // field, so the row meets the minimum of 5.
    CsvTable table("t.csv", "id,a,b,c,d\nr,,x,,\n");
    const auto error = table.ForEachRow(5, [](CsvRow& row) {
        EXPECT_EQ(row.Text(1), "");
        EXPECT_EQ(row.Text(2), "x");
        EXPECT_EQ(row.Integer(3), 0);
        EXPECT_EQ(row.Decimal(4), 0.0f);
        EXPECT_FALSE(row.YesFlag(4));
    });
    EXPECT_EQ(error, std::nullopt);
}

TEST(CsvRow, IntegersAcceptSignAndSurroundingWhiteSpace) {
    // The lowest int is spelled as a subtraction, because 2147483648 on its own does not fit an
    // int.
    const std::vector<std::pair<std::string, int>> cases = {
        {"42", 42},
        {" 42 ", 42},
        {"\t-7\r", -7},
        {"+3", 3},
        {"-0", 0},
        {"007", 7},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"", 0},
    };
    for (const auto& [field, value] : cases) {
        EXPECT_EQ(ReadField(field, [](CsvRow& r) { return r.Integer(1); }), value) << field;
    }
}

TEST(CsvRow, DecimalsAreSinglePrecisionWithPointSignAndExponent) {
    // The comparison is exact, so the text must give the very float that the compiler makes of the
    // literal.
    const std::vector<std::pair<std::string, float>> cases = {
        {"1.5", 1.5f},  {" -2.5e1 ", -25.0f},      {"+.5", 0.5f}, {"1E-2", 0.01f}, {"7", 7.0f},
        {"2.\r", 2.0f}, {"1.4399999", 1.4399999f}, {"0.1", 0.1f}, {"", 0.0f},
    };
    for (const auto& [field, value] : cases) {
        EXPECT_EQ(ReadField(field, [](CsvRow& r) { return r.Decimal(1); }), value) << field;
    }
}

TEST(CsvRow, YesFlagIsLowerCasedAndComparedExactly) {
    // Unlike a number, a flag is not trimmed: "yes\r" is false, so a yes in the last column of a
    // table with CR LF line ends reads as false.
    const std::vector<std::pair<std::string, bool>> cases = {
        {"yes", true},   {"YES", true},   {"Yes", true},    {"yEs", true},
        {"yes ", false}, {" yes", false}, {"yes\r", false}, {"no", false},
        {"y", false},    {"", false},     {"true", false},
    };
    for (const auto& [field, value] : cases) {
        EXPECT_EQ(ReadField(field, [](CsvRow& r) { return r.YesFlag(1); }), value) << field;
    }
}

TEST(CsvRow, LowerCasingTouchesAsciiLettersOnly) {
    // The two bytes are a capital A with diaeresis in UTF-8; they must come through unchanged.
    EXPECT_EQ(ReadField("Shop SKILL \xC3\x84", [](CsvRow& r) { return r.LowerCased(1); }),
              "shop skill \xC3\x84");
}

TEST(CsvTable, MalformedNumberNamesFileLineAndColumn) {
    struct Case {
        std::string field;
        bool integerColumn;
        std::string problem;
    };
    // 3000000000 is well formed but above 2147483647, and 1e50 is above the largest float, so both
    // get the range message. A lone carriage return does not count as an empty field, and the
    // message shows it escaped.
    const std::vector<Case> cases = {
        {"fast", true, "\"fast\" is not a whole number"},
        {"4.5", true, "\"4.5\" is not a whole number"},
        {"1 2", true, "\"1 2\" is not a whole number"},
        {"--3", true, "\"--3\" is not a whole number"},
        {"+-3", true, "\"+-3\" is not a whole number"},
        {"+", true, "\"+\" is not a whole number"},
        {"0x10", true, "\"0x10\" is not a whole number"},
        {"\r", true, "\"\\r\" is not a whole number"},
        {"3000000000", true, "\"3000000000\" is out of range"},
        {"fast", false, "\"fast\" is not a number"},
        {"inf", false, "\"inf\" is not a number"},
        {"nan", false, "\"nan\" is not a number"},
        {"1.5.2", false, "\"1.5.2\" is not a number"},
        {"1e", false, "\"1e\" is not a number"},
        {".", false, "\".\" is not a number"},
        {"- 1", false, "\"- 1\" is not a number"},
        {"1e50", false, "\"1e50\" is out of range"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ErrorOf(c.field, c.integerColumn),
                  "data/towers.csv:3: column 1 (iDamage): " + c.problem);
    }
}

TEST(CsvTable, RowWithTooFewFieldsIsAnError) {
    // Neither the header nor the unread last line is checked.
    CsvTable table("data/shop.csv", "id\nfull,a,b\n\nshort,a\nfull,a,b\nx");
    int rowsRead = 0;
    const auto error = table.ForEachRow(3, [&](CsvRow&) { ++rowsRead; });
    EXPECT_EQ(error, "data/shop.csv:4: 2 fields, the table needs at least 3");
    EXPECT_EQ(rowsRead, 1);
}

TEST(CsvTable, FirstMalformedFieldIsReported) {
    CsvTable table("t.csv", "id,a,b\r\nr,x,y,z\r\n");
    const auto error = table.ForEachRow(3, [](CsvRow& row) {
        // Columns 1, 2 and 3 are all malformed; column 2 is read first, so it is the one reported.
        row.Decimal(2);
        row.Integer(1);
        row.Integer(3);
    });
    // The header's carriage return is not part of the column's name.
    EXPECT_EQ(error, "t.csv:2: column 2 (b): \"y\" is not a number");
    // A column past the header has no name.
    CsvTable beyondHeader("t.csv", "id,a,b\r\nr,1,2,z\r\n");
    EXPECT_EQ(beyondHeader.ForEachRow(3, [](CsvRow& row) { row.Integer(3); }),
              "t.csv:2: column 3: \"z\\r\" is not a whole number");
}

}  // namespace
