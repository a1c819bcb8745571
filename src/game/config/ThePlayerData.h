#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/config/Difficulty.h"
#include "game/config/SkillKinds.h"
#include "game/config/TowerKinds.h"

namespace game {

// Everything the player has earned and chosen. One live record exists (TheDataManager's
// THE_PLAYER_DATA); the game changes it in place through PlayerRecord, which has it
// saved whole. The fields are
// declared in save-file order: PlayerDataXml writes one element per field in this order.
class ThePlayerData {
public:
    using DIFFICUFT = TheEnumManager::DIFFICUFT;
    using LEVEL_DIFFICIFT = TheEnumManager::LEVEL_DIFFICIFT;
    using TOWER = TheEnumManager::TOWER;
    using SKILL = TheEnumManager::SKILL;

    DIFFICUFT GAME_DIFFICUFT = DIFFICUFT::Normal;
    bool TESTING_MODE = false;
    int32_t iGemFormWatchingAds = 30;
    bool UnlockTower_RocketLaucher = false;
    bool UnlockTower_Poison = false;
    bool UnlockTower_Thunder = false;
    bool UnlockTower_Archer = false;
    bool UnlockTower_Mage = false;
    bool UnlockTower_Cannonner = false;
    bool UnlockTower_Gunner = false;
    int32_t iPlayerCoin = 200;
    int32_t iPlayerGem = 80;
    int32_t iCurrentLevel = 0;
    // Best stars per won level. HARD and NIGHTMATE are never longer than NORMAL; 0 there
    // means "won in Normal, not yet in this difficulty".
    std::vector<int32_t> LIST_STAR_NORMAL;
    std::vector<int32_t> LIST_STAR_HARD;
    std::vector<int32_t> LIST_STAR_NIGHTMATE;
    int32_t iSkillGuardian = 2;
    int32_t iSkillFreeze = 2;
    int32_t iSkillBoomFromSky = 2;
    int32_t iSkillMineOnRoad = 2;
    int32_t iSkillPoison = 2;
    // Parallel lists of equal length; an id appears at most once.
    std::vector<std::string> LIST_ID_OF_UPGRADE_SYSTEM;
    std::vector<bool> LIST_VALUE_OF_UPGRADE_SYSTEM;
    int32_t iNumberOfGiftsReceived = 0;
    int32_t iCurrentYear = 0;
    int32_t iCurrentDayOfYear = 0;
    LEVEL_DIFFICIFT CURRENT_LEVEL_DIFFICUFT_MODE_NORMAL = LEVEL_DIFFICIFT::Level_1;
    LEVEL_DIFFICIFT CURRENT_LEVEL_DIFFICUFT_MODE_HARD = LEVEL_DIFFICIFT::Level_1;
    LEVEL_DIFFICIFT CURRENT_LEVEL_DIFFICUFT_MODE_NIGHTMATE = LEVEL_DIFFICIFT::Level_1;
    int32_t iNumberOfTimePlayed_ModeNormal = 0;
    int32_t iNumberOfTimePlayed_ModeHard = 0;
    int32_t iNumberOfTimePlayed_ModeNightmate = 0;
    int32_t iNumberOfWinning_1star_ModeNormal = 0;
    int32_t iNumberOfWinning_2star_ModeNormal = 0;
    int32_t iNumberOfWinning_3star_ModeNormal = 0;
    int32_t iNumberOfWinning_1star_ModeHard = 0;
    int32_t iNumberOfWinning_2star_ModeHard = 0;
    int32_t iNumberOfWinning_3star_ModeHard = 0;
    int32_t iNumberOfWinning_1star_ModeNightmate = 0;
    int32_t iNumberOfWinning_2star_ModeNightmate = 0;
    int32_t iNumberOfWinning_3star_ModeNightmate = 0;
    int32_t iNumberOfDefeat_ModeNormal = 0;
    int32_t iNumberOfDefeat_ModeHard = 0;
    int32_t iNumberOfDefeat_ModeNightmate = 0;
    // Parallel lists of equal length; an id appears at most once.
    std::vector<std::string> LIST_ID_OF_ARCHIVEMENT;
    std::vector<bool> LIST_VALUE_OF_ARCHIVEMENT;
    int32_t iPlayerScore = 0;

    // Unlock flag of a buildable kind; tower_soldier, soldier and unknown values read false
    // and are not written.
    bool CheckUnlockTower(TOWER _tower) const;
    void SetUnlockTower(TOWER _tower, bool _unlock);

    // Number of levels won in Normal, which is also the index of the first level not won.
    int32_t GetCurrentLevelOfPlayer() const;
    // Sum of the difficulty's star list; 0 for an unknown difficulty.
    int32_t GetTotalStar(DIFFICUFT _difficuft) const;
    // Records a win. A stored star count never decreases. A Normal win on a level without an
    // entry appends at the end (whatever the index) and pads Hard and Nightmate with 0; Hard
    // and Nightmate only improve levels already won in Normal.
    void SetStar(int32_t _indexLevel, int32_t _star, DIFFICUFT _difficuft);
    // Stars of the level in the difficulty, or -1 when the level has no entry.
    int32_t GetStar(int32_t _indexoflevle, DIFFICUFT _difficuft) const;

    // Stocked charges of a skill; -1 for Null or an unknown value, which Set ignores.
    int32_t GetNumberOfSkill(SKILL e) const;
    void SetNumberOfSkill(SKILL e, int32_t _number);

    // Replaces the value of a known id (exact comparison) or appends the pair; an unknown
    // id reads false.
    void SetActiveOfUpgradeSystem(const std::string& _id, bool _value);
    bool GetActiveOfUpgradeSystem(const std::string& _id) const;
    void SetActiveOfArchivement(const std::string& _id, bool _value);
    bool GetActiveOfArchivement(const std::string& _id) const;

    void AddPlayerScore(int32_t _score);

    bool operator==(const ThePlayerData&) const = default;
};

}  // namespace game
