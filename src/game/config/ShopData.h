#pragma once

#include <cstdint>
#include <string>

#include "game/config/ShopKinds.h"

namespace game {

// One pack of the shop table.
class ShopData {
public:
    using KIND_OF_SHOP = TheEnumManager::KIND_OF_SHOP;

    // For a skill pack, the SKILL name of the skill it refills (skill_freeze).
    std::string strId;
    // Which shop lists it; Reserved (an unrecognised kind) is listed by none.
    KIND_OF_SHOP eKindOfShop = KIND_OF_SHOP::Reserved;
    std::string strPackName;
    std::int32_t iCoinValueToAdd = 0;  // battle coins a coin pack adds
    std::int32_t iValueToAdd = 0;      // skill charges a skill pack adds
    std::int32_t iPriceGem = 0;
    std::string strContent;  // shown for skill packs

    // Adds iValueToAdd charges to the skill named by strId; an id that names no skill
    // changes nothing.
    void BuySkill() const;
};

}  // namespace game
