/*
 * Checks LevelFile::Read, which turns the JSON text of a level into either a LevelDefinition or a
 * LevelError, carried in one variant. One test reads a short level that leans on the defaults and
 * one a full level; the others derive broken or borderline texts from kMinimal through Replace. A
 * fault is judged by the path of its field and a part of its message. The tests establish which
 * alternative the variant holds before they take it out.
 */
#include <string>
#include <variant>

#include <gtest/gtest.h>

#include "game/battle/LevelFile.h"
#include "game/config/JsonFields.h"

namespace {

using game::LevelDefinition;
using game::LevelError;
using game::LevelFile;
using ENEMY = game::TheEnumManager::ENEMY;
using KIND_OF_MAPS = game::TheEnumManager::KIND_OF_MAPS;

// The smallest level the game accepts; cases below break one thing at a time.
constexpr const char* kMinimal = R"({
  "LIST_CONFIG_ENEMY_FOR_LEVEL": ["enemy_bad"],
  "ROADS": [[[-10.0, 0.0], [10.0, 0.0]]],
  "MARK_GROUP": [[-8.0, 0.0]],
  "TowerPos": []
})";

// Changes the first occurrence only. A pattern that is not found fails the test, since the case
// would otherwise read an unchanged level; EXPECT is used because ASSERT cannot leave a function
// that returns a value.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
    const auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

TEST(LevelFile, AMinimalLevelTakesTheDefaults) {
    const auto read = LevelFile::Read(kMinimal);
    // The streamed part is evaluated only when the assertion fails, so std::get<LevelError> is not
    // reached while a definition is held.
    ASSERT_TRUE(std::holds_alternative<LevelDefinition>(read))
        << std::get<LevelError>(read).ToString();
    const auto& level = std::get<LevelDefinition>(read);
    EXPECT_EQ(level.eKindOfMap, KIND_OF_MAPS::GlassMap);
    EXPECT_EQ(level.iOriginalHeart, 10);
    EXPECT_EQ(level.iBasePriceForTowerPos, 25);
    EXPECT_EQ(level.iMAX_WAVE_CONFIG, 0);
    EXPECT_FALSE(level.OBJ_BOSS.has_value());
    ASSERT_EQ(level.MARK_GROUP.size(), 1u);
    // A mark written as a bare point gets this countdown.
    EXPECT_EQ(level.MARK_GROUP[0].fTime, 11.0f);
    // With no ObjPos field both groups are depth-sorted.
    EXPECT_TRUE(level.bDepthSortTowerPos);
    EXPECT_TRUE(level.bDepthSortDecorations);
    // Without a ground field the sprite name is built from the map kind.
    EXPECT_EQ(level.GroundSprite(), "ground_GlassMap");
}

TEST(LevelFile, ReadsEveryFieldAsWritten) {
    // Both ways of writing a mark appear here: a bare point, and an object with its own fTime.
    // Each road has a mark less than 5 units from its first point: x -8 against -10 on the first,
    // y 4.5 against 6 on the second.
    const auto read = LevelFile::Read(R"({
      "eKindOfMap": "SnowLand", "iOriginalHeart": 15, "iBasePriceForTowerPos": 260,
      "iMAX_WAVE_CONFIG": 12, "OBJ_BOSS": "boss_bear",
      "LIST_CONFIG_ENEMY_FOR_LEVEL": ["enemy_wofl_gray", "enemy_bug"],
      "ROADS": [[[-10, 1], [0, 1.5], [10, 1]], [[2, 6], [2, -6]]],
      "MARK_GROUP": [[-8, 1], { "pos": [2, 4.5], "fTime": 6.5 }],
      "TowerPos": [[-4, 3]], "ObjPos": ["DECORATIONS"],
      "decorations": [{ "sprite": "pine_snow_1", "pos": [5, 3], "scale": 1.5, "flipX": true }],
      "ground": "ground_custom"
    })");
    ASSERT_TRUE(std::holds_alternative<LevelDefinition>(read))
        << std::get<LevelError>(read).ToString();
    const auto& level = std::get<LevelDefinition>(read);
    EXPECT_EQ(level.eKindOfMap, KIND_OF_MAPS::SnowLand);
    EXPECT_EQ(level.iOriginalHeart, 15);
    EXPECT_EQ(level.iBasePriceForTowerPos, 260);
    EXPECT_EQ(level.iMAX_WAVE_CONFIG, 12);
    EXPECT_EQ(level.OBJ_BOSS, ENEMY::boss_bear);
    EXPECT_EQ(level.LIST_CONFIG_ENEMY_FOR_LEVEL,
              (std::vector<ENEMY>{ENEMY::enemy_wofl_gray, ENEMY::enemy_bug}));
    ASSERT_EQ(level.ROADS.size(), 2u);
    EXPECT_EQ(level.ROADS[0][1], engine::Vector2(0.0f, 1.5f));
    EXPECT_EQ(level.MARK_GROUP[1].pos, engine::Vector2(2.0f, 4.5f));
    EXPECT_EQ(level.MARK_GROUP[1].fTime, 6.5f);
    // Once ObjPos is given, a group it does not list is no longer sorted; here it names
    // DECORATIONS alone.
    EXPECT_FALSE(level.bDepthSortTowerPos);
    EXPECT_TRUE(level.bDepthSortDecorations);
    ASSERT_EQ(level.decorations.size(), 1u);
    EXPECT_EQ(level.decorations[0].sprite, "pine_snow_1");
    EXPECT_EQ(level.decorations[0].scale, 1.5f);
    EXPECT_TRUE(level.decorations[0].flipX);
    EXPECT_EQ(level.GroundSprite(), "ground_custom");
}

TEST(LevelFile, AFaultNamesItsField) {
    struct Case {
        const char* name;
        std::string text;
        std::string field;
        std::string problem;  // a part of the message
    };
    const std::string m = kMinimal;
    // Replacing "{" puts a field right after the opening brace of kMinimal. In the first row the
    // stray comma is the 16th character of the fifth line. The row without roads empties the marks
    // too, so that the counts agree at zero and the empty road list is the fault that remains. A
    // mark at -5 is exactly 5 from the road's first point at -10, which is already too far.
    const Case cases[] = {
        {"not JSON", Replace(m, "\"TowerPos\": []", "\"TowerPos\": [,]"), "line 5, column 16",
         "not valid JSON"},
        {"not an object", "[1, 2]", "(file)", "JSON object"},
        {"a number beyond a double", Replace(m, "\"TowerPos\": []", "\"TowerPos\": [[1e309, 0]]"),
         "(file)", "number overflow parsing '1e309'"},
        {"a file far too large", m + std::string(game::json_fields::kMaxDocumentBytes, ' '),
         "(file)", "an authored file may have"},
        {"a misspelt field", Replace(m, "{", "{ \"iMAX_WAVE\": 3,"), "iMAX_WAVE", "unknown field"},
        {"a missing list", Replace(m, "\"TowerPos\": []", "\"ground\": \"g\""), "TowerPos",
         "missing"},
        {"hearts as text", Replace(m, "{", "{ \"iOriginalHeart\": \"ten\","), "iOriginalHeart",
         "whole number"},
        {"negative waves", Replace(m, "{", "{ \"iMAX_WAVE_CONFIG\": -1,"), "iMAX_WAVE_CONFIG",
         "whole number from 0"},
        {"an unknown theme", Replace(m, "{", "{ \"eKindOfMap\": \"Desert\","), "eKindOfMap",
         "unknown map kind"},
        {"an unknown enemy", Replace(m, "\"enemy_bad\"", "\"enemy_bad\", \"enemy_dragon\""),
         "LIST_CONFIG_ENEMY_FOR_LEVEL[1]", "unknown enemy kind \"enemy_dragon\""},
        {"a boss in the list", Replace(m, "\"enemy_bad\"", "\"boss_bear\""),
         "LIST_CONFIG_ENEMY_FOR_LEVEL[0]", "boss kind"},
        {"an ordinary boss", Replace(m, "{", "{ \"OBJ_BOSS\": \"enemy_bad\","), "OBJ_BOSS",
         "not a boss kind"},
        {"a point of three numbers", Replace(m, "[10.0, 0.0]", "[10.0, 0.0, 1.0]"), "ROADS[0][1]",
         "point [x, y]"},
        {"a coordinate as text", Replace(m, "[-8.0, 0.0]", "[-8.0, \"top\"]"), "MARK_GROUP[0][1]",
         "number"},
        {"a countdown of zero", Replace(m, "[-8.0, 0.0]", "{ \"pos\": [-8, 0], \"fTime\": 0 }"),
         "MARK_GROUP[0].fTime", "greater than 0"},
        {"an unknown depth group", Replace(m, "{", "{ \"ObjPos\": [\"ROADS\"],"), "ObjPos[0]",
         "unknown group"},
        {"a decoration without sprite",
         Replace(m, "{", "{ \"decorations\": [{ \"pos\": [1, 1] }],"), "decorations[0].sprite",
         "missing"},
        // The layout the battle relies on.
        {"a mark missing", Replace(m, "[[-8.0, 0.0]]", "[]"), "MARK_GROUP", "0 marks for 1 roads"},
        {"no roads at all",
         Replace(Replace(m, "[[-8.0, 0.0]]", "[]"), "[[[-10.0, 0.0], [10.0, 0.0]]]", "[]"), "ROADS",
         "at least one road"},
        {"a road without points", Replace(m, "[[-10.0, 0.0], [10.0, 0.0]]", "[]"), "ROADS[0]",
         "at least one point"},
        {"a mark 5 from the road's start", Replace(m, "[-8.0, 0.0]", "[-5.0, 0.0]"), "ROADS[0]",
         "no mark closer than 5"},
        {"no enemy kinds", Replace(m, "[\"enemy_bad\"]", "[]"), "LIST_CONFIG_ENEMY_FOR_LEVEL",
         "at least one enemy kind"},
    };
    for (const Case& c : cases) {
        const auto read = LevelFile::Read(c.text);
        // Stops here when a broken level was accepted, as std::get would throw.
        ASSERT_TRUE(std::holds_alternative<LevelError>(read)) << c.name;
        const LevelError& error = std::get<LevelError>(read);
        EXPECT_EQ(error.field, c.field) << c.name << ": " << error.ToString();
        // Only a part of the message is compared, while the field above has to match exactly.
        EXPECT_NE(error.problem.find(c.problem), std::string::npos)
            << c.name << ": " << error.ToString();
    }
}

TEST(LevelFile, AMarkJustInsideFiveUnitsServesItsRoad) {
    // From -10 to -5.01 is a distance of 4.99, just under the limit that a mark at -5 reaches and
    // fails.
    EXPECT_TRUE(std::holds_alternative<LevelDefinition>(
        LevelFile::Read(Replace(kMinimal, "[-8.0, 0.0]", "[-5.01, 0.0]"))));
}

}  // namespace
