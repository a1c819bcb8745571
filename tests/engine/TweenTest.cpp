/*
 * Drives tweens through a headless runtime a fixed number of frames at a time, then compares the
 * animated value, the handle state and the completion count with values worked out by hand. A test
 * starts a tween on `object_`, lets `Frames` advance the runtime that holds it, and reads the
 * result from the transform, a `Fader` or `completions_`. Behaviour with several variants is
 * written as a table of cases, with one parameterised test body per table. Exact equality is used
 * where a tween must land on a stored value, and a tolerance where the expected value is
 * interpolated or converted.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/assembly/EngineAssembly.h"
#include "engine/core/Component.h"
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
using engine::Tween;
using engine::Vector3;
namespace tween = engine::tween;

// Gives `tween::Value` an owner that is a component rather than a game object, with a plain float
// that changes only when a setter writes it. What `alpha` holds is therefore proof of which setter
// calls were made.
struct Fader : engine::Component {
    float alpha = 1.0f;
};

// One runtime at 1/60 s per frame. A float step of 1/60 s rounds up, so n frames cover at
// least n/60 s: a tween of 0.5 s ends on frame 30 exactly.
class TweenTest : public ::testing::Test {
protected:
    // Tweens advance only while frames run, so a value read between two calls stands still.
    // Successive calls add up: `Frames(29)` and then `Frames(1)` stops on frame 30.
    void Frames(int count) { engine::RunFrames(runtime_, count); }
    // Counts the tweens the runner still holds, which `IsActive` on a handle cannot show. Zero
    // after the last tween ended means the finished entries were removed and not merely marked as
    // over.
    std::size_t Running() { return runtime_.subsystem<engine::TweenRunner>().size(); }

    // The declaration order matters. `runtime_` is assembled from `platform_`, and `object_` is
    // created once the runtime exists. Members are destroyed in reverse, so the platform also
    // outlives the runtime that was built on it.
    engine::HeadlessPlatform platform_;
    engine::Runtime runtime_{engine::AssembleEngine(platform_)};
    GameObject& object_ = GameObject::Create("object");
    int completions_ = 0;
    // Captures `this`, so it counts into the fixture of the running test. Tests that share it
    // between several tweens check the sum of their completions.
    std::function<void()> countCompletion_ = [this] { ++completions_; };
};

// Pairs the call that starts a tween with the getter for the property it drives, so a single test
// body can cover world position, local position and scale.
struct PropertyCase {
    const char* name;
    std::function<Tween(GameObject&, Vector3)> start;
    std::function<Vector3(const GameObject&)> read;
};
// GoogleTest finds this overload by argument-dependent lookup and prints the case name in failure
// messages. Without it the parameter would be shown as raw bytes.
void PrintTo(const PropertyCase& c, std::ostream* os) {
    *os << c.name;
}

class TweenProperty : public TweenTest, public ::testing::WithParamInterface<PropertyCase> {};

// A tween of 0.5 s at 1/60 s per frame has to be unfinished after frame 29 (about 0.483 s) and
// over on frame 30. The end value is compared with `==`, so the last step must write the target
// itself and not an interpolated value close to it.
TEST_P(TweenProperty, CompletesOnceAndLandsExactlyOnTheTarget) {
    const PropertyCase& c = GetParam();
    // Values for which a + (b - a) * 1 misses b by a rounding step.
    const Vector3 start{0.3f, 0.7f, -0.2f};
    const Vector3 target{0.1f, -0.2f, 0.35f};
    // Position and scale both get the same start, so the body needs no knowledge of which of them
    // the case animates. The object has no parent here, which makes its local and world positions
    // equal.
    object_.transform().SetLocalPosition(start);
    object_.transform().SetLocalScale(start);
    Tween t = c.start(object_, target).OnComplete(countCompletion_);

    Frames(29);
    EXPECT_EQ(completions_, 0);
    EXPECT_TRUE(t.IsActive());
    EXPECT_NE(c.read(object_), target);

    Frames(1);
    EXPECT_EQ(completions_, 1);
    EXPECT_EQ(c.read(object_), target);
    EXPECT_FALSE(t.IsActive());

    // Another full duration passes after the end. A tween left in the runner would show up as a
    // second completion, a changed value or a count above zero.
    Frames(30);
    EXPECT_EQ(completions_, 1);
    EXPECT_EQ(c.read(object_), target);
    EXPECT_EQ(Running(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Tween, TweenProperty,
    ::testing::Values(
        PropertyCase{"Move", [](GameObject& o, Vector3 v) { return tween::Move(o, v, 0.5f); },
                     [](const GameObject& o) { return o.transform().position(); }},
        PropertyCase{"LocalMove",
                     [](GameObject& o, Vector3 v) { return tween::LocalMove(o, v, 0.5f); },
                     [](const GameObject& o) { return o.transform().localPosition(); }},
        PropertyCase{"Scale", [](GameObject& o, Vector3 v) { return tween::Scale(o, v, 0.5f); },
                     [](const GameObject& o) { return o.transform().localScale(); }}),
    [](const auto& info) { return std::string(info.param.name); });

// `Move` takes a world target although the object sits in a scaled parent. With the parent at (5,
// 1) and scale 2, world x is 5 + 2 * local x, so a target of 1 needs local x = -2. A tween that
// wrote the target straight into the local position would end at world x = 7.
TEST_F(TweenTest, MoveReachesTheWorldTargetUnderAMovedParent) {
    GameObject& parent = GameObject::Create("parent");
    parent.transform().SetLocalPosition({5.0f, 1.0f, 0.0f});
    parent.transform().SetLocalScale({2.0f, 2.0f, 1.0f});
    object_.transform().SetParent(&parent.transform(), false);

    tween::Move(object_, {1.0f, 2.0f, 0.0f}, 0.5f);
    Frames(30);
    const Vector3 world = object_.transform().position();
    EXPECT_NEAR(world.x, 1.0f, 1e-5f);
    EXPECT_NEAR(world.y, 2.0f, 1e-5f);
    EXPECT_NEAR(object_.transform().localPosition().x, -2.0f, 1e-5f);
}

// `setEase` false leaves the tween on its default curve, and `ease` is then ignored. `halfwayX` is
// the expected x after half the duration on a way from 0 to 10, which is ten times the curve's
// value at 0.5.
struct EaseCase {
    const char* name;
    bool setEase;
    Ease ease;
    float halfwayX;
};
void PrintTo(const EaseCase& c, std::ostream* os) {
    *os << c.name;
}

class TweenEase : public TweenTest, public ::testing::WithParamInterface<EaseCase> {};

// Frame 30 of a 1 s tween is time 0.5. Out-quad gives 1 - 0.5 * 0.5 = 0.75, hence 7.5, and in-quad
// gives 0.25, hence 2.5. Out-elastic gives 1 + 2^-5 * 0.5 = 1.015625, so 10.15625 is right even
// though it lies beyond the target.
TEST_P(TweenEase, ShapesTheWayToTheTarget) {
    const EaseCase& c = GetParam();
    Tween t = tween::Move(object_, {10.0f, 0.0f, 0.0f}, 1.0f);
    if (c.setEase) {
        t.SetEase(c.ease);
    }
    Frames(30);
    EXPECT_NEAR(object_.transform().position().x, c.halfwayX, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Tween, TweenEase,
                         ::testing::Values(EaseCase{"DefaultIsOutQuad", false, Ease::Linear, 7.5f},
                                           EaseCase{"Linear", true, Ease::Linear, 5.0f},
                                           EaseCase{"InQuad", true, Ease::InQuad, 2.5f},
                                           EaseCase{"OutElastic", true, Ease::OutElastic,
                                                    10.15625f}),
                         [](const auto& info) { return std::string(info.param.name); });

// Frame 15 is 0.25 s, still inside the delay, so x has not moved. Frame 60 is 1.0 s, which leaves
// 0.5 s of tween time: halfway from 4 to 8 is 6. Had the start been read when the tween was
// created, x would be 4 instead.
TEST_F(TweenTest, DelayWaitsAndThenReadsTheStartValue) {
    tween::Move(object_, {8.0f, 0.0f, 0.0f}, 1.0f).SetEase(Ease::Linear).SetDelay(0.5f);
    Frames(15);
    EXPECT_EQ(object_.transform().position().x, 0.0f);
    // Moved by something else during the delay: the tween starts from there.
    object_.transform().SetPosition({4.0f, 0.0f, 0.0f});
    Frames(45);  // 0.5 s into the tween
    EXPECT_NEAR(object_.transform().position().x, 6.0f, 1e-3f);
}

// `loops` is the total number of passes, not the number of repeats after the first, and -1 means
// no end. `expectedCompletions` also tells whether the tween should be over, since a completion is
// due once after the last pass and not after each one.
struct LoopCase {
    const char* name;
    int loops;
    LoopType type;
    int frames;
    float expectedX;
    int expectedCompletions;
};
void PrintTo(const LoopCase& c, std::ostream* os) {
    *os << c.name;
}

class TweenLoops : public TweenTest, public ::testing::WithParamInterface<LoopCase> {};

// A pass takes 30 frames. After 40 frames the second pass is one third done: Restart stands at
// 10/3, while Yoyo has come back from 10 to 20/3. After 610 frames 20 passes are over, so the
// endless Yoyo is moving forward again, 10 frames in, at 10/3. After 650 frames 21 passes are over
// and Restart is 20 frames into the next, at 20/3.
TEST_P(TweenLoops, RestartOrYoyo) {
    const LoopCase& c = GetParam();
    // 0 to 10 in 0.5 s per pass, linear.
    Tween t = tween::Move(object_, {10.0f, 0.0f, 0.0f}, 0.5f)
                  .SetEase(Ease::Linear)
                  .SetLoops(c.loops, c.type)
                  .OnComplete(countCompletion_);
    Frames(c.frames);
    EXPECT_NEAR(object_.transform().position().x, c.expectedX, 1e-3f);
    EXPECT_EQ(completions_, c.expectedCompletions);
    EXPECT_EQ(t.IsActive(), c.expectedCompletions == 0);
}

INSTANTIATE_TEST_SUITE_P(
    Tween, TweenLoops,
    ::testing::Values(LoopCase{"RestartSecondPass", 2, LoopType::Restart, 40, 10.0f / 3.0f, 0},
                      LoopCase{"YoyoSecondPassGoesBack", 2, LoopType::Yoyo, 40, 20.0f / 3.0f, 0},
                      LoopCase{"RestartEndsOnTarget", 2, LoopType::Restart, 90, 10.0f, 1},
                      LoopCase{"YoyoEvenEndsOnStart", 2, LoopType::Yoyo, 90, 0.0f, 1},
                      LoopCase{"YoyoOddEndsOnTarget", 3, LoopType::Yoyo, 120, 10.0f, 1},
                      LoopCase{"ForeverYoyoKeepsGoing", -1, LoopType::Yoyo, 610, 10.0f / 3.0f, 0},
                      LoopCase{"ForeverRestartKeepsGoing", -1, LoopType::Restart, 650, 20.0f / 3.0f,
                               0}),
    [](const auto& info) { return std::string(info.param.name); });

// A yoyo with an even number of passes ends where it began. The comparison is exact, so the last
// step has to write back the stored start value; the chosen decimals are not exactly representable
// and would expose a recomputed one.
TEST_F(TweenTest, YoyoLandsExactlyOnTheStart) {
    object_.transform().SetPosition({0.1f, 0.3f, 0.0f});
    tween::Move(object_, {0.7f, -0.9f, 0.0f}, 0.5f).SetLoops(2, LoopType::Yoyo);
    Frames(60);
    EXPECT_EQ(object_.transform().position(), (Vector3{0.1f, 0.3f, 0.0f}));
}

// `timeScale` applies to the whole engine clock, while `unscaled` is set on the one tween. The
// table combines a paused and a half-speed clock with both settings.
struct ClockCase {
    const char* name;
    float timeScale;
    bool unscaled;
    float expectedX;
};
void PrintTo(const ClockCase& c, std::ostream* os) {
    *os << c.name;
}

class TweenClock : public TweenTest, public ::testing::WithParamInterface<ClockCase> {};

// Thirty frames are 0.5 s of real time in a 1 s linear tween, so an unscaled tween reaches 5
// whatever the scale. At scale 0.5 only 0.25 s of game time has passed, which gives 2.5, and at
// scale 0 none has. The tween must still be active in each case: a pause freezes it but does not
// end it.
TEST_P(TweenClock, GameTimeFollowsTheTimeScaleUnscaledDoesNot) {
    const ClockCase& c = GetParam();
    engine::Time::SetTimeScale(c.timeScale);
    Tween t = tween::Move(object_, {10.0f, 0.0f, 0.0f}, 1.0f)
                  .SetEase(Ease::Linear)
                  .SetUnscaledTime(c.unscaled);
    Frames(30);
    EXPECT_NEAR(object_.transform().position().x, c.expectedX, 1e-3f);
    EXPECT_TRUE(t.IsActive());
}

INSTANTIATE_TEST_SUITE_P(Tween, TweenClock,
                         ::testing::Values(ClockCase{"PausedGameTimeIsFrozen", 0.0f, false, 0.0f},
                                           ClockCase{"PausedUnscaledMoves", 0.0f, true, 5.0f},
                                           ClockCase{"HalfSpeedGameTime", 0.5f, false, 2.5f},
                                           ClockCase{"HalfSpeedUnscaled", 0.5f, true, 5.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TweenTest, ValueTweenFeedsTheSetterAndLandsOnTheEnd) {
    Fader& fader = object_.AddComponent<Fader>();
    std::vector<float> seen;
    // The lambda captures locals by reference, which works because the tween ends on frame 30,
    // while the test body is still running.
    tween::Value(fader, 1.0f, 0.3f, 0.5f, [&](float a) {
        fader.alpha = a;
        seen.push_back(a);
    }).OnComplete(countCompletion_);
    Frames(15);
    EXPECT_GT(fader.alpha, 0.3f);
    EXPECT_LT(fader.alpha, 1.0f);
    Frames(30);
    EXPECT_EQ(fader.alpha, 0.3f);
    // Of the 45 frames run, only the first 30 call the setter, once each. A setter call at
    // creation, or one more after the end, would change this count.
    EXPECT_EQ(seen.size(), 30u);
    EXPECT_EQ(completions_, 1);
}

// `delay` decides whether the kill at frame 30 meets a moving tween (0 s) or one still waiting (1
// s). `complete` is passed on to `Kill` and chooses between staying put and jumping to the end.
struct KillCase {
    const char* name;
    float delay;
    bool complete;
    float expectedX;
    int expectedCompletions;
};
void PrintTo(const KillCase& c, std::ostream* os) {
    *os << c.name;
}

class TweenKillByHandle : public TweenTest, public ::testing::WithParamInterface<KillCase> {};

// At frame 30 the tween without a delay is at x = 5. A plain kill leaves it there, while a
// completing kill sets 10 and runs the callback. A tween still in its delay has moved nothing, so
// the plain kill leaves 0, yet the completing kill still goes all the way to 10.
TEST_P(TweenKillByHandle, StopsWhereItIsOrJumpsToTheEnd) {
    const KillCase& c = GetParam();
    Tween t = tween::Move(object_, {10.0f, 0.0f, 0.0f}, 1.0f)
                  .SetEase(Ease::Linear)
                  .SetDelay(c.delay)
                  .OnComplete(countCompletion_);
    Frames(30);
    t.Kill(c.complete);
    EXPECT_FALSE(t.IsActive());
    // These frames are needed to prove the stop. A delayed tween that survived the kill would
    // start moving at 1 s and be halfway by now, and an undelayed one would have reached 10.
    Frames(60);
    EXPECT_NEAR(object_.transform().position().x, c.expectedX, 1e-3f);
    EXPECT_EQ(completions_, c.expectedCompletions);
    t.Kill(true);  // a dead handle does nothing
    EXPECT_EQ(completions_, c.expectedCompletions);
}

INSTANTIATE_TEST_SUITE_P(Tween, TweenKillByHandle,
                         ::testing::Values(KillCase{"Stop", 0.0f, false, 5.0f, 0},
                                           KillCase{"Complete", 0.0f, true, 10.0f, 1},
                                           KillCase{"StopDuringDelay", 1.0f, false, 0.0f, 0},
                                           KillCase{"CompleteDuringDelay", 1.0f, true, 10.0f, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// An endless tween has no last value to jump to, so asking for completion acts like a plain kill:
// x stays at 5 and the callback does not run.
TEST_F(TweenTest, KillForeverWithCompleteJustStops) {
    Tween t = tween::Move(object_, {10.0f, 0.0f, 0.0f}, 1.0f)
                  .SetEase(Ease::Linear)
                  .SetLoops(-1)
                  .OnComplete(countCompletion_);
    Frames(30);
    t.Kill(true);
    Frames(30);
    EXPECT_NEAR(object_.transform().position().x, 5.0f, 1e-3f);
    EXPECT_EQ(completions_, 0);
}

class TweenKillByTarget : public TweenTest, public ::testing::WithParamInterface<bool> {};

// The parameter is the `complete` flag of the kill. The three tweens reach the object in different
// ways, two through its transform and one through a component on it, and the kill must find them
// all while leaving the tween on `other` running.
TEST_P(TweenKillByTarget, KillsEveryTweenOfThatObjectOnly) {
    const bool complete = GetParam();
    GameObject& other = GameObject::Create("other");
    Fader& fader = object_.AddComponent<Fader>();
    tween::Move(object_, {10.0f, 0.0f, 0.0f}, 1.0f).OnComplete(countCompletion_);
    tween::Scale(object_, {3.0f, 3.0f, 3.0f}, 1.0f).OnComplete(countCompletion_);
    tween::Value(fader, 1.0f, 0.0f, 1.0f, [&](float a) {
        fader.alpha = a;
    }).OnComplete(countCompletion_);
    Tween untouched = tween::Move(other, {5.0f, 0.0f, 0.0f}, 1.0f);
    Frames(30);
    // Kept to show that a plain kill changes nothing afterwards. The later comparison with it is
    // exact, so even one further step would be noticed.
    const Vector3 halfway = object_.transform().position();

    EXPECT_EQ(tween::Kill(object_, complete), 3);
    EXPECT_FALSE(tween::IsTweening(object_));
    EXPECT_TRUE(untouched.IsActive());
    Frames(60);

    EXPECT_EQ(completions_, complete ? 3 : 0);
    if (complete) {
        EXPECT_EQ(object_.transform().position(), (Vector3{10.0f, 0.0f, 0.0f}));
        EXPECT_EQ(object_.transform().localScale(), (Vector3{3.0f, 3.0f, 3.0f}));
        EXPECT_EQ(fader.alpha, 0.0f);
    } else {
        EXPECT_EQ(object_.transform().position(), halfway);
        EXPECT_GT(fader.alpha, 0.0f);
    }
    EXPECT_EQ(other.transform().position(), (Vector3{5.0f, 0.0f, 0.0f}));
    // A second kill finds nothing and returns 0, so the return value counts tweens actually ended
    // by that call.
    EXPECT_EQ(tween::Kill(object_), 0);
}

INSTANTIATE_TEST_SUITE_P(Tween, TweenKillByTarget, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Complete" : "Stop"; });

TEST_F(TweenTest, TargetDestroyedMidwayStopsTheTweenWithoutTouchingIt) {
    Fader& fader = object_.AddComponent<Fader>();
    int setterCalls = 0;
    Tween move = tween::Move(object_, {10.0f, 0.0f, 0.0f}, 1.0f).OnComplete(countCompletion_);
    // The setter writes through a plain reference: a call after the owner died is a
    // use-after-free that the sanitizer reports.
    Tween fade = tween::Value(fader, 1.0f, 0.0f, 1.0f, [&fader, &setterCalls](float a) {
                     fader.alpha = a;
                     ++setterCalls;
                 }).OnComplete(countCompletion_);
    Frames(15);
    engine::Destroy(&object_);
    Frames(1);  // the tweens still step this frame; the object is freed at its end
    // The baseline is taken after the frame in which the object dies, because the setter may still
    // be called in that frame. Taken before it, a legitimate last call would look like an access
    // to a dead object.
    const int callsBeforeDeath = setterCalls;

    // Ninety frames exceed what was left of the 1 s tweens, so neither can still be on its way.
    // From here on the test uses only counters and handles, because `object_` refers to an object
    // that is gone.
    Frames(90);
    EXPECT_EQ(setterCalls, callsBeforeDeath);
    EXPECT_EQ(completions_, 0);
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(fade.IsActive());
    EXPECT_EQ(Running(), 0u);
    move.Kill(true);
    EXPECT_EQ(completions_, 0);
}

// The first tween ends on frame 30 and its callback adds the second. The runner must accept a new
// tween while it is working through its list, but not step it in that same frame: y is still 0
// with one tween running, and it first rises on frame 31. Only the second tween uses
// `countCompletion_`, hence a single completion.
TEST_F(TweenTest, OnCompleteMayChainATweenThatStartsNextFrame) {
    GameObject& target = object_;
    tween::Move(object_, {10.0f, 0.0f, 0.0f}, 0.5f).SetEase(Ease::Linear).OnComplete([&] {
        tween::Move(target, {10.0f, 10.0f, 0.0f}, 0.5f)
            .SetEase(Ease::Linear)
            .OnComplete(countCompletion_);
    });
    Frames(30);
    EXPECT_EQ(object_.transform().position(), (Vector3{10.0f, 0.0f, 0.0f}));
    EXPECT_EQ(Running(), 1u);
    Frames(1);
    EXPECT_GT(object_.transform().position().y, 0.0f);
    Frames(30);
    EXPECT_EQ(object_.transform().position(), (Vector3{10.0f, 10.0f, 0.0f}));
    EXPECT_EQ(completions_, 1);
}

// The creation order sets the scene: `early` before the killer, `late` after it. On frame 30
// `early` has already stepped when the callback kills it, so its resting place is sampled after
// that frame. `late` must stay where frame 29 left it.
TEST_F(TweenTest, OnCompleteMayKillTweensBeforeAndAfterItInTheSameFrame) {
    GameObject& before = GameObject::Create("before");
    GameObject& after = GameObject::Create("after");
    Tween early = tween::Move(before, {10.0f, 0.0f, 0.0f}, 2.0f);
    // Declared empty so that the callback can capture it by reference. It is assigned after the
    // killer has been created, well before the callback runs on frame 30.
    Tween late;
    tween::Move(object_, {1.0f, 0.0f, 0.0f}, 0.5f).OnComplete([&] {
        early.Kill();
        late.Kill();
    });
    late = tween::Move(after, {10.0f, 0.0f, 0.0f}, 2.0f);
    Frames(29);
    const Vector3 afterAt29 = after.transform().position();
    Frames(1);
    const Vector3 beforeAt30 = before.transform().position();
    // `late` runs after the killer in the frame: it must not have stepped again.
    EXPECT_EQ(after.transform().position(), afterAt29);
    Frames(30);
    EXPECT_EQ(before.transform().position(), beforeAt30);
    EXPECT_EQ(after.transform().position(), afterAt29);
    EXPECT_FALSE(early.IsActive());
    EXPECT_FALSE(late.IsActive());
}

// On frame 30 the scale tween ends and counts 1. The kill inside its callback completes the
// half-finished move, which makes 2. The scale tween still belongs to the same target at that
// moment, so it must already count as over or its callback would run again.
TEST_F(TweenTest, OnCompleteMayDestroyAndKillItsOwnTarget) {
    GameObject* target = &object_;
    tween::Scale(object_, {2.0f, 2.0f, 2.0f}, 0.5f).OnComplete([&, target] {
        ++completions_;
        tween::Kill(*target, true);  // the tween is already over: no second completion
        engine::Destroy(target);
    });
    tween::Move(object_, {5.0f, 0.0f, 0.0f}, 1.0f).OnComplete(countCompletion_);
    Frames(30);
    EXPECT_EQ(completions_, 2);  // the scale, then the move completed by the kill
    Frames(60);
    EXPECT_EQ(completions_, 2);
    EXPECT_EQ(Running(), 0u);
}

// `t` is assigned only after the tween exists, and the callback reads it through the reference.
// The tween must be inactive before its callback starts; otherwise `Kill(true)` would run the same
// callback again from within itself.
TEST_F(TweenTest, KillWithCompleteFromItsOwnOnCompleteRunsItOnce) {
    Tween t;
    t = tween::Move(object_, {1.0f, 0.0f, 0.0f}, 0.5f).OnComplete([&] {
        ++completions_;
        t.Kill(true);
    });
    Frames(40);
    EXPECT_EQ(completions_, 1);
}

// The kill happens inside the setter while the tween is being stepped. Jumping to the end calls
// the setter once more with 1.0, which is above 0.5 too and leads to a nested kill. That inner
// call must find nothing left to complete, or the completion would be counted twice.
TEST_F(TweenTest, SetterMayCompleteItsOwnTweenMidway) {
    Fader& fader = object_.AddComponent<Fader>();
    GameObject& target = object_;
    tween::Value(fader, 0.0f, 1.0f, 1.0f, [&](float a) {
        fader.alpha = a;
        if (a > 0.5f) {
            tween::Kill(target, true);
        }
    }).OnComplete(countCompletion_);
    Frames(60);
    EXPECT_EQ(fader.alpha, 1.0f);
    EXPECT_EQ(completions_, 1);
    EXPECT_EQ(Running(), 0u);
}

TEST_F(TweenTest, TimingIsFixedOnceTheTweenHasMoved) {
    Tween t = tween::Move(object_, {10.0f, 0.0f, 0.0f}, 1.0f).SetEase(Ease::Linear);
    Frames(30);
    std::vector<std::string> warnings;
    // The capture writes into a local vector, so it is removed again before the vector goes out of
    // scope.
    engine::Debug::SetCapture(
        [&](engine::LogLevel, const std::string& m) { warnings.push_back(m); });
    // Both settings come after 30 frames of movement. Each one logs a warning and is ignored: with
    // the original timing the tween ends at 10 on frame 60, whereas an accepted delay or two extra
    // passes would leave it running.
    t.SetDelay(5.0f).SetLoops(3);
    engine::Debug::SetCapture(nullptr);
    EXPECT_EQ(warnings.size(), 2u);
    Frames(30);
    EXPECT_EQ(object_.transform().position().x, 10.0f);
    EXPECT_FALSE(t.IsActive());
}

// A null setter gives one logged error and an inactive handle instead of a tween. The two frames
// at the end run the engine once more, which would call the empty function if an entry had been
// added after all.
TEST_F(TweenTest, ValueWithoutSetterIsRefused) {
    Fader& fader = object_.AddComponent<Fader>();
    std::vector<std::string> errors;
    engine::Debug::SetCapture([&](engine::LogLevel, const std::string& m) { errors.push_back(m); });
    const Tween t = tween::Value(fader, 0.0f, 1.0f, 1.0f, nullptr);
    engine::Debug::SetCapture(nullptr);
    EXPECT_FALSE(t.IsActive());
    ASSERT_EQ(errors.size(), 1u);
    Frames(2);
}

}  // namespace
