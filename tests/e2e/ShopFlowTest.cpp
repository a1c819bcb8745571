// The shop popup as a player meets it: opened from the menu, the settings and the
// battle's coin board, its tabs, skill packs, battle coins, tower kinds and the free-gem
// offer. Battles are the workshop fixture of fixtures/Levels.

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/config/PlayerDataFile.h"
#include "game/config/TheDataManager.h"
#include "game/foundation/TheEventManager.h"
#include "game/scenes/MainCode_Menu.h"
#include "game/screens/HouseAdCard.h"
#include "game/screens/HouseAdProvider.h"
#include "game/screens/Setting.h"
#include "game/services/AdsManager.h"
#include "game/services/NoAdProvider.h"
#include "game/shop/Shop.h"
#include "game/shop/ShopCoin.h"
#include "game/shop/ShopItems.h"
#include "game/shop/ShopTowerAndWeapon.h"
#include "game/skills/ButtonSkill.h"
#include "game/skills/TheSkillManager.h"
#include "game/towers/BuyTowerButton.h"
#include "game/towers/TheButtonTower.h"
#include "game/ui/Note.h"
#include "game/ui/ThePopupManager.h"
#include "game/ui/TheUIManager.h"
#include "support/Battles.h"
#include "support/Harness.h"

namespace {

using game::NoteID;
using game::PopupID;
using game::Shop;
using game::ShopPanel;
using game::ShopTowerAndWeapon;
using game::TheUIManager;
using SKILL = game::TheEnumManager::SKILL;
using TOWER = game::TheEnumManager::TOWER;

// 1000 coins, a placement at (0, 1.6).
constexpr int kWorkshop = 5;
// A position in LIST_PANEL, not a ShopPanel value, so it depends on the order of that list. It
// serves the checks on the tab button itself; pages and tab clicks are looked up by ePanel.
constexpr std::size_t kCoinsTab = 3;

// Returns the live record by reference, so tests can set gems and unlocks directly. What has
// reached the disk is read separately through Saved.
game::ThePlayerData& Player() {
    return game::TheDataManager::THE_PLAYER_DATA();
}

std::string TextOf(const engine::Button& button) {
    return button.gameObject().GetComponentInChildren<engine::Text>(true)->text();
}

// A text laid out beside a buy button, under the same parent.
std::string SiblingText(const engine::Button& button, const std::string& name) {
    // Goes up to the button's parent and looks the text up there by name, so it works only while
    // label and button share that parent.
    engine::Transform* found = button.transform().parent()->Find(name);
    if (found == nullptr) {
        throw std::runtime_error("no " + name + " beside " + button.gameObject().name());
    }
    return found->gameObject().GetComponent<engine::Text>()->text();
}

class ShopFlowTest : public ::testing::Test {
protected:
    // The harness is made in the constructor body, by which time fixtures_ has already been built.
    ShopFlowTest() {
        harness_ = std::make_unique<testing_support::Harness>();
        harness().LoadScene("Menu");
        harness().Frames(1);  // the data manager reads the tables and the player record
    }
    ~ShopFlowTest() override { harness_.reset(); }

    testing_support::Harness& harness() { return *harness_; }

    // Fetches the shop from the popup manager on every call, so no reference is kept from one
    // scene to the next. A popup manager must exist in the current scene.
    static Shop& TheShop() {
        return *game::ThePopupManager::Instance()->GetPopUp(PopupID::Shop)->GetComponent<Shop>();
    }
    template <class Page>
    static Page& PageOf() {
        return *game::ThePopupManager::Instance()
                    ->GetPopUp(PopupID::Shop)
                    ->GetComponentInChildren<Page>(true);
    }
    // Returns a reference to the element in the page's list, not a copy, so the buttons and
    // objects reached through it are those on the page.
    static ShopTowerAndWeapon::TRACK_TOWER& Row(TOWER tower) {
        for (ShopTowerAndWeapon::TRACK_TOWER& row : PageOf<ShopTowerAndWeapon>().LIST_TOWER) {
            if (row.eTower == tower) {
                return row;
            }
        }
        throw std::runtime_error("no row for the tower kind");
    }
    // Looks at the whole hierarchy, so a page counts as shown only while the shop itself is open
    // too. An unknown panel reads as not shown, whereas ClickTab reports it as a failure.
    static bool PageShown(ShopPanel panel) {
        for (const Shop::CONFIG_PANEL& entry : TheShop().LIST_PANEL) {
            if (entry.ePanel == panel) {
                return entry.objPanel->activeInHierarchy();
            }
        }
        return false;
    }

    // Opens the shop from the menu (on PowerUps) and lets its pages start.
    void OpenFromMenu() {
        harness().Click(harness().ButtonNamed("buShop"));
        ASSERT_TRUE(TheUIManager::IsShowing(PopupID::Shop));
        harness().Frames(1);
    }
    void ClickTab(ShopPanel panel) {
        for (const Shop::CONFIG_PANEL& entry : TheShop().LIST_PANEL) {
            if (entry.ePanel == panel) {
                harness().Click(*entry.buButton);
                return;
            }
        }
        // FAIL returns from the function without a value, so this helper has to stay void.
        FAIL() << "no such tab";
    }
    // Can be called again within a test to move on to a new battle. The player record carries
    // over; the battle's coins do not.
    void StartBattle() {
        testing_support::OpenBattle(harness(), kWorkshop);
        harness().Frames(1);
    }
    // Reads the file back from the harness's data folder, so it proves a change was written and
    // not merely held in memory. It uses EXPECT because a fatal assertion can't be used in a
    // function that returns a value.
    game::ThePlayerData Saved() const {
        const game::PlayerDataFile::LoadResult saved =
            game::PlayerDataFile::Load(harness_->dataFolder() / "PlayerData.xml");
        EXPECT_EQ(saved.status, game::PlayerDataFile::Status::Loaded);
        return saved.record;
    }
    // Searches everything recorded since the last ClearSounds, so tests clear the list just before
    // the step whose sound they check.
    bool Played(const std::string& clip) const {
        const std::vector<std::string> sounds = harness_->soundsPlayed();
        return std::find(sounds.begin(), sounds.end(), "Audio/" + clip) != sounds.end();
    }

private:
    testing_support::FixturesFirst fixtures_{std::filesystem::path(__FILE__).parent_path() /
                                             "fixtures"};
    std::unique_ptr<testing_support::Harness> harness_;
};

// The skill page's buy button of the pack that refills this skill.
engine::Button& SkillBuyButton(const std::string& skill) {
    game::ShopItems& items = *game::ThePopupManager::Instance()
                                  ->GetPopUp(PopupID::Shop)
                                  ->GetComponentInChildren<game::ShopItems>(true);
    // Packs and buy buttons are two parallel lists: the button at index i sells the pack at index
    // i. If there were fewer buttons than packs, at() would throw.
    for (std::size_t i = 0; i < items.LIST_SHOP_SKILL.size(); ++i) {
        if (items.LIST_SHOP_SKILL[i]->strId == skill) {
            return *items.LIST_BUTTON_BUY.at(i);
        }
    }
    throw std::runtime_error("no pack for " + skill);
}

TEST_F(ShopFlowTest, EachWayInOpensItsTabAndLightsOnlyThatTab) {
    OpenFromMenu();
    for (const Shop::CONFIG_PANEL& entry : TheShop().LIST_PANEL) {
        // Opened from the menu, the shop starts on PowerUps, so that tab alone may show its page,
        // its highlight and the selected label colour.
        const bool selected = entry.ePanel == ShopPanel::PowerUps;
        SCOPED_TRACE(static_cast<int>(entry.ePanel));
        EXPECT_EQ(entry.objPanel->activeSelf(), selected);
        // The tab's children are read by position: child 0 is the highlight and child 1 the label,
        // so reordering them breaks these checks.
        EXPECT_EQ(entry.buButton->transform().GetChild(0)->gameObject().activeSelf(), selected);
        EXPECT_EQ(entry.buButton->transform()
                      .GetChild(1)
                      ->gameObject()
                      .GetComponent<engine::Text>()
                      ->color(),
                  selected ? Shop::kSelectedLabel : Shop::kUnselectedLabel);
    }

    harness().ClearSounds();
    ClickTab(ShopPanel::Towers);
    EXPECT_TRUE(PageShown(ShopPanel::Towers));
    EXPECT_FALSE(PageShown(ShopPanel::PowerUps));
    EXPECT_TRUE(Played("ui_click_next"));

    harness().Click(*TheShop().buBack);
    EXPECT_FALSE(TheUIManager::IsShowing(PopupID::Shop));

    // The settings' shop button opens the same tab.
    harness().Click(harness().ButtonNamed("buSetting"));
    harness().Click(*game::ThePopupManager::Instance()
                         ->GetPopUp(PopupID::Setting)
                         ->GetComponent<game::Setting>()
                         ->buShop);
    ASSERT_TRUE(TheUIManager::IsShowing(PopupID::Shop));
    EXPECT_TRUE(PageShown(ShopPanel::PowerUps));
}

TEST_F(ShopFlowTest, ASkillPackShortOfGemsOffersTheGemsTabAndChangesNothing) {
    // Ten short of the 60 the pack costs, so the purchase must be refused with gems and charges
    // left as they were.
    Player().iPlayerGem = 50;
    OpenFromMenu();
    const std::int32_t charges = Player().GetNumberOfSkill(SKILL::skill_fire_of_lord);
    harness().ClearSounds();

    harness().Click(SkillBuyButton("skill_fire_of_lord"));  // 60 gems
    ASSERT_TRUE(game::Note::IsShowing());
    EXPECT_EQ(game::Note::eNote(), NoteID::NotEnoughtGem);
    EXPECT_TRUE(Played("ui_can_not"));
    EXPECT_EQ(Player().iPlayerGem, 50);
    EXPECT_EQ(Player().GetNumberOfSkill(SKILL::skill_fire_of_lord), charges);

    // "Go to shop?" over the shop turns it to the Gems tab.
    harness().Click(*game::Note::Instance()->buOk);
    EXPECT_FALSE(game::Note::IsShowing());
    EXPECT_TRUE(TheUIManager::IsShowing(PopupID::Shop));
    EXPECT_TRUE(PageShown(ShopPanel::Gems));
}

TEST_F(ShopFlowTest, ASkillPackAddsItsChargesSpendsTheGemsAndIsSavedAtOnce) {
    // These two lines pin the new player's starting stock that the later figures rest on: 80 gems
    // less 45 leaves 35, and 2 charges plus 3 makes 5.
    ASSERT_EQ(Player().iPlayerGem, 80);
    ASSERT_EQ(Player().GetNumberOfSkill(SKILL::skill_freeze), 2);
    OpenFromMenu();
    engine::Button& freeze = SkillBuyButton("skill_freeze");  // 3 charges for 45 gems
    EXPECT_EQ(TextOf(freeze), "45");
    EXPECT_EQ(SiblingText(freeze, "Text_NumberToAdd"), "+3");
    EXPECT_EQ(SiblingText(freeze, "Text_Storage"), "Stored: 2");
    harness().ClearSounds();

    harness().Click(freeze);
    EXPECT_EQ(Player().GetNumberOfSkill(SKILL::skill_freeze), 5);
    EXPECT_EQ(Player().iPlayerGem, 35);
    EXPECT_EQ(SiblingText(freeze, "Text_Storage"), "Stored: 5");
    EXPECT_EQ(harness().FindNamed("ShopGemBoard")->GetComponentInChildren<engine::Text>()->text(),
              "35");
    EXPECT_TRUE(Played("ui_buy_something"));
    // Loaded straight after the click, with no frame advanced in between by the test, so the
    // purchase itself must do the saving.
    const game::ThePlayerData saved = Saved();
    EXPECT_EQ(saved.iPlayerGem, 35);
    EXPECT_EQ(saved.GetNumberOfSkill(SKILL::skill_freeze), 5);
}

// The skill board hears of purchases only while it is shown; opened again, it reads the
// stock afresh.
TEST_F(ShopFlowTest, ChargesBoughtInABattleShowOnTheSkillBoardWhenItOpensAgain) {
    StartBattle();
    game::TheSkillManager& skills = *game::TheSkillManager::Instance();
    const auto toggleBoard = [&] {
        harness().Click(*skills.openSkillsBtn);
        harness().Advance(0.4f);  // the slide
    };
    // The board is opened once to show the old count and closed again before the purchase, so the
    // later 5 can only come from reading the stock on reopening.
    toggleBoard();
    ASSERT_TRUE(skills.gameObject().activeInHierarchy());
    EXPECT_EQ(skills.GetButton(SKILL::skill_freeze)->_storeText->text(), "2");
    toggleBoard();
    ASSERT_FALSE(skills.gameObject().activeInHierarchy());

    harness().Click(harness().ButtonNamed("CoinBoard"));
    // The coin board opens the shop on its Coins tab, so the skill page has to be selected before
    // its button can be clicked.
    ClickTab(ShopPanel::PowerUps);
    harness().Click(SkillBuyButton("skill_freeze"));
    ASSERT_EQ(Player().GetNumberOfSkill(SKILL::skill_freeze), 5);
    harness().Click(*TheShop().buBack);

    toggleBoard();
    EXPECT_EQ(skills.GetButton(SKILL::skill_freeze)->_storeText->text(), "5");
}

TEST_F(ShopFlowTest, TheCoinsTabIsOfferedInABattleOnlyAndTheBattleWaitsUnderTheShop) {
    OpenFromMenu();
    // On the menu there is no battle to spend coins in, so the tab's button is hidden. The same
    // button must be back once the shop is opened from a battle.
    EXPECT_FALSE(TheShop().LIST_PANEL.at(kCoinsTab).buButton->gameObject().activeSelf());
    harness().Click(*TheShop().buBack);

    StartBattle();
    harness().Click(harness().ButtonNamed("CoinBoard"));
    ASSERT_TRUE(TheUIManager::IsShowing(PopupID::Shop));
    EXPECT_TRUE(TheShop().LIST_PANEL.at(kCoinsTab).buButton->gameObject().activeSelf());
    EXPECT_TRUE(PageShown(ShopPanel::Coins));
    EXPECT_TRUE(TheShop().objBoardCoin->activeSelf());
    // The battle is paused as long as the shop is open. Changing tabs does not resume it; closing
    // the shop does.
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);

    ClickTab(ShopPanel::Gems);
    EXPECT_FALSE(TheShop().objBoardCoin->activeSelf()) << "the coin counter belongs to Coins";
    harness().Click(*TheShop().buBack);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(ShopFlowTest, ACoinPackServesTheRunningBattleOnlyWhileTheGemsStaySpent) {
    StartBattle();
    const std::int32_t coins = testing_support::BattleCoins();
    harness().Click(harness().ButtonNamed("CoinBoard"));
    // Gives the coin page time to start and fill in its labels. This works although the battle
    // underneath stands still.
    harness().Advance(0.1f);
    engine::Button& pouch = *PageOf<game::ShopCoin>().LIST_BUTTON.at(0);  // 100 coins, 10 gems
    EXPECT_EQ(SiblingText(pouch, "Text_Content"), "+100");
    harness().ClearSounds();

    harness().Click(pouch);
    // The pack adds 100 battle coins and takes 10 of the 80 gems, which leaves 70 both in memory
    // and in the saved file.
    EXPECT_EQ(testing_support::BattleCoins(), coins + 100);
    EXPECT_EQ(Player().iPlayerGem, 70);
    EXPECT_TRUE(Played("ui_coin"));
    EXPECT_EQ(harness().FindNamed("ShopCoinBoard")->GetComponentInChildren<engine::Text>()->text(),
              std::to_string(coins + 100));
    EXPECT_EQ(Saved().iPlayerGem, 70);

    harness().Click(*TheShop().buBack);
    // A fresh battle starts from the original coins, so the bought 100 are gone, while the 10 gems
    // paid for them stay spent.
    StartBattle();  // the next battle
    EXPECT_EQ(testing_support::BattleCoins(), coins);
    EXPECT_EQ(Player().iPlayerGem, 70);
    EXPECT_EQ(Saved().iPlayerGem, 70);
}

TEST_F(ShopFlowTest, AnUnlockedKindIsReadyAndItsInfoPointsToTheEncyclopedia) {
    // Unlocked before the shop opens, so the page finds the tower ready when it first fills its
    // rows.
    Player().SetUnlockTower(TOWER::tower_magic, true);
    OpenFromMenu();
    ClickTab(ShopPanel::Towers);
    ShopTowerAndWeapon::TRACK_TOWER& magic = Row(TOWER::tower_magic);
    EXPECT_TRUE(magic.objReady->activeSelf());
    EXPECT_FALSE(Row(TOWER::tower_thunder).objReady->activeSelf());
    EXPECT_EQ(Row(TOWER::tower_thunder).txtContent->text(), "Unlocks after you win level 8");

    // Buying a tower that is already unlocked brings a notice and never the purchase screen, so no
    // gems can be spent on it twice.
    harness().Click(*magic.buButtonBuy);
    ASSERT_TRUE(game::Note::IsShowing());
    EXPECT_EQ(game::Note::eNote(), NoteID::TowerIsReady);
    EXPECT_FALSE(PageOf<ShopTowerAndWeapon>().objScreenBuy->activeSelf());
    harness().Click(*game::Note::Instance()->buOk);

    harness().Click(*magic.buShowInfo);
    ASSERT_TRUE(game::Note::IsShowing());
    EXPECT_EQ(game::Note::Instance()->txtContent->text(), "Check encyclopedia to see stats");
}

TEST_F(ShopFlowTest, GemsUnlockATowerKindEarlyForTheBattleAndTooFewGemsUnlockNothing) {
    OpenFromMenu();
    ClickTab(ShopPanel::Towers);
    ShopTowerAndWeapon& page = PageOf<ShopTowerAndWeapon>();

    // The price is above the 80 gems of a new player. The purchase screen still opens, and the
    // refusal comes only when the gem button is pressed.
    harness().Click(*Row(TOWER::tower_thunder).buButtonBuy);  // 140 gems
    ASSERT_TRUE(page.objScreenBuy->activeSelf());
    EXPECT_EQ(TextOf(*page.buBuyTowerWithGem), "140");
    harness().Click(*page.buBuyTowerWithGem);
    EXPECT_EQ(game::Note::eNote(), NoteID::NotEnoughtGem);
    EXPECT_FALSE(page.objScreenBuy->activeSelf());
    EXPECT_FALSE(Player().CheckUnlockTower(TOWER::tower_thunder));
    EXPECT_EQ(Player().iPlayerGem, 80);
    // Dismissed with the back button on purpose: OK on this notice would turn the shop to the Gems
    // tab, and the tower rows are needed next.
    harness().Click(*game::Note::Instance()->buBack);

    harness().Click(*Row(TOWER::tower_magic).buButtonBuy);  // 40 gems
    EXPECT_EQ(TextOf(*page.buBuyTowerWithGem), "40");
    harness().ClearSounds();
    harness().Click(*page.buBuyTowerWithGem);
    EXPECT_TRUE(Played("ui_coin"));
    EXPECT_FALSE(page.objScreenBuy->activeSelf());
    EXPECT_TRUE(Row(TOWER::tower_magic).objReady->activeSelf());
    // 80 gems less the 40 of this tower. The failed attempt before it must have cost nothing for
    // this to hold.
    EXPECT_EQ(Player().iPlayerGem, 40);
    const game::ThePlayerData saved = Saved();
    EXPECT_TRUE(saved.CheckUnlockTower(TOWER::tower_magic));
    EXPECT_EQ(saved.iPlayerGem, 40);
    harness().Click(*TheShop().buBack);

    // A new player's first battle: the magic tower is for sale on the placement board.
    StartBattle();
    const std::int32_t coins = testing_support::BattleCoins();
    harness().TapWorld(0.0f, 1.6f);
    harness().Advance(0.4f);
    game::BuyTowerButton& buy =
        *testing_support::PlacementBoard().GetButtonConfig(TOWER::tower_magic).buButtonBuyTower;
    EXPECT_EQ(buy.state(), game::BuyTowerButton::State::Ready);
    harness().Click(*buy.Button);
    // Only a drop in coins is asked for, so the check does not depend on the tower's price.
    EXPECT_LT(testing_support::BattleCoins(), coins) << "the magic tower was built";
}

TEST_F(ShopFlowTest, TheFreeGemOfferGrantsNothingWithoutAVideo) {
    // Installed before the shop opens, so the free-gem offer has no video to play from the start.
    game::AdsManager::Instance().UseProvider(std::make_unique<game::NoAdProvider>());
    OpenFromMenu();
    ClickTab(ShopPanel::Gems);
    Shop& shop = TheShop();
    EXPECT_EQ(TextOf(*shop.buFreeGem), "Get 90 gems");
    EXPECT_FALSE(shop.txtNoVideo->gameObject().activeSelf());
    harness().ClearSounds();

    harness().Click(*shop.buFreeGem);
    // A second passes so that a payout arriving late would be caught as well as an immediate one.
    harness().Advance(1.0f);
    EXPECT_EQ(Player().iPlayerGem, 80);
    EXPECT_TRUE(Played("ui_can_not"));
    EXPECT_TRUE(shop.txtNoVideo->gameObject().activeSelf()) << "the player is told why";
}

TEST_F(ShopFlowTest, TheFreeGemOfferPaysOnlyForAHouseVideoWatchedToItsEnd) {
    // The callback is emptied before any time passes, so it can't run during the start-up wait
    // below.
    game::MainCode_Menu::CHECK_IN().CheckToShowCheckInPopup = nullptr;
    // The house provider needs its start-up time before it can show a video, so the offer must not
    // be tried earlier.
    harness().Advance(game::HouseAdProvider::kStartUpSeconds + 0.1f);
    OpenFromMenu();
    ClickTab(ShopPanel::Gems);
    Shop& shop = TheShop();
    game::HouseAdCard& card =
        *harness().FindNamed("HouseAdCard")->GetComponent<game::HouseAdCard>();
    const std::int32_t gems = Player().iPlayerGem;
    harness().ClearSounds();

    harness().Click(*shop.buFreeGem);
    ASSERT_TRUE(card.showing());
    // Two seconds is short of the full countdown, so closing the card now must pay nothing and
    // play no coin sound.
    harness().Advance(2.0f);
    harness().Click(*card.buClose);
    // The outcome of the video is given one frame to reach the shop before the gems are read.
    harness().Frames(1);
    EXPECT_EQ(Player().iPlayerGem, gems) << "closed before the countdown ended";

    EXPECT_FALSE(Played("ui_coin"));

    // An abandoned video does not use up the offer: the same button starts another one, this time
    // left running past its full length.
    harness().Click(*shop.buFreeGem);
    ASSERT_TRUE(card.showing());
    harness().Advance(game::HouseAdProvider::kRewardedSeconds + 0.1f);
    harness().Click(*card.buClose);
    harness().Frames(1);
    // The baseline was taken before both videos, so one reward in total also proves that the first
    // one paid nothing, even late.
    EXPECT_EQ(Player().iPlayerGem, gems + shop.gemAdReward);
    EXPECT_TRUE(Played("ui_coin")) << "the payout is heard";
    EXPECT_EQ(TextOf(*shop.buFreeGem), "Get 90 gems");
    EXPECT_FALSE(shop.txtNoVideo->gameObject().activeSelf());
}

}  // namespace
