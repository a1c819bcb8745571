// Skills cast as a player does it: click a skill on the board, tap the field, wait.
// The level is the workshop fixture of fixtures/Levels: enemies walk along y = 0.

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/Enemy.h"
#include "game/battle/MainCode_Gameplay.h"
#include "game/battle/TheObjPoolingManager.h"
#include "game/config/PlayerDataFile.h"
#include "game/config/TheDataManager.h"
#include "game/skills/ButtonSkill.h"
#include "game/skills/TheSkillManager.h"
#include "game/towers/BuyTowerButton.h"
#include "game/towers/Soldier.h"
#include "game/towers/TheButtonTower.h"
#include "game/towers/Tower.h"
#include "support/Battles.h"
#include "support/Harness.h"

namespace {

using engine::Vector2;
using game::ButtonSkill;
using game::TheSkillManager;
using testing_support::kSlideSeconds;
using INPUT_PLAYER = game::MainCode_Gameplay::INPUT_PLAYER;
using SKILL = game::TheEnumManager::SKILL;
using TOWER = game::TheEnumManager::TOWER;

constexpr int kWorkshop = 5;
// A build placement 1.6 above the road. The tower test taps this one point throughout, so it
// stands for an empty placement first and for a tower once the archer is bought.
constexpr Vector2 kPlacement{0.0f, 1.6f};
constexpr Vector2 kWaveMark{-7.5f, 0.0f};
// Open field, away from the road and the placements.
constexpr Vector2 kField{-5.0f, 3.5f};

// StartBattle has to come first in each test: harness_ is null until then, and the static helpers
// read singletons and the current runtime, which need a running battle. The tests then act through
// ClickSkill and Tap and read the result back from the skill manager, the skill's button and the
// battle's input state.
class SkillFlowTest : public ::testing::Test {
protected:
    // A fresh game whose player holds these freeze charges, in the workshop battle.
    void StartBattle(std::int32_t freezeCharges = 2) {
        harness_ = std::make_unique<testing_support::Harness>();
        harness().Frames(1);  // the data manager reads the tables and the player record
        // These writes sit between two steps on purpose. They follow the frame that loads the
        // record, which would otherwise replace them, and they come before the battle opens, so
        // the skill board starts out with the given charges.
        auto& player = game::TheDataManager::THE_PLAYER_DATA();
        player.iSkillFreeze = freezeCharges;
        player.SetUnlockTower(TOWER::tower_archer, true);
        testing_support::OpenBattle(harness(), kWorkshop);
    }

    testing_support::Harness& harness() { return *harness_; }

    // Throws instead of using ASSERT_NE, because a fatal assertion needs a function that returns
    // void. GoogleTest reports the exception as a failure of the running test, and callers get a
    // reference they need not check.
    static TheSkillManager& Skills() {
        TheSkillManager* manager = TheSkillManager::Instance();
        if (manager == nullptr) {
            throw std::runtime_error("the battle has no skill board");
        }
        return *manager;
    }
    static ButtonSkill& SkillButton(SKILL skill) {
        ButtonSkill* button = Skills().GetButton(skill);
        if (button == nullptr) {
            throw std::runtime_error("no button for the skill");
        }
        return *button;
    }
    static INPUT_PLAYER Input() { return game::MainCode_Gameplay::Instance()->eCURRENT_INPUT; }
    // Reads the sign's own active flag, so the answer does not depend on whether the board around
    // it is open.
    static bool SignShown(SKILL skill) { return SkillButton(skill)._selectionSign->activeSelf(); }
    static std::string Charges(SKILL skill) { return SkillButton(skill)._storeText->text(); }

    // The board starts closed: the player opens it from its button first.
    void ClickSkill(SKILL skill) {
        // Clicking the open button is tied to the board's state, so ClickSkill can be called twice
        // in a row whether or not the board has closed in between.
        if (!Skills().gameObject().activeSelf()) {
            harness().Click(*Skills().openSkillsBtn);
            harness().Advance(0.35f);  // the slide in
        }
        harness().Click(*SkillButton(skill).Button());
        harness().Frames(1);
    }
    // Lets the slide time pass after the tap, so a board that the tap opened or closed has come to
    // rest. A check of the moment right after a cast uses TapWorld and a single frame instead.
    void Tap(Vector2 at) {
        harness().TapWorld(at.x, at.y);
        harness().Advance(kSlideSeconds);
    }

    // Counts root objects that are active and carry a Soldier themselves. Inactive soldiers, or
    // soldiers nested under another object, would not be counted.
    static int LiveSoldiers() {
        int count = 0;
        for (engine::GameObject* object : engine::Runtime::Current().roots()) {
            if (object->activeInHierarchy() && object->GetComponent<game::Soldier>() != nullptr) {
                ++count;
            }
        }
        return count;
    }

    // Returns the first match in list order, not the one furthest along the road, and null when
    // there is none. Frozen enemies are skipped, so after a freeze a second call cannot return the
    // enemy that was hit.
    static game::Enemy* FirstWalkingEnemy() {
        for (const auto& enemy : game::TheObjPoolingManager::Instance()->LIST_ENEMY_IN_GAMEPLAY) {
            if (enemy && enemy->gameObject().activeInHierarchy() && !enemy->bIsFreeze) {
                return enemy.get();
            }
        }
        return nullptr;
    }

    // Declared before harness_, so it is built first and destroyed last: the fixtures folder stays
    // in force for the harness's whole life. The path is taken from this source file's own
    // location.
    testing_support::FixturesFirst fixtures_{std::filesystem::path(__FILE__).parent_path() /
                                             "fixtures"};
    std::unique_ptr<testing_support::Harness> harness_;
};

TEST_F(SkillFlowTest, ASelectedSkillIsCastAtTheTapAndItsChargeIsSpentAndSaved) {
    StartBattle(1);
    harness().Advance(1.1f);
    harness().TapWorld(kWaveMark.x, kWaveMark.y);  // calls the first wave
    // The wait ends once an enemy is past x = -5, which is 2.5 units to the right of the tapped
    // mark, or fails after 30 seconds.
    ASSERT_TRUE(harness().AdvanceUntil(
        [] {
            const game::Enemy* enemy = FirstWalkingEnemy();
            return enemy != nullptr && enemy->transform().position().x > -5.0f;
        },
        30.0f))
        << "the first wave walks onto the field";
    EXPECT_EQ(Charges(SKILL::skill_freeze), "1");

    ClickSkill(SKILL::skill_freeze);
    EXPECT_EQ(Skills().currentSkill, SKILL::skill_freeze);
    EXPECT_EQ(Input(), INPUT_PLAYER::ReadyToUseSkill);
    EXPECT_TRUE(SignShown(SKILL::skill_freeze));

    // Looked up again because the enemies kept walking while the board slid in. The pointer is
    // kept for the check after the cast, since FirstWalkingEnemy no longer returns a frozen enemy.
    game::Enemy* target = FirstWalkingEnemy();
    ASSERT_NE(target, nullptr);
    const engine::Vector3 at = target->transform().position();
    harness().TapWorld(at.x, at.y);
    harness().Frames(1);

    EXPECT_TRUE(target->bIsFreeze) << "the freeze reached the enemy under the tap";
    EXPECT_EQ(game::TheDataManager::THE_PLAYER_DATA().iSkillFreeze, 0);
    EXPECT_EQ(Skills().currentSkill, SKILL::Null);
    EXPECT_EQ(Input(), INPUT_PLAYER::Normal);
    EXPECT_FALSE(SignShown(SKILL::skill_freeze));
    // The single charge went from 1 to 0, so the label changes from "1" to the empty text and the
    // frame takes its empty colour. With charges left, neither would be expected.
    EXPECT_EQ(Charges(SKILL::skill_freeze), ButtonSkill::kEmptyText);
    EXPECT_EQ(SkillButton(SKILL::skill_freeze)._frame->color(), ButtonSkill::kFrameEmpty);
    EXPECT_FALSE(SkillButton(SKILL::skill_freeze).Button()->interactable());

    // Even once cooled down, an empty skill stays unclickable and cannot be selected.
    harness().Advance(SkillButton(SKILL::skill_freeze)._cooldown + 0.5f);
    EXPECT_FALSE(SkillButton(SKILL::skill_freeze).Button()->interactable());
    // Calls the manager directly, because the button is not interactable. This shows that the
    // manager refuses an empty skill by itself.
    Skills().SelectSkill(SKILL::skill_freeze);
    EXPECT_EQ(Skills().currentSkill, SKILL::Null);
    EXPECT_EQ(Input(), INPUT_PLAYER::Normal);

    harness().LoadScene("Menu");  // leaving the battle saves the record
    harness().WaitForSaves();
    const auto saved = game::PlayerDataFile::Load(harness().dataFolder() / "PlayerData.xml");
    // Stops here if the file was not read, so that a zero in a record that never came from disk
    // cannot satisfy the next check.
    ASSERT_EQ(saved.status, game::PlayerDataFile::Status::Loaded);
    EXPECT_EQ(saved.record.iSkillFreeze, 0);
}

TEST_F(SkillFlowTest, ATapOnATowerWithASkillReadyCastsInsteadOfOpeningTheBoard) {
    StartBattle();
    harness().Advance(1.1f);
    Tap(kPlacement);
    harness().Click(*game::TheButtonTower::Instance()
                         ->GetButtonConfig(TOWER::tower_archer)
                         .buButtonBuyTower->Button);
    harness().Advance(kSlideSeconds);
    // The board has to be gone before the cast. Otherwise the later check that it is not showing
    // could not tell what the tap on the tower did.
    ASSERT_FALSE(game::TheButtonTower::Instance()->IsShowing());

    ClickSkill(SKILL::skill_guardian);
    EXPECT_EQ(Charges(SKILL::skill_guardian), ButtonSkill::kUnlimitedText);
    Tap(kPlacement);

    EXPECT_FALSE(game::TheButtonTower::Instance()->IsShowing()) << "no upgrade face";
    EXPECT_EQ(LiveSoldiers(), 2) << "two guardians without the upgrade";
    EXPECT_EQ(Input(), INPUT_PLAYER::Normal);
    EXPECT_EQ(Charges(SKILL::skill_guardian), ButtonSkill::kUnlimitedText) << "never runs out";

    // The next tap on the tower is an ordinary one again.
    Tap(kPlacement);
    EXPECT_TRUE(game::TheButtonTower::Instance()->IsShowing());
}

TEST_F(SkillFlowTest, SelectingTheSelectedSkillAgainCancelsIt) {
    StartBattle();
    harness().Advance(1.1f);
    ClickSkill(SKILL::skill_guardian);
    ASSERT_EQ(Input(), INPUT_PLAYER::ReadyToUseSkill);

    ClickSkill(SKILL::skill_guardian);
    EXPECT_EQ(Skills().currentSkill, SKILL::Null);
    EXPECT_EQ(Input(), INPUT_PLAYER::Normal);
    EXPECT_FALSE(SignShown(SKILL::skill_guardian));

    // With the skill still selected, this tap would put two guardians on the field, as it does in
    // the cooldown test. Zero soldiers therefore proves that the second click cancelled the
    // selection.
    Tap(kField);
    EXPECT_EQ(LiveSoldiers(), 0) << "nothing was cast";
}

TEST_F(SkillFlowTest, AUsedSkillCoolsDownBeforeItCanBeSelectedAgain) {
    StartBattle();
    harness().Advance(1.1f);
    ButtonSkill& guardian = SkillButton(SKILL::skill_guardian);
    ClickSkill(SKILL::skill_guardian);
    Tap(kField);
    ASSERT_EQ(LiveSoldiers(), 2);

    EXPECT_FALSE(guardian.Button()->interactable());
    // Slightly below 1, because Tap already let the slide time pass after the cast. The same head
    // start is why the check at half the cooldown allows 0.05 around 0.5.
    EXPECT_GT(guardian._timerImg->fillAmount(), 0.9f);
    harness().Advance(guardian._cooldown / 2.0f);
    EXPECT_NEAR(guardian._timerImg->fillAmount(), 0.5f, 0.05f);

    harness().ClearSounds();
    // Sounds were cleared just before, so the list compared below holds nothing but what this
    // refused selection played.
    Skills().SelectSkill(SKILL::skill_guardian);  // a caller other than the button
    EXPECT_EQ(Skills().currentSkill, SKILL::Null);
    EXPECT_EQ(harness().soundsPlayed(), std::vector<std::string>{"Audio/ui_click_back"});

    // The two halves add up to the full cooldown, and the extra 0.1 seconds carries the clock past
    // its end, so the fill can be compared with exactly 0.
    harness().Advance(guardian._cooldown / 2.0f + 0.1f);
    EXPECT_EQ(guardian._timerImg->fillAmount(), 0.0f);
    EXPECT_TRUE(guardian.Button()->interactable());
    ClickSkill(SKILL::skill_guardian);
    EXPECT_EQ(Skills().currentSkill, SKILL::skill_guardian);
}

}  // namespace
