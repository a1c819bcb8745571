#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "game/foundation/EnumNames.h"

namespace game {

// Enumerations that belong to classes of later subsystems but are read all over the
// game. They live here so that a reader needs no include of the owner; each owner
// names its own by an alias (Enemy: `using STATUS = EnemySTATUS;`, MainCode_Gameplay:
// `using INPUT_PLAYER = InputPlayer;`, ThePopupManager: `using POP_UP = PopupID;`,
// Note: `using NOTE = NoteID;`, TheSound: `using SOUND_IN_GAME = SoundInGame;`,
// TheAdsManager: `using REWARED_VIDEO = RewardedVideoID;`).

enum class EnemySTATUS : std::int32_t { Init, Moving, Attacking, Die, CompleteMission };

// What the next tap in the battle means.
enum class InputPlayer : std::int32_t { Normal, SHOW_UI, ReadyToUseSkill, ClickHero };

// The popup layer's list of screens is indexed by this value.
enum class PopupID : std::int32_t {
    Setting,
    Note,
    Gameover,
    Victory,
    Shop,
    Quit,
    AboutUs,
    Rate,
    CheckIn,
    Ready,
    RewardedVideo,
    Tutorial,
};

enum class NoteID : std::int32_t {
    NotEnoughtCoin,
    NotEnoughtGem,
    WatchAdsToGetFreeGem,
    GetFreeGem,
    Need3StarToUnlock,
    RewardedVideo,
    ResetGame,
    TowerIsReady,
    AddContent,
};

// The sound player's list of clips is indexed by this value.
enum class SoundInGame : std::int32_t {
    ui_buy_something,
    ui_can_not,
    ui_click_back,
    ui_click_next,
    ui_coin,
    ui_winning,
    ui_defeat,
    ui_upgrade_upgrade,
    ui_upgrade_reset,
    ui_star_1,
    ui_star_2,
    ui_star_3,
    battle_new_wave,
    battle_start,
    battle_last_wave,
    heart,
    stone_crack,
    explosion,
    explosion_mine_on_road,
    explosion_poison,
    skill_freeze,
    skill_lord_fire,
    skill_soldier,
    skill_poison,
    touch_tower_pos,
    tower_build,
    tower_sell,
    tower_upgrade,
    attack_archer,
    attack_cannonner,
    attack_gunmen,
    attack_thunder,
    attack_magic,
    attack_rocket_laucher,
    attack_soldier,
    attack_soldier1,
    attack_soldier2,
    attack_poison,
    soldier_no_fair,
};

// The kind of a skill zone that hurts the enemies standing in it.
enum class SUPPORTER : std::int32_t { Poison, MineOnTheRoad };

// Why a rewarded video is being shown.
enum class RewardedVideoID : std::int32_t {
    Null,
    FreeGem,
    GetGift_Pack1,
    GetGift_Pack2,
    GetGift_Pack3
};

template <>
struct EnumNames<EnemySTATUS> {
    static constexpr auto names =
        std::to_array<std::string_view>({"Init", "Moving", "Attacking", "Die", "CompleteMission"});
};

template <>
struct EnumNames<InputPlayer> {
    static constexpr auto names =
        std::to_array<std::string_view>({"Normal", "SHOW_UI", "ReadyToUseSkill", "ClickHero"});
};

template <>
struct EnumNames<PopupID> {
    static constexpr auto names = std::to_array<std::string_view>({
        "Setting",
        "Note",
        "Gameover",
        "Victory",
        "Shop",
        "Quit",
        "AboutUs",
        "Rate",
        "CheckIn",
        "Ready",
        "RewardedVideo",
        "Tutorial",
    });
};

template <>
struct EnumNames<NoteID> {
    static constexpr auto names = std::to_array<std::string_view>({
        "NotEnoughtCoin",
        "NotEnoughtGem",
        "WatchAdsToGetFreeGem",
        "GetFreeGem",
        "Need3StarToUnlock",
        "RewardedVideo",
        "ResetGame",
        "TowerIsReady",
        "AddContent",
    });
};

template <>
struct EnumNames<SoundInGame> {
    static constexpr auto names = std::to_array<std::string_view>({
        "ui_buy_something",
        "ui_can_not",
        "ui_click_back",
        "ui_click_next",
        "ui_coin",
        "ui_winning",
        "ui_defeat",
        "ui_upgrade_upgrade",
        "ui_upgrade_reset",
        "ui_star_1",
        "ui_star_2",
        "ui_star_3",
        "battle_new_wave",
        "battle_start",
        "battle_last_wave",
        "heart",
        "stone_crack",
        "explosion",
        "explosion_mine_on_road",
        "explosion_poison",
        "skill_freeze",
        "skill_lord_fire",
        "skill_soldier",
        "skill_poison",
        "touch_tower_pos",
        "tower_build",
        "tower_sell",
        "tower_upgrade",
        "attack_archer",
        "attack_cannonner",
        "attack_gunmen",
        "attack_thunder",
        "attack_magic",
        "attack_rocket_laucher",
        "attack_soldier",
        "attack_soldier1",
        "attack_soldier2",
        "attack_poison",
        "soldier_no_fair",
    });
};

template <>
struct EnumNames<SUPPORTER> {
    static constexpr auto names = std::to_array<std::string_view>({"Poison", "MineOnTheRoad"});
};

template <>
struct EnumNames<RewardedVideoID> {
    static constexpr auto names = std::to_array<std::string_view>(
        {"Null", "FreeGem", "GetGift_Pack1", "GetGift_Pack2", "GetGift_Pack3"});
};

}  // namespace game
