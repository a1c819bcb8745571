/*
 * Builds the table of check-in gifts from the gift names and pays single gifts out into the player
 * record. Awake claims the one shared instance, fills an empty table and offers its size to the
 * check-in through a callback; OnDestroy takes that callback back. The lookups and the payout
 * index the table by the gift's number, so entry i has to stay the gift with value i. A payout
 * changes the record first and then posts the event that announces it.
 */
#include "game/checkin/TheCheckInGiftManager.h"

#include <cctype>
#include <cstddef>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/checkin/CheckInOffer.h"
#include "game/config/PlayerRecord.h"
#include "game/config/SkillKindTable.h"
#include "game/config/TheDataManager.h"
#include "game/foundation/SaturatingMath.h"
#include "game/foundation/TheEventManager.h"

namespace game {

namespace {

using GIFT_ELE = TheCheckInGiftManager::GIFT_ELE;
using SKILL = TheEnumManager::SKILL;

// Sets kind and skill from the member's name. The last matching test wins; a skill
// name that matches none keeps the entry's skill.
void ClassifyByName(GIFT_ELE& gift) {
    const std::string_view name = NameOf(gift.eGift);
    if (name.find("AddGem") != std::string_view::npos) {
        gift.eKindOfGift = KIND_OF_GIFT::Gift_Is_Gem;
        // A gem gift leaves eSkill as it was; ReturnGift does not look at it for this kind.
        return;
    }
    gift.eKindOfGift = KIND_OF_GIFT::Gifl_Is_Skill;
    for (const SkillKind& skill : skill_kinds::kRows) {
        if (name.find(skill.giftWord) != std::string_view::npos) {
            gift.eSkill = skill.eSkill;
        }
    }
}

// The first number in the member's name: the gems or the charges.
std::int32_t AmountInName(std::string_view name) {
    std::size_t at = 0;
    // The cast matters because std::isdigit is undefined for a negative char. For
    // "Gift_AddGem_120" the amount grows 1, 12, 120; for "Gift_FreezeSkill_2_3" the second loop
    // stops at the underscore after 2. A name without digits gives 0.
    while (at < name.size() && std::isdigit(static_cast<unsigned char>(name[at])) == 0) {
        ++at;
    }
    std::int32_t amount = 0;
    for (; at < name.size() && std::isdigit(static_cast<unsigned char>(name[at])) != 0; ++at) {
        amount = amount * 10 + (name[at] - '0');
    }
    return amount;
}

}  // namespace

std::vector<GIFT_ELE> TheCheckInGiftManager::DefaultGifts() {
    std::vector<GIFT_ELE> gifts(static_cast<std::size_t>(EnumCount<Gift>()));
    for (std::size_t i = 0; i < gifts.size(); ++i) {
        GIFT_ELE& gift = gifts[i];
        gift.eGift = static_cast<Gift>(i);
        // The blood gifts' names name no skill: they refill the poison.
        gift.eSkill = SKILL::skill_poison;
        // Needs eGift and the fallback skill set above, and has to run before the picture is
        // chosen, which depends on the kind and skill it sets.
        ClassifyByName(gift);
        gift.iValue = AmountInName(NameOf(gift.eGift));
        gift.sprIcon =
            gift.eKindOfGift == KIND_OF_GIFT::Gift_Is_Gem ? "gem" : ToString(gift.eSkill);
    }
    return gifts;
}

void TheCheckInGiftManager::Awake() {
    // An instance that fails the claim stops here, so it neither persists nor replaces the
    // callback of the instance in charge.
    if (!ManagerInstance<TheCheckInGiftManager>::Claim(*this)) {
        return;
    }
    engine::DontDestroyOnLoad(gameObject());
    // A table that already has entries is kept as it is; only an empty one gets the defaults.
    if (LIST_GIFT.empty()) {
        LIST_GIFT = DefaultGifts();
    }
    // The callback captures nothing and asks for the instance at each call, so it holds no pointer
    // to this object and answers 0 when there is no instance.
    CheckInOffer::Current().GiftCount = [] {
        const TheCheckInGiftManager* gifts = Instance();
        return gifts != nullptr ? static_cast<std::int32_t>(gifts->LIST_GIFT.size()) : 0;
    };
}

void TheCheckInGiftManager::OnDestroy() {
    // Only the instance in charge clears the callback; the end of a rejected duplicate must not
    // cut off the live one.
    if (Instance() == this) {
        CheckInOffer::Current().GiftCount = nullptr;
    }
}

// Tests against the actual length of the list, not the number of enumerators, since LIST_GIFT is
// public and may be shorter. Callers index the list only after this test.
bool TheCheckInGiftManager::Holds(Gift gift) const {
    const auto index = static_cast<std::int32_t>(gift);
    return index >= 0 && index < static_cast<std::int32_t>(LIST_GIFT.size());
}

GIFT_ELE TheCheckInGiftManager::GetGift(Gift _Gift) const {
    return Holds(_Gift) ? LIST_GIFT[static_cast<std::size_t>(_Gift)] : GIFT_ELE{};
}

std::int32_t TheCheckInGiftManager::GetGiftValue(Gift _gift) const {
    // A number outside the table gives 0, the iValue of the empty entry.
    return GetGift(_gift).iValue;
}

void TheCheckInGiftManager::ReturnGift(Gift _gift) {
    // Checked before PlayerRecord::Change, so a bad number leaves the record untouched.
    if (!Holds(_gift)) {
        engine::Debug::LogWarning("No check-in gift number " + ToString(_gift));
        return;
    }
    const GIFT_ELE& gift = LIST_GIFT[static_cast<std::size_t>(_gift)];
    ThePlayerData& player = PlayerRecord::Change();
    if (gift.eKindOfGift == KIND_OF_GIFT::Gifl_Is_Skill) {
        player.SetNumberOfSkill(gift.eSkill,
                                saturating::Add(player.GetNumberOfSkill(gift.eSkill), gift.iValue));
    } else {
        player.iPlayerGem = saturating::Add(player.iPlayerGem, gift.iValue);
    }
    ++player.iNumberOfGiftsReceived;
    // Posted last, so that the record already holds the new totals and the raised gift count.
    TheEventManager::PostEvent(EventID::UPDATE_BOARD_INFO);
}

void TheCheckInGiftManager::SoftListGift() {
    // Drops entries beyond the last member and appends default ones, with amount 0 and no picture,
    // where the list is short.
    LIST_GIFT.resize(static_cast<std::size_t>(EnumCount<Gift>()));
    for (std::size_t i = 0; i < LIST_GIFT.size(); ++i) {
        LIST_GIFT[i].eGift = static_cast<Gift>(i);
        ClassifyByName(LIST_GIFT[i]);
    }
    engine::Debug::Log("DONE!");
}

}  // namespace game
