/*
 * Numbers the sound effects and pairs each number with its text name. The two lists are tied by
 * position alone, and TheSound depends on both: it walks the values from 0, loads the clip named
 * after each one from "Audio/" and later finds that clip by the value.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "game/foundation/EnumNames.h"

namespace game {

// The game's sound effects (TheSound names them `SOUND_IN_GAME`); the battle is the lowest
// layer that plays them.
// The sound player's list of clips is indexed by this value.
enum class SoundInGame : std::int32_t {
    // Values count up from 0 without gaps. An entry inserted or moved here shifts the ones after
    // it, so the names below must change at the same place.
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

template <>
struct EnumNames<SoundInGame> {
    // Same order and count as the enum: ui_star_1 is value 9, and its name is entry 9. The
    // spelling is part of the asset path, so a renamed entry needs a renamed clip.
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

}  // namespace game
