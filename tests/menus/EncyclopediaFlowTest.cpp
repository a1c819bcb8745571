/*
 * Drives the encyclopedia scene through its buttons and checks what a player would see and hear.
 * SetUp enters the book from the Menu scene, so the tests begin on a freshly opened book. They
 * then press entries, tabs and paging buttons by name, and compare the public widgets of
 * MainCode_Encyclopedia, the panels that can be found and the recorded sounds with literal values
 * or with the game's own tables. The scene object is reached through its singleton, which SetUp
 * checks for null before a test body dereferences it.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/battle/EnemyKinds.h"
#include "game/config/SceneNames.h"
#include "game/config/TheDataManager.h"
#include "game/encyclopedia/MainCode_Encyclopedia.h"
#include "game/foundation/TheEventManager.h"
#include "game/ui/TheUIManager.h"
#include "support/Harness.h"

namespace {

using game::MainCode_Encyclopedia;
using game::TheUIManager;
using SCENE = game::TheEnumManager::SCENE;

// These lists are compared whole with the recorded sounds, so an extra, missing or reordered sound
// fails the check as well as a wrong one.
const std::vector<std::string> kOneClick{"Audio/ui_click_next"};
const std::vector<std::string> kTwoClicks{"Audio/ui_click_next", "Audio/ui_click_next"};

// The book is opened from the menu, as a player does.
class EncyclopediaFlowTest : public ::testing::Test {
protected:
    // A fatal assertion that fails in SetUp makes googletest skip the test body, so no test runs
    // on the wrong scene or dereferences a null Book().
    void SetUp() override {
        harness_.LoadScene("Menu");
        harness_.Frames(1);
        harness_.Click(harness_.ButtonNamed("buBook"));
        WaitForTheSceneChange();
        ASSERT_TRUE(TheUIManager::isLoadingScene(SCENE::Encyclopedia));
        ASSERT_NE(MainCode_Encyclopedia::Instance(), nullptr);
    }

    // Long enough for the cover, the load and the uncover.
    void WaitForTheSceneChange() { harness_.Advance(0.9f); }

    // Looks the singleton up on each call instead of keeping a reference, so a test that leaves
    // the book and opens it again reads the instance that is current then.
    MainCode_Encyclopedia& Book() const { return *MainCode_Encyclopedia::Instance(); }

    // The sound record is emptied before the click, so a later check of soundsPlayed() covers this
    // press alone, whatever was pressed earlier in the test.
    void Press(const std::string& button) {
        harness_.ClearSounds();
        harness_.Click(harness_.ButtonNamed(button));
    }

    // The selection marker of a visible entry or tab.
    bool Marked(const std::string& button, std::size_t markerChild) const {
        // The marker's position differs by kind of button: tower, enemy and skill entries are read
        // with child 1, tabs with child 0. The index is not range checked, so a change in the
        // child order of these buttons must be carried over to the callers.
        const engine::GameObject& object = harness_.ButtonNamed(button).gameObject();
        return object.transform().children()[markerChild]->gameObject().activeSelf();
    }

    // The expected tip comes from the loaded data, so the paging tests depend on positions in the
    // list and not on the wording of the tips.
    std::string Tip(std::int32_t index) const {
        return game::TheDataManager::Instance()->GetTips(index);
    }

    // googletest builds a new fixture object for each test, so each one gets its own harness,
    // constructed before SetUp runs.
    testing_support::Harness harness_;
};

TEST_F(EncyclopediaFlowTest, OpensOnTheTowersPanelWithTheFirstTowerShown) {
    // A panel counts as shown when FindNamed returns it and as hidden when the result is null. The
    // same convention is used wherever these tests look at panels.
    EXPECT_NE(harness_.FindNamed("PanelTowers"), nullptr);
    EXPECT_EQ(harness_.FindNamed("PanelSkills"), nullptr);
    EXPECT_EQ(harness_.FindNamed("PanelTips"), nullptr);

    EXPECT_EQ(Book().towerNameTitle->text(), "ARCHER TOWER");
    EXPECT_EQ(Book().towerDescription->text(),
              "Cheap quick arrows at ground and air targets - Unlocked from the start");
    EXPECT_EQ(Book().txtDamage->text(), "12");
    EXPECT_EQ(Book().txtAttackSpeed->text(), "1 s");
    EXPECT_EQ(Book().txtRange->text(), "2.6 m");
    EXPECT_EQ(Book().towerMainIcon->sprite(), "icon_tower_archer");
    EXPECT_TRUE(Marked("tower_archer", 1));
    EXPECT_FALSE(Marked("tower_magic", 1));

    // Every enemy kind of the shipped tables, in their order, and nothing else.
    const auto& enemies = harness_.FindNamed("tranParent_ButtonEnemy")->transform().children();
    // The expected count follows the enum's name table, so a new enemy kind without an entry in
    // the grid fails here. The assertion is fatal because front() and back() below need a list
    // that is not empty.
    ASSERT_EQ(enemies.size(), game::EnumNames<game::TheEnumManager::ENEMY>::names.size());
    EXPECT_EQ(enemies.front()->gameObject().name(), "enemy_bad");
    EXPECT_EQ(enemies.back()->gameObject().name(), "boss_spide_yellow");
}

TEST_F(EncyclopediaFlowTest, EntriesFillTheInformationAreaWithTheirOwnPictureAndOnlyTheShownIsLit) {
    Press("tower_magic");
    EXPECT_EQ(harness_.soundsPlayed(), kOneClick);
    EXPECT_EQ(Book().towerNameTitle->text(), "MAGIC TOWER");
    EXPECT_EQ(Book().towerDescription->text(),
              "A witch hurls homing bolts that chase their target - Unlocks after you win level 2");
    EXPECT_EQ(Book().txtDamage->text(), "26");
    EXPECT_EQ(Book().txtAttackSpeed->text(), "1.5 s");
    EXPECT_EQ(Book().txtRange->text(), "2.7 m");
    EXPECT_EQ(Book().towerMainIcon->sprite(), "icon_tower_magic");
    EXPECT_TRUE(Marked("tower_magic", 1));
    EXPECT_FALSE(Marked("tower_archer", 1));

    // Enemies are shown in the same title, text and icon widgets as towers, so this press must
    // replace everything tower_magic left there. It must also move the marker between two separate
    // groups of entries.
    Press("enemy_bad");
    EXPECT_EQ(harness_.soundsPlayed(), kOneClick);
    EXPECT_EQ(Book().towerNameTitle->text(), "THUG");
    EXPECT_EQ(Book().towerDescription->text(),
              "A ragged street thug. Weak alone but they come in crowds.");
    EXPECT_EQ(Book().txtDamage->text(), "4");
    EXPECT_EQ(Book().txtAttackSpeed->text(), "1.2 s");
    EXPECT_EQ(Book().txtRange->text(), "1 m");
    EXPECT_EQ(Book().towerMainIcon->sprite(), "enemy_thug") << "the enemy's own picture";
    EXPECT_TRUE(Marked("enemy_bad", 1));
    EXPECT_FALSE(Marked("tower_magic", 1)) << "only the entry on the panel is lit";

    Press("tower_archer");
    EXPECT_EQ(Book().towerMainIcon->sprite(), "icon_tower_archer");
    // The sprite alone would not show a leftover here: the same Image displayed enemy_thug just
    // before, and its colour is a separate property that has to return to white.
    EXPECT_EQ(Book().towerMainIcon->color(), engine::Color::white()) << "no enemy tint left";
    EXPECT_TRUE(Marked("tower_archer", 1));
    EXPECT_FALSE(Marked("enemy_bad", 1));

    Press("Tab_SKILLS");
    Press("skill_freeze");
    // Two buttons were pressed since the last check, yet one click is expected, because
    // Press("skill_freeze") dropped the sounds made by the tab.
    EXPECT_EQ(harness_.soundsPlayed(), kOneClick);
    EXPECT_EQ(Book().skillNameTitle->text(), "Freeze x3");
    EXPECT_EQ(Book().skillDescription->text(),
              "Freezes every enemy close to the point for three seconds (longer with Deep "
              "Freeze).");
    EXPECT_EQ(Book().skillMainIcon->sprite(), "skill_freeze");
    EXPECT_TRUE(Marked("skill_freeze", 1));
    EXPECT_FALSE(Marked("skill_guardian", 1));
}

TEST_F(EncyclopediaFlowTest, TheLastEnemiesAreReachedByDraggingTheGrid) {
    // The button can still be found by name while it is scrolled out of view. The unchanged title,
    // still that of the entry shown on opening, proves that the click did not reach it.
    Press("boss_spide_yellow");
    EXPECT_EQ(Book().towerNameTitle->text(), "ARCHER TOWER") << "scrolled away, it takes no tap";

    // Drag the grid up by more than its hidden part, starting on an entry.
    const engine::Vector2 from = harness_.ButtonNamed("enemy_bad")
                                     .GetComponent<engine::RectTransform>()
                                     ->screenRect()
                                     .center();
    auto& platform = harness_.platform();
    platform.QueuePointerDown(from);
    harness_.Frames(1);
    // Each move gets its own frame, so the grid sees a gradual drag. The offsets run 50, 100 and
    // so on up to 12 * 50 = 600.
    for (int step = 1; step <= 12; ++step) {
        platform.QueuePointerMove(from + engine::Vector2{0.0f, 50.0f * static_cast<float>(step)});
        harness_.Frames(1);
    }
    // The release is at the same 600 offset as the last move, so letting go adds no further
    // movement.
    platform.QueuePointerUp(from + engine::Vector2{0.0f, 600.0f});
    harness_.Frames(1);
    EXPECT_EQ(Book().towerNameTitle->text(), "ARCHER TOWER") << "a drag is not a press";

    // The same press that was ignored at the start now selects the entry, which shows that the
    // drag really moved the grid.
    Press("boss_spide_yellow");
    EXPECT_EQ(Book().towerNameTitle->text(), "YELLOW SPIDER QUEEN");
    EXPECT_TRUE(Marked("boss_spide_yellow", 1));
}

TEST_F(EncyclopediaFlowTest, ATabShowsItsPanelAloneAndItsFirstEntry) {
    // Tabs and panels are matched by index, so both arrays must keep the same order.
    const char* const tabs[] = {"Tab_TOWERS", "Tab_SKILLS", "Tab_TIPS"};
    const char* const panels[] = {"PanelTowers", "PanelSkills", "PanelTips"};
    const engine::Color selected = engine::Color::FromRGBA8(246, 225, 156);
    const engine::Color other = engine::Color::FromRGBA8(190, 181, 182);
    // Opened in this order so that each tab is left for another one.
    for (const int chosen : {1, 2, 0, 2}) {
        SCOPED_TRACE(tabs[chosen]);
        Press(tabs[chosen]);
        // The tab's click, then the first entry's (or the next tip's).
        EXPECT_EQ(harness_.soundsPlayed(), kTwoClicks);
        // All three tabs are checked after each press, not just the chosen one, so a panel, marker
        // or label colour left on from the previous tab is caught.
        for (int i = 0; i < 3; ++i) {
            const bool on = i == chosen;
            EXPECT_EQ(harness_.FindNamed(panels[i]) != nullptr, on) << panels[i];
            EXPECT_EQ(Marked(tabs[i], 0), on) << tabs[i];
            const auto* label = harness_.ButtonNamed(tabs[i])
                                    .gameObject()
                                    .transform()
                                    .children()[1]
                                    ->gameObject()
                                    .GetComponent<engine::Text>();
            EXPECT_EQ(label->color(), on ? selected : other) << tabs[i];
        }
    }
    // The loop ends on the tips, so this is a second visit to the skills, and it must again start
    // from the first entry.
    Press("Tab_SKILLS");
    EXPECT_EQ(Book().skillNameTitle->text(), "Guardians");
    EXPECT_EQ(Book().skillMainIcon->sprite(), "skill_guardian");
    EXPECT_TRUE(Marked("skill_guardian", 1));
}

TEST_F(EncyclopediaFlowTest, TipsPageBothWaysWrapAndAdvanceOnEachOpening) {
    const auto last =
        static_cast<std::int32_t>(game::TheDataManager::Instance()->LIST_TIPS.size()) - 1;
    // The test expects tips 0, 1 and 2 by index, so the list needs at least three of them.
    ASSERT_GE(last, 2);

    Press("Tab_TIPS");
    EXPECT_EQ(Book().txtTipsContent->text(), Tip(1)) << "the first opening skips tip 0";
    Press("buBackTips");
    EXPECT_EQ(harness_.soundsPlayed(), kOneClick);
    EXPECT_EQ(Book().txtTipsContent->text(), Tip(0));
    Press("buBackTips");
    // Paging back from tip 0 wraps to the last index; with five tips, for example, that is tip 4.
    EXPECT_EQ(Book().txtTipsContent->text(), Tip(last)) << "back from the first";
    Press("buNextTips");
    EXPECT_EQ(harness_.soundsPlayed(), kOneClick);
    EXPECT_EQ(Book().txtTipsContent->text(), Tip(0)) << "forward from the last";

    // Tip 0 is on display when the loop starts. Each return to the tab moves one further, so the
    // first round shows tip 1 and the second tip 2, with no paging button pressed.
    for (const std::int32_t shown : {1, 2}) {
        Press("Tab_TOWERS");
        Press("Tab_TIPS");
        EXPECT_EQ(Book().txtTipsContent->text(), Tip(shown));
    }
}

TEST_F(EncyclopediaFlowTest, BackReturnsToTheMenuAndTheNextVisitStartsOver) {
    // Moves the book away from its opening state first, so that anything carried over to the next
    // visit would be visible.
    Press("tower_magic");
    Press("Tab_TIPS");
    Press("buBack");
    EXPECT_EQ(harness_.soundsPlayed(), std::vector<std::string>{"Audio/ui_click_back"});
    WaitForTheSceneChange();
    ASSERT_TRUE(TheUIManager::isLoadingScene(SCENE::Menu));

    harness_.Click(harness_.ButtonNamed("buBook"));
    WaitForTheSceneChange();
    ASSERT_TRUE(TheUIManager::isLoadingScene(SCENE::Encyclopedia));
    EXPECT_NE(harness_.FindNamed("PanelTowers"), nullptr);
    EXPECT_EQ(Book().towerNameTitle->text(), "ARCHER TOWER");
    Press("Tab_TIPS");
    // Had the tip position survived the trip to the menu, this opening would have moved on from
    // tip 1 to tip 2. Tip 1 again means that the count restarted.
    EXPECT_EQ(Book().txtTipsContent->text(), Tip(1));
}

}  // namespace
