/*
 * Runs coroutines on a recorder component and compares the log with exact "text@frame" entries.
 * StartCoroutine runs the first step at once, in frame 0 here, and later steps run as frames
 * advance. The tables cover when each kind of wait ends, the order in which routines resume, and
 * what stops a routine from outside or from within its own step. Runner has to come first in a
 * test, since it clears the log and sets the frame length.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/LifecycleRecorder.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"

namespace {

using engine::GameObject;
using engine::NextFrame;
using engine::Routine;
using engine::RoutineId;
using lifecycle_test::Case;
using lifecycle_test::Log;
using lifecycle_test::Recorder;
using lifecycle_test::Stage;

// A power of two is exact in binary, so four steps add up to exactly 0.25 s and a wait ends on a
// definite frame without rounding.
constexpr float kStep = 1.0f / 16.0f;

std::string AtFrame(const std::string& text) {
    return text + "@" + std::to_string(engine::Time::frameCount());
}

// Routines take everything by value: their frame outlives the caller.
Routine Ticker(Log* log, std::string name) {
    // Has no end of its own, so it logs once per frame until something stops it. The first pass
    // runs before any co_await, which is why its entries begin at frame 0.
    for (;;) {
        log->push_back(AtFrame(name));
        co_await NextFrame{};
    }
}

Routine Once(Log* log, std::string name) {
    log->push_back(AtFrame(name));
    // Without a co_await in the body, this statement is what makes the function a coroutine.
    co_return;
}

Routine TickerThatStarts(Log* log, engine::Ref<Recorder> owner, int atFrame, std::string name) {
    for (;;) {
        log->push_back(AtFrame(name));
        if (engine::Time::frameCount() == static_cast<std::uint64_t>(atFrame)) {
            // The new routine logs its first step inside this call. In the first routine case that
            // puts C@2 between A@2 and B@2; from frame 3 on C resumes last, after the routines
            // started before it.
            owner->StartCoroutine(Ticker(log, "C"));
        }
        co_await NextFrame{};
    }
}

// The wait object is a parameter held in the coroutine's own frame, so it stays valid while the
// routine is suspended on it. One template serves every wait type in the table.
template <class Wait>
Routine WaitThenNote(Log* log, Wait wait) {
    co_await wait;
    log->push_back(AtFrame("resumed"));
}

// A quiet component on a child of "parent", ready to run routines at 1/16 s frames.
Recorder& Runner(Stage& s) {
    GameObject& parent = GameObject::Create("parent");
    Recorder& r = s.Add(parent.CreateChild("self"), "R");
    r.NoteFrameCallbacks(false);
    // Adding the recorder logs its Awake and OnEnable, so the log is cleared afterwards and the
    // expected lists hold only what the test itself causes.
    s.log.clear();
    s.harness.platform().SetStep(kStep);
    return r;
}

// Needs an object that has a parent, as the one made by Runner does.
GameObject& ParentOf(Recorder& r) {
    return r.transform().parent()->gameObject();
}

struct WaitCase {
    const char* name;
    float timeScale;
    // A factory rather than a routine, because the log it writes to belongs to a Stage that exists
    // only once the test runs.
    std::function<Routine(Log*)> routine;
    Log expected;  // over twelve frames
};

class RoutineWait : public testing::TestWithParam<WaitCase> {};

TEST_P(RoutineWait, ResumesWhenTheWaitIsOver) {
    Stage s;
    Recorder& r = Runner(s);
    engine::Time::SetTimeScale(GetParam().timeScale);
    r.StartCoroutine(GetParam().routine(&s.log));
    s.harness.Frames(12);
    EXPECT_EQ(s.log, GetParam().expected);
}

// A wait of 0.25 s at 1/16 s per frame ends on frame 4. At scale 2 a frame counts as 1/8 s of game
// time, so it ends on frame 2, and at scale 0 it does not end within the twelve frames. Real-time
// waits ignore the scale and end on frame 4 either way. A zero wait still gives up one frame.
INSTANTIATE_TEST_SUITE_P(
    Cases, RoutineWait,
    testing::Values(
        WaitCase{"GameTime",
                 1.0f,
                 [](Log* log) { return WaitThenNote(log, engine::WaitForSeconds{0.25f}); },
                 {"resumed@4"}},
        WaitCase{"GameTimeDoubled",
                 2.0f,
                 [](Log* log) { return WaitThenNote(log, engine::WaitForSeconds{0.25f}); },
                 {"resumed@2"}},
        WaitCase{"GameTimePaused",
                 0.0f,
                 [](Log* log) { return WaitThenNote(log, engine::WaitForSeconds{0.25f}); },
                 {}},
        WaitCase{"ZeroSecondsStillWaitsAFrame",
                 1.0f,
                 [](Log* log) { return WaitThenNote(log, engine::WaitForSeconds{0.0f}); },
                 {"resumed@1"}},
        WaitCase{"RealTimePaused",
                 0.0f,
                 [](Log* log) { return WaitThenNote(log, engine::WaitForSecondsRealtime{0.25f}); },
                 {"resumed@4"}},
        WaitCase{"RealTimeDoubled",
                 2.0f,
                 [](Log* log) { return WaitThenNote(log, engine::WaitForSecondsRealtime{0.25f}); },
                 {"resumed@4"}},
        WaitCase{"NextFrame",
                 0.0f,
                 [](Log* log) { return WaitThenNote(log, NextFrame{}); },
                 {"resumed@1"}},
        WaitCase{"WaitUntilTestedOncePerFrame",
                 1.0f,
                 [](Log* log) {
                     // The predicate is not tested when the routine starts, only from frame 1 on.
                     // The frame in which it returns true also resumes the routine, hence test@3
                     // followed by resumed@3.
                     return WaitThenNote(log, engine::WaitUntil{[log] {
                                             log->push_back(AtFrame("test"));
                                             return engine::Time::frameCount() == 3;
                                         }});
                 },
                 {"test@1", "test@2", "test@3", "resumed@3"}}),
    [](const auto& info) { return std::string(info.param.name); });

const Case kRoutineCases[] = {
    {"ResumeInStartOrderAndStartedOnesWaitTheirTurn",
     [](Stage& s) {
         Recorder& r = Runner(s);
         r.StartCoroutine(TickerThatStarts(&s.log, &r, 2, "A"));
         r.StartCoroutine(Ticker(&s.log, "B"));
         s.harness.Frames(3);
     },
     {"A@0", "B@0", "A@1", "B@1", "A@2", "C@2", "B@2", "A@3", "B@3", "C@3"}},
    {"FinishedRoutineIsGone",
     [](Stage& s) {
         Recorder& r = Runner(s);
         r.StartCoroutine(Once(&s.log, "once"));
         s.harness.Frames(2);
         // Reads the runtime's own list, so a finished routine must be removed from it and not
         // just skipped.
         s.Note(std::to_string(s.harness.runtime().routines().size()) + " running");
     },
     {"once@0", "0 running"}},
    {"PredicateThatStopsItsOwnRoutine",
     [](Stage& s) {
         Recorder& r = Runner(s);
         // The predicate is built before StartCoroutine returns the id, so the two share a slot
         // that is filled in afterwards. That works because the predicate first runs in frame 1.
         auto id = std::make_shared<RoutineId>(0);
         engine::Ref<Recorder> owner = &r;
         *id = r.StartCoroutine(WaitThenNote(&s.log, engine::WaitUntil{[&s, owner, id] {
             s.Note(AtFrame("test"));
             // Stops the routine that is being tested at this moment. The lambda goes on to read
             // its captures, so it has to stay alive until it returns. Its true result no longer
             // resumes anything: "resumed" is absent from the expected log, while T carries on.
             owner->StopCoroutine(*id);
             s.Note("stopped " + std::to_string(*id));
             return true;
         }}));
         r.StartCoroutine(Ticker(&s.log, "T"));
         s.harness.Frames(2);
     },
     {"T@0", "test@1", "stopped 1", "T@1", "T@2"}},
    {"StartOnAnInactiveObjectIsRefused",
     [](Stage& s) {
         Recorder& r = Runner(s);
         ParentOf(r).SetActive(false);
         // An id of 0 means nothing was started. An inactive parent is enough for that, and the
         // missing T@0 shows that not even the first step ran.
         s.Note(r.StartCoroutine(Ticker(&s.log, "T")) == 0 ? "refused" : "started");
         s.Note(s.harness.Logged("inactive") ? "warned" : "silent");
     },
     {"R:OnDisable", "refused", "warned"}},
};

class Routines : public testing::TestWithParam<Case> {};

TEST_P(Routines, RunInOrder) {
    lifecycle_test::PlayAndCompare(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Cases, Routines, testing::ValuesIn(kRoutineCases),
                         lifecycle_test::CaseName);

// Something done to a ticking routine after its step of frame 1.
struct StopCase {
    const char* name;
    std::function<void(Recorder&, RoutineId)> act;
    Log expected;  // over three frames, then the object made active again and two more
};

class RoutineStop : public testing::TestWithParam<StopCase> {};

TEST_P(RoutineStop, EndsOrKeepsTheRoutine) {
    Stage s;
    Recorder& r = Runner(s);
    // Taken before the action because r dangles once the object is destroyed. The Ref tests false
    // by then, and the reactivation below is skipped.
    engine::Ref<GameObject> self = &r.gameObject();
    const RoutineId id = r.StartCoroutine(Ticker(&s.log, "T"));
    s.harness.Frames(1);
    GetParam().act(r, id);
    s.harness.Frames(2);
    if (self) {
        // Both levels are switched on whichever one the case turned off; on an already active
        // object this logs nothing. Reactivation brings back OnEnable but not a routine that
        // deactivation ended.
        ParentOf(r).SetActive(true);
        self->SetActive(true);
        s.harness.Frames(2);
    }
    EXPECT_EQ(s.log, GetParam().expected);
}

// Destruction waits for the end of the frame, so T@2 still runs before OnDisable and OnDestroy.
// Deactivating the object or its parent ends the routine at once, whereas disabling only the
// component leaves it ticking. The frames add up to 1 + 2 + 2, so a surviving routine reaches T@5.
INSTANTIATE_TEST_SUITE_P(
    Cases, RoutineStop,
    testing::Values(StopCase{"ObjectDeactivated",
                             [](Recorder& r, RoutineId) { r.gameObject().SetActive(false); },
                             {"T@0", "T@1", "R:OnDisable", "R:OnEnable"}},
                    StopCase{"ParentDeactivated",
                             [](Recorder& r, RoutineId) { ParentOf(r).SetActive(false); },
                             {"T@0", "T@1", "R:OnDisable", "R:OnEnable"}},
                    StopCase{"ObjectDestroyed",
                             [](Recorder& r, RoutineId) { engine::Destroy(&r.gameObject()); },
                             {"T@0", "T@1", "T@2", "R:OnDisable", "R:OnDestroy"}},
                    StopCase{"StopCoroutine",
                             [](Recorder& r, RoutineId id) { r.StopCoroutine(id); },
                             {"T@0", "T@1"}},
                    StopCase{"StopAllCoroutines",
                             [](Recorder& r, RoutineId) { r.StopAllCoroutines(); },
                             {"T@0", "T@1"}},
                    StopCase{"OtherIdStopped",
                             [](Recorder& r, RoutineId id) { r.StopCoroutine(id + 1); },
                             {"T@0", "T@1", "T@2", "T@3", "T@4", "T@5"}},
                    StopCase{"ComponentDisabledKeepsIt",
                             [](Recorder& r, RoutineId) { r.SetEnabled(false); },
                             {"T@0", "T@1", "R:OnDisable", "T@2", "T@3", "T@4", "T@5"}}),
    [](const auto& info) { return std::string(info.param.name); });

// A routine that, on its second step, does something to itself and then goes on.
Routine SelfHarm(Log* log, engine::Ref<Recorder> owner, RoutineId* id,
                 std::function<void(Recorder&, RoutineId)> harm) {
    // The id is passed by pointer because this first step runs inside StartCoroutine, before the
    // caller has the id to store. It is read only in the second step.
    log->push_back(AtFrame("step"));
    co_await NextFrame{};
    log->push_back(AtFrame("step"));
    harm(*owner, *id);
    // Still runs after the routine was stopped: the current step goes on to its next co_await, so
    // the coroutine's frame must not be freed while it executes. The step after that is dropped.
    log->push_back("after harm");
    co_await NextFrame{};
    log->push_back(AtFrame("resumed after harm"));
}

struct SelfCase {
    const char* name;
    std::function<void(Recorder&, RoutineId)> harm;
    Log expected;  // over four frames
};

class RoutineSelf : public testing::TestWithParam<SelfCase> {};

TEST_P(RoutineSelf, RoutineMayEndItself) {
    Stage s;
    Recorder& r = Runner(s);
    RoutineId id = 0;
    id = r.StartCoroutine(SelfHarm(&s.log, &r, &id, GetParam().harm));
    s.harness.Frames(4);
    EXPECT_EQ(s.log, GetParam().expected);
    // Holds for every case, so a routine that ended itself must also leave the runtime's list.
    EXPECT_EQ(s.harness.runtime().routines().size(), 0u);
}

// The place of "after harm" shows the timing. Deactivation calls OnDisable immediately, inside the
// step, while Destroy leaves OnDisable and OnDestroy until the step is over.
INSTANTIATE_TEST_SUITE_P(
    Cases, RoutineSelf,
    testing::Values(SelfCase{"StopsItself",
                             [](Recorder& r, RoutineId id) { r.StopCoroutine(id); },
                             {"step@0", "step@1", "after harm"}},
                    SelfCase{"StopsAllOfItsComponent",
                             [](Recorder& r, RoutineId) { r.StopAllCoroutines(); },
                             {"step@0", "step@1", "after harm"}},
                    SelfCase{"DeactivatesItsObject",
                             [](Recorder& r, RoutineId) { r.gameObject().SetActive(false); },
                             {"step@0", "step@1", "R:OnDisable", "after harm"}},
                    SelfCase{"DeactivatesItsParent",
                             [](Recorder& r, RoutineId) { ParentOf(r).SetActive(false); },
                             {"step@0", "step@1", "R:OnDisable", "after harm"}},
                    SelfCase{"DestroysItsObject",
                             [](Recorder& r, RoutineId) { engine::Destroy(&r.gameObject()); },
                             {"step@0", "step@1", "after harm", "R:OnDisable", "R:OnDestroy"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
