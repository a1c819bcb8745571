#include "game/config/ShopData.h"

#include "game/battle/TheLevel.h"
#include "game/config/PlayerRecord.h"
#include "game/config/TheDataManager.h"

namespace game {

void ShopData::BuySkill() const {
    using SKILL = TheEnumManager::SKILL;
    const SKILL skill = TheEnumManager::ConverStringToEnum_Skill(strId);
    if (skill == SKILL::Null) {
        return;
    }
    ThePlayerData& player = PlayerRecord::Change();
    player.SetNumberOfSkill(skill, player.GetNumberOfSkill(skill) + iValueToAdd);
}

void ShopData::BuyCoin() const {
    if (TheLevel* level = TheLevel::Instance()) {
        level->Earn(iCoinValueToAdd);
    }
}

}  // namespace game
