// Checks the balance tables that ship in assets/data. They are read straight from disk with
// the game's line rules (line feeds only, the header and the last line never read, rows with
// an empty first field skipped), so an edit that would stop start-up, lose a row or quietly
// turn a value into zero fails here first.

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace {

// ---------------------------------------------------------------------------------------------
// Reading

struct Row {
    int line = 0;  // 1-based line in the file
    // Raw text, untrimmed. It holds at least one element because Split never returns an empty
    // list, so front() is valid on a loaded row.
    std::vector<std::string> fields;
};

// The result of LoadTable. When loaded is false the lists are empty, so a test asserts loaded
// before it looks at rows; otherwise its loops would pass without checking anything.
struct Table {
    std::string file;
    bool loaded = false;
    // The unsplit content is kept so the layout test can search it for carriage returns.
    std::string text;
    std::vector<std::string> headers;
    std::vector<Row> rows;  // the rows the game reads, in file order
    std::string lastLine;   // never read by the game
};

// Keeps empty parts: "a,,b" gives "a", "" and "b", and "a," gives "a" and "". Empty text gives one
// empty part, so callers may use front() and back() without a check.
std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find(separator, start);
        // No separator is left, so the rest of the text, possibly empty, becomes the last part.
        if (end == std::string_view::npos) {
            parts.emplace_back(text.substr(start));
            return parts;
        }
        parts.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
}

// VELMORA_ASSETS lists the asset roots, separated by ':'; the first root holding the file wins.
std::optional<std::string> ReadAsset(const std::string& file) {
    const char* roots = std::getenv("VELMORA_ASSETS");
    // An unset variable is reported like a missing file, so the tests fail with a message and do
    // not crash on a null pointer.
    if (roots == nullptr) {
        return std::nullopt;
    }
    for (const std::string& root : Split(roots, ':')) {
        // Binary mode keeps line endings as they are on disk. Text mode could turn a carriage
        // return and line feed into a line feed on some platforms and hide it from the layout
        // test.
        std::ifstream in(root + "/data/" + file, std::ios::binary);
        if (in) {
            return std::string(std::istreambuf_iterator<char>(in),
                               std::istreambuf_iterator<char>());
        }
    }
    return std::nullopt;
}

// Splits the file into header, rows and last line. For example "id,x\na,1\nb,2\n" splits into four
// lines: the header, rows a and b, and an empty last line. Without the final line feed, "b,2"
// would land in lastLine and not in rows.
Table LoadTable(const std::string& file) {
    Table table;
    table.file = file;
    const std::optional<std::string> text = ReadAsset(file);
    if (!text) {
        // Returns with loaded still false but the file name set, so the caller's message can name
        // the file.
        return table;
    }
    table.loaded = true;
    table.text = *text;
    const std::vector<std::string> lines = Split(table.text, '\n');
    table.headers = Split(lines.front(), ',');
    table.lastLine = lines.back();
    // Starts after the header and stops before the last line. A file of a single line has that
    // line as both header and last line, and gives no rows.
    for (std::size_t i = 1; i + 1 < lines.size(); ++i) {
        Row row{static_cast<int>(i) + 1, Split(lines[i], ',')};
        // A row without an id is dropped, but the line numbers of later rows still match the file,
        // since they come from i and not from the count of rows kept.
        if (!row.fields.front().empty()) {
            table.rows.push_back(std::move(row));
        }
    }
    return table;
}

std::string Unreadable(const std::string& file) {
    return "cannot read data/" + file + " under VELMORA_ASSETS";
}

// Gives the form "towers.csv:3", which many editors and terminals can jump to.
std::string Locate(const Table& table, const Row& row) {
    return table.file + ":" + std::to_string(row.line);
}

// Adds the column, counted from 0 to match the constants below, while the line is counted from 1.
// A column beyond the header is given by number alone.
std::string Locate(const Table& table, const Row& row, std::size_t column) {
    std::string where = Locate(table, row) + ": column " + std::to_string(column);
    if (column < table.headers.size()) {
        where += " (" + table.headers[column] + ")";
    }
    return where;
}

// Returns the first row with exactly this id, so a later duplicate is never found, and null when
// there is none. The pointer goes into table.rows, so it is valid only while the table lives and
// its rows are not changed.
const Row* Find(const Table& table, std::string_view id) {
    for (const Row& row : table.rows) {
        if (row.fields.front() == id) {
            return &row;
        }
    }
    return nullptr;
}

// Numbers as the game reads them: white space around the number is accepted, nothing else.
std::string_view Trim(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\n\v\f";
    const std::size_t first = text.find_first_not_of(kSpace);
    // A field made only of white space becomes empty, which ParseNumber then refuses.
    if (first == std::string_view::npos) {
        return {};
    }
    // For "  12 " the first other character is at 2 and the last at 3, so the length is 3 - 2 + 1
    // = 2.
    return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

// Accepts a field only when the whole of it is one number that fits the type. As an int, "12" and
// " 12 " pass, while "12a", "1.5", "+5", an empty field and a value beyond the range of int give
// no result.
template <typename T>
std::optional<T> ParseNumber(std::string_view field) {
    field = Trim(field);
    T value{};
    const char* end = field.data() + field.size();
    const auto [stop, error] = std::from_chars(field.data(), end, value);
    // from_chars succeeds on a valid beginning such as the 12 of "12a", so it must also have
    // stopped exactly at the end.
    if (field.empty() || error != std::errc() || stop != end) {
        return std::nullopt;
    }
    // from_chars also reads "inf" and "nan" as floating-point values. They are refused here
    // because comparisons with them would mean nothing in a balance table.
    if constexpr (std::is_floating_point_v<T>) {
        if (!std::isfinite(value)) {
            return std::nullopt;
        }
    }
    return value;
}

// Accessors for the checks below. A missing or bad field reads as 0 here; the layout test
// reports it with its place.
std::string_view Field(const Row& row, std::size_t column) {
    // The view points into the row's own string, so the row must outlive it. A column past the end
    // gives an empty view, not an out-of-range access.
    return column < row.fields.size() ? std::string_view(row.fields[column]) : std::string_view();
}
int Int(const Row& row, std::size_t column) {
    // A bad field fails a check for "greater than 0" but passes one for "equal to 0", so these
    // accessors cannot replace the layout test.
    return ParseNumber<int>(Field(row, column)).value_or(0);
}
float Decimal(const Row& row, std::size_t column) {
    return ParseNumber<float>(Field(row, column)).value_or(0.0f);
}
bool Yes(const Row& row, std::size_t column) {
    // An exact match without trimming: "Yes" or " yes" counts as false.
    return Field(row, column) == "yes";
}

// ---------------------------------------------------------------------------------------------
// What the game looks up

constexpr const char* kLevels[] = {"level_1", "level_2", "level_3", "level_4"};

// Ids without their level, to be joined with "_" and an entry of kLevels. The keys of
// kPriceUpgradeOfKind repeat these names, so a new kind must be added in both places.
constexpr const char* kBuildableKinds[] = {"tower_magic",  "tower_archer", "tower_cannonner",
                                           "tower_gunmen", "tower_poison", "tower_rocket_laucher",
                                           "tower_thunder"};

// Soldiers, of the guardian skill and of the barracks, read the tower_soldier rows.
constexpr const char* kBarracks = "tower_soldier";

// Compared letter by letter with the table, so a changed spelling must be changed in both. The
// tests also read meaning from these ids: the prefix "boss_" must go with the boss flag, and Flies
// looks for parts of the name.
constexpr const char* kEnemies[] = {"enemy_bad",
                                    "enemy_bandit_with_axe",
                                    "enemy_bandit_with_knife",
                                    "enemy_bandit_with_sword",
                                    "enemy_bandit_with_woodden_mace",
                                    "enemy_bandit_with_woodden_sword",
                                    "enemy_bandit_with_mace",
                                    "enemy_bone",
                                    "enemy_bug",
                                    "enemy_executioner",
                                    "enemy_fat_man",
                                    "enemy_mercenary_green",
                                    "enemy_mercenary_red_hair",
                                    "enemy_red_bull",
                                    "enemy_snail",
                                    "enemy_spide_blue",
                                    "enemy_spide_gray",
                                    "enemy_spide_red",
                                    "enemy_spide_yellow",
                                    "enemy_the_dead",
                                    "enemy_wofl_blue",
                                    "enemy_wofl_gray",
                                    "enemy_wofl_green",
                                    "enemy_wofl_horn_blue",
                                    "enemy_wofl_horn_gray",
                                    "enemy_wofl_horn_green",
                                    "enemy_wofl_soldier_blue",
                                    "enemy_wofl_soldier_gray",
                                    "enemy_wofl_soldier_green",
                                    "enemy_soldier_axe",
                                    "enemy_soldier_sword",
                                    "enemy_flying_wood",
                                    "enemy_airship",
                                    "boss_bad",
                                    "boss_bear",
                                    "boss_bone",
                                    "boss_kingkong",
                                    "boss_sung_bo",
                                    "boss_toc_vang",
                                    "boss_ariship",
                                    "boss_bad_black",
                                    "boss_bandit_with_sword",
                                    "boss_bandit_with_woodden_mace",
                                    "boss_bug",
                                    "boss_flying_wood",
                                    "boss_spide_blue",
                                    "boss_spide_red",
                                    "boss_the_dead",
                                    "boss_bandit_with_mace",
                                    "boss_spide_yellow"};

// The order counts: the shop test expects the skill packs of the table in exactly this sequence.
constexpr const char* kSkills[] = {"skill_guardian", "skill_freeze", "skill_fire_of_lord",
                                   "skill_mine_on_road", "skill_poison"};

// Which factor column an upgrade's effect reads: a percentage in the other column is lost.
enum class Factor { Up, Down, None };

// Pairs an upgrade id with the column that must hold its percentage; the other column must then be
// 0.
struct UpgradeSpec {
    const char* id;
    Factor factor;
};

// The wording of an id does not settle its column: Other_MoreAttackSpeedForAllTower says more, yet
// its percentage sits in the down column. Reinforcement_2To3Man has no percentage at all, so both
// columns must be 0.
constexpr UpgradeSpec kUpgrades[] = {
    {"Skill_MoreRangeForFireFromSky", Factor::Up},
    {"Skill_MoreRangeForMineOnRoad", Factor::Up},
    {"Skill_MoreTimeForFreeze", Factor::Up},
    {"Reinforcement_2To3Man", Factor::None},
    {"Reinforcement_MoreTimelife30Percent", Factor::Up},
    {"Reinforcement_MoreTimelife50Percent", Factor::Up},
    {"Reinforcement_MoreHp", Factor::Up},
    {"Enemy_ReduceMovementSpeedAll", Factor::Down},
    {"Enemy_ReduceMovementSpeed_Airforce", Factor::Down},
    {"Enemy_ReduceMovementSpeed_Infantry", Factor::Down},
    {"Enemy_ReduceDamage", Factor::Down},
    {"Boss_ReduceMovementSpeed", Factor::Down},
    {"TowerArcher_MoreDamage", Factor::Up},
    {"TowerArcher_MoreRange", Factor::Up},
    {"TowerArcher_ReducePriceToBuild", Factor::Down},
    {"TowerThunder_MoreDamage", Factor::Up},
    {"TowerThunder_MoreRange", Factor::Up},
    {"TowerThunder_ReducePriceToBuild", Factor::Down},
    {"TowerGunmen_MoreDamage", Factor::Up},
    {"TowerGunmen_MoreRange", Factor::Up},
    {"TowerGunmen_ReducePriceToBuild", Factor::Down},
    {"TowerMagic_MoreDamage", Factor::Up},
    {"TowerMagic_MoreRange", Factor::Up},
    {"TowerMagic_ReducePriceToBuild", Factor::Down},
    {"TowerPoison_MoreDamage", Factor::Up},
    {"TowerPoison_MoreRange", Factor::Up},
    {"TowerPoison_ReducePriceToBuild", Factor::Down},
    {"TowerRocketLaucher_MoreDamage", Factor::Up},
    {"TowerRocketLaucher_MoreRange", Factor::Up},
    {"TowerRocketLaucher_ReducePriceToBuild", Factor::Down},
    {"TowerCannonner_MoreDamage", Factor::Up},
    {"TowerCannonner_MoreRange", Factor::Up},
    {"TowerCannonner_ReducePriceToBuild", Factor::Down},
    {"Other_ReducePriceTowerToBuildForAllTower", Factor::Down},
    {"Other_MoreAttackSpeedForAllTower", Factor::Down},
};

// The build-price upgrade of each buildable kind, for the resale check.
const std::map<std::string, std::string> kPriceUpgradeOfKind = {
    {"tower_magic", "TowerMagic_ReducePriceToBuild"},
    {"tower_archer", "TowerArcher_ReducePriceToBuild"},
    {"tower_cannonner", "TowerCannonner_ReducePriceToBuild"},
    {"tower_gunmen", "TowerGunmen_ReducePriceToBuild"},
    {"tower_poison", "TowerPoison_ReducePriceToBuild"},
    {"tower_rocket_laucher", "TowerRocketLaucher_ReducePriceToBuild"},
    {"tower_thunder", "TowerThunder_ReducePriceToBuild"},
};

// Column positions the checks below read.
namespace tower {
// Positions count from 0 and must agree with the types in kLayouts. Damage at 4 is the first
// Integer there and attack speed at 5 a Decimal. A column inserted in the table shifts both
// places.
constexpr std::size_t kDamage = 4, kAttackSpeed = 5, kRange = 6, kHp = 8, kPriceToBuy = 11,
                      kPriceToUpgrade = 12, kSell = 13, kLevelToUnlock = 14, kMoveSpeed = 15,
                      kGemToUnlock = 16, kBullet = 17;
}
namespace enemy {
// The three flags at 8, 9 and 10 are read with Yes, the decimals at 4 to 6 with Decimal, and the
// rest with Int. Reading a decimal column with Int would give 0 for a value such as 1.5.
constexpr std::size_t kDamage = 3, kShootingSpeed = 4, kMoveSpeed = 5, kRange = 6, kHp = 7,
                      kInfantry = 8, kAir = 9, kBoss = 10, kCoin = 11;
}
namespace shop {
// Only the columns used by the shop test are named. Column 8 holds the keyword that decides which
// page a pack belongs to.
constexpr std::size_t kCoins = 3, kCharges = 4, kPriceGem = 5, kKind = 8;
}
namespace upgrade {
// The percentages and shown values at 4 to 7 are decimals; the three star prices at 8 to 10 are
// whole numbers, of which exactly one may be set.
constexpr std::size_t kUp = 4, kDown = 5, kValueAfter = 6, kValueDefault = 7, kWhite = 8, kBlue = 9,
                      kYellow = 10;
}

// Index i holds level i + 1. A missing row stays in the list as null, so the positions do not
// shift and the caller must check before it dereferences. The pointers go into the table passed
// in.
std::vector<const Row*> TowerLevels(const Table& towers, const std::string& kind) {
    std::vector<const Row*> levels;
    for (const char* level : kLevels) {
        levels.push_back(Find(towers, kind + "_" + level));
    }
    return levels;
}

// ---------------------------------------------------------------------------------------------
// Layout: every table, every row, every column

enum class Column { Text, Integer, Decimal, Flag, ShopKind };

// What a table must look like: its file and the type of each column from the left. Columns beyond
// the list are allowed but not checked.
struct Layout {
    const char* file;
    std::vector<Column> columns;  // a row needs at least this many fields
};

using C = Column;
// Each entry becomes one run of the layout test, so a new table is covered by adding it here. The
// types are matched to the fields by position.
const Layout kLayouts[] = {
    {"towers.csv",
     {C::Text, C::Text, C::Text, C::Text, C::Integer, C::Decimal, C::Decimal, C::Integer,
      C::Integer, C::Flag, C::Flag, C::Integer, C::Integer, C::Integer, C::Integer, C::Decimal,
      C::Integer, C::Integer}},
    {"enemies.csv",
     {C::Text, C::Text, C::Text, C::Integer, C::Decimal, C::Decimal, C::Decimal, C::Integer,
      C::Flag, C::Flag, C::Flag, C::Integer}},
    {"shop.csv",
     {C::Text, C::Text, C::Text, C::Integer, C::Integer, C::Integer, C::Text, C::Text, C::ShopKind,
      C::Text}},
    {"upgrades.csv",
     {C::Text, C::Text, C::Text, C::Text, C::Decimal, C::Decimal, C::Decimal, C::Decimal,
      C::Integer, C::Integer, C::Integer}},
};

// An empty field is read as 0 by the game; in a shipped table it is a forgotten value.
std::optional<std::string> CheckField(const std::string& field, Column column) {
    switch (column) {
        case Column::Text:
            // Text passes whatever it holds, even when empty.
            return std::nullopt;
        case Column::Integer:
            // Uses the same reader as the accessors, so a field that passes here cannot turn into
            // a silent 0 in the later tests.
            if (!ParseNumber<int>(field)) {
                return "\"" + field + "\" is not a whole number";
            }
            return std::nullopt;
        case Column::Decimal:
            if (!ParseNumber<float>(field)) {
                return "\"" + field + "\" is not a decimal number";
            }
            return std::nullopt;
        case Column::Flag:
            // Anything but "yes" reads as false, so a typo would silently clear the flag.
            if (field != "yes" && field != "no") {
                return "\"" + field + "\" is neither yes nor no";
            }
            return std::nullopt;
        case Column::ShopKind:
            // Any other keyword leaves the pack out of every shop page.
            if (field != "shop coin" && field != "shop skill") {
                return "\"" + field + "\" is neither shop coin nor shop skill";
            }
            return std::nullopt;
    }
    // Reached only if column holds a value outside the enumerators; the cases above all return.
    return std::nullopt;
}

// GoogleTest finds this function through the namespace of Layout and uses it to print the
// parameter. Without it, a failing run would show the bytes of the struct and not the file name.
void PrintTo(const Layout& layout, std::ostream* out) {
    *out << layout.file;
}

// Holds no state of its own; the parameter picks the table.
class ShippedTableLayout : public ::testing::TestWithParam<Layout> {};

// Checks that nothing in a table is lost or misread. Later tests rely on it, because their
// accessors read a bad field as 0. A last line that begins with a comma is accepted: its first
// field is empty, so it would be skipped as a row anyway.
TEST_P(ShippedTableLayout, EveryRowIsReadWhole) {
    const Layout& layout = GetParam();
    const Table table = LoadTable(layout.file);
    ASSERT_TRUE(table.loaded) << Unreadable(table.file);

    EXPECT_EQ(table.text.find('\r'), std::string::npos)
        << table.file << ": carriage return found; lines must end with a line feed only";
    // The last line is never read: a row left there, without its line feed, is lost.
    EXPECT_TRUE(table.lastLine.empty() || table.lastLine.front() == ',')
        << table.file << ": the last line \"" << table.lastLine
        << "\" is never read; end the file with a line feed after the last row";
    // A longer header is fine, a shorter one is not, since Locate could then not name the columns
    // at the end.
    EXPECT_GE(table.headers.size(), layout.columns.size()) << table.file << ": header too short";
    // Without this, an empty table would pass the loop below untouched.
    ASSERT_FALSE(table.rows.empty()) << table.file << ": no rows";

    std::set<std::string> ids;
    for (const Row& row : table.rows) {
        // A short row is reported once and then skipped, which also keeps the index in the column
        // loop within its fields.
        if (row.fields.size() < layout.columns.size()) {
            ADD_FAILURE() << Locate(table, row) << ": " << row.fields.size()
                          << " fields, the table needs at least " << layout.columns.size();
            continue;
        }
        // insert gives false in second when the id is already in the set. Find returns the first
        // match, so values edited in the later row would have no effect.
        EXPECT_TRUE(ids.insert(row.fields.front()).second)
            << Locate(table, row) << ": id " << row.fields.front()
            << " repeats an earlier row, which shadows it";
        for (std::size_t column = 0; column < layout.columns.size(); ++column) {
            // A failing field does not stop the loop, so one run lists the faulty fields of the
            // whole table.
            if (const auto error = CheckField(row.fields[column], layout.columns[column])) {
                ADD_FAILURE() << Locate(table, row, column) << ": " << *error;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(AllTables, ShippedTableLayout, ::testing::ValuesIn(kLayouts),
                         [](const ::testing::TestParamInfo<Layout>& info) {
                             const std::string file = info.param.file;
                             // Cuts "towers.csv" to "towers", because a dot is not allowed in a
                             // GoogleTest test name.
                             return file.substr(0, file.find('.'));
                         });

// ---------------------------------------------------------------------------------------------
// Towers

TEST(ShippedTowers, EveryKindHasFourLevelsThatGrow) {
    const Table towers = LoadTable("towers.csv");
    ASSERT_TRUE(towers.loaded) << Unreadable(towers.file);
    std::vector<std::string> kinds(std::begin(kBuildableKinds), std::end(kBuildableKinds));
    // The barracks follow the same growth rules, but are left out of kBuildableKinds because the
    // unlock and resale tests do not cover them.
    kinds.emplace_back(kBarracks);

    for (const std::string& kind : kinds) {
        SCOPED_TRACE(kind);
        const std::vector<const Row*> levels = TowerLevels(towers, kind);
        for (std::size_t i = 0; i < levels.size(); ++i) {
            // Leaves the test when a row is missing, so the dereferences here and in the loop
            // after this one are valid.
            ASSERT_NE(levels[i], nullptr) << "missing row " << kind << "_" << kLevels[i];
            const Row& row = *levels[i];
            // These must be above 0 at each level. Int and Decimal give 0 for a field they cannot
            // read, so a broken value fails here too.
            EXPECT_GT(Int(row, tower::kPriceToBuy), 0) << Locate(towers, row);
            EXPECT_GT(Decimal(row, tower::kAttackSpeed), 0.0f) << Locate(towers, row);
            EXPECT_GT(Decimal(row, tower::kRange), 0.0f) << Locate(towers, row);
            EXPECT_GT(Int(row, tower::kBullet), 0) << Locate(towers, row);
            // Only level_1 is read for the unlock, but every level shows it.
            EXPECT_EQ(Int(row, tower::kLevelToUnlock), Int(*levels[0], tower::kLevelToUnlock))
                << Locate(towers, row, tower::kLevelToUnlock);
            EXPECT_EQ(Int(row, tower::kGemToUnlock), Int(*levels[0], tower::kGemToUnlock))
                << Locate(towers, row, tower::kGemToUnlock);
        }
        // Level_4 sits at index 3, and the loop above has already shown that it is not null.
        EXPECT_EQ(Int(*levels[3], tower::kPriceToUpgrade), 0)
            << "level_4 is the last level and has no upgrade price";
        for (std::size_t i = 1; i < levels.size(); ++i) {
            const Row& lower = *levels[i - 1];
            const Row& row = *levels[i];
            // Upgrade prices must rise from level_1 to level_2 to level_3 only. At i = 3 the row
            // is level_4, whose price is 0 and would fail the comparison.
            if (i < 3) {
                EXPECT_GT(Int(row, tower::kPriceToUpgrade), Int(lower, tower::kPriceToUpgrade))
                    << Locate(towers, row);
            }
            EXPECT_GT(Int(row, tower::kSell), Int(lower, tower::kSell)) << Locate(towers, row);
            // Compares damage times bullets, not damage alone. Going from 25 x 1 to 10 x 3 passes,
            // since 30 is more than 25, although each bullet does less.
            EXPECT_GT(Int(row, tower::kDamage) * Int(row, tower::kBullet),
                      Int(lower, tower::kDamage) * Int(lower, tower::kBullet))
                << Locate(towers, row) << ": the shown damage must grow";
            // Range may stay the same from one level to the next but must not shrink, unlike the
            // selling price and the damage, which must grow.
            EXPECT_GE(Decimal(row, tower::kRange), Decimal(lower, tower::kRange))
                << Locate(towers, row);
        }
    }

    // Soldiers walk and fight with these rows.
    for (const Row* row : TowerLevels(towers, kBarracks)) {
        // Looks the rows up again for two columns that only the barracks need filled: hit points
        // and movement speed.
        ASSERT_NE(row, nullptr);
        EXPECT_GT(Int(*row, tower::kHp), 0) << Locate(towers, *row);
        EXPECT_GT(Decimal(*row, tower::kMoveSpeed), 0.0f) << Locate(towers, *row);
    }
}

// Buying and selling at once must never make coins, even with every build discount bought.
TEST(ShippedTowers, SellingNeverPaysBackWhatWasSpent) {
    const Table towers = LoadTable("towers.csv");
    const Table upgrades = LoadTable("upgrades.csv");
    ASSERT_TRUE(towers.loaded) << Unreadable(towers.file);
    ASSERT_TRUE(upgrades.loaded) << Unreadable(upgrades.file);
    // Turns the percentage of an upgrade into a fraction, so 25 becomes 0.25. A missing row counts
    // as no discount here; the upgrade tests report it.
    const auto down = [&](const std::string& id) {
        const Row* row = Find(upgrades, id);
        return row == nullptr ? 0.0f : Decimal(*row, upgrade::kDown) / 100.0f;
    };
    const float allDown = down("Other_ReducePriceTowerToBuildForAllTower");

    for (const auto& [kind, priceUpgrade] : kPriceUpgradeOfKind) {
        SCOPED_TRACE(kind);
        const std::vector<const Row*> levels = TowerLevels(towers, kind);
        // Checks all four levels at once, before they are dereferenced below.
        ASSERT_TRUE(std::none_of(levels.begin(), levels.end(), [](auto* r) { return !r; }));
        const int buy = Int(*levels[0], tower::kPriceToBuy);
        // The game truncates after each of the two reductions.
        const int kindPrice = static_cast<int>((1.0f - down(priceUpgrade)) * buy);
        // The order and the double truncation matter. With a price of 51, a kind discount of 50%
        // and a general one of 25%, 25.5 becomes 25 and then 18.75 becomes 18. Truncating only
        // once at the end would give 19 and could let a selling price of 18 through.
        int spent = static_cast<int>((1.0f - allDown) * kindPrice);
        for (std::size_t i = 0; i < levels.size(); ++i) {
            if (i > 0) {
                // The price for reaching level i is stored in the row of the level before it. At i
                // = 2 the sum is therefore the reduced buying price plus the upgrade prices of
                // level_1 and level_2. The discounts apply to the buying price only.
                spent += Int(*levels[i - 1], tower::kPriceToUpgrade);
            }
            // Strictly less: getting back exactly what was spent fails as well.
            EXPECT_LT(Int(*levels[i], tower::kSell), spent) << Locate(towers, *levels[i]);
        }
    }
}

TEST(ShippedTowers, KindsOpenStepByStep) {
    const Table towers = LoadTable("towers.csv");
    ASSERT_TRUE(towers.loaded) << Unreadable(towers.file);
    // The level comes first in the pair because sorting compares the first member and uses the gem
    // price only to break ties.
    std::vector<std::pair<int, int>> unlocks;  // (level to unlock, gem price)
    for (const char* kind : kBuildableKinds) {
        const Row* row = Find(towers, std::string(kind) + "_level_1");
        // Stops at a missing kind, since the row is dereferenced right below.
        ASSERT_NE(row, nullptr) << kind;
        const int level = Int(*row, tower::kLevelToUnlock);
        const int gems = Int(*row, tower::kGemToUnlock);
        EXPECT_GE(level, 0) << Locate(towers, *row);
        // A kind open from the start must not be sold for gems; any other costs gems.
        EXPECT_EQ(gems == 0, level == 0) << Locate(towers, *row);
        unlocks.emplace_back(level, gems);
    }
    // After sorting, the gem prices read in order of unlocking. (0,0), (0,0), (3,50), (3,80),
    // (7,80) would pass; a last entry of (7,60) would fail because it opens later for less.
    std::sort(unlocks.begin(), unlocks.end());
    EXPECT_GE(std::count_if(unlocks.begin(), unlocks.end(), [](auto u) { return u.first == 0; }), 2)
        << "a new player needs at least two kinds to choose from";
    for (std::size_t i = 1; i < unlocks.size(); ++i) {
        EXPECT_GE(unlocks[i].second, unlocks[i - 1].second)
            << "a kind that opens later must not be cheaper to unlock with gems";
    }
}

// ---------------------------------------------------------------------------------------------
// Enemies

bool Flies(std::string_view id) {
    // Both spellings are needed: the ids contain enemy_airship as well as boss_ariship. The last
    // part matches the ordinary flying_wood and its boss.
    return id.find("airship") != std::string_view::npos ||
           id.find("ariship") != std::string_view::npos ||
           id.find("flying_wood") != std::string_view::npos;
}

// Compares the flags with what the id says, in both directions: a boss without the flag fails, and
// so does an ordinary enemy that has it.
TEST(ShippedEnemies, EveryKindHasARowWithItsNature) {
    const Table enemies = LoadTable("enemies.csv");
    ASSERT_TRUE(enemies.loaded) << Unreadable(enemies.file);
    for (const char* id : kEnemies) {
        SCOPED_TRACE(id);
        const Row* row = Find(enemies, id);
        ASSERT_NE(row, nullptr) << "missing row " << id;
        const std::string_view name = id;
        EXPECT_EQ(Yes(*row, enemy::kBoss), name.starts_with("boss_"))
            << Locate(enemies, *row, enemy::kBoss);
        EXPECT_EQ(Yes(*row, enemy::kAir), Flies(name)) << Locate(enemies, *row, enemy::kAir);
        // The opposite of the air flag above, so each enemy must have exactly one of the two set.
        EXPECT_EQ(Yes(*row, enemy::kInfantry), !Flies(name))
            << Locate(enemies, *row, enemy::kInfantry);
        EXPECT_GT(Int(*row, enemy::kHp), 0) << Locate(enemies, *row);
        EXPECT_GT(Int(*row, enemy::kDamage), 0) << Locate(enemies, *row);
        EXPECT_GT(Int(*row, enemy::kCoin), 0) << Locate(enemies, *row);
        // A speed of 0 or an unreadable one fails here, as an enemy with it could not move along.
        EXPECT_GT(Decimal(*row, enemy::kMoveSpeed), 0.0f) << Locate(enemies, *row);
        // An interval of 0 would make the soldier fight repeat every frame.
        EXPECT_GT(Decimal(*row, enemy::kShootingSpeed), 0.0f) << Locate(enemies, *row);
        // Soldiers stand up to 0.8 beside their enemy; a shorter reach never hits back.
        EXPECT_GE(Decimal(*row, enemy::kRange), 0.9f) << Locate(enemies, *row);
    }
}

// Sorts by hit points and compares neighbours. It runs over the rows of the table itself, so an
// enemy that is not in kEnemies is checked too.
TEST(ShippedEnemies, TougherEnemiesPayMore) {
    const Table enemies = LoadTable("enemies.csv");
    ASSERT_TRUE(enemies.loaded) << Unreadable(enemies.file);
    std::vector<const Row*> byHp;
    for (const Row& row : enemies.rows) {
        // Pointers into enemies.rows are sorted, not the rows, so the table keeps its file order
        // and the line numbers in messages stay right.
        byHp.push_back(&row);
    }
    std::sort(byHp.begin(), byHp.end(),
              [](const Row* a, const Row* b) { return Int(*a, enemy::kHp) < Int(*b, enemy::kHp); });
    // Neighbours are enough for the boss rule: if a boss stood anywhere before an ordinary enemy,
    // some neighbouring pair would have a boss followed by an ordinary one.
    for (std::size_t i = 1; i < byHp.size(); ++i) {
        const Row& weaker = *byHp[i - 1];
        const Row& row = *byHp[i];
        // Enemies with equal hit points may pay differently. std::sort also leaves their order
        // open, so comparing their coins would have no fixed meaning.
        if (Int(row, enemy::kHp) > Int(weaker, enemy::kHp)) {
            EXPECT_GE(Int(row, enemy::kCoin), Int(weaker, enemy::kCoin))
                << Locate(enemies, row) << " pays less than the weaker " << weaker.fields[0];
        }
        // Every boss outlasts every ordinary enemy.
        EXPECT_FALSE(Yes(weaker, enemy::kBoss) && !Yes(row, enemy::kBoss))
            << Locate(enemies, row) << " has more hit points than the boss " << weaker.fields[0];
    }
}

// ---------------------------------------------------------------------------------------------
// Upgrades

TEST(ShippedUpgrades, EveryUpgradeHasOnePriceInOneColour) {
    const Table upgrades = LoadTable("upgrades.csv");
    ASSERT_TRUE(upgrades.loaded) << Unreadable(upgrades.file);
    for (const UpgradeSpec& definition : kUpgrades) {
        const Row* row = Find(upgrades, definition.id);
        // A missing id ends the test here, before the row is used.
        ASSERT_NE(row, nullptr) << "missing row " << definition.id;
        int colours = 0;
        for (std::size_t column : {upgrade::kWhite, upgrade::kBlue, upgrade::kYellow}) {
            // An unreadable price reads as 0 and so counts as not set; the layout test gives the
            // exact field.
            const int price = Int(*row, column);
            EXPECT_GE(price, 0) << Locate(upgrades, *row, column);
            // Counts the colours that carry a price. Prices of 0, 3 and 0 give 1 and pass, while
            // 2, 3 and 0 give 2 and fail.
            colours += price != 0 ? 1 : 0;
        }
        // Only the first non-zero price counts; a second one would be shown nowhere.
        EXPECT_EQ(colours, 1) << Locate(upgrades, *row) << ": set exactly one star price";
    }
}

TEST(ShippedUpgrades, FactorsSitInTheColumnTheirEffectReads) {
    const Table upgrades = LoadTable("upgrades.csv");
    ASSERT_TRUE(upgrades.loaded) << Unreadable(upgrades.file);
    for (const UpgradeSpec& definition : kUpgrades) {
        const Row* row = Find(upgrades, definition.id);
        ASSERT_NE(row, nullptr) << "missing row " << definition.id;
        const float up = Decimal(*row, upgrade::kUp);
        const float down = Decimal(*row, upgrade::kDown);
        // Checks both columns in each case, so a percentage typed into the wrong one fails twice:
        // its own column is 0 and the other is not.
        switch (definition.factor) {
            case Factor::Up:
                EXPECT_GT(up, 0.0f) << Locate(upgrades, *row, upgrade::kUp);
                // Must be exactly 0; a leftover value here would look like an effect but change
                // nothing.
                EXPECT_EQ(down, 0.0f) << Locate(upgrades, *row, upgrade::kDown);
                break;
            case Factor::Down:
                // 100% or more would make prices, speeds or damage zero or negative.
                EXPECT_GT(down, 0.0f) << Locate(upgrades, *row, upgrade::kDown);
                EXPECT_LT(down, 100.0f) << Locate(upgrades, *row, upgrade::kDown);
                EXPECT_EQ(up, 0.0f) << Locate(upgrades, *row, upgrade::kUp);
                break;
            // No percentage belongs to this upgrade, so a number in either column would be a
            // mistake in the table.
            case Factor::None:
                EXPECT_EQ(up, 0.0f) << Locate(upgrades, *row, upgrade::kUp);
                EXPECT_EQ(down, 0.0f) << Locate(upgrades, *row, upgrade::kDown);
                break;
        }
    }
}

// The freeze time and the two blast radii come from these rows alone.
TEST(ShippedUpgrades, SkillUpgradesCarryTheirBaseValue) {
    const Table upgrades = LoadTable("upgrades.csv");
    ASSERT_TRUE(upgrades.loaded) << Unreadable(upgrades.file);
    for (const char* id : {"Skill_MoreRangeForFireFromSky", "Skill_MoreRangeForMineOnRoad",
                           "Skill_MoreTimeForFreeze"}) {
        const Row* row = Find(upgrades, id);
        ASSERT_NE(row, nullptr) << "missing row " << id;
        const float base = Decimal(*row, upgrade::kValueDefault);
        // The base has to be above 0, otherwise the product below would be 0 as well, and two
        // forgotten values would agree with each other.
        EXPECT_GT(base, 0.0f) << Locate(upgrades, *row, upgrade::kValueDefault);
        // The value after buying is shown beside the base; keep the two in step.
        EXPECT_NEAR(Decimal(*row, upgrade::kValueAfter),
                    base * (1.0f + Decimal(*row, upgrade::kUp) / 100.0f), 1e-4f)
            << Locate(upgrades, *row, upgrade::kValueAfter);
    }
}

// ---------------------------------------------------------------------------------------------
// Shop

TEST(ShippedShop, OnePackPerSkillAndSixCoinPacks) {
    const Table shop = LoadTable("shop.csv");
    ASSERT_TRUE(shop.loaded) << Unreadable(shop.file);
    // The two lists keep the order of the table. Any kind other than "shop skill" lands among the
    // coin packs; the layout test makes sure that only the two known keywords occur.
    std::vector<const Row*> skills;
    std::vector<const Row*> coins;
    for (const Row& row : shop.rows) {
        (Field(row, shop::kKind) == "shop skill" ? skills : coins).push_back(&row);
    }

    // The shop page has five buttons, filled in table order.
    ASSERT_EQ(skills.size(), std::size(kSkills));
    for (std::size_t i = 0; i < skills.size(); ++i) {
        const Row& row = *skills[i];
        EXPECT_EQ(row.fields[0], kSkills[i]) << Locate(shop, row);
        // A skill pack sells charges only, so its coin column must stay 0.
        EXPECT_EQ(Int(row, shop::kCoins), 0) << Locate(shop, row);
        if (row.fields[0] == "skill_guardian") {
            // Guardians never run out, so charges bought for them would buy nothing.
            EXPECT_EQ(Int(row, shop::kPriceGem), 0) << Locate(shop, row, shop::kPriceGem);
            EXPECT_EQ(Int(row, shop::kCharges), 0) << Locate(shop, row, shop::kCharges);
        } else {
            // The remaining skills must cost gems and give charges, so neither a free pack nor an
            // empty one can ship.
            EXPECT_GT(Int(row, shop::kPriceGem), 0) << Locate(shop, row, shop::kPriceGem);
            EXPECT_GT(Int(row, shop::kCharges), 0) << Locate(shop, row, shop::kCharges);
        }
    }

    // Six is the minimum needed to fill the page. Further packs are allowed and go through the
    // same checks below.
    ASSERT_GE(coins.size(), 6u) << "the coin page has six buttons";
    // Ordered by gem price, so each pack can be compared with the next cheaper one whatever the
    // order of the table.
    std::sort(coins.begin(), coins.end(), [](const Row* a, const Row* b) {
        return Int(*a, shop::kPriceGem) < Int(*b, shop::kPriceGem);
    });
    for (std::size_t i = 0; i < coins.size(); ++i) {
        const Row& row = *coins[i];
        EXPECT_GT(Int(row, shop::kPriceGem), 0) << Locate(shop, row);
        EXPECT_GT(Int(row, shop::kCoins), 0) << Locate(shop, row);
        EXPECT_EQ(Int(row, shop::kCharges), 0) << Locate(shop, row);
        // The cheapest pack has nothing before it to compare with.
        if (i == 0) {
            continue;
        }
        // A dearer pack gives more coins, and never fewer coins per gem.
        const Row& cheaper = *coins[i - 1];
        EXPECT_GT(Int(row, shop::kCoins), Int(cheaper, shop::kCoins)) << Locate(shop, row);
        // Compares coins per gem by cross-multiplying, which avoids the rounding of a division.
        // With 1000 coins for 100 gems and 2600 for 250, 2600 x 100 = 260000 is at least 1000 x
        // 250 = 250000, so the dearer pack passes. This holds only for positive prices, which are
        // checked above.
        EXPECT_GE(Int(row, shop::kCoins) * Int(cheaper, shop::kPriceGem),
                  Int(cheaper, shop::kCoins) * Int(row, shop::kPriceGem))
            << Locate(shop, row);
    }
}

// ---------------------------------------------------------------------------------------------
// Tips

TEST(ShippedTips, AFewShortTipsOnePerLine) {
    const std::optional<std::string> text = ReadAsset("tips.txt");
    ASSERT_TRUE(text) << Unreadable("tips.txt");
    // The empty check comes first because back() must not be called on an empty string.
    ASSERT_TRUE(!text->empty() && text->back() == '\n') << "tips.txt must end with a line feed";
    std::vector<std::string> tips = Split(*text, '\n');
    // The closing line feed leaves an empty part at the end: "a\nb\n" splits into "a", "b" and "".
    // It is removed so that it counts neither as a tip nor as an empty one.
    tips.pop_back();
    // Both ends are included, so 15 and 25 tips still pass.
    EXPECT_GE(tips.size(), 15u);
    EXPECT_LE(tips.size(), 25u);
    for (std::size_t i = 0; i < tips.size(); ++i) {
        // A line of spaces alone counts as empty, since the text is trimmed first. The index
        // starts at 0, so i + 1 is the line in the file.
        EXPECT_FALSE(Trim(tips[i]).empty()) << "tips.txt:" << i + 1 << ": empty tip";
        // size() counts bytes, so a letter stored as several bytes in UTF-8 uses up more than one
        // of the 120.
        EXPECT_LE(tips[i].size(), 120u) << "tips.txt:" << i + 1 << ": too long for the board";
    }
}

}  // namespace
