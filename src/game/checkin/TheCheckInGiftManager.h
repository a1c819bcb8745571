#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/checkin/Gift.h"
#include "game/config/SkillKinds.h"
#include "game/foundation/ManagerInstance.h"

namespace game {

// The persistent table of the daily check-in's 35 gifts, and the granting of one.
// Progress lives in the player record, not here.
class TheCheckInGiftManager : public engine::Component {
public:
    using SKILL = TheEnumManager::SKILL;

    struct GIFT_ELE {
        Gift eGift = Gift::Gift_BoomFromSkySkill_2_1;
        KIND_OF_GIFT eKindOfGift = KIND_OF_GIFT::Gifl_Is_Skill;
        // Only for skill gifts.
        SKILL eSkill = SKILL::skill_guardian;
        std::string sprIcon;
        // Gems or charges.
        std::int32_t iValue = 0;
    };

    static TheCheckInGiftManager* Instance() {
        return ManagerInstance<TheCheckInGiftManager>::Get();
    }

    // Entry i is the gift of day i + 1, one per Gift member.
    std::vector<GIFT_ELE> LIST_GIFT;

    // The shipped table: amounts from the member names, pictures of the gem and skills,
    // and the AddBlood gifts (whose names name no skill) as poison charges.
    static std::vector<GIFT_ELE> DefaultGifts();

    // An empty entry for a number outside the table.
    GIFT_ELE GetGift(Gift _Gift) const;
    std::int32_t GetGiftValue(Gift _gift) const;
    // Adds the gift to the player record, counts it as received, saves the record and
    // refreshes the counters. A number outside the table grants nothing.
    void ReturnGift(Gift _gift);
    // Authoring: sets every entry's gift, kind and skill from its member's name again;
    // amounts and pictures stay.
    void SoftListGift();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    bool Holds(Gift gift) const;
};

}  // namespace game
