#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "game/config/ThePlayerData.h"
#include "game/config/TowerKinds.h"
#include "game/config/UpgradeKinds.h"

namespace game {

// The three permanent upgrades of one tower kind.
struct TowerKindUpgrades {
    TheEnumManager::UPGRADE damage;
    TheEnumManager::UPGRADE range;
    TheEnumManager::UPGRADE priceToBuild;
};

// Everything the game knows of a tower kind apart from its art, its tower class and
// its table rows. Lists of kinds (the placement board, the shop, the unlock check,
// the upgrade screen's columns) are derived from these rows.
struct TowerKind {
    TheEnumManager::TOWER eTower;
    // The first of these words that a tower table id contains names the id's kind;
    // empty: no id names this kind by a word of its own.
    std::string_view tableWord;
    // The player record's unlock flag; null for kinds the player never builds.
    bool ThePlayerData::*unlockFlag;
    // Left to right on the placement board, in the order the kinds unlock; -1: not there.
    int boardSlot;
    // Whether the shop sells an early unlock.
    bool bSoldInShop;
    std::optional<TowerKindUpgrades> upgrades;
};

namespace tower_kinds {

using TOWER = TheEnumManager::TOWER;
using UPGRADE = TheEnumManager::UPGRADE;

// One row per kind, in TOWER order.
inline constexpr std::array<TowerKind, 9> kRows{{
    {TOWER::tower_soldier, "", nullptr, -1, false, std::nullopt},
    {TOWER::tower_magic, "magic", &ThePlayerData::UnlockTower_Mage, 2, true,
     TowerKindUpgrades{UPGRADE::TowerMagic_MoreDamage, UPGRADE::TowerMagic_MoreRange,
                       UPGRADE::TowerMagic_ReducePriceToBuild}},
    {TOWER::tower_archer, "archer", &ThePlayerData::UnlockTower_Archer, 0, false,
     TowerKindUpgrades{UPGRADE::TowerArcher_MoreDamage, UPGRADE::TowerArcher_MoreRange,
                       UPGRADE::TowerArcher_ReducePriceToBuild}},
    {TOWER::tower_cannonner, "cannonner", &ThePlayerData::UnlockTower_Cannonner, 1, false,
     TowerKindUpgrades{UPGRADE::TowerCannonner_MoreDamage, UPGRADE::TowerCannonner_MoreRange,
                       UPGRADE::TowerCannonner_ReducePriceToBuild}},
    // The barracks' rows ("tower_soldier_level_n") hold the soldiers' values.
    {TOWER::soldier, "soldier", nullptr, -1, false, std::nullopt},
    {TOWER::tower_gunmen, "gunmen", &ThePlayerData::UnlockTower_Gunner, 4, true,
     TowerKindUpgrades{UPGRADE::TowerGunmen_MoreDamage, UPGRADE::TowerGunmen_MoreRange,
                       UPGRADE::TowerGunmen_ReducePriceToBuild}},
    {TOWER::tower_poison, "poison", &ThePlayerData::UnlockTower_Poison, 3, true,
     TowerKindUpgrades{UPGRADE::TowerPoison_MoreDamage, UPGRADE::TowerPoison_MoreRange,
                       UPGRADE::TowerPoison_ReducePriceToBuild}},
    {TOWER::tower_rocket_laucher, "rocket", &ThePlayerData::UnlockTower_RocketLaucher, 6, true,
     TowerKindUpgrades{UPGRADE::TowerRocketLaucher_MoreDamage,
                       UPGRADE::TowerRocketLaucher_MoreRange,
                       UPGRADE::TowerRocketLaucher_ReducePriceToBuild}},
    {TOWER::tower_thunder, "thunder", &ThePlayerData::UnlockTower_Thunder, 5, true,
     TowerKindUpgrades{UPGRADE::TowerThunder_MoreDamage, UPGRADE::TowerThunder_MoreRange,
                       UPGRADE::TowerThunder_ReducePriceToBuild}},
}};

constexpr bool RowsFollowTheEnum() {
    if (kRows.size() != static_cast<std::size_t>(EnumCount<TOWER>())) {
        return false;
    }
    for (std::size_t i = 0; i < kRows.size(); ++i) {
        if (static_cast<std::size_t>(kRows[i].eTower) != i) {
            return false;
        }
    }
    return true;
}
static_assert(RowsFollowTheEnum(), "one tower kind row per TOWER member, in TOWER order");

constexpr bool IsBuildable(const TowerKind& kind) {
    return kind.unlockFlag != nullptr;
}

constexpr std::size_t CountBuildable() {
    return static_cast<std::size_t>(std::ranges::count_if(kRows, IsBuildable));
}

// Board slots are 0 to n-1 over the buildable kinds, each once; other kinds have none.
constexpr bool BoardSlotsAreDense() {
    std::array<int, kRows.size()> seen{};
    for (const TowerKind& kind : kRows) {
        if (!IsBuildable(kind)) {
            if (kind.boardSlot != -1 || kind.bSoldInShop || kind.upgrades) {
                return false;
            }
            continue;
        }
        if (kind.boardSlot < 0 || static_cast<std::size_t>(kind.boardSlot) >= CountBuildable() ||
            seen[static_cast<std::size_t>(kind.boardSlot)]++ != 0 || !kind.upgrades) {
            return false;
        }
    }
    return true;
}
static_assert(BoardSlotsAreDense(),
              "every buildable kind has its own board slot and its upgrades, no other kind has");

constexpr std::array<TOWER, CountBuildable()> BoardOrder() {
    std::array<TOWER, CountBuildable()> kinds{};
    for (const TowerKind& kind : kRows) {
        if (IsBuildable(kind)) {
            kinds[static_cast<std::size_t>(kind.boardSlot)] = kind.eTower;
        }
    }
    return kinds;
}

constexpr std::array<TOWER, CountBuildable()> NameOrder() {
    std::array<TOWER, CountBuildable()> kinds = BoardOrder();
    std::ranges::sort(kinds, {}, [](TOWER kind) { return NameOf(kind); });
    return kinds;
}

constexpr std::size_t CountSoldInShop() {
    return static_cast<std::size_t>(
        std::ranges::count_if(kRows, [](const TowerKind& kind) { return kind.bSoldInShop; }));
}

constexpr std::array<TOWER, CountSoldInShop()> ShopOrder() {
    std::array<TOWER, CountSoldInShop()> kinds{};
    std::size_t next = 0;
    for (const TOWER kind : BoardOrder()) {
        if (kRows[static_cast<std::size_t>(kind)].bSoldInShop) {
            kinds[next++] = kind;
        }
    }
    return kinds;
}

}  // namespace tower_kinds

// The row of a kind; null for a value outside TOWER.
constexpr const TowerKind* TowerKindOf(TheEnumManager::TOWER kind) {
    return IsDefined(kind) ? &tower_kinds::kRows[static_cast<std::size_t>(kind)] : nullptr;
}

// The kinds the player builds, left to right on the placement board.
inline constexpr auto kBoardTowers = tower_kinds::BoardOrder();
// The same kinds in name order: the order they are checked for unlocks.
inline constexpr auto kBuildableTowers = tower_kinds::NameOrder();
// The kinds whose early unlock the shop sells, in board order (by the level that unlocks them).
inline constexpr auto kShopTowers = tower_kinds::ShopOrder();

// The kind's icon sprite: "icon_tower_archer".
inline std::string TowerIcon(TheEnumManager::TOWER kind) {
    return "icon_" + ToString(kind);
}

}  // namespace game
