// The battle controller: which level it loads, what a tap on the field does, what
// keeps a tap from the field, and the record saved when the battle is left.

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

#include "FakeBattleParts.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Runtime.h"
#include "engine/io/Resources.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/battle/MainCode_Gameplay.h"
#include "game/battle/TheItems.h"
#include "game/battle/TheLevel.h"
#include "game/config/LaunchOptions.h"
#include "game/config/TheDataManager.h"
#include "game/config/ThePlatformManager.h"
#include "game/foundation/EnumNames.h"
#include "game/ui/TheUIManager.h"
#include "support/Harness.h"

namespace {

using game::MainCode_Gameplay;
using game::TheItems;
using INPUT_PLAYER = MainCode_Gameplay::INPUT_PLAYER;
using ITEMS = game::TheEnumManager::ITEMS;

// The case with record 11 needs a LEVEL_12, so this cannot go below 12.
constexpr int kLevelCount = 12;
// Counted from 1 like the file names; the player record for it is 4.
constexpr int kBrokenLevel = 5;
// A record beyond the generated and the shipped levels.
constexpr std::int32_t kNoSuchLevel = 199;
// Where the generated levels put their one placement, and a spot of bare ground.
constexpr engine::Vector2 kPlacement{0.0f, 2.5f};
// About four units from kPlacement and farther from the objects the tap tests place, whose
// colliders have a radius of 0.6, so a tap here meets none of them.
constexpr engine::Vector2 kBareGround{4.0f, 3.0f};

// One straight road along y = 0 with its one mark, and one placement. TowerPos has to match
// kPlacement, since the tests tap there and expect the buy board of TowerPos_0.
constexpr const char* kLevelText = R"({
  "iMAX_WAVE_CONFIG": 1,
  "LIST_CONFIG_ENEMY_FOR_LEVEL": ["enemy_bad"],
  "ROADS": [[[-10.0, 0.0], [10.0, 0.0]]],
  "MARK_GROUP": [[-7.5, 0.0]],
  "TowerPos": [[0.0, 2.5]]
})";
// One mark for one road is missing: the level is refused when the levels are read.
constexpr const char* kBrokenLevelText = R"({
  "iMAX_WAVE_CONFIG": 1,
  "LIST_CONFIG_ENEMY_FOR_LEVEL": ["enemy_bad"],
  "ROADS": [[[-10.0, 0.0], [10.0, 0.0]]],
  "MARK_GROUP": [],
  "TowerPos": []
})";

// LEVEL_1 to LEVEL_12 of one plain layout, LEVEL_5 broken, found before the
// shipped levels; the shipped assets still give the tables.
class GeneratedLevels {
public:
    // Writes the level files first and changes the resource roots last, so the new root is
    // complete when a lookup can reach it.
    GeneratedLevels() {
        std::error_code ignored;
        std::filesystem::create_directories(root_ / "Levels", ignored);
        for (int n = 1; n <= kLevelCount; ++n) {
            std::ofstream(root_ / "Levels" / ("LEVEL_" + std::to_string(n) + ".json"))
                << (n == kBrokenLevel ? kBrokenLevelText : kLevelText);
        }
        std::vector<std::filesystem::path> roots{root_};
        // A copy of the list as it was, taken before SetRoots replaces it. The generated root goes
        // in front because the first root that has a file is the one meant to supply it.
        const std::vector<std::filesystem::path> shipped = engine::Resources::roots();
        roots.insert(roots.end(), shipped.begin(), shipped.end());
        engine::Resources::SetRoots(std::move(roots));
    }
    ~GeneratedLevels() {
        // The roots are dropped before the folder is deleted, so the list does not name a folder
        // that is gone.
        engine::Resources::SetRoots({});
        // The error-code form of remove_all reports through this variable; an exception thrown
        // from a destructor would end the test program.
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }
    GeneratedLevels(const GeneratedLevels&) = delete;
    GeneratedLevels& operator=(const GeneratedLevels&) = delete;

private:
    // The process id gives each test process a folder of its own, so tests run in parallel do not
    // delete each other's levels.
    std::filesystem::path root_ =
        std::filesystem::temp_directory_path() / ("velmora-levels-" + std::to_string(::getpid()));
};

// Shared steps for the battle tests: Boot starts a game, OpenBattle sets the player record and
// loads the battle scene, and the helpers look at the result. Boot has to come first, as harness_
// is null until then.
class BattleControllerTest : public ::testing::Test {
protected:
    // A fresh game: the platform profile is read when the game boots, after what the
    // command line sets.
    void Boot(const std::function<void()>& commandLine = [] {}) {
        // Destroys the old game before the new one is made. The assignment alone would build the
        // new harness while the old one was still alive.
        harness_.reset();
        harness_ = std::make_unique<testing_support::Harness>(false);
        commandLine();
        harness().Boot();
        harness().Frames(1);  // the data manager reads the tables and the player record
    }

    void OpenBattle(std::int32_t recordLevel = 0) {
        // Set before the scene loads, because the controller picks its level from the record as
        // the battle opens.
        game::TheDataManager::THE_PLAYER_DATA().iCurrentLevel = recordLevel;
        harness().LoadScene("Gameplay");
        harness().Frames(1);
    }

    testing_support::Harness& harness() { return *harness_; }

    static MainCode_Gameplay& Controller() {
        MainCode_Gameplay* controller = MainCode_Gameplay::Instance();
        // A gtest ASSERT works only in functions that return void, so a missing controller is
        // thrown instead; gtest reports the exception as a failure of that test.
        if (controller == nullptr) {
            throw std::runtime_error("no battle controller");
        }
        return *controller;
    }

    // The mark moves to where a board opens and stays at kParkedPosition until then, so its
    // position tells whether a tap opened one.
    static engine::Vector2 BoardMark() { return Controller().m_BoardMark->transform().position(); }

    // Looks at root objects and not their children; null when no root has the name.
    static engine::GameObject* FindRoot(const std::string& name) {
        for (engine::GameObject* root : engine::Runtime::Current().roots()) {
            if (root->name() == name) {
                return root;
            }
        }
        return nullptr;
    }

    void Tap(engine::Vector2 at) { harness().TapWorld(at.x, at.y); }

    // Declared before harness_, so the generated levels are in place before a game boots and
    // outlast it: members are destroyed in reverse order.
    GeneratedLevels levels_;
    std::unique_ptr<testing_support::Harness> harness_;
};

// The edge belongs to the disc: 8.0 is inside and 8.01 is not. The point (6, 6) tells a disc from
// a square, since both coordinates are below 8 but its distance is about 8.49, while (-5, 6) at
// about 7.81 is inside. No game is booted, because the function is static and needs only the
// position.
TEST_F(BattleControllerTest, IsSafetyRangeIsTheDiscOfRadiusEight) {
    struct Case {
        engine::Vector2 pos;
        bool inside;
    };
    const Case cases[] = {
        {{0.0f, 0.0f}, true},         {{8.0f, 0.0f}, true},  {{0.0f, -8.0f}, true},
        {{8.01f, 0.0f}, false},       {{6.0f, 6.0f}, false}, {{-5.0f, 6.0f}, true},
        {{-1000.0f, 1000.0f}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MainCode_Gameplay::IsSafetyRange(c.pos), c.inside)
            << "(" << c.pos.x << ", " << c.pos.y << ")";
    }
}

// The record counts from 0 and the two overrides count from 1: record 11 loads LEVEL_12, while
// testing level 3 loads LEVEL_3. Both overrides are tried with record 11, so a pass shows that
// they beat the record. A record that is negative, has no file or names the broken level falls
// back to LEVEL_1.
TEST_F(BattleControllerTest, LoadsTheChosenLevelElseTheFirst) {
    struct Case {
        const char* name;
        std::int32_t recordLevel;  // zero-based, as the level map stores it
        std::optional<std::int32_t> testingLevel;
        std::optional<int> commandLineLevel;
        const char* loaded;
    };
    const Case cases[] = {
        {"the first level", 0, {}, {}, "LEVEL_1"},
        {"the record counts from 0", 11, {}, {}, "LEVEL_12"},
        {"a level without a file", kNoSuchLevel, {}, {}, "LEVEL_1"},
        {"a broken level", kBrokenLevel - 1, {}, {}, "LEVEL_1"},
        {"a level record gone wrong", -3, {}, {}, "LEVEL_1"},
        {"testing mode", 11, 3, {}, "LEVEL_3"},
        {"the command line", 11, {}, 7, "LEVEL_7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case boots anew, since the platform profile is read at boot and a testing level set
        // later would come too late.
        Boot([&] {
            if (c.testingLevel) {
                ASSERT_TRUE(game::ThePlatformManager::OverrideTestingLevel(*c.testingLevel));
            }
            // Assigned in each case, even when empty, so a level from an earlier case does not
            // carry over.
            game::LaunchOptions::level() = c.commandLineLevel;
        });
        OpenBattle(c.recordLevel);
        // An ASSERT, because the next line dereferences the instance.
        ASSERT_NE(game::TheLevel::Instance(), nullptr);
        EXPECT_EQ(game::TheLevel::Instance()->gameObject().name(), c.loaded);
    }
}

TEST_F(BattleControllerTest, ASecondControllerLoadsNoSecondLevel) {
    Boot();
    OpenBattle();
    MainCode_Gameplay& first = Controller();
    // Added to a running battle, the newcomer must give way: one frame later its object is gone
    // and Instance still returns the first.
    engine::GameObject::Create("Another controller").AddComponent<MainCode_Gameplay>();
    harness().Frames(1);
    EXPECT_EQ(MainCode_Gameplay::Instance(), &first);
    EXPECT_EQ(FindRoot("Another controller"), nullptr);
    int levels = 0;
    for (engine::GameObject* root : engine::Runtime::Current().roots()) {
        // Searches below each root, so a second level is counted wherever it hangs in the tree.
        levels += static_cast<int>(root->GetComponentsInChildren<game::TheLevel>().size());
    }
    EXPECT_EQ(levels, 1);
}

// The later parts of the battle screen (boards, skills, HUD) are stand-ins that
// write down what they were asked; the sounds are heard from the mixer.
class TapTest : public BattleControllerTest {
protected:
    // Replaces the context of the current controller, so it must be called again after each
    // OpenBattle. Clearing the sounds drops those from opening the scene, which would otherwise
    // show up among the sounds of the tap.
    void UseFakeParts(bool skillSelected) {
        Controller().context = test_fixtures::FakeBattleContext(calls_, skillSelected);
        harness().ClearSounds();
    }

    // A tap plays its sound after asking the parts, so the sounds follow the calls.
    void Tap(engine::Vector2 at) {
        // Named in full because this Tap hides the one of the base class. The folder is cut off
        // the clip names, so 'Audio/touch_tower_pos' is logged as 'Sound touch_tower_pos'.
        BattleControllerTest::Tap(at);
        const std::string clipFolder = "Audio/";
        for (const std::string& clip : harness().soundsPlayed()) {
            calls_.push_back("Sound " + clip.substr(clipFolder.size()));
        }
    }

    // Stand-ins for a built tower, a hero and a scenery object with a collider but
    // no marker, in front of the ground.
    static engine::GameObject& PlaceTappable(const std::string& name, engine::Vector2 at,
                                             std::optional<ITEMS> item) {
        engine::GameObject& object = engine::GameObject::Create(name);
        object.transform().SetPosition({at.x, at.y, at.y});
        object.AddComponent<engine::CircleCollider2D>().SetRadius(0.6f);
        // Without TheItems the object still has a collider and can be hit, but nothing says what
        // it is; the scenery case depends on that.
        if (item) {
            object.AddComponent<TheItems>(*item);
        }
        return object;
    }

    // The tower writes to the same log as the fake parts, so its range circle appears in order
    // among their calls.
    void PlaceTower(engine::Vector2 at) {
        PlaceTappable("Tower", at, ITEMS::Tower).AddComponent<test_fixtures::FakeFieldTower>().log =
            &calls_;
    }

    std::vector<std::string> calls_;
};

// Each case compares the whole list of calls in order, so an extra call fails as surely as a
// missing one. The game boots once, but each case opens the battle afresh, which gives it a new
// controller and a parked mark.
TEST_F(TapTest, WhatATapDoesDependsOnWhatItHitsAndOnTheInput) {
    constexpr engine::Vector2 tower{3.0f, -2.0f};
    constexpr engine::Vector2 hero{-3.0f, -2.0f};
    constexpr engine::Vector2 scenery{6.0f, -3.0f};
    // An empty optional with a name, so the table reads 'parked' where no board may open.
    const std::optional<engine::Vector2> parked;
    struct Case {
        const char* name;
        INPUT_PLAYER input;
        bool skillSelected;
        engine::Vector2 tap;
        std::vector<std::string> calls;
        std::optional<engine::Vector2> boardMark;  // none: still parked
        INPUT_PLAYER inputAfter;
        const char* selected;  // the object in TOWER_IS_SELECTED, or null
    };
    // The board mark lands above what was tapped: one unit for a placement, from (0, 2.5) to (0,
    // 3.5), and one and a half for a tower, from (3, -2) to (3, -0.5). The same tower is tapped
    // with a skill ready to show that casting comes before selecting, and there the tower stays
    // unselected.
    const Case cases[] = {
        {"bare ground closes every board",
         INPUT_PLAYER::Normal,
         false,
         kBareGround,
         {"HideAllBoards", "HideSkillBoard", "HideTowerInfo"},
         parked,
         INPUT_PLAYER::Normal,
         nullptr},
        {"bare ground keeps the board of a selected skill",
         INPUT_PLAYER::Normal,
         true,
         kBareGround,
         {"HideAllBoards", "HideTowerInfo"},
         parked,
         INPUT_PLAYER::Normal,
         nullptr},
        {"a placement opens the buy board",
         INPUT_PLAYER::Normal,
         false,
         kPlacement,
         {"ShowBuyBoard TowerPos_0", "HideTowerInfo", "Sound touch_tower_pos"},
         engine::Vector2{0.0f, 3.5f},
         INPUT_PLAYER::Normal,
         nullptr},
        {"a tower shows its range and the upgrade board",
         INPUT_PLAYER::Normal,
         false,
         tower,
         {"ShowRangeCircle Tower", "ShowUpgradeOrSellBoard Tower", "ShowTowerInfo Tower",
          "Sound touch_tower_pos"},
         engine::Vector2{3.0f, -0.5f},
         INPUT_PLAYER::Normal,
         "Tower"},
        {"a hero is selected",
         INPUT_PLAYER::Normal,
         false,
         hero,
         {},
         parked,
         INPUT_PLAYER::ClickHero,
         "Hero"},
        {"a ready skill is cast on a tower",
         INPUT_PLAYER::ReadyToUseSkill,
         true,
         tower,
         {"ActivateSkill (3.0, -2.0)"},
         parked,
         INPUT_PLAYER::ReadyToUseSkill,
         nullptr},
        {"a ready skill is cast on bare ground",
         INPUT_PLAYER::ReadyToUseSkill,
         true,
         kBareGround,
         {"ActivateSkill (4.0, 3.0)"},
         parked,
         INPUT_PLAYER::ReadyToUseSkill,
         nullptr},
        {"an unmarked object takes the tap, even with a skill ready",
         INPUT_PLAYER::ReadyToUseSkill,
         true,
         scenery,
         {},
         parked,
         INPUT_PLAYER::ReadyToUseSkill,
         nullptr},
    };
    Boot();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OpenBattle();
        PlaceTower(tower);
        PlaceTappable("Hero", hero, ITEMS::Hero);
        PlaceTappable("Scenery", scenery, std::nullopt);
        // Drops what the last case logged, including anything written while the new scene was
        // opened.
        calls_.clear();
        UseFakeParts(c.skillSelected);
        // Set after OpenBattle, as the input belongs to the controller that the new scene made.
        Controller().SetInput(c.input);

        Tap(c.tap);
        EXPECT_EQ(calls_, c.calls);
        const engine::Vector2 mark = BoardMark();
        if (c.boardMark) {
            EXPECT_NEAR(mark.x, c.boardMark->x, 1e-4f);
            EXPECT_NEAR(mark.y, c.boardMark->y, 1e-4f);
        } else {
            // Compared exactly, because a mark that was not moved still holds the constant itself;
            // a mark that was moved is the result of arithmetic and gets a tolerance.
            EXPECT_EQ(mark, engine::Vector2(MainCode_Gameplay::kParkedPosition));
        }
        EXPECT_EQ(Controller().eCURRENT_INPUT, c.inputAfter);
        const engine::GameObject* selected = Controller().TOWER_IS_SELECTED.get();
        // Null turns into an empty string on both sides, so 'nothing selected' can be compared and
        // a mismatch prints the names.
        EXPECT_EQ(selected ? selected->name() : "", c.selected ? c.selected : "");
    }
}

// The first case shows that the tap does reach the field when nothing is in the way; without it
// the blocked cases could pass for some other reason.
TEST_F(TapTest, ThePopupsAndTheInterfaceKeepTapsFromTheField) {
    struct Case {
        const char* name;
        std::optional<engine::Layer> coverLayer;  // a HUD picture over the whole screen
        bool popup;
        bool reachesTheField;
    };
    const Case cases[] = {
        {"nothing over the field", {}, false, true},
        {"a picture of the interface", engine::Layer::UI, false, false},
        // Only the interface layer blocks: a picture on another layer lets taps through.
        {"a picture on the default layer", engine::Layer::Default, false, true},
        {"a popup", {}, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new game for each case, so a popup or cover from the one before is not left over.
        Boot();
        OpenBattle();
        if (c.coverLayer) {
            engine::GameObject* hud = FindRoot("HUD");
            ASSERT_NE(hud, nullptr);
            engine::GameObject& cover = hud->CreateChild("Cover");
            cover.SetLayer(*c.coverLayer);
            // Anchors from (0, 0) to (1, 1) stretch the cover over the whole HUD, so it lies over
            // the placement wherever that appears on the screen.
            cover.AddComponent<engine::RectTransform>().SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
            cover.AddComponent<engine::Image>();
        }
        if (c.popup) {
            game::TheUIManager::ShowPopup(game::PopupID::Setting);
        }
        calls_.clear();
        UseFakeParts(false);

        // A placement is tapped because it leaves two traces, calls to the parts and a moved mark,
        // and both have to agree with the case.
        Tap(kPlacement);
        EXPECT_EQ(!calls_.empty(), c.reachesTheField);
        EXPECT_EQ(BoardMark() != engine::Vector2(MainCode_Gameplay::kParkedPosition),
                  c.reachesTheField);
    }
}

// The value is changed in memory and the stored record is read back twice: after ten frames of
// battle it must still be the old one, and after leaving it must be the new one. Without the first
// check, a game that saved all the time would pass too.
TEST_F(BattleControllerTest, LeavingTheBattleSavesThePlayerRecord) {
    Boot();
    OpenBattle();
    // Reads the stored record afresh at each call; THE_PLAYER_DATA would show the changed value
    // whether or not it had been saved.
    const auto saved = [] {
        return game::TheDataManager::Instance()->DeserialzerPlayerData().record.iPlayerGem;
    };
    game::TheDataManager::THE_PLAYER_DATA().iPlayerGem = 4321;
    harness().Frames(10);
    EXPECT_NE(saved(), 4321) << "saved before the battle was left";

    // Loading the scene again tears down the running battle, which counts as leaving it. No frame
    // runs before the check, so the save has to happen during the load.
    harness().LoadScene("Gameplay");
    EXPECT_EQ(saved(), 4321);
}

}  // namespace
