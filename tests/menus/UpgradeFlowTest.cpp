// The upgrade screen as a player uses it: opened from the menu, an upgrade picked,
// bought with the stars of its colour and taken back, by clicks only. The stars are
// the player's, won in earlier battles; the shipped upgrade table sets the prices.

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/config/PlayerDataFile.h"
#include "game/config/TheDataManager.h"
#include "game/config/UpgradeData.h"
#include "game/progression/ButtonUpgrade.h"
#include "game/progression/MainCode_Upgrade.h"
#include "game/ui/Note.h"
#include "game/ui/TheUIManager.h"
#include "game/ui/animation/RefusalShake.h"
#include "support/Harness.h"
#include "support/RestartableGame.h"

namespace {

using game::TheDataManager;
using game::TheUIManager;
using testing_support::kSceneChangeSeconds;
using testing_support::kSlideSeconds;
using DIFFICUFT = game::TheEnumManager::DIFFICUFT;
using SCENE = game::TheEnumManager::SCENE;

// The game saves the record on its own at start-up (the analytics' first balance,
// two seconds in); a test that watches for saves waits until that is over.
constexpr float kStartUpSavesSeconds = 2.5f;
// Prices in the shipped table: white 3, white 1, blue 3, yellow 5.
const std::string kArcherDamage = "towerarcher_moredamage";
const std::string kArcherCost = "towerarcher_reducepricetobuild";
const std::string kWiderFire = "skill_morerangeforfirefromsky";
const std::string kMuddyRoads = "enemy_reducemovementspeedall";

const std::string kBuySound = "Audio/ui_upgrade_upgrade";
const std::string kTakeBackSound = "Audio/ui_upgrade_reset";

class UpgradeFlowTest : public ::testing::Test {
protected:
    UpgradeFlowTest() { game_.Start(); }

    void StartTheGame() { game_.Start(); }
    testing_support::Harness& harness() { return game_.harness(); }

    // Three stars won in each of the first `levels` levels.
    static void WinLevels(int levels, DIFFICUFT difficulty) {
        for (int level = 0; level < levels; ++level) {
            TheDataManager::THE_PLAYER_DATA().SetStar(level, 3, difficulty);
        }
    }

    void OpenTheScreenFromTheMenu() {
        harness().Click(harness().ButtonNamed("buUpgrade"));
        ASSERT_TRUE(harness().AdvanceUntil(
            [] { return TheUIManager::isLoadingScene(SCENE::Upgrade); }, 3.0f));
        harness().Advance(kSceneChangeSeconds);
    }

    void Press(const std::string& name) {
        harness().Click(harness().ButtonNamed(name));
        harness().Advance(kSlideSeconds);
    }
    // Picks the upgrade, then presses buy or take back, with only that press's sounds kept.
    void PressFor(const std::string& upgrade, const std::string& action) {
        Press(upgrade);
        harness().ClearSounds();
        Press(action);
    }

    game::ButtonUpgrade& Upgrade(const std::string& name) {
        return *harness().ButtonNamed(name).GetComponent<game::ButtonUpgrade>();
    }
    bool Bought(const std::string& name) { return Upgrade(name).PurchaseSign()->activeSelf(); }
    bool Selected(const std::string& name) { return Upgrade(name).SelectionSign()->activeSelf(); }

    std::string TextOf(const std::string& name) {
        engine::GameObject* found = harness().FindNamed(name);
        if (found == nullptr) {
            throw std::runtime_error("nothing visible named " + name);
        }
        return found->GetComponent<engine::Text>()->text();
    }
    std::string Counter(const std::string& star) {
        engine::GameObject* board = harness().FindNamed("Counter_" + star);
        if (board == nullptr) {
            throw std::runtime_error("no counter of " + star);
        }
        return board->transform().Find("Value")->gameObject().GetComponent<engine::Text>()->text();
    }
    // The sprites of the markers beside the price.
    std::vector<std::string> Markers() {
        std::vector<std::string> sprites;
        for (engine::Transform* marker :
             harness().FindNamed("starPlaceholder")->transform().children()) {
            if (marker->gameObject().activeSelf()) {
                sprites.push_back(marker->gameObject().GetComponent<engine::Image>()->sprite());
            }
        }
        return sprites;
    }
    engine::Color ColourOf(const std::string& button) {
        return harness().ButtonNamed(button).GetComponent<engine::Image>()->color();
    }

    std::filesystem::path SaveFile() const { return game_.dataFolder() / "PlayerData.xml"; }
    bool SavedAsActive(const std::string& id) const {
        return game::PlayerDataFile::Load(SaveFile()).record.GetActiveOfUpgradeSystem(id);
    }
    bool PlayedAny(const std::string& sound) {
        const std::vector<std::string> played = harness().soundsPlayed();
        return std::find(played.begin(), played.end(), sound) != played.end();
    }
    static std::int32_t ArcherDamage() {
        return TheDataManager::Instance()->GetTowerData("tower_archer_level_1")->iDamage;
    }

    testing_support::RestartableGame game_{"upgrade"};
};

TEST_F(UpgradeFlowTest, OpensWithTheFirstUpgradeShownAndBackReturnsToTheMenu) {
    OpenTheScreenFromTheMenu();

    EXPECT_TRUE(Selected(kWiderFire));
    EXPECT_EQ(TextOf("txtName"), "WIDER FIRE");
    EXPECT_EQ(TextOf("txtContent"), "Each fireball from the sky burns a 25% wider circle.");
    EXPECT_EQ(TextOf("Price"), "3");
    EXPECT_EQ(Markers(), std::vector<std::string>{"star_blue"});
    EXPECT_EQ(game::MainCode_Upgrade::Instance()->imaMainIcon->sprite(), "skill_fire_of_lord");
    EXPECT_TRUE(PlayedAny("Audio/ui_click_next"));
    EXPECT_EQ(Counter("star_white"), "0/0");

    // A second pick moves the selection, and the marker follows the colour.
    Press(kArcherDamage);
    EXPECT_FALSE(Selected(kWiderFire));
    EXPECT_TRUE(Selected(kArcherDamage));
    EXPECT_EQ(TextOf("txtName"), "SHARP ARROWS");
    EXPECT_EQ(Markers(), std::vector<std::string>{"star_white"});
    EXPECT_EQ(game::MainCode_Upgrade::Instance()->imaMainIcon->sprite(), "icon_tower_archer");

    harness().ClearSounds();
    harness().Click(harness().ButtonNamed("buBack"));
    ASSERT_TRUE(
        harness().AdvanceUntil([] { return TheUIManager::isLoadingScene(SCENE::Menu); }, 3.0f));
    EXPECT_EQ(harness().soundsPlayed().front(), "Audio/ui_click_back");
}

TEST_F(UpgradeFlowTest, WhiteStarsPayForOneWhiteUpgradeAtATimeAndComeBackWhenTakenBack) {
    WinLevels(1, DIFFICUFT::Normal);
    OpenTheScreenFromTheMenu();
    const std::int32_t damage = ArcherDamage();

    PressFor(kArcherDamage, "buUpgrade");
    EXPECT_TRUE(PlayedAny(kBuySound));
    EXPECT_TRUE(Bought(kArcherDamage));
    EXPECT_EQ(Counter("star_white"), "3/3");
    EXPECT_TRUE(SavedAsActive("TowerArcher_MoreDamage"));
    EXPECT_GT(ArcherDamage(), damage) << "the tower table folds the new upgrade in";
    EXPECT_EQ(ColourOf("buReset"), engine::Color::white());
    EXPECT_EQ(ColourOf("buUpgrade"), (engine::Color{0.5f, 0.5f, 0.5f, 0.5f}));

    PressFor(kArcherCost, "buUpgrade");
    EXPECT_FALSE(PlayedAny(kBuySound)) << "one white star short";
    EXPECT_FALSE(Bought(kArcherCost));
    ASSERT_TRUE(game::Note::IsShowing());
    EXPECT_EQ(game::Note::Instance()->txtContent->text(), "Not enough white stars");
    harness().Click(*game::Note::Instance()->buOk);
    EXPECT_FALSE(SavedAsActive("TowerArcher_ReducePriceToBuild"));

    PressFor(kArcherDamage, "buReset");
    EXPECT_TRUE(PlayedAny(kTakeBackSound));
    EXPECT_FALSE(Bought(kArcherDamage));
    EXPECT_EQ(Counter("star_white"), "0/3");
    EXPECT_FALSE(SavedAsActive("TowerArcher_MoreDamage"));
    EXPECT_EQ(ArcherDamage(), damage);
    EXPECT_EQ(ColourOf("buUpgrade"), engine::Color::white());

    PressFor(kArcherCost, "buUpgrade");
    EXPECT_TRUE(Bought(kArcherCost));
    EXPECT_EQ(Counter("star_white"), "1/3");
}

// Presses that must leave the record and its file alone, with plenty of white stars.
// Each is answered: the refusal sound, the pressed button shaking and, where the reason
// is not on the screen, a notice.
struct RefusedPress {
    const char* why;
    const std::string& upgrade;
    const char* action;
    const char* notice;
};

TEST_F(UpgradeFlowTest, RefusedPressesChangeNothingSaveNothingAndAreAnswered) {
    const RefusedPress cases[] = {
        {"a blue upgrade with white stars", kWiderFire, "buUpgrade", "Not enough blue stars"},
        {"a yellow upgrade with white stars", kMuddyRoads, "buUpgrade", "Not enough yellow stars"},
        {"taking back an upgrade not bought", kArcherDamage, "buReset", nullptr},
    };
    WinLevels(10, DIFFICUFT::Normal);
    OpenTheScreenFromTheMenu();
    harness().Advance(kStartUpSavesSeconds);
    for (const RefusedPress& press : cases) {
        SCOPED_TRACE(press.why);
        Press(press.upgrade);
        std::filesystem::remove(SaveFile());
        harness().ClearSounds();
        harness().Click(harness().ButtonNamed(press.action));
        EXPECT_EQ(harness().soundsPlayed().front(), "Audio/ui_can_not");
        const auto* shake = harness().ButtonNamed(press.action).GetComponent<game::RefusalShake>();
        ASSERT_NE(shake, nullptr);
        EXPECT_TRUE(shake->isShaking());
        ASSERT_EQ(game::Note::IsShowing(), press.notice != nullptr);
        if (press.notice != nullptr) {
            EXPECT_EQ(game::Note::Instance()->txtContent->text(), press.notice);
            harness().Click(*game::Note::Instance()->buOk);
        }
        harness().Advance(kSlideSeconds);
        EXPECT_FALSE(Bought(press.upgrade));
        EXPECT_FALSE(std::filesystem::exists(SaveFile()));
        for (const auto colour : {game::UpgradeData::STAR::white, game::UpgradeData::STAR::blue,
                                  game::UpgradeData::STAR::yellow}) {
            EXPECT_EQ(TheDataManager::Instance()->GetTotalStarWasUsed(colour), 0);
        }
    }
}

// The game started straight on the screen: its first upgrade selects itself a tenth
// of a second after the start, and a press before that has nothing to act on.
TEST_F(UpgradeFlowTest, BuyAndTakeBackDoNothingBeforeAnUpgradeIsSelected) {
    WinLevels(1, DIFFICUFT::Normal);
    WinLevels(1, DIFFICUFT::Hard);
    harness().LoadScene("Upgrade");
    harness().Frames(1);
    EXPECT_FALSE(Selected(kWiderFire));
    EXPECT_EQ(TextOf("txtName"), "");
    EXPECT_EQ(TextOf("Price"), "");
    EXPECT_EQ(ColourOf("buUpgrade"), (engine::Color{0.5f, 0.5f, 0.5f, 0.5f}));

    harness().ClearSounds();
    harness().Click(harness().ButtonNamed("buUpgrade"));
    harness().Click(harness().ButtonNamed("buReset"));
    ASSERT_FALSE(Selected(kWiderFire)) << "the presses came too late for this test";
    EXPECT_TRUE(harness().soundsPlayed().empty());
    EXPECT_FALSE(Bought(kWiderFire));

    harness().Advance(0.1f);
    EXPECT_TRUE(Selected(kWiderFire));
    EXPECT_EQ(TextOf("txtName"), "WIDER FIRE");
    // The same press with the selection buys it: the stars were enough all along.
    Press("buUpgrade");
    EXPECT_TRUE(Bought(kWiderFire));
    EXPECT_EQ(Counter("star_blue"), "3/3");
}

TEST_F(UpgradeFlowTest, APurchaseIsStillThereWhenTheGameStartsAgain) {
    WinLevels(1, DIFFICUFT::Normal);
    OpenTheScreenFromTheMenu();
    PressFor(kArcherDamage, "buUpgrade");
    ASSERT_TRUE(Bought(kArcherDamage));
    const std::int32_t upgradedDamage = ArcherDamage();

    StartTheGame();
    EXPECT_EQ(ArcherDamage(), upgradedDamage);
    OpenTheScreenFromTheMenu();
    EXPECT_TRUE(Bought(kArcherDamage));
    EXPECT_FALSE(Bought(kArcherCost));
    EXPECT_EQ(Counter("star_white"), "3/3");
}

}  // namespace
