// The battle tutorial's sequence over steps of its own: start, order, early events,
// the completion flag, broken scene data and leaving the battle mid-way.

#include <algorithm>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/io/PlayerPrefs.h"
#include "game/config/TheDataManager.h"
#include "game/foundation/TheEventManager.h"
#include "game/tutorial/TutorialGame.h"
#include "game/tutorial/TutorialStep.h"
#include "support/Harness.h"

namespace {

using game::EventID;
using game::TutorialGame;

// A step that counts how often it was started and ended.
class CountingStep : public game::TutorialStep {
public:
    explicit CountingStep(EventID endsOn) : TutorialStep(endsOn) {}

    // The overrides only count, so a test can tell a step that was ended without ever starting
    // (starts 0, ends 1) from one that really ran.
    void OnStartStep() override { ++starts; }
    void OnEndStep() override { ++ends; }

    int starts = 0;
    int ends = 0;
};

// The steps are reached through raw pointers into the scene, so Step and Running may be used only
// while the objects behind them live. A test that destroys a step must not ask about it
// afterwards.
class TutorialGameTest : public ::testing::Test {
protected:
    // Level 0 is one at which the tutorial runs, as the start cases below show; TutorialStartTest
    // replaces it before building.
    void SetUp() override { game::TheDataManager::THE_PLAYER_DATA().iCurrentLevel = 0; }

    // The tutorial object with one step per event, indexed in that order unless the
    // indices are given; the tutorial starts on the next frame.
    void Build(const std::vector<EventID>& endsOn, std::vector<std::int32_t> indices = {}) {
        engine::GameObject& root = engine::GameObject::Create("TutorialGame");
        tutorial_ = &root.AddComponent<TutorialGame>();
        for (std::size_t i = 0; i < endsOn.size(); ++i) {
            auto& step =
                root.CreateChild("Step" + std::to_string(i)).AddComponent<CountingStep>(endsOn[i]);
            // When given, indices needs an entry for each event, because this lookup is unchecked.
            step._index = indices.empty() ? static_cast<std::int32_t>(i) : indices[i];
            // Kept in order of creation, which is not the running order once indices are given:
            // with {1, 0, 2} the step that runs first is Step(1).
            steps_.push_back(&step);
        }
    }

    CountingStep& Step(std::size_t i) const { return *steps_[i]; }
    bool Running(std::size_t i) const { return Step(i).gameObject().activeSelf(); }
    std::size_t TimesLogged(const std::string& text) const {
        return static_cast<std::size_t>(
            std::count_if(harness_.logLines().begin(), harness_.logLines().end(),
                          [&](const testing_support::LogLine& line) { return line.text == text; }));
    }

    testing_support::Harness harness_{false};
    TutorialGame* tutorial_ = nullptr;
    std::vector<CountingStep*> steps_;
};

TEST_F(TutorialGameTest, StepsRunInIndexOrderEachEndingOnItsEventAndTheLastStoresTheFlag) {
    // Listed out of order: the index decides.
    Build({EventID::TOWER_PLACED, EventID::TOUCH_WAVE_MARK, EventID::SKILL_USED}, {1, 0, 2});
    harness_.Frames(1);
    EXPECT_TRUE(Running(1));
    EXPECT_FALSE(Running(0));
    EXPECT_FALSE(Running(2));
    EXPECT_EQ(tutorial_->CurrentStep(), 0);

    // The move to the next step happens within the post itself: no frame runs before the checks.
    game::TheEventManager::PostEvent(EventID::TOUCH_WAVE_MARK);
    EXPECT_FALSE(Running(1));
    EXPECT_EQ(Step(1).ends, 1);
    EXPECT_TRUE(Running(0));
    EXPECT_FALSE(TutorialGame::IsComplete());

    game::TheEventManager::PostEvent(EventID::TOWER_PLACED);
    game::TheEventManager::PostEvent(EventID::SKILL_USED);
    EXPECT_FALSE(Running(2));
    EXPECT_TRUE(TutorialGame::IsComplete());
    EXPECT_EQ(engine::PlayerPrefs::GetInt("tut"), 1);
    EXPECT_EQ(TimesLogged("Finish tutorial"), 1u);

    // The first and the last event again: a listener left over could finish the tutorial a second
    // time and log the line twice.
    game::TheEventManager::PostEvent(EventID::TOUCH_WAVE_MARK);
    game::TheEventManager::PostEvent(EventID::SKILL_USED);
    EXPECT_EQ(TimesLogged("Finish tutorial"), 1u) << "nothing listens once the tutorial is over";
}

TEST_F(TutorialGameTest, AnEventTwoLaterStepsWaitForFinishesBothAndEndsTheRunningStep) {
    Build({EventID::TOUCH_WAVE_MARK, EventID::TOWER_PLACED, EventID::SHOW_BOARD_SKILLS,
           EventID::SHOW_BOARD_SKILLS, EventID::SKILL_SELECTED});
    harness_.Frames(1);

    // Steps 2 and 3 both wait for this event while step 0 is running. The first finish moves the
    // tutorial from 0 to 1; the second ends step 1 as well, and since 2 and 3 are already finished
    // the tutorial comes to rest at 4. All of it happens inside this one post.
    game::TheEventManager::PostEvent(EventID::SHOW_BOARD_SKILLS);
    EXPECT_TRUE(Step(2).Finished());
    EXPECT_TRUE(Step(3).Finished());
    // Moved on once for each: the running step 0 ended, and step 1 with it.
    EXPECT_EQ(Step(0).ends, 1);
    EXPECT_EQ(Step(1).starts, 1);
    EXPECT_FALSE(Running(1));
    EXPECT_EQ(tutorial_->CurrentStep(), 4);
    EXPECT_TRUE(Running(4));

    game::TheEventManager::PostEvent(EventID::TOUCH_WAVE_MARK);
    game::TheEventManager::PostEvent(EventID::TOWER_PLACED);
    EXPECT_TRUE(Running(4)) << "the events of steps already passed no longer move it on";
    EXPECT_FALSE(TutorialGame::IsComplete());
}

struct StartCase {
    const char* name;
    // Empty means that the test does not write the key, which is a different start from a stored
    // 0.
    std::optional<std::int32_t> storedFlag;
    // Counted from 0, so 1 is the second level and 2 the first at which the tutorial is skipped.
    std::int32_t playerLevel;
    bool runs;
    // Read with a default of 0, so an unwritten key and a stored 0 look alike here.
    std::int32_t flagAfter;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const StartCase& c, std::ostream* os) {
    *os << c.name;
}

class TutorialStartTest : public TutorialGameTest,
                          public ::testing::WithParamInterface<StartCase> {};

TEST_P(TutorialStartTest, RunsOnceInTheFirstTwoLevelsAndIsMarkedCompleteForPlayersBeyond) {
    const StartCase& c = GetParam();
    // The flag and the level are set before the first frame, in which the tutorial decides whether
    // to run.
    if (c.storedFlag) {
        engine::PlayerPrefs::SetInt("tut", *c.storedFlag);
    }
    game::TheDataManager::THE_PLAYER_DATA().iCurrentLevel = c.playerLevel;
    Build({EventID::TOUCH_WAVE_MARK, EventID::TOWER_PLACED});
    harness_.Frames(1);

    EXPECT_EQ(Running(0), c.runs);
    EXPECT_EQ(Step(0).starts, c.runs ? 1 : 0);
    EXPECT_FALSE(Running(1));
    EXPECT_EQ(engine::PlayerPrefs::GetInt("tut", 0), c.flagAfter);
    // Without a run, step 0 shows starts 0 and ends 1: switching a step off ends it even though it
    // was never started.
    if (!c.runs) {
        EXPECT_EQ(Step(0).ends, 1) << "every step is disabled";
        game::TheEventManager::PostEvent(EventID::TOUCH_WAVE_MARK);
        EXPECT_FALSE(Running(1));
    }
}

INSTANTIATE_TEST_SUITE_P(
    FlagAndLevel, TutorialStartTest,
    ::testing::Values(StartCase{"NewPlayerAtTheFirstLevel", std::nullopt, 0, true, 0},
                      StartCase{"NewPlayerAtTheSecondLevel", std::nullopt, 1, true, 0},
                      // Only exactly 1 counts as complete.
                      StartCase{"FlagOfAnotherValue", 2, 0, true, 2},
                      // Skipped ahead: complete without being seen.
                      StartCase{"NewPlayerAtTheThirdLevel", std::nullopt, 2, false, 1},
                      StartCase{"UnfinishedPlayerFurtherOn", 0, 7, false, 1},
                      StartCase{"AlreadyComplete", 1, 0, false, 1}),
    [](const ::testing::TestParamInfo<StartCase>& info) { return std::string(info.param.name); });

struct BrokenCase {
    const char* name;
    std::vector<std::int32_t> indices;
    std::string logged;
};

void PrintTo(const BrokenCase& c, std::ostream* os) {
    *os << c.name;
}

class TutorialBrokenStepsTest : public TutorialGameTest,
                                public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(TutorialBrokenStepsTest, IsReportedAndTheTutorialDoesNotStart) {
    Build({EventID::TOUCH_WAVE_MARK, EventID::TOWER_PLACED, EventID::SKILL_USED},
          GetParam().indices);
    harness_.Frames(1);

    EXPECT_TRUE(harness_.Logged(GetParam().logged));
    for (std::size_t i = 0; i < steps_.size(); ++i) {
        EXPECT_EQ(Step(i).starts, 0) << "step " << i;
    }
    // -1 means that no step was reached; a tutorial that had started would report 0 or more.
    EXPECT_EQ(tutorial_->CurrentStep(), -1);
    EXPECT_FALSE(TutorialGame::IsComplete());
}

// Three steps must carry the indices 0, 1 and 2. {0, 1, 1} uses 1 twice and also lacks 2, yet the
// duplicate is the report expected; {0, 1, 3} has no duplicate, so the gap at 2 is reported.
INSTANTIATE_TEST_SUITE_P(
    Indices, TutorialBrokenStepsTest,
    ::testing::Values(BrokenCase{"TwoStepsWithOneIndex", {0, 1, 1}, "Tutorial dublicate step 1"},
                      BrokenCase{"AGapInTheIndices", {0, 1, 3}, "Tutorial has no step 2"}),
    [](const ::testing::TestParamInfo<BrokenCase>& info) { return std::string(info.param.name); });

TEST_F(TutorialGameTest, AStepDestroyedUnfinishedEndsAndTheTutorialMovesOn) {
    Build({EventID::TOUCH_WAVE_MARK, EventID::TOWER_PLACED});
    harness_.Frames(1);

    // The event of step 0 is never posted, so only the destruction can have moved the tutorial on.
    engine::Destroy(&Step(0).gameObject());
    harness_.Frames(1);
    EXPECT_TRUE(Running(1));
    EXPECT_EQ(Step(1).starts, 1);
}

TEST_F(TutorialGameTest, LeavingTheBattleMidwayKeepsTheTutorialForNextTime) {
    Build({EventID::TOUCH_WAVE_MARK, EventID::TOWER_PLACED, EventID::SKILL_USED});
    harness_.Frames(1);
    game::TheEventManager::PostEvent(EventID::TOUCH_WAVE_MARK);

    // Step 1 is running here. Unlike the loss of a single step above, tearing down the whole
    // tutorial must not carry it through the remaining steps to the flag.
    engine::Destroy(&tutorial_->gameObject());
    harness_.Frames(1);
    EXPECT_FALSE(TutorialGame::IsComplete());
    EXPECT_FALSE(harness_.Logged("Finish tutorial"));

    // The torn-down steps no longer listen.
    game::TheEventManager::PostEvent(EventID::TOWER_PLACED);
    // These are the events that steps 1 and 2 wait for: if both still listened, they could finish
    // now and store the flag after the battle is gone.
    game::TheEventManager::PostEvent(EventID::SKILL_USED);
    EXPECT_FALSE(TutorialGame::IsComplete());
}

}  // namespace
