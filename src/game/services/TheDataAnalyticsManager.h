#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "game/config/Difficulty.h"
#include "game/foundation/ManagerInstance.h"

namespace game {

// Keeps the win and defeat counts of each difficulty in the player record and, from
// the lifetime victory rate of a difficulty, moves its enemy strength step by at most
// one each time the game starts and after every battle. One persistent object; it
// listens to the end and start of battles while active.
class TheDataAnalyticsManager : public engine::Component {
public:
    using LEVEL_DIFFICIFT = TheEnumManager::LEVEL_DIFFICIFT;

    static TheDataAnalyticsManager* Instance() {
        return ManagerInstance<TheDataAnalyticsManager>::Get();
    }

    // Copies of the player record's steps and counts, refreshed at every calculation.
    LEVEL_DIFFICIFT CURRENT_LEVEL_DIFFICUFT_MODE_NORMAL = LEVEL_DIFFICIFT::Level_1;
    LEVEL_DIFFICIFT CURRENT_LEVEL_DIFFICUFT_MODE_HARD = LEVEL_DIFFICIFT::Level_1;
    LEVEL_DIFFICIFT CURRENT_LEVEL_DIFFICUFT_MODE_NIGHTMATE = LEVEL_DIFFICIFT::Level_1;
    std::int32_t iNumberOfTimePlayed_ModeNormal = 0;
    std::int32_t iNumberOfTimePlayed_ModeHard = 0;
    std::int32_t iNumberOfTimePlayed_ModeNightmate = 0;
    std::int32_t iNumberOfWinning_1star_ModeNormal = 0;
    std::int32_t iNumberOfWinning_2star_ModeNormal = 0;
    std::int32_t iNumberOfWinning_3star_ModeNormal = 0;
    std::int32_t iNumberOfWinning_1star_ModeHard = 0;
    std::int32_t iNumberOfWinning_2star_ModeHard = 0;
    std::int32_t iNumberOfWinning_3star_ModeHard = 0;
    std::int32_t iNumberOfWinning_1star_ModeNightmate = 0;
    std::int32_t iNumberOfWinning_2star_ModeNightmate = 0;
    std::int32_t iNumberOfWinning_3star_ModeNightmate = 0;
    // Wins of all star counts, and wins per battle finished (no number before the
    // first battle of the difficulty).
    std::int32_t iNumberOfWin_ModeNormal = 0;
    std::int32_t iNumberOfWin_ModeHard = 0;
    std::int32_t iNumberOfWin_ModeNightmate = 0;
    float fRatioOfVictory_ModeNormal = 0.0f;
    float fRatioOfVictory_ModeHard = 0.0f;
    float fRatioOfVictory_ModeNightmate = 0.0f;

    void Init();
    void GetDataFromStorage();
    // Victory rates from the record's counts, then AutoBalance.
    void Calculation();
    // One step up or down per difficulty by its thresholds (strict comparisons), then
    // writes the steps into the record and saves it.
    void AutoBalance();

    // A battle of the record's current difficulty ended: counted, then recalculated.
    void GameWinning(std::int32_t _star);
    void GameDefeat(std::int32_t _star);
    void GameStart(std::int32_t _star);

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
};

}  // namespace game
