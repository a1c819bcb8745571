// The battle tutorial of level 1 played by taps as a new player meets it, from a
// fresh data folder; and the slide tutorial paged from the settings.

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/io/Calendar.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/battle/Enemy.h"
#include "game/battle/MainCode_Gameplay.h"
#include "game/battle/TheObjPoolingManager.h"
#include "game/config/LaunchOptions.h"
#include "game/config/TheDataManager.h"
#include "game/scenes/MainCode_Menu.h"
#include "game/skills/ButtonSkill.h"
#include "game/skills/TheSkillManager.h"
#include "game/tutorial/TS_ChooseSkill.h"
#include "game/tutorial/TS_ChooseTower.h"
#include "game/tutorial/TS_UseSkill.h"
#include "game/tutorial/TutorialGame.h"
#include "game/tutorial/TutorialSlides.h"
#include "game/ui/TheUIManager.h"
#include "game/ui/animation/Pulse.h"
#include "support/Battles.h"
#include "support/Harness.h"

namespace {

using engine::Vector2;
using engine::Vector3;
using testing_support::kSlideSeconds;
using SKILL = game::TheEnumManager::SKILL;

// Level 1 as its file lays it out: the middle placement, the wave mark, and the
// road's end where it leaves the screen.
constexpr Vector2 kPlacement{-1.8f, 0.5f};
constexpr Vector2 kWaveMark{-8.0f, 1.5f};
constexpr Vector2 kVisibleRoadEnd{8.0f, 2.0f};

class TutorialFlowTest : public ::testing::Test {
protected:
    void SetUp() override {
        harness_.Frames(1);  // the data manager reads the tables and the new record
    }
    // The launch level is reached through a static call and outlasts the harness of one test, so
    // it is cleared here. Otherwise the 1 set by the third-level test would still hold in the next
    // test.
    void TearDown() override { game::LaunchOptions::level().reset(); }

    void OpenLevelOne() { testing_support::OpenBattle(harness_, 1); }

    // FindNamed without its second argument passes over hidden objects, so a non-null answer means
    // the hint is on screen. HintText passes true and reads hidden hints as well.
    bool HintShown(const std::string& name) const { return harness_.FindNamed(name) != nullptr; }
    std::string HintText(const std::string& name) const {
        const engine::GameObject* hint = harness_.FindNamed(name, true);
        if (hint == nullptr) {
            // A missing hint comes back as readable text, so the caller's comparison fails with
            // the hint's name in its message instead of stopping on a null pointer.
            return "(no hint " + name + ")";
        }
        return hint->GetComponentInChildren<engine::Text>(true)->text();
    }
    // The hints of the tutorial now on screen.
    std::vector<std::string> HintsShown() const {
        // The names stand in the order of the tutorial's steps. Callers compare the whole list,
        // which proves both that the expected hint shows and that none of the other five does.
        std::vector<std::string> shown;
        for (const char* name : {"HintClickOnPlacement", "HintChooseTower", "HintStartWave",
                                 "HintOpenSkillBoard", "HintChooseSkill", "HintUseSkill"}) {
            if (HintShown(name)) {
                shown.emplace_back(name);
            }
        }
        return shown;
    }
    // Where the fingertip of a shown pointer is; fails the test when it is hidden.
    Vector3 PointerAt(const std::string& name) const {
        const engine::GameObject* pointer = harness_.FindNamed(name);
        // EXPECT is used because gtest's ASSERT macros need a function returning void. After a
        // failure the zero vector lets the test carry on.
        EXPECT_NE(pointer, nullptr) << name << " shows";
        return pointer != nullptr ? pointer->transform().position() : Vector3{};
    }
    // Within a frame's walk of an enemy, or the step of the search for the road's end.
    static void ExpectAbove(Vector3 pointer, Vector2 target, float within = 1e-3f) {
        EXPECT_NEAR(pointer.x, target.x, within);
        // The fingertip belongs one world unit above its target: for the placement at (-1.8, 0.5)
        // the pointer must be at (-1.8, 1.5). Depth is not compared.
        EXPECT_NEAR(pointer.y, target.y + 1.0f, within);
    }
    // False covers three cases: no object, no Pulse on it, or a Pulse that is switched off. A true
    // answer therefore also proves that the object exists.
    static bool Pulsing(const engine::GameObject* object) {
        const auto* pulse = object != nullptr ? object->GetComponent<game::Pulse>() : nullptr;
        return pulse != nullptr && pulse->isActiveAndEnabled();
    }
    static engine::GameObject& GuardianButton() {
        // The button is looked up by its skill in the skill manager, so a battle has to be open
        // before this is called.
        return game::TheSkillManager::Instance()->GetButton(SKILL::skill_guardian)->gameObject();
    }
    static game::InputPlayer Input() { return game::MainCode_Gameplay::Instance()->eCURRENT_INPUT; }
    int TutorialStep() const {
        const engine::GameObject* root = harness_.FindNamed("TutorialGame", true);
        // -2 means there is no TutorialGame object at all. It is kept apart from -1, which
        // CurrentStep gives in a battle whose player has already finished the tutorial.
        return root != nullptr ? root->GetComponent<game::TutorialGame>()->CurrentStep() : -2;
    }

    void Tap(Vector2 at) {
        harness_.TapWorld(at.x, at.y);
        // The boards need time to slide in or out, so the wait is part of the tap and callers can
        // check the result at once.
        harness_.Advance(kSlideSeconds);
    }
    void Click(const std::string& button) {
        harness_.Click(harness_.ButtonNamed(button));
        harness_.Advance(kSlideSeconds);
    }
    // Waits a single frame rather than the slide time, so enemies have hardly moved when the
    // pointer is compared with them. The same click selects the skill and, when repeated,
    // deselects it.
    void ClickGuardian() {
        harness_.Click(
            *game::TheSkillManager::Instance()->GetButton(SKILL::skill_guardian)->Button());
        harness_.Frames(1);
    }

    // gtest builds a new fixture object for every test, so a harness held by value starts anew
    // with each one.
    testing_support::Harness harness_;
};

// One long walk through the tutorial: every check relies on the state left by the taps before it,
// so steps cannot be reordered or dropped on their own.
TEST_F(TutorialFlowTest, ANewPlayerIsWalkedThroughBuildingAWaveAndASkillByTaps) {
    OpenLevelOne();
    // The wait ends as soon as the hint shows. It is an ASSERT because the taps that follow make
    // no sense without the first step.
    ASSERT_TRUE(harness_.AdvanceUntil([this] { return HintShown("HintClickOnPlacement"); }, 2.0f))
        << "the first step shows within two seconds";
    harness_.Frames(1);
    EXPECT_EQ(HintsShown(), std::vector<std::string>{"HintClickOnPlacement"});
    ExpectAbove(PointerAt("PointerPlacement"), kPlacement);

    Tap(kPlacement);
    EXPECT_EQ(HintsShown(), std::vector<std::string>{"HintChooseTower"});
    EXPECT_EQ(HintText("HintChooseTower"), "Choose the archer tower");
    EXPECT_EQ(harness_.FindNamed("PointerPlacement"), nullptr);
    // The reference is kept because the button is looked at again after the purchase, when the
    // board may be hidden and a plain FindNamed would not find it. The pulse sits on the Icon
    // child, not on the button itself.
    const engine::GameObject& archerButton = *harness_.FindNamed("Buy_Button_Archer");
    EXPECT_TRUE(Pulsing(&archerButton.transform().Find("Icon")->gameObject()));

    // Closing the board turns the hint into the way back to it.
    harness_.TapWorld(-5.0f, -4.0f);  // open field
    harness_.Advance(kSlideSeconds);
    EXPECT_EQ(HintText("HintChooseTower"), game::TS_ChooseTower::kBoardClosedText);
    Tap(kPlacement);
    EXPECT_EQ(HintText("HintChooseTower"), "Choose the archer tower");

    Click("Buy_Button_Archer");
    EXPECT_EQ(HintsShown(), std::vector<std::string>{"HintStartWave"});
    EXPECT_FALSE(Pulsing(&archerButton.transform().Find("Icon")->gameObject()));
    // The pulse changes the icon's scale, so stopping it midway must also put the scale back to
    // exactly 1.
    EXPECT_EQ(archerButton.transform().Find("Icon")->localScale().x, 1.0f);
    ExpectAbove(PointerAt("PointerWave"), kWaveMark);

    Tap(kWaveMark);
    EXPECT_EQ(HintsShown(), std::vector<std::string>{}) << "a pause to watch the wave";
    // Together with the two-second wait below this brackets the pause: after the tap's own slide
    // time, the hint must still be absent at 7 seconds and present by 9.
    harness_.Advance(7.0f);
    EXPECT_EQ(HintsShown(), std::vector<std::string>{});
    ASSERT_TRUE(harness_.AdvanceUntil([this] { return HintShown("HintOpenSkillBoard"); }, 2.0f))
        << "about eight seconds later";
    EXPECT_TRUE(Pulsing(harness_.FindNamed("Button_Skills")));

    // The same button opens and closes the skill board. This click opens it, the next one closes
    // it and the third opens it again, so their number matters.
    Click("Button_Skills");
    EXPECT_FALSE(Pulsing(harness_.FindNamed("Button_Skills")));
    EXPECT_EQ(HintsShown(), std::vector<std::string>{"HintChooseSkill"});
    EXPECT_EQ(HintText("HintChooseSkill"), "Choose the guardian skill");
    EXPECT_TRUE(Pulsing(&GuardianButton()));

    // Closing the board turns the hint into the way back, to the corner the button is in.
    Click("Button_Skills");
    const std::string wayBack = HintText("HintChooseSkill");
    EXPECT_EQ(wayBack, game::TS_ChooseSkill::kBoardClosedText);
    const float buttonX = harness_.ButtonNamed("Button_Skills")
                              .GetComponent<engine::RectTransform>()
                              ->screenRect()
                              .center()
                              .x;
    // The wording is checked against the place where the button is really drawn. Moving the button
    // to the other half of the screen without changing the text makes the test fail.
    const bool onTheRight = buttonX > engine::Camera::kReferenceWidth / 2.0f;
    EXPECT_NE(wayBack.find(onTheRight ? "right-bottom" : "left-bottom"), std::string::npos);
    Click("Button_Skills");
    EXPECT_EQ(HintText("HintChooseSkill"), "Choose the guardian skill");

    ClickGuardian();
    // The later tap on the road sends guardians only in this input state, so the test stops here
    // if the choice was not taken.
    ASSERT_EQ(Input(), game::InputPlayer::ReadyToUseSkill);
    EXPECT_EQ(HintsShown(), std::vector<std::string>{"HintUseSkill"});
    EXPECT_EQ(HintText("HintUseSkill"), "Tap the road by the leading enemy to send guardians");
    EXPECT_FALSE(Pulsing(&GuardianButton())) << "the skill is chosen: the hand shows where";
    // The hand is over the enemy nearest the road's end.
    const game::Enemy* leader = nullptr;
    for (const auto& enemy : game::TheObjPoolingManager::Instance()->LIST_ENEMY_IN_GAMEPLAY) {
        // Empty references and inactive enemies in the list are skipped. Of the rest, the one with
        // the shortest straight line to the road's end wins, not the shortest way along the road.
        if (enemy && enemy->gameObject().activeInHierarchy() &&
            (leader == nullptr || Vector2::Distance(enemy->CurrentPos(), kVisibleRoadEnd) <
                                      Vector2::Distance(leader->CurrentPos(), kVisibleRoadEnd))) {
            leader = enemy.get();
        }
    }
    ASSERT_NE(leader, nullptr) << "the first wave is on the map";
    const Vector2 target = leader->CurrentPos();
    ExpectAbove(PointerAt("PointerUseSkill"), target, 0.05f);

    // Choosing again (deselecting) brings back the request for a skill.
    ClickGuardian();
    EXPECT_EQ(HintText("HintUseSkill"), game::TS_UseSkill::kNoSkillText);
    EXPECT_TRUE(Pulsing(&GuardianButton()));
    EXPECT_EQ(harness_.FindNamed("PointerUseSkill"), nullptr);
    // The third click on the skill: selected, deselected, and now selected again, as the tap below
    // needs.
    ClickGuardian();

    // The position is read again instead of using target, because the enemy has walked on during
    // the two clicks since.
    Tap(leader->CurrentPos());
    EXPECT_EQ(HintsShown(), std::vector<std::string>{});
    EXPECT_EQ(harness_.FindNamed("PointerUseSkill"), nullptr);
    EXPECT_FALSE(Pulsing(&GuardianButton()));
    // This stored value is what keeps the tutorial away from the player's later battles, as the
    // second OpenLevelOne shows within the same harness and data folder.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("tut"), 1);
    EXPECT_TRUE(harness_.Logged("Finish tutorial"));

    // The next battle of the same player has no tutorial.
    OpenLevelOne();
    // The first battle had to show its first hint within this same time, so its absence here means
    // something.
    harness_.Advance(2.0f);
    EXPECT_EQ(HintsShown(), std::vector<std::string>{});
    EXPECT_EQ(harness_.FindNamed("PointerPlacement"), nullptr);
    EXPECT_EQ(TutorialStep(), -1);
}

TEST_F(TutorialFlowTest, APlayerAtTheThirdLevelHasItMarkedCompleteWithoutSeeingIt) {
    // Levels count from zero here, so 2 is the third level. The battle opened is still level 1,
    // which shows that the player's progress decides, not the level being played. It must be set
    // before the scene loads.
    game::TheDataManager::THE_PLAYER_DATA().iCurrentLevel = 2;
    game::LaunchOptions::level() = 1;  // `velmora --level 1`
    harness_.LoadScene("Gameplay");
    harness_.Advance(2.0f);
    EXPECT_EQ(HintsShown(), std::vector<std::string>{});
    EXPECT_EQ(harness_.FindNamed("PointerPlacement"), nullptr);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("tut"), 1);
    // The stored value is 1 just as after a played tutorial. The absent log line tells the two
    // ways of getting there apart.
    EXPECT_FALSE(harness_.Logged("Finish tutorial"));
}

TEST_F(TutorialFlowTest, OpeningTheSkillBoardEarlyFinishesBothStepsWaitingForIt) {
    OpenLevelOne();
    harness_.Frames(2);
    ASSERT_EQ(HintsShown(), std::vector<std::string>{"HintClickOnPlacement"});

    Click("Button_Skills");
    // Moved on once for each of the two steps: past the placement and the tower.
    EXPECT_EQ(HintsShown(), std::vector<std::string>{"HintStartWave"});
    // Steps count from zero: placement 0, tower 1, start of the wave 2. One click moved the
    // tutorial from 0 to 2.
    EXPECT_EQ(TutorialStep(), 2);

    // Both finished steps are skipped: no wait, no request to open the open board.
    harness_.Advance(1.0f);  // the wave mark shows
    Tap(kWaveMark);
    EXPECT_EQ(HintsShown(), std::vector<std::string>{"HintChooseSkill"});
    // Starting the wave moves on from 2 to 5, past the pause at 3 and the opening of the skill
    // board at 4.
    EXPECT_EQ(TutorialStep(), 5);
    // Skipping steps is not finishing: the value stays 0 until the skill has been used.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("tut"), 0);
}

// The wave mark is never tapped here, so the enemy list stays empty and the pointer has to fall
// back on the road.
TEST_F(TutorialFlowTest, WithNoEnemyOnTheMapTheHandPointsAtTheRoadsEnd) {
    OpenLevelOne();
    harness_.Frames(2);
    Click("Button_Skills");  // finishes the two skill-board steps
    ClickGuardian();         // finishes the choice: straight to using it
    ASSERT_EQ(HintsShown(), std::vector<std::string>{"HintUseSkill"});
    ASSERT_TRUE(game::TheObjPoolingManager::Instance()->LIST_ENEMY_IN_GAMEPLAY.empty());
    // No enemy moves the pointer here, so the tolerance is for the search step alone. The expected
    // place is (8, 3), one unit above the road's end.
    ExpectAbove(PointerAt("PointerUseSkill"), kVisibleRoadEnd, 0.06f);

    Tap({0.0f, -1.5f});  // the road
    EXPECT_EQ(HintsShown(), std::vector<std::string>{});
    EXPECT_EQ(engine::PlayerPrefs::GetInt("tut"), 1);
}

// Slides of the settings popup, over the menu and over a battle.
class SlideTutorialFlowTest : public TutorialFlowTest,
                              public ::testing::WithParamInterface<const char*> {
protected:
    void TearDown() override {
        // The base part has to be called by hand because this override replaces it. CHECK_IN is
        // static as well and is set back to its default so that one scene's run does not colour
        // the next.
        TutorialFlowTest::TearDown();
        game::MainCode_Menu::CHECK_IN() = {};
    }
    std::string Caption() const {
        // This and the two readers below look for shown objects and use the result at once, so the
        // slides popup must be open when they are called.
        return harness_.FindNamed("txtCaption")->GetComponent<engine::Text>()->text();
    }
    std::string Page() const {
        return harness_.FindNamed("txtPage")->GetComponent<engine::Text>()->text();
    }
    std::string Slide() const {
        return harness_.FindNamed("imaMain")->GetComponent<engine::Image>()->sprite();
    }
};

// Runs once for each scene named in the INSTANTIATE line, since the settings button, and the
// slides behind it, must work in both.
TEST_P(SlideTutorialFlowTest, PagesBothWaysWithWrapAndOpensAtTheFirstSlideEachTime) {
    const std::string scene = GetParam();
    if (scene == "Gameplay") {
        testing_support::OpenBattle(harness_, 2);  // a battle without the battle tutorial
    } else {
        harness_.LoadScene(scene);
        harness_.Frames(1);
        harness_.TakeTodaysGift();
    }
    const auto& slides = game::kTutorialSlides;
    Click("buSetting");
    Click("buHowToPlay");
    ASSERT_TRUE(game::TheUIManager::IsShowing(game::PopupID::Tutorial));
    EXPECT_EQ(Slide(), slides[0].sprite);
    EXPECT_EQ(Caption(), slides[0].caption);
    // The page number counts from one and the array from zero, so slides[0] is page 1. The text
    // also fixes the number of slides at six.
    EXPECT_EQ(Page(), "1 / 6");

    // Drops the sounds of the two clicks that opened the popup, so the list compared below holds
    // just the four paging clicks.
    harness_.ClearSounds();
    Click("buLeft");
    // Index 0 wraps back to 5. The three clicks to the right then lead through 0 and 1 to 2, which
    // is page 3.
    EXPECT_EQ(Slide(), slides[5].sprite) << "left of the first is the last";
    EXPECT_EQ(Caption(), slides[5].caption);
    EXPECT_EQ(Page(), "6 / 6");
    Click("buRight");
    EXPECT_EQ(Page(), "1 / 6") << "right of the last is the first";
    Click("buRight");
    Click("buRight");
    EXPECT_EQ(Slide(), slides[2].sprite);
    EXPECT_EQ(Page(), "3 / 6");
    EXPECT_EQ(harness_.soundsPlayed(),
              (std::vector<std::string>{"Audio/ui_click_back", "Audio/ui_click_next",
                                        "Audio/ui_click_next", "Audio/ui_click_next"}));

    // The popup is closed while on page 3, so finding page 1 after reopening proves that the
    // position is reset and not remembered.
    Click("buDone");
    EXPECT_FALSE(game::TheUIManager::IsShowing(game::PopupID::Tutorial));
    EXPECT_TRUE(game::TheUIManager::IsShowing(game::PopupID::Setting)) << "back to the settings";
    Click("buHowToPlay");
    EXPECT_EQ(Page(), "1 / 6");
}

INSTANTIATE_TEST_SUITE_P(Scenes, SlideTutorialFlowTest, ::testing::Values("Menu", "Gameplay"));

}  // namespace
