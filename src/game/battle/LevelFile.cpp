/*
 * Turns a level's JSON text into a LevelDefinition, or into the first fault met on the way. Read
 * runs Parse and then, only if that succeeded, CheckLayout, which tests the rules that span
 * several fields. Inside Parse each key goes through ReadField, and the helpers below it pass
 * along the path of the value they read, so a fault deep in the text still names its place. They
 * report through Fail and count on it not returning; Parse turns what ReadDocument hands back into
 * a LevelError.
 */
#include "game/battle/LevelFile.h"

#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>

#include "game/battle/NearestWaveMark.h"
#include "game/config/JsonFields.h"

namespace game {

namespace {

using json_fields::Fail;
using json_fields::Indexed;
using json_fields::ReadArray;
using json_fields::ReadInt;
using json_fields::ReadName;
using json_fields::ReadPoint;
using json_fields::ReadPositive;
using nlohmann::json;
using ENEMY = TheEnumManager::ENEMY;
using KIND_OF_MAPS = TheEnumManager::KIND_OF_MAPS;

// Goes by the lowercase text "boss" in the kind's name, so a new boss kind needs it there to be
// accepted as OBJ_BOSS and kept out of the ordinary enemy list.
bool IsBossKind(ENEMY kind) {
    return NameOf(kind).find("boss") != std::string_view::npos;
}

ENEMY ReadEnemy(const json& value, const std::string& field) {
    const std::string& name = ReadName(value, field);
    const std::optional<ENEMY> kind = TryParse<ENEMY>(name);
    if (!kind) {
        Fail(field, "unknown enemy kind \"" + name + "\"");
    }
    return *kind;
}

// The path grows with each level of nesting: called with "ROADS[1]", a bad first point is reported
// at "ROADS[1][0]"; called with "TowerPos", at "TowerPos[0]".
std::vector<engine::Vector2> ReadPoints(const json& value, const std::string& field) {
    std::vector<engine::Vector2> points;
    for (std::size_t i = 0; i < ReadArray(value, field).size(); ++i) {
        points.push_back(ReadPoint(value[i], Indexed(field, i)));
    }
    return points;
}

// A mark is either a bare point, which keeps the default countdown of 11 seconds, or an object
// with a pos and an optional fTime.
LevelDefinition::Mark ReadMark(const json& value, const std::string& field) {
    LevelDefinition::Mark mark;
    if (!value.is_object()) {
        mark.pos = ReadPoint(value, field);
        return mark;
    }
    // The loop below sees only keys that are present, so a missing pos must be caught here;
    // otherwise the mark would silently keep its default position.
    if (!value.contains("pos")) {
        Fail(field + ".pos", "is missing");
    }
    for (const auto& [key, item] : value.items()) {
        if (key == "pos") {
            mark.pos = ReadPoint(item, field + ".pos");
        } else if (key == "fTime") {
            mark.fTime = ReadPositive(item, field + ".fTime");
        } else {
            Fail(field + "." + key, "unknown field");
        }
    }
    return mark;
}

// Sprite and pos are required; scale and flipX may be left out and then stay 1 and false. A
// misspelt key is refused rather than ignored.
LevelDefinition::Decoration ReadDecoration(const json& value, const std::string& field) {
    if (!value.is_object()) {
        Fail(field, "must be an object { \"sprite\", \"pos\" }");
    }
    for (const char* required : {"sprite", "pos"}) {
        if (!value.contains(required)) {
            Fail(field + "." + required, "is missing");
        }
    }
    LevelDefinition::Decoration decoration;
    for (const auto& [key, item] : value.items()) {
        const std::string at = field + "." + key;
        if (key == "sprite") {
            decoration.sprite = ReadName(item, at);
        } else if (key == "pos") {
            decoration.pos = ReadPoint(item, at);
        } else if (key == "scale") {
            decoration.scale = ReadPositive(item, at);
        } else if (key == "flipX") {
            if (!item.is_boolean()) {
                Fail(at, "must be true or false");
            }
            decoration.flipX = item.get<bool>();
        } else {
            Fail(at, "unknown field");
        }
    }
    return decoration;
}

// A written ObjPos replaces the defaults instead of adding to them, which is why both flags are
// cleared first. Without the key both groups are depth sorted; with ["TowerPos"] the decorations
// are not; with [] neither is. Naming a group twice changes nothing.
void ReadDepthGroups(const json& value, LevelDefinition& level) {
    level.bDepthSortTowerPos = false;
    level.bDepthSortDecorations = false;
    for (std::size_t i = 0; i < ReadArray(value, "ObjPos").size(); ++i) {
        const std::string at = Indexed("ObjPos", i);
        const std::string& group = ReadName(value[i], at);
        if (group == "TowerPos") {
            level.bDepthSortTowerPos = true;
        } else if (group == "DECORATIONS") {
            level.bDepthSortDecorations = true;
        } else {
            Fail(at, "unknown group \"" + group + "\" (\"TowerPos\" or \"DECORATIONS\")");
        }
    }
}

// Stores one top-level key in the level. No branch depends on what another has stored, so keys may
// come in any order. Rules that compare fields with each other belong in CheckLayout, which runs
// once all of them are in.
void ReadField(const std::string& key, const json& value, LevelDefinition& level) {
    if (key == "eKindOfMap") {
        const std::string& name = ReadName(value, key);
        const std::optional<KIND_OF_MAPS> kind = TryParse<KIND_OF_MAPS>(name);
        if (!kind) {
            Fail(key, "unknown map kind \"" + name + "\" (GlassMap, RedLand or SnowLand)");
        }
        level.eKindOfMap = *kind;
    } else if (key == "iOriginalHeart") {
        level.iOriginalHeart = ReadInt(value, key, 0);
    } else if (key == "iBasePriceForTowerPos") {
        level.iBasePriceForTowerPos = ReadInt(value, key, 0);
    } else if (key == "iMAX_WAVE_CONFIG") {
        level.iMAX_WAVE_CONFIG = ReadInt(value, key, 0);
    } else if (key == "OBJ_BOSS") {
        // An explicit null means the same as leaving the key out: the level has no boss.
        if (!value.is_null()) {
            const ENEMY boss = ReadEnemy(value, key);
            if (!IsBossKind(boss)) {
                Fail(key, "\"" + ToString(boss) + "\" is not a boss kind");
            }
            level.OBJ_BOSS = boss;
        }
    } else if (key == "LIST_CONFIG_ENEMY_FOR_LEVEL") {
        for (std::size_t i = 0; i < ReadArray(value, key).size(); ++i) {
            const std::string at = Indexed(key, i);
            const ENEMY kind = ReadEnemy(value[i], at);
            // Mirrors the test on OBJ_BOSS, so a parsed level can hold a boss kind only in that
            // field.
            if (IsBossKind(kind)) {
                Fail(at, "\"" + ToString(kind) + "\" is a boss kind; bosses go in OBJ_BOSS");
            }
            level.LIST_CONFIG_ENEMY_FOR_LEVEL.push_back(kind);
        }
    } else if (key == "ROADS") {
        for (std::size_t i = 0; i < ReadArray(value, key).size(); ++i) {
            level.ROADS.push_back(ReadPoints(value[i], Indexed(key, i)));
        }
    } else if (key == "MARK_GROUP") {
        for (std::size_t i = 0; i < ReadArray(value, key).size(); ++i) {
            level.MARK_GROUP.push_back(ReadMark(value[i], Indexed(key, i)));
        }
    } else if (key == "TowerPos") {
        level.TowerPos = ReadPoints(value, key);
    } else if (key == "ObjPos") {
        ReadDepthGroups(value, level);
    } else if (key == "decorations") {
        for (std::size_t i = 0; i < ReadArray(value, key).size(); ++i) {
            level.decorations.push_back(ReadDecoration(value[i], Indexed(key, i)));
        }
    } else if (key == "ground") {
        level.ground = ReadName(value, key);
    } else {
        Fail(key, "unknown field");
    }
}

}  // namespace

// The level is filled in place while the document is read, so after a fault it may be half
// complete; it is then dropped and only the error is returned.
std::variant<LevelDefinition, LevelError> LevelFile::Parse(std::string_view text) {
    LevelDefinition level;
    const std::optional<JsonFieldError> fault =
        json_fields::ReadDocument(text, [&level](const json& document) {
            if (!document.is_object()) {
                Fail("(file)", "must be a JSON object { ... }");
            }
            // Checked before any field is read, so a missing key is reported ahead of a bad value
            // elsewhere. Keys not listed here are optional and keep the defaults of
            // LevelDefinition.
            for (const char* required :
                 {"LIST_CONFIG_ENEMY_FOR_LEVEL", "ROADS", "MARK_GROUP", "TowerPos"}) {
                if (!document.contains(required)) {
                    Fail(required, "is missing");
                }
            }
            for (const auto& [key, value] : document.items()) {
                ReadField(key, value, level);
            }
        });
    if (fault) {
        return LevelError{fault->field, fault->problem};
    }
    return level;
}

// The order of the checks matters: equal counts and at least one road together guarantee that
// marks is not empty when the nearest one is looked up, and the test for an empty road must come
// before front().
std::optional<LevelError> LevelFile::CheckLayout(const LevelDefinition& level) {
    if (level.ROADS.size() != level.MARK_GROUP.size()) {
        return LevelError{"MARK_GROUP", std::to_string(level.MARK_GROUP.size()) + " marks for " +
                                            std::to_string(level.ROADS.size()) +
                                            " roads (one mark per road)"};
    }
    if (level.ROADS.empty()) {
        return LevelError{"ROADS", "a level needs at least one road"};
    }
    std::vector<engine::Vector2> marks;
    for (const LevelDefinition::Mark& mark : level.MARK_GROUP) {
        marks.push_back(mark.pos);
    }
    for (std::size_t i = 0; i < level.ROADS.size(); ++i) {
        const std::string field = Indexed("ROADS", i);
        if (level.ROADS[i].empty()) {
            return LevelError{field, "a road needs at least one point"};
        }
        const engine::Vector2 start = level.ROADS[i].front();
        const std::int32_t nearest = NearestWaveMark::IndexFor(marks, start);
        // A mark at exactly the search radius is already too far. The message spells the radius
        // out as 5, so a change to kSearchRadius needs the text changed too.
        if (engine::Vector2::Distance(marks[static_cast<std::size_t>(nearest)], start) >=
            NearestWaveMark::kSearchRadius) {
            return LevelError{field, "no mark closer than 5 to the road's first point"};
        }
    }
    if (level.LIST_CONFIG_ENEMY_FOR_LEVEL.empty()) {
        return LevelError{"LIST_CONFIG_ENEMY_FOR_LEVEL", "needs at least one enemy kind"};
    }
    return std::nullopt;
}

// A parse error skips the layout check and is returned as it is, since there is no level to check.
std::variant<LevelDefinition, LevelError> LevelFile::Read(std::string_view text) {
    auto parsed = Parse(text);
    if (const auto* level = std::get_if<LevelDefinition>(&parsed)) {
        if (std::optional<LevelError> fault = CheckLayout(*level)) {
            return *fault;
        }
    }
    return parsed;
}

}  // namespace game
