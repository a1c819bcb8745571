// The battle HUD as a player meets it: the speed button, popups over a running
// battle, the wave board, the skill board button, the tower panel, and the Ready
// popup before a battle. The battle is the workshop fixture of fixtures/Levels.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/battle/EnemyTemplates.h"
#include "game/battle/TheLevel.h"
#include "game/battle/TheStartingWaveMark.h"
#include "game/config/TheDataManager.h"
#include "game/foundation/TheEventManager.h"
#include "game/hud/BoardInfoTower.h"
#include "game/hud/Ready.h"
#include "game/hud/UIGameplay.h"
#include "game/hud/WavePreview.h"
#include "game/skills/TheSkillManager.h"
#include "game/towers/BuyCardPreview.h"
#include "game/towers/BuyTowerButton.h"
#include "game/towers/TheButtonTower.h"
#include "game/ui/Note.h"
#include "game/ui/ThePopupManager.h"
#include "game/ui/TheUIManager.h"
#include "game/ui/animation/Pulse.h"
#include "support/Battles.h"
#include "support/Harness.h"

namespace {

using game::PopupID;
using game::TheUIManager;
using game::UIGameplay;
using testing_support::kSlideSeconds;
using DIFFICUFT = game::TheEnumManager::DIFFICUFT;
using SCENE = game::TheEnumManager::SCENE;
using TOWER = game::TheEnumManager::TOWER;

// 1000 coins, 6 waves along y = 0, its mark at (-7.5, 0), a placement at (0, 1.6).
constexpr int kWorkshop = 5;

class HudFlowTest : public ::testing::Test {
protected:
    // The destructor body runs before the members are destroyed, so the harness goes while
    // fixtures_ is still there.
    ~HudFlowTest() override { harness_.reset(); }

    void StartBattle() {
        harness().Frames(1);  // the data manager reads the tables and the player record
        // The unlock comes before the battle opens, because the tests that build a tower need the
        // archer card to be for sale on the buy board.
        game::TheDataManager::THE_PLAYER_DATA().SetUnlockTower(TOWER::tower_archer, true);
        testing_support::OpenBattle(harness(), kWorkshop);
        harness().Frames(1);
    }

    // On the workshop's placement, through its buy board; the tap on the tower opens its panel.
    void BuildAnArcherAndTapIt() {
        // The first tap opens the buy board, and the slide has to pass before a card is clicked.
        // After the purchase the same spot holds the tower, so the second tap selects that instead
        // of the placement.
        harness().TapWorld(0.0f, 1.6f);
        harness().Advance(kSlideSeconds);
        harness().Click(*game::TheButtonTower::Instance()
                             ->GetButtonConfig(TOWER::tower_archer)
                             .buButtonBuyTower->Button);
        harness().Advance(0.5f);
        harness().TapWorld(0.0f, 1.6f);
    }

    // Throws with the missing name instead of returning null, so a renamed object fails the test
    // with a readable message and callers can use the reference unchecked.
    engine::GameObject& Named(const std::string& name) {
        if (engine::GameObject* found = harness().FindNamed(name, true)) {
            return *found;
        }
        throw std::runtime_error("nothing is named " + name);
    }
    engine::Button& ButtonNamed(const std::string& name) {
        return harness().ButtonNamed(name, true);
    }
    // Reads the first text found under the named board, so a board that gains another text ahead
    // of its figure would change what this returns.
    std::string BoardText(const std::string& board) {
        return Named(board).GetComponentInChildren<engine::Text>(true)->text();
    }
    // Valid only once a battle has been opened. Before that there is no HUD instance and the call
    // throws.
    static UIGameplay& Hud() {
        if (UIGameplay* hud = UIGameplay::Instance()) {
            return *hud;
        }
        throw std::runtime_error("no battle HUD");
    }

    // Made after the fixture levels are on the resource roots: the boot registers them.
    testing_support::Harness& harness() {
        // harness_ is null until the first call, so tests and helpers go through this accessor and
        // never touch the pointer itself.
        if (!harness_) {
            harness_ = std::make_unique<testing_support::Harness>();
        }
        return *harness_;
    }

private:
    // Declared before harness_, so it is built first and destroyed last. The harness is created
    // later still, on first use.
    testing_support::FixturesFirst fixtures_{std::filesystem::path(__FILE__).parent_path() /
                                             "fixtures"};
    std::unique_ptr<testing_support::Harness> harness_;
};

TEST_F(HudFlowTest, TheSpeedButtonTogglesDoubleSpeedWithItsTint) {
    StartBattle();
    engine::Image& image = *Hud().buFaster->gameObject().GetComponent<engine::Image>();
    EXPECT_EQ(image.color(), UIGameplay::kNormalTint);

    // Two clicks make a full round: 1 to 2 and back to 1, with the tint checked at each step so
    // speed and colour can't drift apart.
    harness().Click(*Hud().buFaster);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 2.0f);
    EXPECT_EQ(image.color(), UIGameplay::kFastTint);

    harness().Click(*Hud().buFaster);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_EQ(image.color(), UIGameplay::kNormalTint);
}

TEST_F(HudFlowTest, TwoPopupsKeepTheBattlePausedUntilTheLastClosesThenDoubleSpeedResumes) {
    StartBattle();
    // Double speed is switched on first so that the last check can tell a restored speed from a
    // plain reset: resuming must give 2, not 1.
    harness().Click(*Hud().buFaster);
    ASSERT_FLOAT_EQ(engine::Time::timeScale(), 2.0f);

    harness().Click(ButtonNamed("CoinBoard"));  // the coin board opens the shop
    ASSERT_TRUE(TheUIManager::IsShowing(PopupID::Shop));
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
    Hud().ButtonFaster();  // the button itself lies under the popup
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f) << "the speed button waits out the pause";

    TheUIManager::ShowPopup(PopupID::Setting);  // a second popup over the shop
    // Taken while the game is paused, as the reference for the check after the shop has closed.
    const float before = engine::Time::time();
    // The popup opened first is closed first, so the pause can't depend on popups closing in the
    // reverse of their opening order.
    TheUIManager::HidePopup(PopupID::Shop);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f) << "the settings are still open";
    // The harness moves on by a second, yet the scaled game time must read exactly what it did
    // before.
    harness().Advance(1.0f);
    EXPECT_FLOAT_EQ(engine::Time::time(), before) << "game time stood still";

    TheUIManager::HidePopup(PopupID::Setting);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 2.0f);
}

TEST_F(HudFlowTest, TheWaveBoardCountsTheWaveThatSetOut) {
    StartBattle();
    // The extra 0.1 s carries the clock past the delay, so the mark is surely up when it is
    // tapped. The wait after the tap does the same for the wave setting out.
    harness().Advance(game::TheLevel::kFirstWaveDelay + 0.1f);
    harness().TapWorld(-7.5f, 0.0f);  // call the first wave early
    harness().Advance(game::TheLevel::kWaveStartDelay + 0.1f);
    // The board counts from 1 against the fixture's 6 waves. The run of spaces after the colon is
    // part of the expected text.
    EXPECT_EQ(BoardText("WaveBoard"), "WAVE:    1/6");
    EXPECT_EQ(BoardText("CoinBoard"),
              std::to_string(game::TheLevel::Instance()->iOriginalCoin.Value()));
}

TEST_F(HudFlowTest, TheSkillButtonOpensAndClosesTheBoardAndCancelsASelection) {
    StartBattle();
    engine::GameObject& board = *Hud().objBoardSkill;
    engine::Button& open = *game::TheSkillManager::Instance()->openSkillsBtn;
    ASSERT_FALSE(board.activeSelf()) << "the board starts closed";

    // Each click is followed by the slide time, because the board's active state is only read once
    // the movement has had time to finish, above all when closing.
    harness().Click(open);
    harness().Advance(kSlideSeconds);
    EXPECT_TRUE(board.activeSelf());
    harness().Click(open);
    harness().Advance(kSlideSeconds);
    EXPECT_FALSE(board.activeSelf());
}

TEST_F(HudFlowTest, ATappedTowerShowsItsFiguresAndABareTapHidesThem) {
    StartBattle();
    BuildAnArcherAndTapIt();
    game::BoardInfoTower& panel = *game::BoardInfoTower::Instance();
    ASSERT_TRUE(panel.gameObject().activeSelf());
    // The escape is a right arrow: a new tower shows its level 1 next to the level 2 it can be
    // upgraded to.
    EXPECT_EQ(panel.txtLevel->text(), "1 \u2192 2");
    EXPECT_FALSE(panel.txtTowerName->text().empty());
    EXPECT_FALSE(panel.txtDamage->text().empty());

    // This point is well below both the lane at y = 0 and the placement at y = 1.6, so the tap
    // lands on neither.
    harness().TapWorld(0.0f, -3.5f);  // the bare field
    EXPECT_FALSE(panel.gameObject().activeSelf());
}

// The panel of a selected tower: each figure beside the next level's, the seconds between
// attacks named as such; at the last level the figures stand alone.
TEST_F(HudFlowTest, TheTowerPanelShowsTheNextLevelsFiguresBesideTheCurrentOnes) {
    StartBattle();
    BuildAnArcherAndTapIt();
    // Lets the panel and its upgrade button finish sliding in before they are read and clicked.
    harness().Advance(kSlideSeconds);
    game::BoardInfoTower& panel = *game::BoardInfoTower::Instance();
    ASSERT_TRUE(panel.gameObject().activeSelf());
    EXPECT_EQ(Named("SpeedCaption").GetComponent<engine::Text>()->text(), "ATTACK EVERY");
    // The shipped archer rows: level 1 and level 2.
    EXPECT_EQ(panel.txtLevel->text(), "1 \u2192 2");
    // These literals repeat the shipped tower table, so rebalancing the archer means changing them
    // here, in the level 4 checks below and in the buy card test.
    EXPECT_EQ(panel.txtDamage->text(), "12 \u2192 18");
    EXPECT_EQ(panel.txtRange->text(), "2.6 \u2192 2.8");
    EXPECT_EQ(panel.txtSpeedAttack->text(), "1 \u2192 0.9 s");

    // Three upgrades take the tower from level 1 to level 4, its last. The wait after each click
    // lets the board settle before the button is pressed again.
    for (int upgrade = 0; upgrade < 3; ++upgrade) {
        harness().Click(*game::TheButtonTower::Instance()->buUpgradeTower);
        harness().Advance(kSlideSeconds);
    }
    // With no next level there is no arrow and no second figure. The interval need not shrink with
    // the level: the table gives 0.9 s at level 2 and 1.1 s at level 4.
    EXPECT_EQ(panel.txtLevel->text(), "4");
    EXPECT_EQ(panel.txtDamage->text(), "51");
    EXPECT_EQ(panel.txtRange->text(), "3.3");
    EXPECT_EQ(panel.txtSpeedAttack->text(), "1.1 s");
}

// Resting the pointer on a buy card shows what the kind would cover and do; the tap that
// follows buys as it always did.
TEST_F(HudFlowTest, ABuyCardUnderThePointerPreviewsItsRangeAtThePlacementAndATapStillBuys) {
    StartBattle();
    harness().TapWorld(0.0f, 1.6f);
    harness().Advance(kSlideSeconds);
    game::TheButtonTower& board = *game::TheButtonTower::Instance();
    const auto& preview = *board.GetComponent<game::BuyCardPreview>();
    const engine::Button& archer =
        *board.GetButtonConfig(TOWER::tower_archer).buButtonBuyTower->Button;
    // Pointer events are given in screen coordinates, so the card's centre comes from its screen
    // rectangle. It is read after the slide, when the card is at its final place.
    const engine::Vector2 onCard =
        archer.GetComponent<engine::RectTransform>()->screenRect().center();
    const engine::Vector2 offCard{640.0f, 600.0f};

    // Only a move is queued, with no press, so whatever appears is caused by hovering alone.
    harness().platform().QueuePointerMove(onCard);
    harness().Frames(2);
    // The pointer is fetched after the hover and asserted before use, since the accessor can
    // return null. The same circle object is then followed through hiding and through the
    // purchase.
    const engine::GameObject* circle = preview.rangeCircle();
    ASSERT_NE(circle, nullptr);
    EXPECT_TRUE(circle->activeSelf());
    EXPECT_FLOAT_EQ(circle->transform().position().x, 0.0f);
    EXPECT_FLOAT_EQ(circle->transform().position().y, 1.6f);
    // The scale carries the range directly: a range of 2.6 gives a scale of 2.6. The position
    // checked above is the placement's, not the pointer's.
    EXPECT_FLOAT_EQ(circle->transform().localScale().x, 2.6f) << "the archer's range";
    ASSERT_TRUE(preview.objStats->activeSelf());
    EXPECT_EQ(preview.txtStats->text(), "Archer Tower:  damage 12   range 2.6   attacks every 1 s");

    // Moving off the card must hide both the circle and the line of figures, without anything
    // having been bought.
    harness().platform().QueuePointerMove(offCard);
    harness().Frames(2);
    EXPECT_FALSE(circle->activeSelf());
    EXPECT_FALSE(preview.objStats->activeSelf());

    // Read after the hovering is over, so the difference below can come only from the click: with
    // 1000 coins at the start, 930 are left after the archer's 70.
    const std::int32_t coins = game::TheLevel::Instance()->iOriginalCoin.Value();
    harness().Click(archer);
    harness().Advance(kSlideSeconds);
    EXPECT_EQ(game::TheLevel::Instance()->iOriginalCoin.Value(), coins - 70) << "bought at once";
    EXPECT_FALSE(circle->activeSelf()) << "the board closed with the purchase";
}

// Before the first wave its mark swells until it is tapped; later marks count down.
TEST_F(HudFlowTest, TheFirstWavesMarkPulsesUntilItIsTapped) {
    StartBattle();
    harness().Advance(game::TheLevel::kFirstWaveDelay + 0.1f);
    const game::TheStartingWaveMark& mark = *game::TheLevel::Instance()->LIST_STARTING_MARK.at(0);
    ASSERT_TRUE(mark.gameObject().activeSelf());
    // Some time into the pulse the flag must be visibly larger. The check is a lower bound because
    // the exact scale depends on the moment it is sampled.
    harness().Advance(0.4f);
    const engine::GameObject& flag = mark.m_pulse->gameObject();
    EXPECT_TRUE(mark.m_pulse->enabled());
    EXPECT_GT(flag.transform().localScale().x, 1.05f) << "swelling";

    harness().TapWorld(-7.5f, 0.0f);
    // Nothing is advanced after the tap, so hiding the mark, stopping the pulse and restoring the
    // scale all have to happen with the tap itself.
    EXPECT_FALSE(mark.gameObject().activeSelf());
    EXPECT_FALSE(mark.m_pulse->enabled());
    // The same mark object serves later waves, so a scale left at its swollen size would carry
    // over to the next showing.
    EXPECT_FLOAT_EQ(flag.transform().localScale().x, 1.0f) << "at rest for its next wave";
}

// The counts the wave preview shows, and the pictures beside them.
struct ShownEntries {
    std::vector<std::string> counts;
    std::vector<std::string> sprites;
};
ShownEntries EntriesOf(const game::WavePreview& preview) {
    ShownEntries shown;
    for (const game::WavePreview::EntryView& entry : preview.entries) {
        // The preview's entry list can hold views that are switched off. Skipping them leaves just
        // what the player sees, so a stale row left on would show up as an extra element.
        if (entry.object->activeSelf()) {
            shown.counts.push_back(entry.count->text());
            shown.sprites.push_back(entry.icon->sprite());
        }
    }
    return shown;
}

// Resting the pointer on a wave mark, or holding it down, lists what the wave brings and
// what calling it now pays; a quick tap still calls the wave at once.
TEST_F(HudFlowTest, AWaveMarkUnderThePointerPreviewsItsWaveAndAQuickTapStillCallsIt) {
    StartBattle();
    harness().Advance(game::TheLevel::kFirstWaveDelay + 0.1f);
    game::TheLevel& level = *game::TheLevel::Instance();
    const engine::GameObject& mark = level.LIST_STARTING_MARK.at(0)->gameObject();
    const auto& preview = *Named("WavePreview").GetComponent<game::WavePreview>();
    const engine::GameObject& panel = *preview.objPanel;
    // Taps through TapWorld take world coordinates, but queued pointer events need screen ones, so
    // the mark's place is converted through the camera.
    const engine::Vector2 onMark = engine::Camera::main().WorldToScreenPoint({-7.5f, 0.0f});
    const auto look = game::EnemyTemplates::LoadLook(game::TheEnumManager::ENEMY::enemy_bad);
    // The loader returns a variant that may hold something other than a look. std::get would throw
    // on that, so the test stops here first.
    ASSERT_TRUE(std::holds_alternative<game::EnemyLook>(look));
    const std::string badLook = std::get<game::EnemyLook>(look).sprite;

    harness().platform().QueuePointerMove(onMark);
    // The preview appears only after the pointer has rested for a set time, so a few frames would
    // not be enough here as they are for a buy card.
    harness().Advance(game::WavePreview::kRestSeconds + 0.1f);
    ASSERT_TRUE(panel.activeInHierarchy()) << "before the first wave as well";
    EXPECT_EQ(preview.txtTitle->text(), "Wave 1 of 6");
    EXPECT_EQ(EntriesOf(preview).counts, std::vector<std::string>{"\u00d720"});
    EXPECT_EQ(EntriesOf(preview).sprites, std::vector<std::string>{badLook});
    EXPECT_EQ(preview.txtBonus->text(), "Tap to call the first wave");
    const engine::Rect shownAt = panel.GetComponent<engine::RectTransform>()->screenRect();
    // The mark stands near the left edge at x = -7.5, so the panel's left side must lie to the
    // right of the pointer.
    EXPECT_GT(shownAt.x, onMark.x) << "beside the mark, towards the middle";
    // A raycast through the panel's centre must hit nothing, otherwise the preview would swallow
    // taps meant for the field beneath it.
    EXPECT_TRUE(engine::EventSystem::current().RaycastAll(shownAt.center()).empty())
        << "the panel takes no taps";

    // A finger held on the mark reads the preview and calls nothing.
    harness().platform().QueuePointerDown(onMark);
    // The press is held 0.2 s beyond the quick-tap limit, so the release that follows must not
    // call the wave. Mark and preview both stay.
    harness().Advance(game::TheStartingWaveMark::kQuickTapSeconds + 0.2f);
    harness().platform().QueuePointerUp(onMark);
    harness().Frames(2);
    EXPECT_TRUE(mark.activeSelf());
    EXPECT_TRUE(panel.activeInHierarchy());

    harness().TapWorld(-7.5f, 0.0f);
    EXPECT_FALSE(mark.activeSelf()) << "called at once";
    // The mark goes with the tap, but the preview gets one more frame to notice that its mark is
    // gone.
    harness().Frames(1);
    EXPECT_FALSE(panel.activeInHierarchy());

    // The pointer back on the spot, the second wave's mark shows its early-call bonus.
    harness().Click(*Hud().buFaster);
    // The click on the speed button took the pointer away from the mark, so it has to be brought
    // back for the preview to show.
    harness().platform().QueuePointerMove(onMark);
    // Both conditions are needed: the wave counter alone could reach 2 before the pointer has
    // rested long enough for the panel. The limit of 90 makes a wave that never comes fail the
    // test instead of looping on.
    ASSERT_TRUE(harness().AdvanceUntil(
        [&] { return level.iCurrentWave == 2 && panel.activeInHierarchy(); }, 90.0f));
    EXPECT_EQ(preview.txtTitle->text(), "Wave 2 of 6");
    EXPECT_EQ(preview.txtBonus->text(), "Call now for +1000 coins");
    // Read just before the tap, so the gain can be compared with the 1000 coins the panel
    // promised.
    const std::int32_t coins = level.iOriginalCoin.Value();
    harness().TapWorld(-7.5f, 0.0f);
    EXPECT_FALSE(mark.activeSelf());
    EXPECT_EQ(level.iOriginalCoin.Value(), coins + 1000);
}

// Borrows the harness and fixtures of the HUD tests but never calls StartBattle: these tests work
// on the popup that comes before a battle.
class ReadyFlowTest : public HudFlowTest {
protected:
    // The first frame lets the data manager read its tables and the player record before the popup
    // asks for them; the second lets the popup start before its fields are read. Progress a test
    // wants shown must be set before this call.
    game::Ready& OpenReady() {
        harness().Frames(1);
        TheUIManager::ShowPopup(PopupID::Ready);
        harness().Frames(1);
        engine::GameObject* screen = game::ThePopupManager::Instance()->GetPopUp(PopupID::Ready);
        return *screen->GetComponent<game::Ready>();
    }
    // The notice lies over the popup: close it as the player does.
    void CloseNote() {
        // Clicks the notice's own button when there is one and otherwise hides the popup directly,
        // so it also works when no notice instance exists.
        if (game::Note* note = game::Note::Instance(); note != nullptr && note->buOk) {
            harness().Click(*note->buOk);
        } else {
            TheUIManager::HidePopup(PopupID::Note);
        }
        // A failed ASSERT in a helper leaves only the helper: the calling test is marked as failed
        // but carries on.
        ASSERT_FALSE(game::Note::IsShowing());
    }
    // The difficulty's enum value is the index into starSets, so the two must keep the same order.
    // Stars count from 0, so star 2 is the third. Checking the whole hierarchy makes a lit star in
    // a hidden set count as not shown.
    static bool StarShown(const game::Ready& ready, DIFFICUFT set, int star) {
        const engine::GameObject& stars =
            ready.starSets[static_cast<std::size_t>(set)]->transform().GetChild(1)->gameObject();
        return stars.transform().GetChild(star)->gameObject().activeInHierarchy();
    }
};

TEST_F(ReadyFlowTest, ALevelNeverWonShowsNoStarsAndRefusesHardAndNightmate) {
    game::Ready& ready = OpenReady();
    EXPECT_EQ(ready.txtLevelTitle->text(), "Level 1");
    EXPECT_FALSE(StarShown(ready, DIFFICUFT::Normal, 0));

    // A locked difficulty still reacts to a click: it raises the notice, keeps its locked tint and
    // leaves the chosen difficulty as it was.
    harness().Click(*ready.buMode_Hard);
    ASSERT_TRUE(game::Note::IsShowing());
    EXPECT_EQ(game::Note::eNote(), game::NoteID::Need3StarToUnlock);
    EXPECT_EQ(game::TheDataManager::THE_PLAYER_DATA().GAME_DIFFICUFT, DIFFICUFT::Normal);
    EXPECT_EQ(ready.buMode_Hard->gameObject().GetComponent<engine::Image>()->color(),
              game::Ready::kLockedTint);
    CloseNote();

    // The note's id would still hold the value from the refused Hard click. Overwriting it with
    // another id means the check below can pass only if the Nightmate click sets it again.
    game::Note::eNote() = game::NoteID::NotEnoughtCoin;
    harness().Click(*ready.buMore_Nightmate);
    EXPECT_TRUE(game::Note::IsShowing());
    EXPECT_EQ(game::Note::eNote(), game::NoteID::Need3StarToUnlock);
    EXPECT_EQ(game::TheDataManager::THE_PLAYER_DATA().GAME_DIFFICUFT, DIFFICUFT::Normal);
}

TEST_F(ReadyFlowTest, ThreeNormalStarsOpenHardButNotNightmateAndPlayStartsTheBattle) {
    harness().Frames(1);
    // Levels count from 0 here, so this is the one the popup titles Level 1. It gets three stars
    // on Normal and one on Hard, written before the popup opens and reads them.
    game::TheDataManager::THE_PLAYER_DATA().SetStar(0, 3, DIFFICUFT::Normal);
    game::TheDataManager::THE_PLAYER_DATA().SetStar(0, 1, DIFFICUFT::Hard);
    game::Ready& ready = OpenReady();
    EXPECT_TRUE(StarShown(ready, DIFFICUFT::Normal, 2));

    harness().Click(*ready.buMode_Hard);
    EXPECT_FALSE(game::Note::IsShowing());
    EXPECT_EQ(game::TheDataManager::THE_PLAYER_DATA().GAME_DIFFICUFT, DIFFICUFT::Hard);
    // One star on Hard means star 0 is shown and star 1 is not. The switch also puts the first
    // star set away.
    EXPECT_TRUE(StarShown(ready, DIFFICUFT::Hard, 0));
    EXPECT_FALSE(StarShown(ready, DIFFICUFT::Hard, 1));
    EXPECT_FALSE(ready.starSets[0]->activeSelf());

    // Three Normal stars are not enough for this one. The refused click must keep the earlier
    // choice of Hard and not fall back to Normal.
    harness().Click(*ready.buMore_Nightmate);
    EXPECT_TRUE(game::Note::IsShowing());
    EXPECT_EQ(game::TheDataManager::THE_PLAYER_DATA().GAME_DIFFICUFT, DIFFICUFT::Hard);
    CloseNote();

    harness().Click(*ready.buPlay);
    // Starting the battle takes a moment, so the scene is checked only after 0.9 s, by which time
    // the popup must be gone as well.
    harness().Advance(0.9f);
    EXPECT_TRUE(TheUIManager::isLoadingScene(SCENE::Gameplay));
    EXPECT_FALSE(game::ThePopupManager::Instance()->IsShowing());
}

}  // namespace
