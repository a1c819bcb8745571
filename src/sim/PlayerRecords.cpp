/*
 * Builds the player record a simulated battle starts from, and scales tower damage in the running
 * game. HonestRecord boots a headless game in a temporary folder, fills the live record with
 * stars, unlocks and upgrades in that order, and returns a copy that outlives the boot. The
 * upgrade set names convert both ways through NameOf.
 */
#include "sim/PlayerRecords.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/assembly/EngineAssembly.h"
#include "engine/core/Runtime.h"
#include "engine/io/Application.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "game/config/TheDataManager.h"
#include "game/config/UpgradeData.h"
#include "game/scenes/GameBoot.h"
#include "sim/BattleSession.h"

namespace sim {

namespace {

using STAR = game::TheEnumManager::STAR;

constexpr std::int32_t kPerfectStars = 3;

// Each colour has its own budget. With 9 stars and prices 2, 3 and 5 in one colour, the first two
// are bought, 4 stars remain and the third is skipped. UpgradeSet::All ignores the budgets, so
// they may go negative there without effect.
void BuyCheapestFirst(game::ThePlayerData& player, UpgradeSet set, std::int32_t starsPerColour) {
    // A copy of the list, so that sorting leaves the game's table in its own order; equal prices
    // keep their table order.
    std::vector<std::shared_ptr<game::UpgradeData>> upgrades =
        game::TheDataManager::Instance()->UPGRADE_CONFIG;
    std::stable_sort(upgrades.begin(), upgrades.end(), [](const auto& a, const auto& b) {
        return a->GetPriceStar() < b->GetPriceStar();
    });
    std::map<STAR, std::int32_t> left{{STAR::white, starsPerColour},
                                      {STAR::blue, starsPerColour},
                                      {STAR::yellow, starsPerColour}};
    for (const auto& upgrade : upgrades) {
        const STAR colour = upgrade->GetStarKind();
        const bool colourAllowed = set != UpgradeSet::White || colour == STAR::white;
        if (set == UpgradeSet::All || (colourAllowed && upgrade->GetPriceStar() <= left[colour])) {
            left[colour] -= upgrade->GetPriceStar();
            player.SetActiveOfUpgradeSystem(upgrade->strId, true);
        }
    }
}

}  // namespace

std::optional<UpgradeSet> UpgradeSetNamed(const std::string& name) {
    // Compares through NameOf, so the spelling is kept in one place; the match is exact, and an
    // unknown name gives nullopt.
    for (const UpgradeSet set :
         {UpgradeSet::None, UpgradeSet::White, UpgradeSet::Affordable, UpgradeSet::All}) {
        if (NameOf(set) == name) {
            return set;
        }
    }
    return std::nullopt;
}

std::string NameOf(UpgradeSet set) {
    switch (set) {
        case UpgradeSet::None:
            return "none";
        case UpgradeSet::White:
            return "white";
        case UpgradeSet::Affordable:
            return "affordable";
        case UpgradeSet::All:
            return "all";
    }
    return "none";
}

const std::vector<std::string>& UpgradeSetNames() {
    static const std::vector<std::string> names{"none", "white", "affordable", "all"};
    return names;
}

game::ThePlayerData HonestRecord(int level, game::TheEnumManager::DIFFICUFT difficulty,
                                 UpgradeSet upgrades) {
    const TemporaryFolder folder;
    engine::Application::SetPersistentDataPathOverride(folder.path());
    engine::HeadlessPlatform platform;
    // Declared outside the inner block so that the copy survives the runtime, which is destroyed
    // at the block's end, before the platform and the folder.
    game::ThePlayerData player;
    {
        engine::Runtime runtime(engine::AssembleEngine(platform));
        game::BootGame();
        runtime.RunFrame();  // the data manager reads the tables
        game::TheDataManager& data = *game::TheDataManager::Instance();
        game::ThePlayerData& live = game::TheDataManager::THE_PLAYER_DATA();
        // Starts from a default record, whatever the boot put into the live one.
        live = game::ThePlayerData();
        const bool allColours = upgrades == UpgradeSet::Affordable || upgrades == UpgradeSet::All;
        // Levels count from 1 here and from 0 in the record: for level 4 this wins 0, 1 and 2, and
        // for level 1 nothing.
        for (int won = 0; won + 1 < level; ++won) {
            live.SetStar(won, kPerfectStars, game::TheEnumManager::DIFFICUFT::Normal);
            if (allColours) {
                live.SetStar(won, kPerfectStars, game::TheEnumManager::DIFFICUFT::Hard);
                live.SetStar(won, kPerfectStars, game::TheEnumManager::DIFFICUFT::Nightmate);
            }
        }
        data.SetUnlockTower();
        if (upgrades != UpgradeSet::None) {
            // Level 4 gives 3 * 3 = 9 stars per colour, matching the wins recorded above.
            BuyCheapestFirst(live, upgrades, kPerfectStars * (level - 1));
        }
        live.GAME_DIFFICUFT = difficulty;
        live.iCurrentLevel = level - 1;
        player = live;
    }
    // Clears the override while the temporary folder still exists, so the path never outlives it.
    engine::Application::SetPersistentDataPathOverride({});
    return player;
}

void ScaleTowerDamage(float factor) {
    game::TheDataManager* data = game::TheDataManager::Instance();
    if (data == nullptr || factor == 1.0f) {
        return;
    }
    // Changes the loaded records in place, so repeated calls multiply: 0.8 twice gives about 0.64.
    // Damage 10 at 0.8 becomes 8, while 1 at 0.3 rounds to 0 and is lifted to 1.
    for (const auto& record : data->TOWER_CONFIG) {
        record->iDamage = std::max<std::int32_t>(
            1,
            static_cast<std::int32_t>(std::lround(static_cast<float>(record->iDamage) * factor)));
    }
}

}  // namespace sim
