/*
 * Schedules named calls on recorder components and checks which of them run in each frame and in
 * what order. A frame sweeps the calls due by its game time, ordered by due time across
 * components, while names and cancellation belong to a single component. Caller must come before
 * any scheduling, since it clears the log and sets the frame length. The later tables check the
 * effect of the time scale and what IsInvoking answers.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/LifecycleRecorder.h"
#include "engine/core/Time.h"

namespace {

using engine::GameObject;
using lifecycle_test::Case;
using lifecycle_test::Recorder;
using lifecycle_test::Stage;

// Frames of 6/64 s: exact in binary, under the 0.1 s clamp, and long enough to
// cover several intervals of 1/64 s.
constexpr float kStep = 6.0f / 64.0f;
// Six ticks make one frame, so frame 1 covers ticks 1 to 6 and frame 2 covers ticks 7 to 12.
constexpr float kTick = 1.0f / 64.0f;

// A component that schedules; only its lifecycle edges reach the log.
Recorder& Caller(Stage& s, const char* name = "caller") {
    Recorder& r = s.Add(GameObject::Create(name), name);
    r.NoteFrameCallbacks(false);
    // Clears the whole stage's log, so when a test makes two callers the lines of the first go as
    // well.
    s.log.clear();
    s.harness.platform().SetStep(kStep);
    return r;
}

std::function<void()> NoteCall(Stage& s, std::string text) {
    // The text is copied because the returned function outlives this call; the stage is only
    // referred to and must outlive the schedule.
    return [&s, text] { s.Note(text); };
}

const Case kSchedulerCases[] = {
    {"LongFrameFiresEveryCoveredIntervalInDueOrder",
     [](Stage& s) {
         Recorder& r = Caller(s);
         // Frame 1 runs a at 1, b at 2, a at 3, then both at 5, where a goes first because it was
         // scheduled first. Frame 2 runs a at 7, b at 8, a at 9, then a and b at 11.
         r.InvokeRepeating("a", kTick, 2 * kTick, NoteCall(s, "a"));      // 1, 3, 5, 7, 9, 11
         r.InvokeRepeating("b", 2 * kTick, 3 * kTick, NoteCall(s, "b"));  // 2, 5, 8, 11
         s.Frames(2);
     },
     {"|", "a", "b", "a", "a", "b", "|", "a", "b", "a", "a", "b"}},
    {"TiesRunInSchedulingOrderWhateverTheComponent",
     [](Stage& s) {
         Recorder& first = Caller(s, "first");
         Recorder& second = Caller(s, "second");
         // Three calls share tick 2 and run in the order of these lines, not grouped by component.
         // The one for tick 1 is scheduled last and still runs first.
         second.Invoke("x", 2 * kTick, NoteCall(s, "second x"));
         first.Invoke("x", 2 * kTick, NoteCall(s, "first x"));
         second.Invoke("y", 2 * kTick, NoteCall(s, "second y"));
         first.Invoke("early", kTick, NoteCall(s, "first early"));
         s.Frame();
     },
     {"|", "first early", "second x", "first x", "second y"}},
    {"CallThatCancelsItselfStopsAtOnce",
     [](Stage& s) {
         Recorder& r = Caller(s);
         int calls = 0;
         // Six calls would be due in the first frame. The second one cancels the entry, so the
         // other four do not run, and IsInvoking already answers false inside the callback.
         r.InvokeRepeating("a", kTick, kTick, [&s, &r, &calls] {
             s.Note("a");
             if (++calls == 2) {
                 r.CancelInvoke("a");
                 s.Note(r.IsInvoking("a") ? "still invoking" : "cancelled");
             }
         });
         s.Frames(2);
     },
     {"|", "a", "a", "cancelled", "|"}},
    {"EntryCancelledDuringTheSweepIsSkipped",
     [](Stage& s) {
         Recorder& r = Caller(s);
         // At tick 1 a removes b before its turn at tick 2. c runs at 3 and at 4, where it
         // precedes d because it was scheduled earlier. d then cancels everything, so c does not
         // run at 5 or 6.
         r.Invoke("a", kTick, [&s, &r] {
             s.Note("a");
             r.CancelInvoke("b");
         });
         r.Invoke("b", 2 * kTick, NoteCall(s, "b"));
         r.InvokeRepeating("c", 3 * kTick, kTick, NoteCall(s, "c"));
         r.Invoke("d", 4 * kTick, [&r] { r.CancelInvoke(); });
         s.Frames(2);
     },
     {"|", "a", "c", "c", "|"}},
    {"EntriesAddedDuringTheSweepWaitForTheNextFrame",
     [](Stage& s) {
         Recorder& r = Caller(s);
         // Each tick schedules itself with no delay, which would loop forever if the running sweep
         // picked up new entries. They wait for the next frame, where "late" goes first because
         // its negative delay gives it the earlier due time.
         std::function<void()> rearm = [&s, &r, &rearm] {
             s.Note("tick");
             r.Invoke("tick", 0.0f, rearm);
             r.Invoke("late", -1.0f, NoteCall(s, "late"));
         };
         r.Invoke("tick", 0.0f, rearm);
         s.Frames(3);
         // The last frame leaves entries that refer to the local rearm, so they are cancelled
         // before it goes out of scope.
         r.CancelInvoke();
     },
     {"|", "tick", "|", "late", "tick", "|", "late", "tick"}},
    {"CallThatDestroysItsObjectEndsWithTheFrame",
     [](Stage& s) {
         Recorder& r = Caller(s, "X");
         // Due at ticks 1 and 5, both in frame 1. The object lives until the frame ends, so the
         // second call still runs and asks for destruction again, yet OnDisable and OnDestroy are
         // logged once.
         r.InvokeRepeating("a", kTick, 4 * kTick, [&s, &r] {
             s.Note("a");
             engine::Destroy(&r.gameObject());
         });
         s.Frames(2);
     },
     {"|", "a", "a", "X:OnDisable", "X:OnDestroy", "|"}},
    {"CallsRunWhileInactiveAndEndWithDestruction",
     [](Stage& s) {
         Recorder& r = Caller(s, "X");
         r.InvokeRepeating("a", kStep, kStep, NoteCall(s, "a"));
         // Deactivation does not pause scheduled calls. Destruction is requested before frame 3,
         // whose call still runs before OnDestroy ends the schedule. OnDisable is not repeated, as
         // it was logged at deactivation.
         r.gameObject().SetActive(false);
         s.Frames(2);
         engine::Destroy(&r.gameObject());
         s.Frames(2);
     },
     {"X:OnDisable", "|", "a", "|", "a", "|", "a", "X:OnDestroy", "|"}},
};

class Scheduler : public testing::TestWithParam<Case> {};

TEST_P(Scheduler, RunsDueCallsInOrder) {
    lifecycle_test::PlayAndCompare(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Cases, Scheduler, testing::ValuesIn(kSchedulerCases),
                         lifecycle_test::CaseName);

struct ScaleCase {
    const char* name;
    float timeScale;
    // Counted over four frames.
    int expectedCalls;
};

class SchedulerTimeScale : public testing::TestWithParam<ScaleCase> {};

TEST_P(SchedulerTimeScale, FollowsGameTime) {
    Stage s;
    Recorder& r = Caller(s);
    int calls = 0;
    // One call per frame at normal speed, so 4 in four frames. The scale is set after scheduling
    // and still applies: at 2 each frame covers two intervals, giving 8, and at 0 no call becomes
    // due.
    r.InvokeRepeating("a", kStep, kStep, [&calls] { ++calls; });
    engine::Time::SetTimeScale(GetParam().timeScale);
    s.Frames(4);
    EXPECT_EQ(calls, GetParam().expectedCalls);
}

INSTANTIATE_TEST_SUITE_P(Cases, SchedulerTimeScale,
                         testing::Values(ScaleCase{"Paused", 0.0f, 0}, ScaleCase{"Normal", 1.0f, 4},
                                         ScaleCase{"Double", 2.0f, 8}),
                         [](const auto& info) { return std::string(info.param.name); });

struct IsInvokingCase {
    const char* name;
    // Acts on two components and the stage, then asks the first about "a".
    std::function<void(Stage&, Recorder&, Recorder&)> act;
    bool expected;
};

class IsInvoking : public testing::TestWithParam<IsInvokingCase> {};

TEST_P(IsInvoking, AnswersForTheNameOnThatComponent) {
    Stage s;
    Recorder& first = Caller(s, "first");
    Recorder& second = Caller(s, "second");
    GetParam().act(s, first, second);
    EXPECT_EQ(first.IsInvoking("a"), GetParam().expected);
}

// Stands in where a case asks only whether a call is pending and not what it does.
void Nothing() {}

// A pending call is found by its name and its component together, so the same name on the other
// component does not count, and cancelling "b" leaves "a" in place.
INSTANTIATE_TEST_SUITE_P(
    Cases, IsInvoking,
    testing::Values(
        IsInvokingCase{"Scheduled",
                       [](Stage&, Recorder& a, Recorder&) { a.Invoke("a", 1, Nothing); }, true},
        IsInvokingCase{"NeverScheduled", [](Stage&, Recorder&, Recorder&) {}, false},
        IsInvokingCase{"OnlyOnAnotherComponent",
                       [](Stage&, Recorder&, Recorder& b) { b.Invoke("a", 1, Nothing); }, false},
        IsInvokingCase{"CancelledByName",
                       [](Stage&, Recorder& a, Recorder&) {
                           a.Invoke("a", 1, Nothing);
                           a.CancelInvoke("a");
                       },
                       false},
        IsInvokingCase{"OtherNameCancelled",
                       [](Stage&, Recorder& a, Recorder&) {
                           a.Invoke("a", 1, Nothing);
                           a.Invoke("b", 1, Nothing);
                           a.CancelInvoke("b");
                       },
                       true},
        IsInvokingCase{"AllCancelled",
                       [](Stage&, Recorder& a, Recorder&) {
                           a.InvokeRepeating("a", 1, 1, Nothing);
                           a.CancelInvoke();
                       },
                       false},
        IsInvokingCase{"OneShotAfterItRan",
                       [](Stage& s, Recorder& a, Recorder&) {
                           // A zero delay does not run the call on the spot. It takes the next
                           // frame's sweep, after which the one-shot entry is gone.
                           a.Invoke("a", 0, Nothing);
                           s.Frame();
                       },
                       false},
        IsInvokingCase{"RepeatingAfterItRan",
                       [](Stage& s, Recorder& a, Recorder&) {
                           // The first call runs in this frame and the next is due 1 s later, well
                           // beyond a frame of 6/64 s, so the entry is still pending when asked.
                           a.InvokeRepeating("a", 0, 1, Nothing);
                           s.Frame();
                       },
                       true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
