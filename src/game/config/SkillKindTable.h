#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "game/config/SkillKinds.h"
#include "game/config/ThePlayerData.h"

namespace game {

// Everything the game knows of a skill apart from its art and what casting it does
// (TheSkillManager). The skill board, the encyclopedia's skill entries and the
// check-in gifts are derived from these rows.
struct SkillKind {
    TheEnumManager::SKILL eSkill;
    // The player record's charges, kept from battle to battle.
    std::int32_t ThePlayerData::*stock;
    // Always one charge, never spent (the guardians come for free).
    bool bUnlimited;
    // Seconds before the skill board's button can cast again.
    float fCooldown;
    // The word of a check-in gift's name that gives charges of this skill.
    std::string_view giftWord;
};

namespace skill_kinds {

using SKILL = TheEnumManager::SKILL;

// One row per skill, in SKILL order (Null has none). The quick skills come back sooner
// than the strong ones.
inline constexpr std::array<SkillKind, 5> kRows{{
    {SKILL::skill_guardian, &ThePlayerData::iSkillGuardian, true, 15.0f, "GuardiaSkill"},
    {SKILL::skill_freeze, &ThePlayerData::iSkillFreeze, false, 20.0f, "FreezeSkill"},
    {SKILL::skill_fire_of_lord, &ThePlayerData::iSkillBoomFromSky, false, 30.0f,
     "BoomFromSkySkill"},
    {SKILL::skill_mine_on_road, &ThePlayerData::iSkillMineOnRoad, false, 12.0f, "MineOnRoadSkill"},
    {SKILL::skill_poison, &ThePlayerData::iSkillPoison, false, 20.0f, "Poison"},
}};

constexpr bool RowsFollowTheEnum() {
    // Every member but the last, Null, which stands for "no skill".
    if (kRows.size() + 1 != static_cast<std::size_t>(EnumCount<SKILL>()) ||
        static_cast<std::size_t>(SKILL::Null) != kRows.size()) {
        return false;
    }
    for (std::size_t i = 0; i < kRows.size(); ++i) {
        if (static_cast<std::size_t>(kRows[i].eSkill) != i) {
            return false;
        }
    }
    return true;
}
static_assert(RowsFollowTheEnum(), "one skill row per SKILL member but Null, in SKILL order");

constexpr std::array<SKILL, kRows.size()> SkillOrder() {
    std::array<SKILL, kRows.size()> skills{};
    for (std::size_t i = 0; i < kRows.size(); ++i) {
        skills[i] = kRows[i].eSkill;
    }
    return skills;
}

}  // namespace skill_kinds

// The row of a skill; null for Null and for values outside SKILL.
constexpr const SkillKind* SkillKindOf(TheEnumManager::SKILL skill) {
    const auto index = static_cast<std::size_t>(skill);
    return IsDefined(skill) && index < skill_kinds::kRows.size() ? &skill_kinds::kRows[index]
                                                                 : nullptr;
}

// Every skill, in SKILL order: the skill board from the bottom, the encyclopedia from the left.
inline constexpr auto kSkills = skill_kinds::SkillOrder();

}  // namespace game
