/*
 * Plays tween sequences through a headless engine and checks where objects stand and which
 * callbacks ran. Each test chains up a sequence, advances time with Frames, then compares
 * positions with the timeline and events_ with the expected order. A chain has to be complete
 * before the first frame, since a started sequence takes no more tweens. Sequences are owned by
 * the object given to NewSequence, which need not be the one their tweens move.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/assembly/EngineAssembly.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenRunner.h"

namespace {

using engine::Ease;
using engine::GameObject;
using engine::LoopType;
using engine::Sequence;
using engine::Tween;
using engine::Vector3;
namespace tween = engine::tween;

// One runtime at 1/60 s per frame; `events_` records what the timeline ran, in order.
class SequenceTest : public ::testing::Test {
protected:
    // Sixty frames make one second, so 15 frames are 0.25 s.
    void Frames(int count) { engine::RunFrames(runtime_, count); }
    // The event is copied into the returned function, but the log is reached through this, so the
    // function must not run after the fixture is gone.
    std::function<void()> Record(std::string event) {
        return [this, event] { events_.push_back(event); };
    }
    // With a linear ease the position is simply elapsed time over duration, which keeps the
    // expected values easy to derive.
    Tween LinearMove(GameObject& target, Vector3 to, float seconds) {
        return tween::Move(target, to, seconds).SetEase(Ease::Linear);
    }
    Vector3 Position() const { return object_.transform().position(); }

    // Declaration order matters: the engine is assembled on platform_, and Create takes no runtime
    // argument, so the runtime must exist before the objects.
    engine::HeadlessPlatform platform_;
    engine::Runtime runtime_{engine::AssembleEngine(platform_)};
    GameObject& object_ = GameObject::Create("object");
    GameObject& other_ = GameObject::Create("other");
    std::vector<std::string> events_;
};

// The moves fill 0 to 0.5 s and 0.5 to 1 s. Frame 15 is halfway through the first and frame 45
// halfway through the second; both events fall due at frame 60.
TEST_F(SequenceTest, PlaysAppendedTweensInOrderEachFromWhereThePreviousEnded) {
    const Tween first = LinearMove(object_, {1.0f, 0.0f, 0.0f}, 0.5f);
    tween::NewSequence(object_)
        .Append(first)
        .Append(LinearMove(object_, {1.0f, 1.0f, 0.0f}, 0.5f))
        .AppendCallback(Record("callback"))
        .OnComplete(Record("complete"));
    EXPECT_FALSE(first.IsActive());  // it belongs to the sequence now

    Frames(15);
    EXPECT_NEAR(Position().x, 0.5f, 1e-4f);
    EXPECT_EQ(Position().y, 0.0f);
    Frames(30);
    EXPECT_EQ(Position().x, 1.0f);
    EXPECT_NEAR(Position().y, 0.5f, 1e-4f);
    EXPECT_TRUE(events_.empty());
    Frames(15);
    EXPECT_EQ(Position(), (Vector3{1.0f, 1.0f, 0.0f}));
    EXPECT_EQ(events_, (std::vector<std::string>{"callback", "complete"}));
    // Extra frames show that nothing fires twice and that the runner has let go of the finished
    // sequence.
    Frames(30);
    EXPECT_EQ(events_.size(), 2u);
    EXPECT_EQ(runtime_.subsystem<engine::TweenRunner>().size(), 0u);
}

// Join shares the start of the move before it, so the scale ends at 0.25 s. The interval counts
// from the end of the longer move, 0.5 s, which puts the callback at 1 s, in the 60th frame.
TEST_F(SequenceTest, JoinStartsWithThePreviousAndIntervalsWait) {
    std::uint64_t callbackFrame = 0;
    tween::NewSequence(object_)
        .Append(LinearMove(object_, {1.0f, 0.0f, 0.0f}, 0.5f))
        .Join(tween::Scale(other_, {2.0f, 2.0f, 2.0f}, 0.25f))
        .AppendInterval(0.5f)
        .AppendCallback([&] { callbackFrame = engine::Time::frameCount(); });
    Frames(15);
    EXPECT_EQ(other_.transform().localScale(), (Vector3{2.0f, 2.0f, 2.0f}));
    EXPECT_NEAR(Position().x, 0.5f, 1e-4f);
    Frames(60);
    EXPECT_EQ(callbackFrame, 60u);
}

// The first move fills 0.005 to 0.505 s and the last 0.505 to 1.005 s, with the teleport between
// them.
TEST_F(SequenceTest, CallbacksRunInOrderBeforeWhatFollowsThem) {
    GameObject& target = object_;
    tween::NewSequence(object_)
        .AppendCallback(Record("a"))
        .AppendInterval(0.005f)
        .AppendCallback(Record("b"))
        .Append(LinearMove(object_, {1.0f, 0.0f, 0.0f}, 0.5f))
        .AppendCallback([&] {
            events_.push_back("teleport");
            target.transform().SetPosition({5.0f, 0.0f, 0.0f});
        })
        .Append(LinearMove(object_, {5.0f, 1.0f, 0.0f}, 0.5f));
    Frames(1);  // one frame covers both early callbacks
    EXPECT_EQ(events_, (std::vector<std::string>{"a", "b"}));
    Frames(45);
    // The last move read its start after the teleport, not before it.
    EXPECT_EQ(Position().x, 5.0f);
    // After 46 frames in all, 0.7667 s have passed and the last move is 0.2617 s in, so y is about
    // 0.523.
    EXPECT_NEAR(Position().y, (46.0f / 60.0f - 0.505f) / 0.5f, 1e-3f);
    EXPECT_EQ(events_.back(), "teleport");
}

// The inner sequence is built first and handed over unstarted. Its steps then wait for their slot,
// from 0.25 to 0.5 s of the outer timeline, which ends at frame 30.
TEST_F(SequenceTest, NestedSequencePlaysInItsSlot) {
    Sequence inner = tween::NewSequence(other_)
                         .AppendCallback(Record("inner start"))
                         .Append(LinearMove(other_, {0.0f, 2.0f, 0.0f}, 0.25f))
                         .AppendCallback(Record("inner end"));
    tween::NewSequence(object_)
        .Append(LinearMove(object_, {1.0f, 0.0f, 0.0f}, 0.25f))
        .AppendCallback(Record("outer middle"))
        .Append(inner)
        .AppendCallback(Record("outer end"));
    Frames(30);
    EXPECT_EQ(events_,
              (std::vector<std::string>{"outer middle", "inner start", "inner end", "outer end"}));
    EXPECT_EQ(other_.transform().position(), (Vector3{0.0f, 2.0f, 0.0f}));
}

// Frame 20 is 0.333 s, one third into the second pass. Restart is then at 1/3 going up, while Yoyo
// plays that pass backwards and is at 1 - 1/3 = 2/3.
struct SequenceLoopCase {
    const char* name;
    // Total number of passes, the first included.
    int loops;
    LoopType type;
    float xAtFrame20;
    float endX;
    // Backward passes record no events, so three Yoyo passes count as two.
    int forwardPasses;
};
void PrintTo(const SequenceLoopCase& c, std::ostream* os) {
    *os << c.name;
}

// Adds a parameter to the existing fixture, hence WithParamInterface and not TestWithParam, which
// would bring in a second Test base.
class SequenceLoops : public SequenceTest,
                      public ::testing::WithParamInterface<SequenceLoopCase> {};

TEST_P(SequenceLoops, RestartOrYoyo) {
    const SequenceLoopCase& c = GetParam();
    // One pass: 0 to 1 in 0.25 s, then a callback.
    tween::NewSequence(object_)
        .Append(LinearMove(object_, {1.0f, 0.0f, 0.0f}, 0.25f).OnComplete(Record("tween")))
        .AppendCallback(Record("callback"))
        .SetLoops(c.loops, c.type)
        .OnComplete(Record("complete"));
    Frames(20);  // a third into the second pass
    EXPECT_NEAR(Position().x, c.xAtFrame20, 1e-3f);
    // Frame 60 is 1 s, past the longest case of three passes at 0.25 s each.
    Frames(40);
    EXPECT_EQ(Position().x, c.endX);
    // The nested tween completes on every forward pass, just before the callback.
    std::vector<std::string> expected;
    for (int i = 0; i < c.forwardPasses; ++i) {
        expected.insert(expected.end(), {"tween", "callback"});
    }
    // The sequence's own OnComplete runs once, after the last pass, not once per pass.
    expected.push_back("complete");
    EXPECT_EQ(events_, expected);
}

INSTANTIATE_TEST_SUITE_P(Sequence, SequenceLoops,
                         ::testing::Values(SequenceLoopCase{"Restart", 2, LoopType::Restart,
                                                            1.0f / 3.0f, 1.0f, 2},
                                           SequenceLoopCase{"YoyoTwiceEndsAtStart", 2,
                                                            LoopType::Yoyo, 2.0f / 3.0f, 0.0f, 1},
                                           SequenceLoopCase{"YoyoThriceEndsAtEnd", 3,
                                                            LoopType::Yoyo, 2.0f / 3.0f, 1.0f, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SequenceTest, RestartRewindsEveryTweenBackToTheStartOfThePass) {
    // Two tweens of the same object after a pause: rewinding must leave the first one's
    // start showing, not the second one's.
    tween::NewSequence(object_)
        .AppendInterval(0.1f)
        .Append(LinearMove(object_, {1.0f, 0.0f, 0.0f}, 0.25f))
        .Append(LinearMove(object_, {1.0f, 1.0f, 0.0f}, 0.25f))
        .SetLoops(2);
    Frames(40);  // in the pause of the second pass
    // Rewinding the moves in forward order would leave (1, 0, 0) here, the start of the second
    // one.
    EXPECT_EQ(Position(), (Vector3{0.0f, 0.0f, 0.0f}));
    Frames(15);  // in the first tween of the second pass
    // Frame 55 is 0.9167 s, 0.2167 s into a move of 0.25 s, so x is about 0.867.
    EXPECT_NEAR(Position().x, (55.0f / 60.0f - 0.7f) / 0.25f, 1e-3f);
    EXPECT_EQ(Position().y, 0.0f);
    Frames(30);
    EXPECT_EQ(Position(), (Vector3{1.0f, 1.0f, 0.0f}));
}

// Kill by object returns how many it stopped. The sequence answers to its owner object_, although
// only other_ moves.
TEST_F(SequenceTest, KillByOwnerStopsItButNotByTheTargetOfANestedTween) {
    const Sequence s = tween::NewSequence(object_)
                           .Append(LinearMove(other_, {1.0f, 0.0f, 0.0f}, 1.0f))
                           .AppendCallback(Record("callback"));
    Frames(30);
    EXPECT_EQ(tween::Kill(other_), 0);  // nested tweens belong to their sequence
    EXPECT_EQ(tween::Kill(object_), 1);
    EXPECT_FALSE(s.IsActive());
    const Vector3 stopped = other_.transform().position();
    Frames(60);
    EXPECT_EQ(other_.transform().position(), stopped);
    EXPECT_TRUE(events_.empty());
}

// Frame 10 falls within the first move. Kill(true) carries both moves to their ends and runs
// OnComplete, but passes over the callback between them.
TEST_F(SequenceTest, KillWithCompleteJumpsToTheEndSkippingCallbacks) {
    const Sequence s = tween::NewSequence(object_)
                           .Append(LinearMove(object_, {1.0f, 0.0f, 0.0f}, 0.5f))
                           .AppendCallback(Record("callback"))
                           .Append(LinearMove(object_, {1.0f, 1.0f, 0.0f}, 0.5f))
                           .OnComplete(Record("complete"));
    Frames(10);
    s.Kill(true);
    EXPECT_EQ(Position(), (Vector3{1.0f, 1.0f, 0.0f}));
    // Time enough for the whole timeline, so a callback that was merely delayed would show up.
    Frames(60);
    EXPECT_EQ(events_, (std::vector<std::string>{"complete"}));
}

// Here the owner dies while the moved object lives on, the reverse of the nested target's death
// tested below.
TEST_F(SequenceTest, DiesWithItsOwner) {
    tween::NewSequence(other_)
        .Append(LinearMove(object_, {1.0f, 0.0f, 0.0f}, 1.0f))
        .AppendCallback(Record("callback"))
        .OnComplete(Record("complete"));
    Frames(30);
    engine::Destroy(&other_);
    // The stopping point is read only after this frame, so it does not matter whether the move
    // advances once more before the owner's death takes effect.
    Frames(1);
    const Vector3 stopped = Position();
    Frames(60);
    EXPECT_EQ(Position(), stopped);
    EXPECT_TRUE(events_.empty());
    EXPECT_EQ(runtime_.subsystem<engine::TweenRunner>().size(), 0u);
}

// Losing one nested target ends only that tween. The joined move keeps its own timing and finishes
// at 1 s, followed by the callback and completion; 70 frames cover it.
TEST_F(SequenceTest, GoesOnPastANestedTweenWhoseTargetDied) {
    GameObject& doomed = GameObject::Create("doomed");
    tween::NewSequence(object_)
        .Append(LinearMove(doomed, {1.0f, 0.0f, 0.0f}, 0.5f))
        .Join(LinearMove(object_, {0.0f, 1.0f, 0.0f}, 1.0f))
        .AppendCallback(Record("callback"))
        .OnComplete(Record("complete"));
    Frames(10);
    engine::Destroy(&doomed);
    Frames(60);
    EXPECT_EQ(Position(), (Vector3{0.0f, 1.0f, 0.0f}));
    EXPECT_EQ(events_, (std::vector<std::string>{"callback", "complete"}));
}

TEST_F(SequenceTest, CallbackMayKillItsOwnSequence) {
    // Declared ahead of the chain because the callback captures it by reference. By the time the
    // callback runs, at 0.25 s, the handle has been assigned.
    Sequence s;
    s = tween::NewSequence(object_)
            .AppendInterval(0.25f)
            .AppendCallback([&] { s.Kill(); })
            .Append(LinearMove(object_, {1.0f, 0.0f, 0.0f}, 0.5f))
            .OnComplete(Record("complete"));
    // Long enough for the full 0.75 s, so the untouched position and empty log prove that neither
    // the move nor OnComplete ran.
    Frames(60);
    EXPECT_EQ(Position(), (Vector3{0.0f, 0.0f, 0.0f}));
    EXPECT_TRUE(events_.empty());
}

TEST_F(SequenceTest, ZeroLengthStepJumpsAtOnce) {
    object_.transform().SetLocalScale({3.0f, 3.0f, 3.0f});
    tween::NewSequence(object_)
        .Append(tween::Scale(object_, {1.0f, 1.0f, 1.0f}, 0.0f))
        .Append(tween::Scale(object_, {0.0f, 0.0f, 0.0f}, 1.0f).SetEase(Ease::Linear));
    Frames(1);
    // The jump to 1 and the start of the next step share a frame, leaving 1 - 1/60. Had the second
    // step read its start before the jump, the scale would be 3 - 3/60 = 2.95.
    EXPECT_NEAR(object_.transform().localScale().x, 1.0f - 1.0f / 60.0f, 1e-4f);
    Frames(60);
    EXPECT_EQ(object_.transform().localScale(), (Vector3{0.0f, 0.0f, 0.0f}));
}

// Scaled time stands still at a time scale of zero. Unscaled time is set on the sequence alone and
// carries its nested moves with it, done after 0.5 s, or 30 frames.
TEST_F(SequenceTest, UnscaledSequenceRunsWhileTheGameIsPaused) {
    engine::Time::SetTimeScale(0.0f);
    tween::NewSequence(object_)
        .Append(LinearMove(object_, {1.0f, 0.0f, 0.0f}, 0.3f))
        .Append(LinearMove(object_, {1.0f, 1.0f, 0.0f}, 0.2f))
        .SetUnscaledTime()
        .OnComplete(Record("complete"));
    Frames(30);
    EXPECT_EQ(Position(), (Vector3{1.0f, 1.0f, 0.0f}));
    EXPECT_EQ(events_, (std::vector<std::string>{"complete"}));
}

TEST_F(SequenceTest, OnlyUnstartedTweensGoIntoAnUnstartedSequence) {
    std::vector<std::string> errors;
    // Collects log messages of any level, so the count below also fails on an unexpected extra
    // one.
    engine::Debug::SetCapture([&](engine::LogLevel, const std::string& m) { errors.push_back(m); });
    const Tween running = LinearMove(other_, {1.0f, 0.0f, 0.0f}, 1.0f);
    Sequence started = tween::NewSequence(object_).AppendInterval(1.0f);
    // One frame starts both the loose tween and the sequence, which is what makes the two calls
    // below invalid.
    Frames(1);

    // Each refusal logs one message: first a running tween offered to a new sequence, then a new
    // tween offered to a running sequence.
    tween::NewSequence(object_).Append(running);
    started.Append(LinearMove(object_, {1.0f, 0.0f, 0.0f}, 1.0f));
    // Must be reset before the test ends, because the capture refers to the local errors vector.
    engine::Debug::SetCapture(nullptr);
    EXPECT_EQ(errors.size(), 2u);
    EXPECT_TRUE(running.IsActive());  // left as it was
    // With the frame above this makes 60, the full second of the refused tween, which still
    // reaches its target on its own.
    Frames(59);
    EXPECT_EQ(other_.transform().position(), (Vector3{1.0f, 0.0f, 0.0f}));
}

}  // namespace
