// The skill board's buttons: what each shows for its charges and its cool-down, and
// the two board faults (a skill twice, a cast with nothing selected).

#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/config/TheDataManager.h"
#include "game/skills/ButtonSkill.h"
#include "game/skills/SkillBoardBuilder.h"
#include "game/skills/TheSkillManager.h"
#include "support/Harness.h"

namespace {

using game::ButtonSkill;
using game::TheSkillManager;
using SKILL = game::TheEnumManager::SKILL;

// Builds a full skill board on a canvas for each test. The order matters: one frame lets the data
// manager load, the board is built under the canvas, and a second frame lets the new components
// start before a test reads them.
class SkillButtonTest : public ::testing::Test {
protected:
    SkillButtonTest() {
        harness_.Frames(1);  // the data manager reads the player record
        engine::GameObject& canvas = engine::GameObject::Create("HUD");
        canvas.AddComponent<engine::Canvas>();
        game::SkillBoardBuilder::Build(canvas);
        harness_.Frames(1);
    }

    // The pointer is dereferenced without a check, so pass only a skill that has a button on the
    // built board.
    static ButtonSkill& Button(SKILL skill) {
        return *TheSkillManager::Instance()->GetButton(skill);
    }

    testing_support::Harness harness_;
};

TEST_F(SkillButtonTest, ShowsChargesAndIsClickableOnlyWhenCooledDownWithCharges) {
    struct Case {
        SKILL skill;
        std::int32_t charges;   // in the player record
        float secondsSinceUse;  // against a 10 s cool-down
        std::string text;
        engine::Color frame;
        bool clickable;
    };
    // Each row pairs a stock with a time since the last use. With 3 charges and a 10 s cool-down,
    // 10.5 s leaves the button clickable and 9.5 s does not, while text and frame stay the same.
    // With 0 charges the text is Empty and no waiting time helps.
    const Case cases[] = {
        {SKILL::skill_freeze, 3, 100.0f, "3", ButtonSkill::kFrameWithCharges, true},
        {SKILL::skill_freeze, 3, 10.5f, "3", ButtonSkill::kFrameWithCharges, true},
        {SKILL::skill_freeze, 3, 9.5f, "3", ButtonSkill::kFrameWithCharges, false},
        {SKILL::skill_fire_of_lord, 1, 100.0f, "1", ButtonSkill::kFrameWithCharges, true},
        {SKILL::skill_mine_on_road, 0, 100.0f, "Empty", ButtonSkill::kFrameEmpty, false},
        {SKILL::skill_poison, 0, 1.0f, "Empty", ButtonSkill::kFrameEmpty, false},
        // The guardian's stock is unlimited whatever the record says.
        {SKILL::skill_guardian, 0, 100.0f, "∞", ButtonSkill::kFrameWithCharges, true},
        {SKILL::skill_guardian, 0, 2.0f, "∞", ButtonSkill::kFrameWithCharges, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(game::ToString(c.skill) + " with " + std::to_string(c.charges) + " charges, " +
                     std::to_string(c.secondsSinceUse) + " s after a use");
        // The stock is written to the shared player record, which the button reads on Refresh, so
        // it has to be set first.
        game::TheDataManager::THE_PLAYER_DATA().SetNumberOfSkill(c.skill, c.charges);
        ButtonSkill& button = Button(c.skill);
        button._cooldown = 10.0f;
        // The use is moved into the past instead of running frames. For a row of 100 s the stored
        // time can be negative early in a run, and the button must still count as cooled down.
        button._activationTime = engine::Time::time() - c.secondsSinceUse;
        button.Refresh();
        EXPECT_EQ(button._storeText->text(), c.text);
        EXPECT_EQ(button._frame->color(), c.frame);
        EXPECT_EQ(button.Button()->interactable(), c.clickable);
    }
}

TEST_F(SkillButtonTest, EveryButtonIsReadyWhenTheBattleStarts) {
    for (const SKILL skill : {SKILL::skill_guardian, SKILL::skill_freeze, SKILL::skill_fire_of_lord,
                              SKILL::skill_mine_on_road, SKILL::skill_poison}) {
        EXPECT_TRUE(Button(skill).IsReady()) << game::ToString(skill);
        // A fill of 0 means that no part of the cool-down image covers the button.
        EXPECT_EQ(Button(skill)._timerImg->fillAmount(), 0.0f) << game::ToString(skill);
        EXPECT_FALSE(Button(skill)._selectionSign->activeSelf()) << game::ToString(skill);
    }
}

TEST_F(SkillButtonTest, ACastWithNothingSelectedOnlyWarns) {
    // The count is read before the cast, so the check holds whatever stock the player record
    // starts with.
    const std::int32_t freezes = game::TheDataManager::THE_PLAYER_DATA().iSkillFreeze;
    TheSkillManager::Instance()->ActivateSkill({0.0f, 0.0f});
    EXPECT_TRUE(harness_.Logged(TheSkillManager::kNullSkillLog));
    EXPECT_EQ(game::TheDataManager::THE_PLAYER_DATA().iSkillFreeze, freezes);
}

// Assembles a small board by hand, because the fixture's builder makes a regular one and this case
// needs the same skill listed twice.
TEST(SkillBoardTest, TwoButtonsOfOneSkillLeaveTheBoardUnset) {
    testing_support::Harness harness;
    harness.Frames(1);
    engine::GameObject& board = engine::GameObject::Create("BoardSkill");
    auto& manager = board.AddComponent<TheSkillManager>();
    for (int i = 0; i < 2; ++i) {
        engine::GameObject& object = board.CreateChild("Freeze");
        object.AddComponent<engine::Button>();
        auto& button = object.AddComponent<ButtonSkill>();
        button.skill = SKILL::skill_freeze;
        // Both buttons are in the list before the next frame runs, so the manager sees the
        // duplicate when it goes through its buttons.
        manager._skillBtns.push_back(button);
    }
    harness.Frames(1);
    EXPECT_TRUE(harness.Logged(TheSkillManager::kDuplicateSkillLog));
}

}  // namespace
