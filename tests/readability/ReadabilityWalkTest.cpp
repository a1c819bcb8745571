// Every screen a player meets, read as the window draws it: each visible text must
// stand out from the picture behind it and fit its rectangle. The failure list
// names the screen and the text.

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/platform/sdl/ReadabilityProbe.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/checkin/CheckIn.h"
#include "game/config/SceneNames.h"
#include "game/config/TheDataManager.h"
#include "game/foundation/EnumNames.h"
#include "game/hud/UIGameplay.h"
#include "game/hud/Victory.h"
#include "game/scenes/MainCode_Menu.h"
#include "game/screens/HouseAdCard.h"
#include "game/screens/HouseAdProvider.h"
#include "game/services/AdsManager.h"
#include "game/towers/BuyTowerButton.h"
#include "game/towers/TheButtonTower.h"
#include "game/tutorial/TS_ChooseSkill.h"
#include "game/tutorial/TS_ChooseTower.h"
#include "game/tutorial/TS_UseSkill.h"
#include "game/tutorial/TutorialHint.h"
#include "game/ui/Note.h"
#include "game/ui/ThePopupManager.h"
#include "game/ui/TheUIManager.h"
#include "support/Battles.h"
#include "support/Harness.h"

namespace {

using game::NoteID;
using game::PopupID;
using game::TheUIManager;
using SCENE = game::TheEnumManager::SCENE;
using TOWER = game::TheEnumManager::TOWER;

// The workshop fixture: 1000 coins, its wave mark at (-7.5, 0), a placement at (0, 1.6).
constexpr int kWorkshop = 5;
constexpr float kSettleSeconds = 1.5f;

template <class E>
std::vector<E> AllOf() {
    std::vector<E> members;
    for (std::int32_t i = 0; i < game::EnumCount<E>(); ++i) {
        members.push_back(static_cast<E>(i));
    }
    return members;
}

class ReadabilityWalk : public ::testing::Test {
protected:
    // With the fixture levels first (the workshop battle), or over the game's own levels.
    explicit ReadabilityWalk(bool fixtureLevels)
        : fixtures_(fixtureLevels
                        ? std::make_unique<testing_support::FixturesFirst>(
                              std::filesystem::path(__FILE__).parent_path().parent_path() / "e2e" /
                              "fixtures")
                        : nullptr) {}

    void SetUp() override {
        if (!probe_.ready()) {
            GTEST_SKIP() << "the UI font (DejaVu Sans Bold) is not installed";
        }
        harness_.Frames(1);
        // The daily gift is read on its own screen, not over every menu visit.
        game::MainCode_Menu::CHECK_IN().CheckToShowCheckInPopup = nullptr;
    }

    void Read(const std::string& screen, float settle = kSettleSeconds) {
        harness_.Advance(settle);
        for (const std::string& problem : probe_.Check(engine::EventSystem::current())) {
            failures_.push_back(screen + ": " + problem);
        }
    }
    void ReadPopups(const std::string& scene) {
        for (const PopupID popup : AllOf<PopupID>()) {
            TheUIManager::ShowPopup(popup);
            Read(scene + " + popup " + std::string(game::NameOf(popup)));
            TheUIManager::HidePopup(popup);
            harness_.Advance(0.5f);
        }
    }
    void ExpectNoFailures() {
        std::string list;
        for (const std::string& failure : failures_) {
            list += "\n  " + failure;
        }
        EXPECT_TRUE(failures_.empty()) << failures_.size() << " unreadable texts:" << list;
    }

    engine::ReadabilityProbe probe_;
    std::unique_ptr<testing_support::FixturesFirst> fixtures_;
    testing_support::Harness harness_;
    std::vector<std::string> failures_;
};

class ReadabilityWalkTest : public ReadabilityWalk {
protected:
    ReadabilityWalkTest() : ReadabilityWalk(true) {}
};

// Level 1 as a new player meets it, with its battle tutorial.
class GameLevelReadabilityTest : public ReadabilityWalk {
protected:
    GameLevelReadabilityTest() : ReadabilityWalk(false) {}
};

TEST_F(ReadabilityWalkTest, EveryTextOfEveryMenuScenePopupAndNoticeIsReadable) {
    for (const SCENE scene : AllOf<SCENE>()) {
        if (scene == SCENE::Gameplay) {
            continue;  // the battle has its own walk below
        }
        const std::string name(game::NameOf(scene));
        harness_.LoadScene(name);
        Read(name);
    }
    harness_.LoadScene("Menu");
    ReadPopups("Menu");
    // The amount a claim floats up, over the parchment of the daily gift.
    TheUIManager::ShowPopup(PopupID::CheckIn);
    harness_.Advance(0.5f);
    harness_.Click(*game::CheckIn::Find()->claim);
    Read("Menu + popup CheckIn, gift claimed", 0.4f);  // the amount at its full size
    TheUIManager::HidePopup(PopupID::CheckIn);
    harness_.Advance(0.5f);
    for (const NoteID note : AllOf<NoteID>()) {
        game::Note::ShowPopupNote(note);
        Read("Menu + notice " + std::string(game::NameOf(note)));
        TheUIManager::HidePopup(PopupID::Note);
        harness_.Advance(0.5f);
    }
    ExpectNoFailures();
}

TEST_F(ReadabilityWalkTest, EveryTextOfTheBattleHudWithItsBoardsAndPopupsIsReadable) {
    game::TheDataManager::THE_PLAYER_DATA().SetUnlockTower(TOWER::tower_archer, true);
    testing_support::OpenBattle(harness_, kWorkshop);
    Read("battle");
    harness_.platform().QueuePointerMove(
        engine::Camera::main().WorldToScreenPoint({-7.5f, 0.0f}));  // on the wave mark
    Read("battle + next-wave preview");
    harness_.platform().QueuePointerMove({640.0f, 600.0f});
    game::UIGameplay::Instance()->ShowBoardSkill(true, false);
    Read("battle + skill board");
    game::UIGameplay::Instance()->ShowBoardSkill(false, false);
    harness_.TapWorld(0.0f, 1.6f);
    Read("battle + buy board");
    const engine::Button& archer = *game::TheButtonTower::Instance()
                                        ->GetButtonConfig(TOWER::tower_archer)
                                        .buButtonBuyTower->Button;
    // The widest preview line: every kind's card in turn under the pointer.
    for (const auto& entry : game::TheButtonTower::Instance()->LIST_BUTTON_BUY_TOWER) {
        harness_.platform().QueuePointerMove(
            entry.buButtonBuyTower->GetComponent<engine::RectTransform>()->screenRect().center());
        harness_.Frames(2);
        Read("battle + preview of " + game::ToString(entry.eTowerKind));
    }
    harness_.Click(archer);
    harness_.Advance(0.5f);
    harness_.TapWorld(0.0f, 1.6f);
    Read("battle + tower board and information panel");
    harness_.TapWorld(0.0f, -3.5f);
    game::UIGameplay::Instance()->ShowLastWaveText();
    Read("battle + last-wave banner");
    ReadPopups("battle");
    ExpectNoFailures();
}

TEST_F(GameLevelReadabilityTest, EveryHintOfTheBattleTutorialAndEveryHouseCardIsReadable) {
    testing_support::OpenBattle(harness_, 1);  // a new player: the tutorial runs
    // The texts a step writes into its hint besides the hint's own.
    const std::map<std::string, std::vector<std::string>> rewrites{
        {"HintChooseTower", {game::TS_ChooseTower::kBoardClosedText}},
        {"HintChooseSkill", {game::TS_ChooseSkill::kBoardClosedText}},
        {"HintUseSkill", {game::TS_UseSkill::kNoSkillText}},
    };
    std::vector<game::TutorialHint*> hints;
    for (engine::GameObject* root : engine::SceneRoots()) {
        for (game::TutorialHint* hint : root->GetComponentsInChildren<game::TutorialHint>(true)) {
            hints.push_back(hint);
            hint->Show(false);
        }
    }
    ASSERT_EQ(hints.size(), 6U);
    for (game::TutorialHint* hint : hints) {
        const std::string name = hint->gameObject().name();
        std::vector<std::string> texts{hint->Text()};
        if (const auto found = rewrites.find(name); found != rewrites.end()) {
            texts.insert(texts.end(), found->second.begin(), found->second.end());
        }
        hint->Show(true);
        for (const std::string& text : texts) {
            hint->SetText(text);
            Read("tutorial " + name);
        }
        hint->Show(false);
    }

    // The victory popup's doubling offer once a house video has paid it.
    harness_.Advance(game::HouseAdProvider::kStartUpSeconds);
    TheUIManager::ShowPopup(PopupID::Victory);
    harness_.Advance(kSettleSeconds);
    harness_.Click(*game::ThePopupManager::Instance()
                        ->GetPopUp(PopupID::Victory)
                        ->GetComponent<game::Victory>()
                        ->buWatchAds);
    harness_.Advance(game::HouseAdProvider::kRewardedSeconds);
    harness_.Click(*harness_.FindNamed("HouseAdCard")->GetComponent<game::HouseAdCard>()->buClose);
    ASSERT_TRUE(game::ThePopupManager::Instance()
                    ->GetPopUp(PopupID::Victory)
                    ->GetComponent<game::Victory>()
                    ->_gotReward);
    Read("battle + victory popup, claim paid");
    TheUIManager::HidePopup(PopupID::Victory);

    harness_.LoadScene("Menu");
    harness_.Advance(game::HouseAdProvider::kStartUpSeconds);
    game::AdsManager& ads = game::AdsManager::Instance();
    for (int card = 0; card < 4; ++card) {
        // Rewarded and interstitial cards in turn, each with the next picture.
        if (card % 2 == 0) {
            ASSERT_TRUE(ads.ShowRewarded([](bool /*rewarded*/) {}));
        } else {
            ads.ShowInter();
        }
        Read("house card " + std::to_string(card) + " counting down");
        harness_.Advance(game::HouseAdProvider::kRewardedSeconds);
        Read("house card " + std::to_string(card) + " after its countdown");
        harness_.KeyUpEscape();
        harness_.Frames(2);
    }
    ExpectNoFailures();
}

}  // namespace
