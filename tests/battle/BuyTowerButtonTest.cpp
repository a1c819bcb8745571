// The buy buttons of the placement board: what each shows for the coins and the
// player's unlocks, and when it refreshes.

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "FakeBattleParts.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/config/TheDataManager.h"
#include "game/config/TowerKindTable.h"
#include "game/towers/BuyTowerButton.h"
#include "game/towers/TheButtonTower.h"
#include "game/towers/TowerBoardBuilder.h"
#include "game/ui/animation/ButtonAnimation.h"
#include "support/LevelTestScene.h"

namespace {

using game::BuyTowerButton;
using game::TheButtonTower;
using State = BuyTowerButton::State;
using TOWER = game::TheEnumManager::TOWER;

// The archer's level-one price in the fixture data. The tests use it as the boundary: 70 coins buy
// the tower, 69 do not.
constexpr std::int32_t kArcherPrice = 70;

// A level with the board on a canvas, started.
class BuyTowerButtonTest : public ::testing::Test {
protected:
    // The scene is built first, because the board needs a level and its data. The closing frame
    // lets the board start before a test asks for its instance.
    BuyTowerButtonTest()
        : scene_(level_test::FixtureLevel({{-8.0f, 0.0f}}, {level_test::ENEMY::enemy_bad}, 1)) {
        engine::GameObject& canvas = engine::GameObject::Create("HUD");
        canvas.AddComponent<engine::Canvas>();
        game::TowerBoardBuilder::Build(canvas);
        scene_.harness().Frames(1);
    }

    // The board is reached through its singleton, so this and the helpers below work only after
    // the constructor has built it.
    static TheButtonTower& Board() { return *TheButtonTower::Instance(); }
    static BuyTowerButton& Archer() {
        return *Board().GetButtonConfig(TOWER::tower_archer).buButtonBuyTower;
    }
    static void SetCoins(std::int32_t coins) {
        level_test::LevelTestScene::Level().iOriginalCoin.SetValue(coins);
    }
    static void SetArcherUnlocked(bool unlocked) {
        game::TheDataManager::THE_PLAYER_DATA().SetUnlockTower(TOWER::tower_archer, unlocked);
    }
    static void ShowBuyFace() { Board().ShowBoard(TheButtonTower::Board::BuyTower, false); }
    static void HideFaces() { Board().ShowBoard(TheButtonTower::Board::HideAll, false); }

    level_test::LevelTestScene scene_;
};

TEST_F(BuyTowerButtonTest, ShowsWhetherTheKindCanBeBought) {
    constexpr engine::Color white = engine::Color::white();
    constexpr engine::Color black = engine::Color::black();
    // One row per combination of enough coins and unlocked. The lock decides the look: both locked
    // rows expect the same face and differ only in the state, NoMoneyAndLocked at 69 coins and
    // Locked at 70.
    struct Case {
        std::int32_t coins;
        bool unlocked;
        State state;
        std::string background;
        std::string text;
        engine::Color textColour;
        bool coinShown;
        engine::Color iconTint;
    };
    const Case cases[] = {
        {kArcherPrice, true, State::Ready, "buy_button_active", "70", BuyTowerButton::kTextGrey,
         true, white},
        {kArcherPrice - 1, true, State::NoMoney, "buy_button_inactive", "70",
         BuyTowerButton::kTextDarkRed, true, white},
        {kArcherPrice, false, State::Locked, "buy_button_locked", "Locked",
         BuyTowerButton::kTextGrey, false, black},
        {kArcherPrice - 1, false, State::NoMoneyAndLocked, "buy_button_locked", "Locked",
         BuyTowerButton::kTextGrey, false, black},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("coins " + std::to_string(c.coins) + (c.unlocked ? ", unlocked" : ", locked"));
        // The face is hidden while coins and unlock change, so what is checked afterwards comes
        // from the refresh on showing, and nothing carries over from the previous row.
        HideFaces();
        SetCoins(c.coins);
        SetArcherUnlocked(c.unlocked);
        ShowBuyFace();

        const BuyTowerButton& archer = Archer();
        EXPECT_EQ(archer.state(), c.state);
        EXPECT_EQ(archer._btnImg->sprite(), c.background);
        EXPECT_EQ(archer._price->text(), c.text);
        EXPECT_EQ(archer._price->color(), c.textColour);
        EXPECT_EQ(archer.CoinIcon()->activeSelf(), c.coinShown);
        // A price beside its coin; "Locked" alone in the middle of the strip, clear of its rim.
        const float priceX =
            archer._price->GetComponent<engine::RectTransform>()->screenRect().center().x;
        // The text is measured against the centre of its own card, so the check holds wherever the
        // board places the button.
        const float cardX = archer.GetComponent<engine::RectTransform>()->screenRect().center().x;
        EXPECT_FLOAT_EQ(priceX - cardX, c.coinShown ? BuyTowerButton::kPriceBesideCoinX : 0.0f);
        EXPECT_EQ(archer._towerIcon->color(), c.iconTint);
        EXPECT_EQ(archer._lockIcon->activeSelf(), !c.unlocked);
        // The press animation is on only for a tower that can be bought, while the button itself
        // stays clickable in all four states.
        EXPECT_EQ(archer._anim->enabled(), c.state == State::Ready) << "press animation";
        EXPECT_TRUE(archer.Button->interactable()) << "the board answers every click";
    }
}

TEST_F(BuyTowerButtonTest, FollowsTheCoinsWhileShownAndCatchesUpWhenShownAgain) {
    SetArcherUnlocked(true);
    SetCoins(kArcherPrice);
    ShowBuyFace();
    ASSERT_EQ(Archer().state(), State::Ready);

    // No frame passes between the change of coins and the check, so a shown button has to refresh
    // as part of the change itself.
    SetCoins(kArcherPrice - 1);
    EXPECT_EQ(Archer().state(), State::NoMoney);
    SetCoins(kArcherPrice);
    EXPECT_EQ(Archer().state(), State::Ready);

    HideFaces();
    // The state is now out of date on purpose: 0 coins, yet still Ready. Code that reads the state
    // of a hidden button must not take it as current.
    SetCoins(0);
    EXPECT_EQ(Archer().state(), State::Ready) << "a hidden button does not refresh";
    ShowBuyFace();
    EXPECT_EQ(Archer().state(), State::NoMoney);
}

TEST_F(BuyTowerButtonTest, EveryKindOfTheBoardHasItsLevelOnePriceAndPicture) {
    SetCoins(10'000);
    ShowBuyFace();
    for (const TOWER kind : game::kBoardTowers) {
        SCOPED_TRACE(game::ToString(kind));
        const BuyTowerButton& button = *Board().GetButtonConfig(kind).buButtonBuyTower;
        // The expected price is read from the same table the game uses, so this checks the link
        // between kind, record and button and not fixed numbers.
        const auto record = game::TheDataManager::Instance()->GetTowerData(
            kind, game::TheEnumManager::TOWER_LEVEL::level_1);
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(button._towerIcon->sprite(), "icon_" + game::ToString(kind));
        // A locked button shows "Locked" in place of its price, so the text can be compared only
        // for unlocked kinds.
        if (button.Unlocked()) {
            EXPECT_EQ(button._price->text(), std::to_string(record->iPriceToBuy));
        }
    }
    EXPECT_EQ(Board().GetButtonConfig(TOWER::tower_archer).buButtonBuyTower->gameObject().name(),
              "Buy_Button_Archer");
    // The addresses are compared, so this has to be the very same entry. A caller asking for an
    // unknown kind gets no sign of it and works on the first button.
    EXPECT_EQ(&Board().GetButtonConfig(TOWER::tower_soldier),
              &Board().LIST_BUTTON_BUY_TOWER.front())
        << "a kind the board does not offer gives the first entry";
}

TEST_F(BuyTowerButtonTest, OpeningAFaceEndsTheSkillSelectionAndClosesTheSkillBoard) {
    std::vector<std::string> calls;
    // The fakes write each call into this list in the order it happens, so comparing the list
    // checks the order as well as the calls. It is cleared between steps, so that each check sees
    // only its own step.
    Board().context = test_fixtures::FakeBattleContext(calls);
    // The cast holds only because the context has just been filled with the fakes, whose caster is
    // a FakeSkillCaster.
    auto& skills = static_cast<test_fixtures::FakeSkillCaster&>(*Board().context.skills);

    ShowBuyFace();
    // With no skill selected there is nothing to deselect, so only the skill board is closed.
    EXPECT_EQ(calls, std::vector<std::string>{"HideSkillBoard"});
    calls.clear();
    skills.selected = true;
    Board().ShowBoard(TheButtonTower::Board::UpgradeOfSell, true);
    // The selection ends before the skill board closes.
    EXPECT_EQ(calls, (std::vector<std::string>{"DeselectSkill", "HideSkillBoard"}));
    calls.clear();
    Board().ShowBoard(TheButtonTower::Board::HideAll, true);
    EXPECT_TRUE(calls.empty()) << "closing the board leaves the skills alone";
}

TEST(BuyTowerButtonWithoutRecord, DoesNothingWhenShown) {
    testing_support::Harness harness;
    engine::GameObject& object = engine::GameObject::Create("Buy_Button");
    // The object stays inactive while its parts are attached, so the button is first shown with
    // _price already in place.
    object.SetActive(false);
    auto& button = object.AddComponent<BuyTowerButton>();
    auto& price = object.CreateChild("Price").AddComponent<engine::Text>();
    price.SetText("as laid out");
    button._price = price;
    object.SetActive(true);
    // The text from the layout survives, so showing a button with no tower record behind it
    // neither crashes nor writes an empty price.
    EXPECT_EQ(price.text(), "as laid out");
}

}  // namespace
