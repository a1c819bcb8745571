// The player record's one door: a change reaches the save file at the frame's save
// point, a save asked for now at once, and a change of the last frame when the game
// closes.

#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include <gtest/gtest.h>
#include <unistd.h>

#include "game/config/PlayerDataFile.h"
#include "game/config/PlayerRecord.h"
#include "support/Harness.h"

namespace {

using game::PlayerRecord;

class PlayerRecordTest : public ::testing::Test {
protected:
    PlayerRecordTest() { StartGame(); }
    ~PlayerRecordTest() override {
        game_.reset();
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    void StartGame() {
        game_.reset();
        game_ = std::make_unique<testing_support::Harness>(folder_);
        game_->Frames(1);  // the record is read (and a fresh one written)
    }

    // The file once the save writer has written what was asked of it.
    int SavedGems() const {
        game_->WaitForSaves();
        return game::PlayerDataFile::Load((folder_ / "PlayerData.xml").string()).record.iPlayerGem;
    }

    std::filesystem::path folder_ =
        std::filesystem::temp_directory_path() / ("velmora-record-" + std::to_string(::getpid()));
    std::unique_ptr<testing_support::Harness> game_;
};

TEST_F(PlayerRecordTest, AChangeIsSavedAtTheEndOfItsFrame) {
    const int start = SavedGems();

    PlayerRecord::Change().iPlayerGem = start + 7;
    PlayerRecord::Change().iPlayerGem += 3;

    EXPECT_EQ(PlayerRecord::Read().iPlayerGem, start + 10);
    EXPECT_EQ(SavedGems(), start) << "saved once, at the save point";
    game_->Frames(1);
    EXPECT_EQ(SavedGems(), start + 10);
}

TEST_F(PlayerRecordTest, ASaveAskedForNowIsWrittenAtOnce) {
    PlayerRecord::Change().iPlayerGem = 4321;

    PlayerRecord::SaveNow();

    EXPECT_EQ(SavedGems(), 4321);
}

TEST_F(PlayerRecordTest, AChangeOfTheLastFrameIsSavedWhenTheGameCloses) {
    game_->Frames(1);
    PlayerRecord::Change().iPlayerGem = 2468;

    StartGame();

    EXPECT_EQ(PlayerRecord::Read().iPlayerGem, 2468);
}

}  // namespace
