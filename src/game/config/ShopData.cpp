/*
 * Applies a bought skill pack to the player record, going from the pack's id to a skill and its
 * charges.
 */
#include "game/config/ShopData.h"

#include "game/config/PlayerRecord.h"
#include "game/config/TheDataManager.h"
#include "game/foundation/SaturatingMath.h"

namespace game {

void ShopData::BuySkill() const {
    using SKILL = TheEnumManager::SKILL;
    const SKILL skill = TheEnumManager::ConverStringToEnum_Skill(strId);
    if (skill == SKILL::Null) {
        return;
    }
    // Asked for only after the id is known, so an unknown id causes no save.
    ThePlayerData& player = PlayerRecord::Change();
    player.SetNumberOfSkill(skill, saturating::Add(player.GetNumberOfSkill(skill), iValueToAdd));
}

}  // namespace game
