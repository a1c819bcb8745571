#include "BattleShowcase.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "game/battle/EnemyMove.h"
#include "game/battle/TheLevel.h"
#include "game/battle/TheRoad.h"
#include "game/battle/TheStartingWaveMark.h"
#include "game/config/TheDataManager.h"
#include "game/config/TowerKindTable.h"
#include "game/foundation/TheGameStatusManager.h"
#include "game/hud/UIGameplay.h"
#include "game/towers/TheButtonTower.h"

namespace app {

namespace {

using game::TheLevel;

constexpr std::uint32_t kSeed = 2026;
// After the level has configured its first wave and the tower board has read its
// prices (both a second into the battle).
constexpr float kStageDelay = 1.2f;

// The placements nearest the start of the wave's first road, so the towers meet
// the enemies as soon as they come on.
std::vector<engine::GameObject*> PlacementsNear(engine::Vector2 point, std::size_t count) {
    std::vector<engine::GameObject*> placements;
    const TheLevel* level = TheLevel::Instance();
    const engine::Transform* group = level->transform().Find("TowerPos");
    if (group == nullptr) {
        return placements;
    }
    for (engine::Transform* placement : group->children()) {
        placements.push_back(&placement->gameObject());
    }
    const auto distance = [point](const engine::GameObject* placement) {
        const engine::Vector3 at = placement->transform().position();
        return engine::Vector2::Distance({at.x, at.y}, point);
    };
    std::stable_sort(placements.begin(), placements.end(),
                     [&](auto* a, auto* b) { return distance(a) < distance(b); });
    placements.resize(std::min(count, placements.size()));
    return placements;
}

}  // namespace

void BattleShowcase::Start() {
    engine::Random::InitState(kSeed);
    StartCoroutine(Stage());
}

engine::Routine BattleShowcase::Stage() {
    co_await engine::WaitForSeconds{kStageDelay};
    TheLevel* level = TheLevel::Instance();
    if (level == nullptr) {
        co_return;
    }
    level->iOriginalCoin.SetValue(kCoins);
    // Wave 3 is the next one the level configures: it shows wave 3's marks.
    level->iCurrentWave = kWave - 1;
    level->ConfigWave();
    BuildOneTowerOfEachKind();
    CallTheWave();
    SendTheBoss();
    if (game::UIGameplay* hud = game::UIGameplay::Instance()) {
        hud->ShowBoardSkill(true, false);
    }
    if (endInVictory_) {
        // Let the towers fire a moment, then end the battle as the win check does;
        // the popup follows two seconds later.
        co_await engine::WaitForSeconds{1.0f};
        game::TheGameStatusManager::SetGameStatus(game::TheGameStatusManager::GAME_STATUS::Victory);
    }
}

void BattleShowcase::BuildOneTowerOfEachKind() const {
    const TheLevel& level = *TheLevel::Instance();
    game::TheButtonTower* board = game::TheButtonTower::Instance();
    if (board == nullptr || level.LIST_ROAD_OF_THIS_WAVE.empty() ||
        !level.LIST_ROAD_OF_THIS_WAVE.front()) {
        return;
    }
    const auto& kinds = game::kBuildableTowers;
    const std::vector<engine::GameObject*> placements =
        PlacementsNear(level.LIST_ROAD_OF_THIS_WAVE.front()->FirstPos(), std::size(kinds));
    game::ThePlayerData& player = game::TheDataManager::THE_PLAYER_DATA();
    for (std::size_t i = 0; i < placements.size(); ++i) {
        // Unlocked only for the purchase, so the player's progress is left as it was.
        const bool unlocked = player.CheckUnlockTower(kinds[i]);
        player.SetUnlockTower(kinds[i], true);
        game::TheButtonTower::SetTowerPosToBuild(*placements[i]);
        board->GetButtonConfig(kinds[i]).BuyTower();
        player.SetUnlockTower(kinds[i], unlocked);
    }
}

// What a tap on a mark does: every mark hides, and hiding asks the level to start.
void BattleShowcase::CallTheWave() const {
    TheLevel::Instance()->HideAllRoadMark();
}

void BattleShowcase::SendTheBoss() const {
    TheLevel& level = *TheLevel::Instance();
    if (level.OBJ_BOSS.empty() || level.LIST_ROAD_OF_THIS_WAVE.empty()) {
        return;
    }
    engine::GameObject* boss = engine::Instantiate(level.OBJ_BOSS);
    if (boss == nullptr) {
        return;
    }
    // Counted in the wave as the level counts its own boss.
    level.iTotalNumberEnemyOfWave += 1;
    if (auto* move = boss->GetComponent<game::EnemyMove>()) {
        move->SetRoad(level.LIST_ROAD_OF_THIS_WAVE.front().get());
    }
}

}  // namespace app
