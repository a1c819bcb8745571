/*
 * Plays one battle without a window and turns its result into a line of JSON and back. PlayBattle
 * boots a BattleSession over a recording platform, then alternates one decision of the strategy
 * with a stretch of frames until the battle ends or its time is up. Meanwhile a callback books the
 * coin balance per wave, and an event handler counts the enemies that complete their road. The
 * game's state is process-wide and goes away with the session, so the outcome has to be read while
 * the session still lives.
 */
#include "sim/BattleRun.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/platform/headless/HeadlessPlatform.h"
#include "game/battle/Enemy.h"
#include "game/battle/TheLevel.h"
#include "game/foundation/EnumNames.h"
#include "game/foundation/TheEventManager.h"
#include "sim/InputScript.h"
#include "sim/PlayerHands.h"
#include "sim/ScriptPlatforms.h"
#include "sim/Strategies.h"

namespace sim {

namespace {

// PlayBattle tests for the end of the battle between these stretches, not inside them, so a larger
// number makes the player slower to react and the loop slower to notice the end.
constexpr int kFramesPerDecision = 60;

// Keeps the books of a battle frame by frame: coins in and out per wave.
class CoinBook {
public:
    // The opening balance is the baseline, so the coins a level starts with count as neither
    // earned nor spent.
    explicit CoinBook(std::int32_t start) : last_(start) {}

    // Books the difference to the balance of the previous call. With 200 coins held, Update(130,
    // 1) adds 70 to wave 1's spent; Update(145, 1) then adds 15 to its earned. A gain and a cost
    // between two calls are netted: +30 and -100 show up as 70 spent.
    void Update(std::int32_t coins, std::int32_t wave) {
        // Wave 0, the time before the first wave, shares index 0 with wave 1. Without the clamp, 0
        // - 1 would turn into a huge index.
        const std::size_t index = static_cast<std::size_t>(std::max(1, wave) - 1);
        if (waves_.size() <= index) {
            // A wave that was skipped between two calls gets an entry of zeros, so the index stays
            // the wave number minus one.
            waves_.resize(index + 1);
        }
        const std::int32_t change = coins - last_;
        (change > 0 ? waves_[index].earned : waves_[index].spent) += std::abs(change);
        // Overwritten by each call, so the last call within a wave leaves its closing balance.
        waves_[index].heldAtEnd = coins;
        last_ = coins;
    }
    const std::vector<WaveCoins>& waves() const { return waves_; }

private:
    std::int32_t last_;
    std::vector<WaveCoins> waves_;
};

// Counts the enemies that complete their road, by kind.
class BreakthroughWatch {
public:
    // The members are initialised before this body runs, so counts_ is ready when the first event
    // arrives.
    BreakthroughWatch() {
        game::TheEventManager::RegisterGetEnemyEvent(game::EnemyEventID::OnEnemyCompletedRoad,
                                                     handler_);
    }
    // Has to unregister before counts_ is destroyed, or a later event would call into a dead
    // object.
    ~BreakthroughWatch() {
        game::TheEventManager::RemoveEnemyEvent(game::EnemyEventID::OnEnemyCompletedRoad, handler_);
    }
    // handler_ is bound to this object's address; the handler in a copy would go on counting into
    // the original.
    BreakthroughWatch(const BreakthroughWatch&) = delete;
    BreakthroughWatch& operator=(const BreakthroughWatch&) = delete;

    // The map gets an entry at a kind's first breakthrough. A kind that never got through is
    // absent rather than listed with 0.
    void Count(game::Enemy& enemy) { ++counts_[game::ToString(enemy.eEnemyID)]; }
    const std::map<std::string, int>& counts() const { return counts_; }

private:
    std::map<std::string, int> counts_;
    // Kept as a member so that the constructor and the destructor hand the event manager the same
    // handler.
    game::TheEventManager::ACTION_ENEMY handler_{this, &BreakthroughWatch::Count};
};

// Puts a backslash before each quote and backslash and copies the other characters unchanged: a"b
// becomes "a\"b".
std::string Quoted(const std::string& text) {
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            quoted += '\\';
        }
        quoted += c;
    }
    return quoted + '"';
}

}  // namespace

std::string DifficultyName(game::TheEnumManager::DIFFICUFT difficulty) {
    return game::ToString(difficulty);
}

// The book's changes add up without gaps, so startingCoins + TotalEarned() - TotalSpent() is the
// balance at the last booking: 200 + 15 - 70 = 145.
std::int32_t RunResult::TotalEarned() const {
    std::int32_t total = 0;
    for (const WaveCoins& wave : coinsByWave) {
        total += wave.earned;
    }
    return total;
}

std::int32_t RunResult::TotalSpent() const {
    std::int32_t total = 0;
    for (const WaveCoins& wave : coinsByWave) {
        total += wave.spent;
    }
    return total;
}

// Builds the line by hand, with keys that have to match the names FromJson looks up. The script
// path, the time limit and the list of standing towers are not written.
std::string RunResult::ToJson() const {
    std::ostringstream out;
    out << "{\"level\":" << setup.level
        << ",\"difficulty\":" << Quoted(DifficultyName(setup.difficulty))
        << ",\"strategy\":" << Quoted(setup.strategy) << ",\"seed\":" << setup.seed
        << ",\"upgrades\":" << Quoted(NameOf(setup.upgrades))
        << ",\"tower_damage\":" << setup.towerDamage << ",\"result\":" << Quoted(outcome.result)
        << ",\"hearts\":" << outcome.hearts << ",\"starting_hearts\":" << outcome.startingHearts
        << ",\"stars\":" << outcome.stars << ",\"wave\":" << outcome.wave
        << ",\"waves\":" << outcome.waves << ",\"starting_coins\":" << startingCoins
        << ",\"coins_left\":" << outcome.coins << ",\"earned\":" << TotalEarned()
        << ",\"spent\":" << TotalSpent() << ",\"coins_by_wave\":[";
    // Each wave becomes [earned, spent, held], and its position gives the wave number. FromJson
    // reads the three by position, so their order is part of the format.
    for (std::size_t i = 0; i < coinsByWave.size(); ++i) {
        out << (i ? "," : "") << '[' << coinsByWave[i].earned << ',' << coinsByWave[i].spent << ','
            << coinsByWave[i].heldAtEnd << ']';
    }
    out << "],\"broke_through\":{";
    bool first = true;
    for (const auto& [kind, count] : brokeThrough) {
        out << (first ? "" : ",") << Quoted(kind) << ':' << count;
        first = false;
    }
    // Fixed decimals keep the times out of the stream's default number format. The text also
    // closes broke_through at its start and the whole object at its end.
    char times[96];
    std::snprintf(times, sizeof times, "},\"game_seconds\":%.2f,\"wall_seconds\":%.3f}",
                  gameSeconds, wallSeconds);
    out << times;
    return out.str();
}

std::optional<RunResult> RunResult::FromJson(const std::string& line) {
    // With exceptions turned off, malformed or empty text gives a discarded value, which is not an
    // object and so fails the next check.
    const nlohmann::json json = nlohmann::json::parse(line, nullptr, false);
    if (!json.is_object()) {
        return std::nullopt;
    }
    // A missing key and a value of the wrong type are treated alike: both give nullopt, and the
    // caller chooses between a default and rejecting the line.
    auto text = [&](const char* key) -> std::optional<std::string> {
        const auto field = json.find(key);
        return field != json.end() && field->is_string() ? std::optional(field->get<std::string>())
                                                         : std::nullopt;
    };
    // Reading by way of double loses nothing for the 32-bit whole numbers, since a double holds
    // each of them exactly.
    auto number = [&](const char* key) -> std::optional<double> {
        const auto field = json.find(key);
        return field != json.end() && field->is_number() ? std::optional(field->get<double>())
                                                         : std::nullopt;
    };
    const auto level = number("level");
    const auto result = text("result");
    const auto difficulty = text("difficulty");
    const auto strategy = text("strategy");
    // These four tell which battle was played and how it went. Without one of them the line is
    // rejected; the other fields fall back to defaults.
    if (!level || !result || !difficulty || !strategy) {
        return std::nullopt;
    }
    RunResult run;
    run.setup.level = static_cast<int>(*level);
    // A difficulty name that does not parse is read as Normal instead of failing the line.
    run.setup.difficulty = game::TryParse<game::TheEnumManager::DIFFICUFT>(*difficulty)
                               .value_or(game::TheEnumManager::DIFFICUFT::Normal);
    run.setup.strategy = *strategy;
    run.setup.seed = static_cast<std::uint32_t>(number("seed").value_or(0));
    // Two fallbacks: a missing field is read as "none", and a name that UpgradeSetNamed does not
    // know gives None.
    run.setup.upgrades =
        UpgradeSetNamed(text("upgrades").value_or("none")).value_or(UpgradeSet::None);
    run.setup.towerDamage = static_cast<float>(number("tower_damage").value_or(1.0));
    run.outcome.result = *result;
    run.outcome.hearts = static_cast<std::int32_t>(number("hearts").value_or(0));
    run.outcome.startingHearts = static_cast<std::int32_t>(number("starting_hearts").value_or(0));
    run.outcome.stars = static_cast<std::int32_t>(number("stars").value_or(0));
    run.outcome.wave = static_cast<std::int32_t>(number("wave").value_or(0));
    run.outcome.waves = static_cast<std::int32_t>(number("waves").value_or(0));
    run.outcome.coins = static_cast<std::int32_t>(number("coins_left").value_or(0));
    run.startingCoins = static_cast<std::int32_t>(number("starting_coins").value_or(0));
    // An entry that is not exactly three whole numbers is left out, and the rest of the line still
    // counts.
    if (const auto waves = json.find("coins_by_wave"); waves != json.end() && waves->is_array()) {
        for (const nlohmann::json& wave : *waves) {
            if (wave.is_array() && wave.size() == 3 && wave[0].is_number_integer() &&
                wave[1].is_number_integer() && wave[2].is_number_integer()) {
                run.coinsByWave.push_back({wave[0].get<std::int32_t>(), wave[1].get<std::int32_t>(),
                                           wave[2].get<std::int32_t>()});
            }
        }
    }
    run.gameSeconds = number("game_seconds").value_or(0.0);
    run.wallSeconds = number("wall_seconds").value_or(0.0);
    return run;
}

RunResult PlayBattle(const RunSetup& setup) {
    // Taken before the boot, so wallSeconds covers loading the tables as well as playing.
    const auto wallStart = std::chrono::steady_clock::now();
    const game::ThePlayerData player = HonestRecord(setup.level, setup.difficulty, setup.upgrades);
    // The folder, the platform and the recorder are declared before the session, so they are
    // destroyed after it. The session uses them until its own destructor has finished.
    const TemporaryFolder folder;
    engine::HeadlessPlatform headless(kScriptStep);
    RecordingPlatform recorder(headless);
    // The reference players know the game: no tutorial guides their first battle.
    BattleSession session(recorder, folder.path(), player, setup.level, setup.seed, true);
    ScaleTowerDamage(setup.towerDamage);
    // Called after the boot and before the first battle frame. The time limit, gameSeconds and the
    // script's end frame all rest on this recorder's frame().
    recorder.StartCounting();

    RunResult run;
    run.setup = setup;
    // The session's constructor only loads the battle scene; this is the first frame run in it.
    // The starting coins are read right after, as 0 if there is no level.
    session.Frames(1);
    const game::TheLevel* level = game::TheLevel::Instance();
    run.startingCoins = level != nullptr ? level->iOriginalCoin.Value() : 0;
    CoinBook book(run.startingCoins);
    BreakthroughWatch breakthroughs;
    // Asks for the level anew at every call instead of keeping the pointer from above, and books
    // nothing when there is none. The lambda refers to book, which therefore has to outlive hands.
    PlayerHands hands(headless, session, [&] {
        if (const game::TheLevel* running = game::TheLevel::Instance()) {
            book.Update(running->iOriginalCoin.Value(), running->iCurrentWave);
        }
    });
    // If this gives no strategy, the battle still runs, with nobody acting in it.
    std::unique_ptr<Strategy> strategy = Strategy::Named(setup.strategy);
    // The limit in frames, rounded down. With a step of 0.5 s, the default 3600 s would give 7200
    // frames.
    const auto maxFrames = static_cast<std::int64_t>(setup.maxGameSeconds / kScriptStep);
    while (session.Running() && recorder.frame() < maxFrames) {
        if (strategy) {
            strategy->Act(hands);
        }
        hands.Frames(kFramesPerDecision);
    }
    // Outcome reads the running level and the scene objects, so it has to come before the session
    // is destroyed at the end of this function.
    run.outcome = BattleSession::Outcome();
    run.coinsByWave = book.waves();
    run.brokeThrough = breakthroughs.counts();
    run.gameSeconds = static_cast<double>(recorder.frame()) * kScriptStep;

    if (!setup.scriptFile.empty()) {
        InputScript script;
        script.seed = setup.seed;
        script.level = setup.level;
        script.towerDamage = setup.towerDamage;
        // The same value the session was started with above; a replay needs it to begin from the
        // same state.
        script.tutorialDone = true;
        script.tableFingerprints = CurrentTableFingerprints(setup.level);
        script.playerXml = session.startingPlayerXml();
        script.events = recorder.events();
        script.endFrame = recorder.frame();
        std::string error;
        // A script that cannot be saved is reported on stderr, but the battle's result is still
        // returned.
        if (!script.Save(setup.scriptFile, error)) {
            std::fprintf(stderr, "simulate: %s\n", error.c_str());
        }
    }
    // Measured last, so it includes saving the script but not tearing down the session and its
    // folder.
    run.wallSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    return run;
}

}  // namespace sim
