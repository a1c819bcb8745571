/*
 * Boots the real game into one battle, advances it frame by frame and reads how it stands. The
 * constructor prepares the process-wide state (data folder, quit flag, random seed) before it
 * builds the runtime, runs one frame to load the tables and the player record, and only then picks
 * the level and loads the battle scene. Outcome gathers its values from the game's global objects,
 * so it needs the session alive. TemporaryFolder supplies a data folder to throw away, and has to
 * outlive the session that uses it.
 */
#include "sim/BattleSession.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <stdexcept>

#include "engine/assembly/EngineAssembly.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/io/Application.h"
#include "game/battle/TheLevel.h"
#include "game/config/PlayerDataFile.h"
#include "game/config/PlayerDataXml.h"
#include "game/config/TheDataManager.h"
#include "game/foundation/EnumNames.h"
#include "game/foundation/TheGameStatusManager.h"
#include "game/hud/Victory.h"
#include "game/scenes/GameBoot.h"
#include "game/towers/Tower.h"
#include "game/tutorial/TutorialGame.h"

namespace sim {

namespace {

// Loaded by the constructor and compared in Running, so leaving this scene counts as the end of
// the battle.
constexpr const char* kBattleScene = "Gameplay";

// Walks the object tree depth first. An inactive object ends the walk for its whole subtree, so
// towers under a hidden parent are not listed.
void CollectTowers(engine::GameObject& object, std::vector<std::string>& towers) {
    if (!object.activeInHierarchy()) {
        return;
    }
    if (const auto* tower = object.GetComponent<game::Tower>()) {
        const engine::Vector3 at = tower->transform().position();
        char where[48];
        // Two decimals are enough to tell placements apart, and keep smaller differences in
        // position out of the comparison of outcomes.
        std::snprintf(where, sizeof where, " at (%.2f, %.2f)", static_cast<double>(at.x),
                      static_cast<double>(at.y));
        towers.push_back(game::ToString(tower->eTower) + ' ' + game::ToString(tower->eTowerLevel) +
                         where);
    }
    for (engine::Transform* child : object.transform().children()) {
        CollectTowers(child->gameObject(), towers);
    }
}

}  // namespace

// Gives, for example, "defeat, hearts 0/20, stars 0, coins 35, wave 4/10, towers:" and then one
// bracketed entry for each tower.
std::string BattleOutcome::Summary() const {
    std::string text = result + ", hearts " + std::to_string(hearts) + "/" +
                       std::to_string(startingHearts) + ", stars " + std::to_string(stars) +
                       ", coins " + std::to_string(coins) + ", wave " + std::to_string(wave) + "/" +
                       std::to_string(waves) + ", towers:";
    for (const std::string& tower : towers) {
        text += " [" + tower + "]";
    }
    return text;
}

bool BattleSession::WritePlayerRecord(const game::ThePlayerData& player,
                                      const std::filesystem::path& dataFolder) {
    return game::PlayerDataFile::Save(player, dataFolder / "PlayerData.xml");
}

BattleSession::BattleSession(engine::Platform& platform, const std::filesystem::path& dataFolder,
                             const game::ThePlayerData& player, int level, std::uint32_t seed,
                             bool tutorialDone) {
    if (!WritePlayerRecord(player, dataFolder)) {
        throw std::runtime_error("cannot write the player record into " + dataFolder.string());
    }
    // Has to come before the boot: the first frame reads the player record from this folder, where
    // it was just written.
    engine::Application::SetPersistentDataPathOverride(dataFolder);
    // The quit flag belongs to the process. One left over from an earlier battle would make
    // Running() false from the start.
    engine::Application::ClearQuitRequest();
    engine::Debug::ReopenLogFile();
    // Seeded before the engine is assembled, so random draws made during the boot belong to the
    // repeatable sequence too.
    engine::Random::InitState(seed);
    runtime_ = std::make_unique<engine::Runtime>(engine::AssembleEngine(platform));
    game::BootGame();
    runtime_->RunFrame();  // the data manager reads the tables and the record
    if (!game::TheDataManager::bPlayerDataLoaded()) {
        throw std::runtime_error("the game could not read its tables (see the log)");
    }
    // Levels count from 1 outside and from 0 in the record: level 1 is stored as 0. This and the
    // tutorial mark come after the frame that loads the record, which would otherwise replace the
    // level, and before the battle scene loads.
    game::TheDataManager::THE_PLAYER_DATA().iCurrentLevel = level - 1;
    game::TutorialGame::SetComplete(tutorialDone);
    // Taken after the level is set and before the battle can change the record. If the conversion
    // yields no XML, the text is empty.
    startingPlayerXml_ = game::PlayerDataXml::ToXml(game::TheDataManager::THE_PLAYER_DATA())
                             .xml.value_or(std::string());
    runtime_->LoadSceneNow(kBattleScene);
}

// The runtime goes first, while the override still holds, so whatever the game writes as it shuts
// down lands in the battle's folder.
BattleSession::~BattleSession() {
    runtime_.reset();
    engine::Application::SetPersistentDataPathOverride({});
    engine::Debug::ReopenLogFile();
}

// Runs the full count even if the battle ends on the way; callers check Running() between calls.
void BattleSession::Frames(int count) {
    for (int i = 0; i < count; ++i) {
        runtime_->RunFrame();
    }
}

// A quit request or a change of scene also ends the battle. Outcome then calls it "unfinished", as
// it is neither won nor lost.
bool BattleSession::Running() const {
    using GAME_STATUS = game::TheGameStatusManager::GAME_STATUS;
    return !engine::Application::quitRequested() && runtime_->activeSceneName() == kBattleScene &&
           !game::TheGameStatusManager::CurrentStatus(GAME_STATUS::Victory) &&
           !game::TheGameStatusManager::CurrentStatus(GAME_STATUS::Gameover);
}

// Static, because it reads global state and nothing of a session. Without a level the numbers stay
// 0, and without a runtime the list of towers stays empty.
BattleOutcome BattleSession::Outcome() {
    using GAME_STATUS = game::TheGameStatusManager::GAME_STATUS;
    BattleOutcome outcome;
    outcome.result = game::TheGameStatusManager::CurrentStatus(GAME_STATUS::Victory) ? "victory"
                     : game::TheGameStatusManager::CurrentStatus(GAME_STATUS::Gameover)
                         ? "defeat"
                         : "unfinished";
    if (const game::TheLevel* level = game::TheLevel::Instance()) {
        outcome.hearts = level->iCurrentHeart;
        outcome.startingHearts = level->iOriginalHeart;
        outcome.coins = level->iOriginalCoin.Value();
        outcome.waves = level->iMAX_WAVE_CONFIG;
        // The level's counter may stand past the last wave; 11 in a level of 10 waves is reported
        // as 10.
        outcome.wave = std::min(level->iCurrentWave, level->iMAX_WAVE_CONFIG);
        // won() looks at result, which therefore has to be set before this.
        if (outcome.won()) {
            outcome.stars =
                game::Victory::StarsForHearts(level->iCurrentHeart, level->iOriginalHeart);
        }
    }
    if (engine::Runtime::Exists()) {
        for (engine::GameObject* root : engine::Runtime::Current().roots()) {
            CollectTowers(*root, outcome.towers);
        }
    }
    // BattleOutcome's equality compares the lists in order. Sorting makes it independent of the
    // order of objects in the scene.
    std::sort(outcome.towers.begin(), outcome.towers.end());
    return outcome;
}

namespace {

// The system's memory file system when no TMPDIR asks for another place: a battle's
// data folder is thrown away afterwards, and the game syncs every save to the disk,
// which took a sixth of a simulated battle's time on a disk.
std::filesystem::path ScratchBase() {
    const std::filesystem::path memory = "/dev/shm";
    std::error_code error;
    // With the error code, a missing folder gives false instead of an exception. A TMPDIR that is
    // set, whatever its value, skips this branch and leaves the choice to temp_directory_path.
    if (std::getenv("TMPDIR") == nullptr && std::filesystem::is_directory(memory, error) &&
        ::access(memory.c_str(), W_OK) == 0) {
        return memory;
    }
    return std::filesystem::temp_directory_path();
}

}  // namespace

TemporaryFolder::TemporaryFolder() {
    std::random_device device;
    const auto base = ScratchBase();
    for (;;) {
        path_ = base / ("velmora-" + std::to_string(device()));
        // False means a folder of that name already exists, so another name is drawn and two
        // battles never share one. Other failures throw, which ends the loop.
        if (std::filesystem::create_directory(path_)) {
            return;
        }
    }
}

// A destructor must not throw, so a failed removal is ignored and may leave files behind.
TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace sim
