// What each number board writes, from the player record and the running battle.

#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "game/battle/TheLevel.h"
#include "game/config/TheDataManager.h"
#include "game/hud/TheBoardInfo.h"
#include "support/Harness.h"

namespace {

using game::TheBoardInfo;
using BOARD_INFO = game::TheEnumManager::BOARD_INFO;
using DIFFICUFT = game::TheEnumManager::DIFFICUFT;

// An empty optional means the board gets no new text and keeps what it shows; it is not the same
// as an empty string.
struct BoardCase {
    BOARD_INFO board;
    std::optional<std::string> inBattle;
    std::optional<std::string> outsideBattle;
};

class BoardInfoTextTest : public ::testing::Test {
protected:
    // The record is filled after the frame, since reading it there would replace earlier values.
    // The stars add up to 3 + 2 = 5 for Normal, 2 for Hard and 1 for Nightmate, the totals
    // expected below.
    void SetUp() override {
        harness_.Frames(1);  // the player record is read
        auto& player = game::TheDataManager::THE_PLAYER_DATA();
        player.iPlayerGem = 345;
        player.SetStar(0, 3, DIFFICUFT::Normal);
        player.SetStar(1, 2, DIFFICUFT::Normal);
        player.SetStar(0, 2, DIFFICUFT::Hard);
        player.SetStar(0, 1, DIFFICUFT::Nightmate);
    }

    testing_support::Harness harness_;
};

TEST_F(BoardInfoTextTest, EveryBoardWritesItsValueAndBattleBoardsKeepTheirTextOutsideABattle) {
    // No upgrade is active, so no star is spent.
    const BoardCase cases[] = {
        {BOARD_INFO::GemBoard, "345", "345"},
        {BOARD_INFO::CoinBoard, "1234", std::nullopt},
        {BOARD_INFO::WaveBoard, "WAVE:    3/12", std::nullopt},
        {BOARD_INFO::HeartBoard, "7", std::nullopt},
        {BOARD_INFO::StarToUpgradeBoard_Normal, "0/5", "0/5"},
        {BOARD_INFO::StarToUpgradeBoard_Hard, "0/2", "0/2"},
        {BOARD_INFO::StarToUpgradeBoard_Nightmate, "0/1", "0/1"},
        {BOARD_INFO::TotalStarBoard_Normal, "5", "5"},
        {BOARD_INFO::TotalStarBoard_Hard, "2", "2"},
        {BOARD_INFO::TotalStarBoard_Nightmate, "1", "1"},
    };
    // This pass has to come before the Gameplay scene is loaded, as the battle boards must find no
    // running battle.
    for (const BoardCase& board : cases) {
        EXPECT_EQ(TheBoardInfo::TextOf(board.board), board.outsideBattle)
            << game::ToString(board.board);
    }

    harness_.LoadScene("Gameplay");
    // The level's values are set after this frame so that the scene's own start-up cannot
    // overwrite them.
    harness_.Frames(1);
    game::TheLevel& level = *game::TheLevel::Instance();
    level.iOriginalCoin.SetValue(1234);
    level.iCurrentWave = 3;
    level.iMAX_WAVE_CONFIG = 12;
    level.iCurrentHeart = 7;
    // Gem and star boards must give the same text as before, since they read the player record and
    // not the battle.
    for (const BoardCase& board : cases) {
        EXPECT_EQ(TheBoardInfo::TextOf(board.board), board.inBattle) << game::ToString(board.board);
    }
}

TEST_F(BoardInfoTextTest, ANegativeHeartCountLeavesTheHeartBoardAsItWas) {
    harness_.LoadScene("Gameplay");
    harness_.Frames(1);
    // The limit lies between -1 and 0: a negative count gives no text, while zero is still written
    // as "0".
    game::TheLevel::Instance()->iCurrentHeart = -1;
    EXPECT_EQ(TheBoardInfo::TextOf(BOARD_INFO::HeartBoard), std::nullopt);
    game::TheLevel::Instance()->iCurrentHeart = 0;
    EXPECT_EQ(TheBoardInfo::TextOf(BOARD_INFO::HeartBoard), "0");
}

TEST_F(BoardInfoTextTest, TheWaveBoardStopsAtTheLastWaveOnceItIsCleared) {
    harness_.LoadScene("Gameplay");
    harness_.Frames(1);
    game::TheLevel& level = *game::TheLevel::Instance();
    // With 6 waves and the counter at 7, the number shown is held at 6, giving "6/6" and not
    // "7/6".
    level.iMAX_WAVE_CONFIG = 6;
    level.iCurrentWave = 7;  // the counter moves past the last wave when it is cleared
    EXPECT_EQ(TheBoardInfo::TextOf(BOARD_INFO::WaveBoard), "WAVE:    6/6");
}

}  // namespace
