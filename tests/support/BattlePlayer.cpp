/*
 * Drives a battle through taps and button clicks on the harness, reading the game's state to
 * decide when to act. PlayToTheEnd repeats one cycle: call a wave, buy what the coins allow, let a
 * second pass. Orders are worked off strictly in sequence through next_, so one that is too dear
 * holds back those behind it, and an upgrade has to come after the build at the same point.
 */
#include "support/BattlePlayer.h"

#include <cstdint>
#include <stdexcept>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/ui/Button.h"
#include "game/battle/TheLevel.h"
#include "game/battle/TheStartingWaveMark.h"
#include "game/config/TheDataManager.h"
#include "game/foundation/TheGameStatusManager.h"
#include "game/towers/BuyTowerButton.h"
#include "game/towers/TheButtonTower.h"
#include "game/towers/Tower.h"
#include "support/Battles.h"
#include "support/Harness.h"

namespace testing_support {

namespace {

using engine::Vector2;
using TOWER = game::TheEnumManager::TOWER;
using TOWER_LEVEL = game::TheEnumManager::TOWER_LEVEL;

constexpr Vector2 kBareGround{-6.0f, -3.5f};
// All layer bits except the one for IgnoreRaycast, so a collider on that layer is not returned in
// place of a tower.
constexpr int kTappable = ~engine::Physics2D::LayerBit(engine::Layer::IgnoreRaycast);

const game::Tower* TowerAt(Vector2 at) {
    const engine::Collider2D* hit = engine::Physics2D::OverlapPoint(at, kTappable);
    return hit != nullptr ? hit->gameObject().GetComponent<game::Tower>() : nullptr;
}

// An upgrade's price is read from the tower standing at the point, so it can be asked only once
// that tower is built; the order's own tower field is not used.
std::int32_t PriceOf(const BuildOrder& order) {
    if (order.kind == BuildOrder::Build) {
        return game::TheDataManager::Instance()
            ->GetTowerData(order.tower, TOWER_LEVEL::level_1)
            ->iPriceToBuy;
    }
    const game::Tower* tower = TowerAt(order.at);
    if (tower == nullptr) {
        throw std::runtime_error("no tower to upgrade where the order says");
    }
    return tower->m_myTowerData.iPriceToUpgrade;
}

}  // namespace

// Builds and upgrades share the three points, because an upgrade finds its tower by position
// alone. The bend and the climb are upgraded twice, the middle once.
const std::vector<BuildOrder>& LevelOneWinningOrders() {
    constexpr Vector2 bend{0.3f, 0.3f};
    constexpr Vector2 middle{-1.8f, 0.5f};
    constexpr Vector2 climb{4.6f, -0.5f};
    static const std::vector<BuildOrder> orders = {
        {BuildOrder::Build, TOWER::tower_cannonner, bend},
        {BuildOrder::Build, TOWER::tower_archer, middle},
        {BuildOrder::Build, TOWER::tower_cannonner, climb},
        {BuildOrder::Upgrade, {}, bend},
        {BuildOrder::Upgrade, {}, climb},
        {BuildOrder::Upgrade, {}, middle},
        {BuildOrder::Upgrade, {}, bend},
        {BuildOrder::Upgrade, {}, climb},
    };
    return orders;
}

BattlePlayer::BattlePlayer(Harness& harness, std::vector<BuildOrder> orders)
    : harness_(harness), orders_(std::move(orders)) {}

void BattlePlayer::PlayToTheEnd() {
    using GAME_STATUS = game::TheGameStatusManager::GAME_STATUS;
    // Purchases advance the clock too, so 900 passes can take longer than 900 seconds of play. A
    // status other than Playing, a pause included, ends the loop.
    for (int second = 0;
         second < 900 && game::TheGameStatusManager::CurrentStatus(GAME_STATUS::Playing);
         ++second) {
        CallTheWave();
        SpendTheCoins();
        harness_.Advance(1.0f);
    }
}

void BattlePlayer::CallTheWave() {
    for (const auto& mark : RunningLevel().LIST_STARTING_MARK) {
        if (mark && mark->gameObject().activeInHierarchy()) {
            const engine::Vector3 at = mark->transform().position();
            harness_.TapWorld(at.x, at.y);
            return;
        }
    }
}

void BattlePlayer::SpendTheCoins() {
    // Coins and price are read anew after each purchase. The index check comes first, so an empty
    // or finished list is not read past its end.
    while (next_ < orders_.size() && BattleCoins() >= PriceOf(orders_[next_])) {
        const BuildOrder& order = orders_[next_];
        Tap(order.at);
        if (order.kind == BuildOrder::Build) {
            harness_.Click(*PlacementBoard().GetButtonConfig(order.tower).buButtonBuyTower->Button);
            harness_.Advance(kSlideSeconds);
        } else {
            harness_.Click(*PlacementBoard().buUpgradeTower);
            harness_.Advance(kSlideSeconds);
            Tap(kBareGround);  // closes the board
        }
        ++next_;
    }
}

void BattlePlayer::Tap(Vector2 at) {
    harness_.TapWorld(at.x, at.y);
    harness_.Advance(kSlideSeconds);
}

}  // namespace testing_support
