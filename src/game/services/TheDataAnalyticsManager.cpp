/*
 * Counts finished battles per difficulty in the player record and lets the victory rates move the
 * strength steps. A win or defeat event raises the counts of the difficulty being played;
 * Calculation then copies the record into this object and derives wins and rates, and AutoBalance
 * writes the new steps back. One table of member pointers lets the same loops serve all three
 * difficulties. The record has to be loaded before Init runs, hence the delay after Start.
 */
#include "game/services/TheDataAnalyticsManager.h"

#include <array>
#include <limits>

#include "engine/core/GameObject.h"
#include "game/config/PlayerRecord.h"
#include "game/config/TheDataManager.h"
#include "game/config/ThePlayerData.h"
#include "game/foundation/TheEventManager.h"

namespace game {

namespace {

using Self = TheDataAnalyticsManager;
using DIFFICUFT = TheEnumManager::DIFFICUFT;
using LEVEL_DIFFICIFT = TheEnumManager::LEVEL_DIFFICIFT;

constexpr float kInitDelay = 2.0f;

// Everything about one difficulty: its fields in the player record, the manager's
// copies of them, and the victory rates that move its strength step.
struct Difficulty {
    // These are pointers to members, not to data: each names a field and needs a record (.*) or a
    // manager (->*) at the point of use. The table can therefore be constexpr and holds no counts
    // itself.
    LEVEL_DIFFICIFT ThePlayerData::*recordStep;
    std::int32_t ThePlayerData::*recordPlayed;
    std::array<std::int32_t ThePlayerData::*, 3> recordWinsByStar;  // 1, 2 and 3 stars
    std::int32_t ThePlayerData::*recordDefeats;

    LEVEL_DIFFICIFT Self::*step;
    std::int32_t Self::*played;
    std::array<std::int32_t Self::*, 3> winsByStar;
    std::int32_t Self::*wins;
    float Self::*ratio;

    // A rate between the two limits, or equal to one of them, leaves the step alone. With 0.5 and
    // 0.25, 2 wins in 4 battles change nothing, while 3 in 5 raise the step.
    float fStepUpAbove;
    float fStepDownBelow;
};

// Indexed by DIFFICUFT.
constexpr std::array<Difficulty, 3> kDifficulties = {{
    {&ThePlayerData::CURRENT_LEVEL_DIFFICUFT_MODE_NORMAL,
     &ThePlayerData::iNumberOfTimePlayed_ModeNormal,
     {&ThePlayerData::iNumberOfWinning_1star_ModeNormal,
      &ThePlayerData::iNumberOfWinning_2star_ModeNormal,
      &ThePlayerData::iNumberOfWinning_3star_ModeNormal},
     &ThePlayerData::iNumberOfDefeat_ModeNormal,
     &Self::CURRENT_LEVEL_DIFFICUFT_MODE_NORMAL,
     &Self::iNumberOfTimePlayed_ModeNormal,
     {&Self::iNumberOfWinning_1star_ModeNormal, &Self::iNumberOfWinning_2star_ModeNormal,
      &Self::iNumberOfWinning_3star_ModeNormal},
     &Self::iNumberOfWin_ModeNormal,
     &Self::fRatioOfVictory_ModeNormal,
     0.5f,
     0.25f},
    {&ThePlayerData::CURRENT_LEVEL_DIFFICUFT_MODE_HARD,
     &ThePlayerData::iNumberOfTimePlayed_ModeHard,
     {&ThePlayerData::iNumberOfWinning_1star_ModeHard,
      &ThePlayerData::iNumberOfWinning_2star_ModeHard,
      &ThePlayerData::iNumberOfWinning_3star_ModeHard},
     &ThePlayerData::iNumberOfDefeat_ModeHard,
     &Self::CURRENT_LEVEL_DIFFICUFT_MODE_HARD,
     &Self::iNumberOfTimePlayed_ModeHard,
     {&Self::iNumberOfWinning_1star_ModeHard, &Self::iNumberOfWinning_2star_ModeHard,
      &Self::iNumberOfWinning_3star_ModeHard},
     &Self::iNumberOfWin_ModeHard,
     &Self::fRatioOfVictory_ModeHard,
     0.4f,
     0.2f},
    {&ThePlayerData::CURRENT_LEVEL_DIFFICUFT_MODE_NIGHTMATE,
     &ThePlayerData::iNumberOfTimePlayed_ModeNightmate,
     {&ThePlayerData::iNumberOfWinning_1star_ModeNightmate,
      &ThePlayerData::iNumberOfWinning_2star_ModeNightmate,
      &ThePlayerData::iNumberOfWinning_3star_ModeNightmate},
     &ThePlayerData::iNumberOfDefeat_ModeNightmate,
     &Self::CURRENT_LEVEL_DIFFICUFT_MODE_NIGHTMATE,
     &Self::iNumberOfTimePlayed_ModeNightmate,
     {&Self::iNumberOfWinning_1star_ModeNightmate, &Self::iNumberOfWinning_2star_ModeNightmate,
      &Self::iNumberOfWinning_3star_ModeNightmate},
     &Self::iNumberOfWin_ModeNightmate,
     &Self::fRatioOfVictory_ModeNightmate,
     0.3f,
     0.2f},
}};
// PlayedDifficulty indexes the table by enum value, so a difficulty added to the enum needs a row
// here. Only the count is checked; the order of the rows must be kept by hand.
static_assert(kDifficulties.size() == static_cast<std::size_t>(EnumCount<DIFFICUFT>()));

// The fields of the difficulty being played; null for a value outside DIFFICUFT.
const Difficulty* PlayedDifficulty() {
    // The value comes from the player record, so it is tested before it is used as an index.
    const DIFFICUFT played = TheDataManager::THE_PLAYER_DATA().GAME_DIFFICUFT;
    return IsDefined(played) ? &kDifficulties[static_cast<std::size_t>(played)] : nullptr;
}

// Wins per battle finished; no number while none is finished, so no step moves.
float VictoryRate(std::int32_t wins, std::int32_t played) {
    // NaN compares false with both limits in Balanced. A rate of 0 would fall below the lower
    // limit and push down the step of a difficulty nobody has played.
    if (played == 0) {
        return std::numeric_limits<float>::quiet_NaN();
    }
    return static_cast<float>(wins) / static_cast<float>(played);
}

// Moves by one at most and stops at Level_1 and Level_10; the cast back relies on the levels
// between them having consecutive values. In Normal, 6 wins in 10 battles give 0.6, above 0.5, so
// index 2 becomes 3, while Level_10 stays where it is.
LEVEL_DIFFICIFT Balanced(LEVEL_DIFFICIFT step, float rate, const Difficulty& difficulty) {
    const auto index = static_cast<std::int32_t>(step);
    if (rate > difficulty.fStepUpAbove && step < LEVEL_DIFFICIFT::Level_10) {
        return static_cast<LEVEL_DIFFICIFT>(index + 1);
    }
    if (rate < difficulty.fStepDownBelow && step > LEVEL_DIFFICIFT::Level_1) {
        return static_cast<LEVEL_DIFFICIFT>(index - 1);
    }
    return step;
}

}  // namespace

// The claim settles what Instance() returns, and both OnEnable and Start compare that with this
// object before they act.
void TheDataAnalyticsManager::Awake() {
    if (ManagerInstance<TheDataAnalyticsManager>::Claim(*this)) {
        engine::DontDestroyOnLoad(gameObject());
    }
}

void TheDataAnalyticsManager::Start() {
    if (Instance() != this) {
        return;  // a duplicate, destroyed at the end of its first frame
    }
    // Later than the data manager's first frame, which loads the player record.
    Invoke("Init", kInitDelay, [this] { Init(); });
}

// A duplicate never listens: it would count every battle a second time.
void TheDataAnalyticsManager::OnEnable() {
    if (Instance() != this) {
        return;
    }
    TheEventManager::SubscribeOnGameWinning(MakeHandler(this, &Self::GameWinning));
    TheEventManager::SubscribeOnGameDefeat(MakeHandler(this, &Self::GameDefeat));
    TheEventManager::SubscribeOnGameStart(MakeHandler(this, &Self::GameStart));
}

// Each handler is built anew from the same object and method as in OnEnable, so the two lists of
// events must stay in step.
void TheDataAnalyticsManager::OnDisable() {
    TheEventManager::UnsubscribeOnGameWinning(MakeHandler(this, &Self::GameWinning));
    TheEventManager::UnsubscribeOnGameDefeat(MakeHandler(this, &Self::GameDefeat));
    TheEventManager::UnsubscribeOnGameStart(MakeHandler(this, &Self::GameStart));
}

void TheDataAnalyticsManager::Init() {
    Calculation();
}

// Copies steps, battles played and wins by star. The win totals and rates are not taken from the
// record; Calculation derives them from these copies.
void TheDataAnalyticsManager::GetDataFromStorage() {
    const ThePlayerData& record = TheDataManager::THE_PLAYER_DATA();
    for (const Difficulty& difficulty : kDifficulties) {
        this->*difficulty.step = record.*difficulty.recordStep;
        this->*difficulty.played = record.*difficulty.recordPlayed;
        for (std::size_t star = 0; star < difficulty.winsByStar.size(); ++star) {
            this->*difficulty.winsByStar[star] = record.*difficulty.recordWinsByStar[star];
        }
    }
}

// The copy comes first, so that counts just raised in the record enter the rates. With 2, 3 and 1
// wins by star and 10 battles played, wins become 6 and the rate 0.6.
void TheDataAnalyticsManager::Calculation() {
    GetDataFromStorage();
    for (const Difficulty& difficulty : kDifficulties) {
        std::int32_t wins = 0;
        for (const auto bucket : difficulty.winsByStar) {
            wins += this->*bucket;
        }
        this->*difficulty.wins = wins;
        this->*difficulty.ratio = VictoryRate(wins, this->*difficulty.played);
    }
    AutoBalance();
}

// The rates cover all battles so far, so each call can move a step again even when no count has
// changed: at a rate of 0.6 in Normal, three calls raise the step by three. All three difficulties
// are balanced, not just the one being played.
void TheDataAnalyticsManager::AutoBalance() {
    ThePlayerData& record = PlayerRecord::Change();
    for (const Difficulty& difficulty : kDifficulties) {
        // A reference to this object's copy, so the assignment below updates the copy before it
        // goes into the record.
        LEVEL_DIFFICIFT& step = this->*difficulty.step;
        step = Balanced(step, this->*difficulty.ratio, difficulty);
        record.*difficulty.recordStep = step;
    }
}

// Calculation saves the record, counts included.
void TheDataAnalyticsManager::GameWinning(std::int32_t _star) {
    if (const Difficulty* difficulty = PlayedDifficulty()) {
        ThePlayerData& record = PlayerRecord::Change();
        ++(record.*difficulty->recordPlayed);
        // The star count selects the bucket: 3 stars raise entry 2. Any other number would index
        // outside the array, so such a battle counts as played but enters no win bucket.
        if (_star >= 1 && _star <= 3) {
            ++(record.*difficulty->recordWinsByStar[static_cast<std::size_t>(_star - 1)]);
        }
    }
    Calculation();
}

void TheDataAnalyticsManager::GameDefeat(std::int32_t /*_star*/) {
    if (const Difficulty* difficulty = PlayedDifficulty()) {
        ThePlayerData& record = PlayerRecord::Change();
        ++(record.*difficulty->recordPlayed);
        ++(record.*difficulty->recordDefeats);
    }
    // Runs after the counts are raised, because it reads them back from the record. The rate uses
    // battles played, so a defeat lowers it through that count and not through the defeat count.
    Calculation();
}

// Nothing is counted at the start; the number of battles played grows when one ends.
void TheDataAnalyticsManager::GameStart(std::int32_t /*_star*/) {}

}  // namespace game
