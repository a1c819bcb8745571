// The check-in's gift table: what each day grants, the authoring command that reads the
// kinds from the member names, and the one long-lived manager.

#include <gtest/gtest.h>

#include <cstddef>

#include "engine/core/GameObject.h"
#include "game/checkin/TheCheckInGiftManager.h"
#include "game/config/TheDataManager.h"
#include "game/foundation/TheEventManager.h"
#include "game/scenes/MainCode_Menu.h"
#include "support/Harness.h"

namespace {

using game::Gift;
using game::KIND_OF_GIFT;
using game::TheCheckInGiftManager;
using SKILL = game::TheEnumManager::SKILL;

// Gives the tests a booted game with a default player record and short access to the gift manager.
class CheckInGiftTest : public ::testing::Test {
protected:
    // The harness is a member and so is already built when this body resets the record.
    CheckInGiftTest() { game::TheDataManager::THE_PLAYER_DATA() = game::ThePlayerData{}; }

    static TheCheckInGiftManager& Gifts() { return *TheCheckInGiftManager::Instance(); }

    testing_support::Harness harness_;
};

TEST_F(CheckInGiftTest, EachDayGrantsTheAmountAndKindItsNameCarries) {
    // ASSERT, because the lookups that follow make no sense on a table of another size.
    ASSERT_EQ(Gifts().LIST_GIFT.size(), 35u);
    const struct {
        Gift gift;
        KIND_OF_GIFT kind;
        SKILL skill;  // skill gifts only
        int value;
        const char* icon;
    } cases[] = {
        {Gift::Gift_BoomFromSkySkill_2_1, KIND_OF_GIFT::Gifl_Is_Skill, SKILL::skill_fire_of_lord, 2,
         "skill_fire_of_lord"},
        {Gift::Gift_AddGem_20, KIND_OF_GIFT::Gift_Is_Gem, {}, 20, "gem"},
        // The blood gifts' names decide no skill: the table gives them poison charges.
        {Gift::Gift_AddBloodSkill_2, KIND_OF_GIFT::Gifl_Is_Skill, SKILL::skill_poison, 2,
         "skill_poison"},
        {Gift::Gift_GuardiaSkill_2_1, KIND_OF_GIFT::Gifl_Is_Skill, SKILL::skill_guardian, 2,
         "skill_guardian"},
        {Gift::Gift_MineOnRoadSkill_2_4, KIND_OF_GIFT::Gifl_Is_Skill, SKILL::skill_mine_on_road, 2,
         "skill_mine_on_road"},
        {Gift::Gift_AddGem_200, KIND_OF_GIFT::Gift_Is_Gem, {}, 200, "gem"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(game::ToString(c.gift));
        // Kept as a value, so the checks work on the test's own object and not on the entry in the
        // list.
        const TheCheckInGiftManager::GIFT_ELE gift = Gifts().GetGift(c.gift);
        EXPECT_EQ(gift.eGift, c.gift);
        EXPECT_EQ(gift.eKindOfGift, c.kind);
        // For gems the expected skill is only a placeholder {}, so it is not compared.
        if (c.kind == KIND_OF_GIFT::Gifl_Is_Skill) {
            EXPECT_EQ(gift.eSkill, c.skill);
        }
        EXPECT_EQ(gift.iValue, c.value);
        EXPECT_EQ(gift.sprIcon, c.icon);
    }
}

TEST_F(CheckInGiftTest, ReturnGiftAddsGemsOrChargesAndCountsTheGift) {
    game::ThePlayerData& player = game::TheDataManager::THE_PLAYER_DATA();
    // Starting amounts are read first, so the checks measure what was added and do not depend on
    // the defaults.
    const int gems = player.iPlayerGem;
    const int poison = player.GetNumberOfSkill(SKILL::skill_poison);
    Gifts().ReturnGift(Gift::Gift_AddGem_120);
    // Adds 2 poison charges; the 5 that ends the name is not the amount.
    Gifts().ReturnGift(Gift::Gift_AddBlood_2_5);
    EXPECT_EQ(player.iPlayerGem, gems + 120);
    EXPECT_EQ(player.GetNumberOfSkill(SKILL::skill_poison), poison + 2);
    EXPECT_EQ(player.iNumberOfGiftsReceived, 2);

    // The 35 gifts have the values 0 to 34, so 35 is the first one outside. It must not raise the
    // count of gifts received.
    Gifts().ReturnGift(static_cast<Gift>(35));
    EXPECT_EQ(player.iNumberOfGiftsReceived, 2) << "no gift past the track";
}

TEST_F(CheckInGiftTest, SoftListGiftRestoresKindsFromTheNamesAndKeepsAmountsAndSetSkills) {
    // A reference into the list, so the checks after SoftListGift see its changes. This relies on
    // the command editing the entries in place, since a reallocated list would leave the reference
    // dangling.
    TheCheckInGiftManager::GIFT_ELE& mine = Gifts().LIST_GIFT[10];  // Gift_MineOnRoadSkill_2_1
    // Kind, skill and amount are all made wrong here, and entry 1 gets another day's gift.
    // Everything but the amount of 5 should be put right.
    mine.eKindOfGift = KIND_OF_GIFT::Gift_Is_Gem;
    mine.eSkill = SKILL::skill_freeze;
    mine.iValue = 5;
    Gifts().LIST_GIFT[1].eGift = Gift::Gift_AddGem_200;

    Gifts().SoftListGift();
    EXPECT_TRUE(harness_.Logged("DONE!"));
    EXPECT_EQ(mine.eKindOfGift, KIND_OF_GIFT::Gifl_Is_Skill);
    EXPECT_EQ(mine.eSkill, SKILL::skill_mine_on_road);
    EXPECT_EQ(mine.iValue, 5) << "amounts belong to the designer";
    EXPECT_EQ(Gifts().LIST_GIFT[1].eGift, Gift::Gift_AddGem_20);
    EXPECT_EQ(Gifts().LIST_GIFT[4].eSkill, SKILL::skill_poison) << "no name test: skill kept";
    const auto shipped = TheCheckInGiftManager::DefaultGifts();
    for (std::size_t i = 0; i < shipped.size(); ++i) {
        // Entry 10 had its skill changed above and was checked there; the others must still match
        // the shipped table.
        if (i != 10) {
            EXPECT_EQ(Gifts().LIST_GIFT[i].eSkill, shipped[i].eSkill) << "day " << i + 1;
        }
    }
}

TEST_F(CheckInGiftTest, OneManagerSurvivesSceneChangesAndADuplicateGoes) {
    TheCheckInGiftManager* first = TheCheckInGiftManager::Instance();
    ASSERT_NE(first, nullptr);
    auto& duplicate = engine::GameObject::Create("Duplicate").AddComponent<TheCheckInGiftManager>();
    // The plain reference dangles once the duplicate is destroyed, so only this Ref is used after
    // the frame.
    const engine::Ref<TheCheckInGiftManager> second(duplicate);
    harness_.Frames(1);
    EXPECT_FALSE(second);
    EXPECT_EQ(TheCheckInGiftManager::Instance(), first);
    // ASSERT, since the next line calls the hook and needs it to be set.
    ASSERT_TRUE(game::MainCode_Menu::CHECK_IN().GiftCount) << "the duplicate left the menu's hook";
    EXPECT_EQ(game::MainCode_Menu::CHECK_IN().GiftCount(), 35);

    harness_.LoadScene("Menu");
    harness_.Frames(2);
    // The same address after the scene change shows that the manager was kept and not created
    // again.
    EXPECT_EQ(TheCheckInGiftManager::Instance(), first);
}

}  // namespace
