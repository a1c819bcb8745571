#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "game/config/Difficulty.h"
#include "game/config/UpgradeKinds.h"

namespace game {

class ThePlayerData;

// One permanent upgrade of the upgrade tree, one per row of the upgrade table.
// Bought means active; the flag lives in the player record and isActived is the
// copy taken when the table was read.
class UpgradeData {
public:
    using STAR = TheEnumManager::STAR;

    bool isActived = false;
    std::string strId;  // the UPGRADE member name
    std::string strName;
    std::string strContent;
    float fFactorUp = 0.0f;    // an increase, in percent
    float fFactorDown = 0.0f;  // a decrease, in percent
    // Read from the table; nothing uses it.
    float fValueBeAfterActived = 0.0f;
    // The base value a skill upgrade scales: freeze time in seconds, a blast radius.
    float fValueDefaul = 0.0f;
    std::int32_t iPrice_star_white = 0;
    std::int32_t iPrice_star_blue = 0;
    std::int32_t iPrice_star_yellow = 0;

    // Copies the activation flag from the player record (false for an unknown id).
    void Init(const ThePlayerData& player);
    // Sets the flag here and in the player record; the caller saves.
    void Active(bool _active, ThePlayerData& player);

    // An upgrade has one price and one colour: the first non-zero price of yellow,
    // blue and white, in that order; all zero is a free white upgrade.
    std::int32_t GetPriceStar() const;
    STAR GetStarKind() const;

    // The percentages as fractions.
    float GetFatorUp() const { return fFactorUp / 100.0f; }
    float GetFactorDown() const { return fFactorDown / 100.0f; }
    float GetValueDefaul() const { return fValueDefaul; }
};

// Where a record finds the upgrade of a member (the upgrade table while the game
// runs); null when there is none. The pointer is only read during the call.
using UpgradeLookup = std::function<const UpgradeData*(TheEnumManager::UPGRADE)>;

}  // namespace game
