/*
 * Turns values of the player record and the running battle into label text, and keeps that text
 * current. A board refreshes when it is enabled and again on each UPDATE_BOARD_INFO event;
 * UpdateBoard either writes at once or, while the player data is still loading, starts one routine
 * that waits and then writes. TextOf does the choosing and formatting without touching a board, so
 * a missing value simply leaves the old label standing.
 */
#include "game/hud/TheBoardInfo.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/battle/TheLevel.h"
#include "game/config/TheDataManager.h"
#include "game/foundation/Handler.h"
#include "game/foundation/TheEventManager.h"
#include "game/ui/TheUIManager.h"

namespace game {

namespace {

using BOARD_INFO = TheBoardInfo::BOARD_INFO;
using DIFFICUFT = TheEnumManager::DIFFICUFT;
using STAR = TheEnumManager::STAR;

// Each difficulty pays in the star colour of its number.
std::string StarsSpentOfTotal(DIFFICUFT difficulty) {
    const TheDataManager* data = TheDataManager::Instance();
    // The cast needs STAR and DIFFICUFT to be numbered alike. Without a data manager the spent
    // part reads 0; with 4 spent of 9 the result is "4/9".
    const std::int32_t spent =
        data != nullptr ? data->GetTotalStarWasUsed(static_cast<STAR>(difficulty)) : 0;
    return std::to_string(spent) + "/" +
           std::to_string(TheDataManager::THE_PLAYER_DATA().GetTotalStar(difficulty));
}

std::string TotalStars(DIFFICUFT difficulty) {
    return std::to_string(TheDataManager::THE_PLAYER_DATA().GetTotalStar(difficulty));
}

// Registration and removal each build their handler here, so both name the same object and method
// and the removal can find its match.
TheEventManager::ACTION RefreshOnEvent(TheBoardInfo* board) {
    return MakeHandler(board, &TheBoardInfo::UpdateBoard);
}

}  // namespace

TheBoardInfo& TheBoardInfo::AddTo(engine::GameObject& board, BOARD_INFO kind) {
    const bool wasActive = board.activeSelf();
    // Switched off so that Awake and OnEnable wait for the kind. Awake reads it to pick the shop
    // panel, and with the default GemBoard still in place a coin board would open the gem shop. A
    // board that was inactive before stays inactive.
    board.SetActive(false);
    auto& info = board.AddComponent<TheBoardInfo>();
    info.eBoardInfo = kind;
    board.SetActive(wasActive);
    return info;
}

std::optional<std::string> TheBoardInfo::TextOf(BOARD_INFO board) {
    const TheLevel* level = TheLevel::Instance();
    switch (board) {
        case BOARD_INFO::GemBoard:
            return std::to_string(TheDataManager::THE_PLAYER_DATA().iPlayerGem);
        case BOARD_INFO::CoinBoard:
            if (level == nullptr) {
                return std::nullopt;
            }
            return std::to_string(level->iOriginalCoin.Value());
        // With 10 waves configured and the counter at 11, this gives 10/10.
        case BOARD_INFO::WaveBoard:
            if (level == nullptr) {
                return std::nullopt;
            }
            // After the last wave is cleared the counter runs one past it; the board
            // never claims a wave the level does not have.
            return "WAVE:    " +
                   std::to_string(std::min(level->iCurrentWave, level->iMAX_WAVE_CONFIG)) + "/" +
                   std::to_string(level->iMAX_WAVE_CONFIG);
        case BOARD_INFO::HeartBoard:
            if (level == nullptr || level->iCurrentHeart < 0) {
                return std::nullopt;
            }
            return std::to_string(level->iCurrentHeart);
        case BOARD_INFO::StarToUpgradeBoard_Normal:
            return StarsSpentOfTotal(DIFFICUFT::Normal);
        case BOARD_INFO::StarToUpgradeBoard_Hard:
            return StarsSpentOfTotal(DIFFICUFT::Hard);
        case BOARD_INFO::StarToUpgradeBoard_Nightmate:
            return StarsSpentOfTotal(DIFFICUFT::Nightmate);
        case BOARD_INFO::TotalStarBoard_Normal:
            return TotalStars(DIFFICUFT::Normal);
        case BOARD_INFO::TotalStarBoard_Hard:
            return TotalStars(DIFFICUFT::Hard);
        case BOARD_INFO::TotalStarBoard_Nightmate:
            return TotalStars(DIFFICUFT::Nightmate);
    }
    // Reached by a value that matches none of the cases; the label then keeps its text.
    return std::nullopt;
}

void TheBoardInfo::Awake() {
    txtValue = gameObject().GetComponentInChildren<engine::Text>(true);
    // Other kinds stop here, so their buButton stays empty even if a button exists among the
    // children.
    if (eBoardInfo != BOARD_INFO::GemBoard && eBoardInfo != BOARD_INFO::CoinBoard) {
        return;
    }
    buButton = gameObject().GetComponentInChildren<engine::Button>(true);
    if (buButton) {
        const ShopPanel panel =
            eBoardInfo == BOARD_INFO::GemBoard ? ShopPanel::Gems : ShopPanel::Coins;
        // The panel is captured by value, so the listener does not depend on the board.
        buButton->onClick().AddListener([panel] { TheUIManager::ShowPopup(panel); });
    }
}

void TheBoardInfo::OnEnable() {
    // Events posted while the board was disabled were missed, so it catches up right away.
    UpdateBoard();
    TheEventManager::RegisterEvent(EventID::UPDATE_BOARD_INFO, RefreshOnEvent(this));
}

void TheBoardInfo::OnDisable() {
    m_bWaitingForData = false;  // the routine stops with the object
    TheEventManager::RemoveEvent(EventID::UPDATE_BOARD_INFO, RefreshOnEvent(this));
}

// May be called any number of times during loading: the flag lets the first call start the routine
// and turns the later ones into no-ops.
void TheBoardInfo::UpdateBoard() {
    if (TheDataManager::bPlayerDataLoaded()) {
        UpdateBoardForSure();
    } else if (!m_bWaitingForData) {
        m_bWaitingForData = true;
        StartCoroutine(WaitForDataRoutine());
    }
}

// Does not check that the player data is loaded; callers make sure of that first.
void TheBoardInfo::UpdateBoardForSure() {
    if (!txtValue) {
        return;
    }
    if (std::optional<std::string> text = TextOf(eBoardInfo)) {
        txtValue->SetText(std::move(*text));
    }
}

engine::Routine TheBoardInfo::WaitForDataRoutine() {
    if (txtValue) {
        txtValue->SetText(kWaitingText);
    }
    co_await engine::WaitUntil{[] { return TheDataManager::bPlayerDataLoaded(); }};
    // Cleared once the wait is over, so that a later UpdateBoard could wait again.
    m_bWaitingForData = false;
    UpdateBoardForSure();
}

}  // namespace game
