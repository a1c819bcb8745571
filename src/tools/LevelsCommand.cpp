/*
 * Checks the numbered level files and redraws their enemy lists, with one function for each
 * subcommand and an exit status from each. Define declares the subcommands and returns an action
 * that picks the function by which one was parsed. The level loops start at 1 and stop at the
 * first number without a file, so they share one idea of where the levels end. The full check
 * reads levels through LevelTemplates and stops at the first fault; the other commands read the
 * raw JSON, so they can work on files that would be refused there.
 */
#include "tools/LevelsCommand.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <system_error>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/io/Files.h"
#include "engine/io/Resources.h"
#include "game/battle/EnemyKinds.h"
#include "game/battle/LevelTemplates.h"
#include "game/config/CsvTable.h"
#include "game/config/JsonFields.h"
#include "game/config/TableColumns.h"
#include "tools/LevelDesignRules.h"

namespace tools {

namespace {

using game::LevelTemplates;
using nlohmann::json;
using ENEMY = game::TheEnumManager::ENEMY;

constexpr const char* kEnemyList = "LIST_CONFIG_ENEMY_FOR_LEVEL";
constexpr int kRandomKinds = 5;

// A check's findings are its output, for the terminal or a pipe.
void Report(const std::string& line) {
    std::cout << line << '\n';
}

std::string LevelName(std::int32_t n) {
    return "LEVEL_" + std::to_string(n);
}

// A level file as stored, for the tools that look at what the game would refuse.
struct RawLevel {
    std::filesystem::path file;
    std::string text;
    json document;  // null when the text is not a JSON object
};

std::optional<RawLevel> ReadRaw(std::int32_t n) {
    const std::string path = LevelTemplates::TemplatePath(n);
    // Nothing is returned only when no file is found, which is what ends the callers' loops. A
    // file with broken content still comes back, with a null document, so the levels after it are
    // visited too.
    const std::optional<std::filesystem::path> file = engine::Resources::FindFile(path, {".json"});
    if (!file) {
        return std::nullopt;
    }
    RawLevel level{*file, engine::Files::ReadFile(*file).value_or(""), nullptr};
    // The last argument turns exceptions off: bad text gives a discarded value, which is not an
    // object and so falls into the branch below.
    level.document = json::parse(level.text, nullptr, false);
    if (!level.document.is_object()) {
        engine::Debug::LogError(path + ".json: not a JSON object; fix it first (levels check)");
        level.document = nullptr;
    }
    return level;
}

// A group that is absent or is not an array counts as 0, so callers need no checks of their own
// before asking.
std::size_t CountOf(const json& document, const char* group) {
    if (!document.is_object() || !document.contains(group) || !document[group].is_array()) {
        return 0;
    }
    return document[group].size();
}

// The enemy kinds that have a row in the shipped enemy table, or why it cannot be read.
std::variant<std::set<std::string>, std::string> EnemyRows() {
    const std::string resource = "data/enemies.csv";
    const std::optional<std::filesystem::path> file = engine::Resources::FindFile(resource);
    std::optional<std::string> text = file ? engine::Files::ReadFile(*file) : std::nullopt;
    if (!text) {
        return resource + ": the enemy table is missing";
    }
    const game::CsvTable table(file->string(), std::move(*text));
    std::set<std::string> ids;
    // The first column holds the row's key, the same text that EnemyRowKey gives for a kind. An
    // error from the table replaces the whole set, so a partly read table is never used.
    if (auto error = table.ForEachRow(game::TableColumns::kEnemyFieldCount,
                                      [&ids](game::CsvRow& row) { ids.insert(row.Text(0)); })) {
        return *error;
    }
    return ids;
}

// What the battle needs of a level beyond its own file: a table row for every enemy
// kind it sends, and every sprite it draws.
std::optional<game::LevelError> CheckAgainstAssets(const game::LevelDefinition& level,
                                                   const std::set<std::string>& enemyRows) {
    for (const ENEMY kind : level.EnemyKinds()) {
        const std::string row = game::TheEnumManager::EnemyRowKey(kind);
        if (!enemyRows.contains(row)) {
            // The boss has a field of its own, so the fault points to the one the designer has to
            // edit.
            const char* field = kind == level.OBJ_BOSS ? "OBJ_BOSS" : kEnemyList;
            return game::LevelError{
                field, "\"" + game::ToString(kind) + "\" has no row in data/enemies.csv"};
        }
    }
    const auto hasSprite = [](const std::string& sprite) {
        // Either file type will do.
        return engine::Resources::FindFile("sprites/" + sprite, {".svg", ".png"}).has_value();
    };
    for (std::size_t i = 0; i < level.decorations.size(); ++i) {
        const std::string& sprite = level.decorations[i].sprite;
        if (!hasSprite(sprite)) {
            return game::LevelError{game::json_fields::Indexed("decorations", i) + ".sprite",
                                    "no sprite \"" + sprite + "\" in sprites/"};
        }
    }
    if (!hasSprite(level.GroundSprite())) {
        return game::LevelError{"ground", "no sprite \"" + level.GroundSprite() + "\" in sprites/"};
    }
    return std::nullopt;
}

// The first level file numbered above `gap`: the game stops counting at the gap and
// would never offer it.
std::optional<std::int32_t> LevelAfterGap(std::int32_t gap) {
    // Begins after the gap itself and ends at kMaxLevels, so a gap just past the last allowed
    // number finds nothing.
    for (std::int32_t n = gap + 1; n <= LevelTemplates::kMaxLevels; ++n) {
        if (engine::Resources::FindFile(LevelTemplates::TemplatePath(n), {".json"})) {
            return n;
        }
    }
    return std::nullopt;
}

int Fault(const std::string& message) {
    std::cerr << "velmora-tools levels check: " << message << '\n';
    return 1;
}

int Check() {
    // Read once, before the levels, since every level is compared with the same rows and none can
    // be judged without them.
    const auto enemyRows = EnemyRows();
    if (const auto* error = std::get_if<std::string>(&enemyRows)) {
        return Fault(*error);
    }
    std::int32_t n = 1;
    // n outlives the loop on purpose: it ends as the first number without a file, or kMaxLevels +
    // 1 when none is missing. With files 1, 2, 3 and 5 it stops at 4, so 3 levels were checked and
    // LevelAfterGap(4) finds 5.
    for (; n <= LevelTemplates::kMaxLevels; ++n) {
        auto read = LevelTemplates::ReadLevel(n);
        if (!read) {
            break;
        }
        std::optional<game::LevelError> fault;
        // A level that could not be read carries its error in place of the definition, and goes
        // through the same report as a broken rule.
        if (const auto* error = std::get_if<game::LevelError>(&*read)) {
            fault = *error;
        } else {
            const auto& level = std::get<game::LevelDefinition>(*read);
            fault = LevelDesignRules::Check(level);
            // The assets are looked up only once the design rules pass, so a level shows one fault
            // at a time.
            if (!fault) {
                fault = CheckAgainstAssets(level, std::get<std::set<std::string>>(enemyRows));
            }
        }
        if (fault) {
            return Fault(LevelName(n) + ": " + fault->ToString());
        }
    }
    const std::int32_t levels = n - 1;
    if (levels == 0) {
        return Fault("no level files (Levels/LEVEL_1.json)");
    }
    if (const std::optional<std::int32_t> later = LevelAfterGap(n)) {
        return Fault(LevelName(n) + " is missing, so the game ends at " + LevelName(levels) +
                     " and never offers " + LevelName(*later) + " or any level after it");
    }
    std::cout << "levels check: " << levels << " levels OK\n";
    return 0;
}

// Unlike Check, goes on after a fault, so one run lists every level that differs.
int CheckRoads() {
    Report("CHECKING...");
    bool faults = false;
    for (std::int32_t n = 1; n <= LevelTemplates::kMaxLevels; ++n) {
        const std::optional<RawLevel> level = ReadRaw(n);
        if (!level) {
            Report("CHECK " + std::to_string(n) + ": DONE");
            break;
        }
        // Compares the two counts only; which mark belongs to which road is left to the design
        // rules.
        if (CountOf(level->document, "ROADS") != CountOf(level->document, "MARK_GROUP")) {
            Report("ERROR: Road != MarkRoak: LEVEL" + std::to_string(n));
            faults = true;
        }
    }
    return faults ? 1 : 0;
}

int CheckTowerPos() {
    bool faults = false;
    for (std::int32_t n = 1; n <= LevelTemplates::kMaxLevels; ++n) {
        const std::optional<RawLevel> level = ReadRaw(n);
        if (!level) {
            break;
        }
        // Asks only whether the key is present, not what it holds. The object test comes first
        // because a document that could not be parsed is null here.
        if (!level->document.is_object() || !level->document.contains("TowerPos")) {
            Report("NOT TOWERPOS AT LEVEL: " + std::to_string(n));
            faults = true;
        }
    }
    Report(" DONE");
    return faults ? 1 : 0;
}

// Five kinds drawn from every kind; a boss drawn throws the list away and starts over.
std::vector<ENEMY> RandomEnemyList() {
    std::vector<ENEMY> kinds;
    // Needs at least one kind that is not a boss, or it would never end. Draws are not compared
    // with each other, so a kind may come up twice. If the fourth draw is a boss, the three before
    // it are lost and five more are needed.
    while (static_cast<int>(kinds.size()) < kRandomKinds) {
        const auto kind = static_cast<ENEMY>(engine::Random::Range(0, game::EnumCount<ENEMY>()));
        if (game::TheEnumManager::IsBoss(kind)) {
            kinds.clear();
        } else {
            kinds.push_back(kind);
        }
    }
    return kinds;
}

// Writes the list as a JSON array on one line; kinds named A and B give ["A", "B"].
std::string ListText(const std::vector<ENEMY>& kinds) {
    std::string list = "[";
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        list += (i == 0 ? "\"" : ", \"") + game::ToString(kinds[i]) + "\"";
    }
    return list + "]";
}

// The text with the enemy list's value replaced, everything else as it was, so that
// a designer's layout of the file survives. Nothing when the file has no such list.
std::optional<std::string> WithEnemyList(const std::string& text, const std::string& list) {
    const std::size_t key = text.find(std::string("\"") + kEnemyList + "\"");
    if (key == std::string::npos) {
        return std::nullopt;
    }
    // Takes the first opening bracket after the key and the first closing one after that, which
    // fits a flat list of names. A nested array would be cut at its inner bracket, and the
    // caller's JSON test is there to catch text damaged in that way.
    const std::size_t open = text.find('[', key);
    // A missing opening bracket is passed on as a missing closing one, so the single test below
    // covers both.
    const std::size_t close = open == std::string::npos ? open : text.find(']', open);
    if (close == std::string::npos) {
        return std::nullopt;
    }
    // Both old brackets are left out, since the new list brings its own.
    return text.substr(0, open) + list + text.substr(close + 1);
}

// Where randomize-enemies writes: nowhere (it only says what it would change), a
// folder of its own, or over the level files it read.
struct RandomizeTarget {
    // As constructed it writes nothing; a folder or the flag has to be given before any file is
    // touched.
    std::filesystem::path outFolder;
    bool inPlace = false;

    bool writes() const { return inPlace || !outFolder.empty(); }
    std::filesystem::path FileFor(const std::filesystem::path& level) const {
        // The file keeps its name in the new folder, so the result can stand in for the folder it
        // was read from.
        return inPlace ? level : outFolder / level.filename();
    }
};

int RandomizeEnemies(const RandomizeTarget& target) {
    Report("SET LEVEL...");
    int status = 0;
    std::error_code error;
    // create_directories also returns false when the folder already exists, so only false together
    // with an error is a failure. The call has to come before the test of error, which it fills.
    if (!target.outFolder.empty() &&
        !std::filesystem::create_directories(target.outFolder, error) && error) {
        engine::Debug::LogError(target.outFolder.string() +
                                ": cannot make the folder: " + error.message());
        return 1;
    }
    for (std::int32_t n = 1; n <= LevelTemplates::kMaxLevels; ++n) {
        const std::optional<RawLevel> level = ReadRaw(n);
        if (!level) {
            break;
        }
        // Drawn afresh for each level, and also when nothing will be written, so the lists printed
        // by a trial run are not those a later run will draw.
        const std::string list = ListText(RandomEnemyList());
        const std::optional<std::string> changed =
            level->document.is_object() ? WithEnemyList(level->text, list) : std::nullopt;
        // The edit is made on plain text, so the result must parse as JSON before it may replace a
        // file. A level that fails is skipped and makes the final status 1, while the others are
        // still handled.
        if (!changed || !json::accept(*changed)) {
            engine::Debug::LogError(level->file.string() + ": " + kEnemyList +
                                    ": no list to replace; file left as it was");
            status = 1;
            continue;
        }
        if (!target.writes()) {
            Report(LevelName(n) + ": " + kEnemyList + " would become " + list);
            continue;
        }
        const std::filesystem::path file = target.FileFor(level->file);
        if (!engine::Files::WriteFileAtomic(file, *changed)) {
            engine::Debug::LogError(file.string() + ": cannot write");
            status = 1;
        } else {
            Report(LevelName(n) + ": " + kEnemyList + " set to " + list + " in " + file.string());
        }
    }
    if (!target.writes()) {
        Report("nothing written: give --out DIR or --in-place to write the lists");
    }
    Report(" DONE");
    return status;
}

int UnusedEnemies() {
    std::set<std::string> used;
    for (std::int32_t n = 1; n <= LevelTemplates::kMaxLevels; ++n) {
        const std::optional<RawLevel> level = ReadRaw(n);
        if (!level) {
            break;
        }
        // The document is const, and indexing a const JSON object by an absent key is undefined,
        // so levels without a list are passed over before the loop.
        if (CountOf(level->document, kEnemyList) == 0) {
            continue;
        }
        for (const json& kind : level->document[kEnemyList]) {
            // get would throw on an entry that is not a string.
            if (kind.is_string()) {
                used.insert(kind.get<std::string>());
            }
        }
    }
    for (std::int32_t i = 0; i < game::EnumCount<ENEMY>(); ++i) {
        const std::string name = game::ToString(static_cast<ENEMY>(i));
        if (!used.contains(name)) {
            Report(" LIST_ENEMY_WAS_DESIGN: " + name);
        }
    }
    // The result is a listing, so finding unused kinds is not a failure.
    return 0;
}

Action Define(CLI::App& app) {
    // Exactly one subcommand is required; the parser refuses the line otherwise, before the action
    // is called.
    app.require_subcommand(1);
    app.footer("Levels are read through the asset folders ($VELMORA_ASSETS when it is set).");
    CLI::App* check = app.add_subcommand("check", "check every level as the game reads it");
    CLI::App* roads =
        app.add_subcommand("check-roads", "check that each road has its group of marks");
    CLI::App* towerPos =
        app.add_subcommand("check-towerpos", "check that each level has tower placements");
    CLI::App* randomize = app.add_subcommand(
        "randomize-enemies",
        "draw five enemy kinds for each level; prints them, and writes them only with "
        "--out or --in-place");
    // Shared because the parser writes into it after this function has returned and the action
    // reads it later still; a local object would be gone by then. The action's copy of the pointer
    // keeps it alive.
    auto target = std::make_shared<RandomizeTarget>();
    CLI::Option* out = randomize->add_option(
        "--out", target->outFolder, "write the changed level files into DIR (made if missing)");
    out->type_name("DIR");
    // The two options refuse each other, so FileFor never has to choose between a folder and the
    // original file.
    randomize->add_flag("--in-place", target->inPlace, "rewrite the level files where they are")
        ->excludes(out);
    CLI::App* unused =
        app.add_subcommand("unused-enemies", "list the enemy kinds that no level sends");
    // Captures by value, as the local pointers end with this function. The subcommands they point
    // to belong to app, so the action must run while app still exists, as Command::run does.
    return [=] {
        if (check->parsed()) {
            return Check();
        }
        if (roads->parsed()) {
            return CheckRoads();
        }
        if (towerPos->parsed()) {
            return CheckTowerPos();
        }
        if (randomize->parsed()) {
            return RandomizeEnemies(*target);
        }
        return unused->parsed() ? UnusedEnemies() : kUsageStatus;
    };
}

}  // namespace

Command LevelsCommand() {
    return {"levels", "check the level files and draw their enemy lists", Define};
}

}  // namespace tools
