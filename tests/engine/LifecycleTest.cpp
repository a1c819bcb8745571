/*
 * Pins down the order of lifecycle callbacks and the way frame time is clamped and scaled.
 * Recorders append to one shared log, "|" marks the start of each frame, and a case compares the
 * whole log, so an extra, missing or misplaced callback fails it. The lifecycle cases are a table
 * of small scripts, each played on a Stage of its own. A separate test covers how invokes,
 * routines, destruction and scene loading fit into a frame.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/LifecycleRecorder.h"
#include "engine/core/Routine.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

namespace {

using engine::GameObject;
using lifecycle_test::Case;
using lifecycle_test::Log;
using lifecycle_test::Recorder;
using lifecycle_test::Stage;

// Waits before it notes, so a routine started in frame 1 leaves its first line in frame 2. The
// loop has no exit, so the log must outlive the last resumption. The text is taken by value
// because the coroutine lives on after the call that started it.
engine::Routine NoteEveryFrame(Log* log, std::string text) {
    for (;;) {
        co_await engine::NextFrame{};
        log->push_back(text);
    }
}

TEST(FrameOrder, OneFrameRunsStartUpdateCallsRoutinesLateUpdateDestroysThenTheScene) {
    Stage s;
    // 1/64 is exact in binary, so a repeat interval of the same length falls due once a frame with
    // no rounding drift.
    s.harness.platform().SetStep(1.0f / 64.0f);
    s.harness.runtime().RegisterScene("Next", [&s] { s.Note("build Next"); });
    GameObject& a = GameObject::Create("a");
    s.Add(a, "A",
          {.start =
               [&s](Recorder& r) {
                   // With no delay the first call comes in the same frame as Start, after Update.
                   r.InvokeRepeating("call", 0.0f, 1.0f / 64.0f, [&s] { s.Note("A:call"); });
                   r.StartCoroutine(NoteEveryFrame(&s.log, "A:routine"));
               },
           .lateUpdate =
               [](Recorder& r) {
                   // Destruction and the new scene are both requested in frame 2. The log must
                   // show OnDisable and OnDestroy before the scene is built.
                   if (engine::Time::frameCount() == 2) {
                       engine::Destroy(&r.gameObject());
                       engine::SceneManager::LoadScene("Next");
                   }
               }});
    s.Frames(2);
    EXPECT_EQ(s.log, (Log{"A:Awake", "A:OnEnable", "|", "A:Start", "A:Update", "A:call",
                          "A:LateUpdate", "|", "A:Update", "A:call", "A:routine", "A:LateUpdate",
                          "A:OnDisable", "A:OnDestroy", "build Next"}));
}

// One step and scale, with the values the clock must show after four frames. The unscaled values
// ignore the scale but are still clamped.
struct TimeCase {
    const char* name;
    float step;
    float scale;
    float deltaTime;
    float unscaledDeltaTime;
    float timeAfterFourFrames;
    float unscaledTimeAfterFourFrames;
};

class TimeAdvance : public testing::TestWithParam<TimeCase> {};

TEST_P(TimeAdvance, ClampsTheRealStepThenScalesIt) {
    const TimeCase& c = GetParam();
    testing_support::Harness h(false);
    h.platform().SetStep(c.step);
    engine::Time::SetTimeScale(c.scale);
    h.Frames(4);
    EXPECT_FLOAT_EQ(engine::Time::deltaTime(), c.deltaTime);
    EXPECT_FLOAT_EQ(engine::Time::unscaledDeltaTime(), c.unscaledDeltaTime);
    // The totals are sums of four float steps, so they are compared with a tolerance.
    EXPECT_NEAR(engine::Time::time(), c.timeAfterFourFrames, 1e-6);
    EXPECT_NEAR(engine::Time::unscaledTime(), c.unscaledTimeAfterFourFrames, 1e-6);
    EXPECT_EQ(engine::Time::frameCount(), 4u);
}

// A real step of 0.25 counts as 0.1, so four frames give 0.4 and not 1.0. With scale 2, a step of
// 0.05 becomes 0.1 and totals 0.4, while the unscaled total stays 0.2. A scale of -1 acts as 0:
// time never runs backwards.
INSTANTIATE_TEST_SUITE_P(
    Cases, TimeAdvance,
    testing::Values(TimeCase{"Normal", 0.05f, 1.0f, 0.05f, 0.05f, 0.2f, 0.2f},
                    TimeCase{"LongStepClamped", 0.25f, 1.0f, 0.1f, 0.1f, 0.4f, 0.4f},
                    TimeCase{"Doubled", 0.05f, 2.0f, 0.1f, 0.05f, 0.4f, 0.2f},
                    TimeCase{"Paused", 0.05f, 0.0f, 0.0f, 0.05f, 0.0f, 0.2f},
                    TimeCase{"NegativeScaleIsPause", 0.05f, -1.0f, 0.0f, 0.05f, 0.0f, 0.2f}),
    [](const auto& info) { return std::string(info.param.name); });

// A template with a recorder on its root and one on its child; the root notes
// where it stands and how many children it has when it wakes.
void RegisterArcher(Stage& s, bool activeTemplate = true) {
    // The builder keeps a reference to the Stage, so the Stage must outlive every use of the
    // template.
    s.harness.runtime().RegisterTemplate("Towers/Archer", [&s, activeTemplate](GameObject& root) {
        // Reading the position and child count inside Awake shows that waking waits until the
        // whole template is built and placed.
        s.Add(root, "R", {.awake = [&s](Recorder& r) {
                  const engine::Vector3 p = r.transform().position();
                  s.Note("R at " + std::to_string(static_cast<int>(p.x)) + "," +
                         std::to_string(static_cast<int>(p.y)) + " with " +
                         std::to_string(r.transform().childCount()) + " child");
              }});
        s.Add(root.CreateChild("bow"), "C");
        root.SetActive(activeTemplate);
    });
}

// A row's name becomes part of the test's name, so it must be unique and hold only letters, digits
// or underscores.
const Case kLifecycleCases[] = {
    {"AddedToActiveObjectsWakeAtOnce",
     [](Stage& s) {
         // P wakes inside Add, before the child exists, so its pair of callbacks comes first.
         // Within the frame, each phase visits both recorders before the next phase begins.
         GameObject& p = GameObject::Create("p");
         s.Add(p, "P");
         s.Add(p.CreateChild("c"), "C");
         s.Frame();
     },
     {"P:Awake", "P:OnEnable", "C:Awake", "C:OnEnable", "|", "P:Start", "C:Start", "P:Update",
      "C:Update", "P:LateUpdate", "C:LateUpdate"}},
    {"CreatedInactiveWakesOnFirstActivation",
     [](Stage& s) {
         GameObject& p = GameObject::Create("p");
         p.SetActive(false);
         s.Add(p, "P");
         s.Add(p.CreateChild("c"), "C");
         s.Frame();
         p.SetActive(true);
         s.Frame();
         // Switching off and on again gives OnDisable and OnEnable, but no second Awake.
         p.SetActive(false);
         p.SetActive(true);
     },
     {"|", "P:Awake", "P:OnEnable", "C:Awake", "C:OnEnable", "|", "P:Start", "C:Start", "P:Update",
      "C:Update", "P:LateUpdate", "C:LateUpdate", "P:OnDisable", "C:OnDisable", "P:OnEnable",
      "C:OnEnable"}},
    {"ActivationWalksTheTreeStartFollowsCreation",
     [](Stage& s) {
         GameObject& p = GameObject::Create("p");
         p.SetActive(false);
         // C is added before P to set creation order against tree order. Waking goes from parent
         // to child, while Start, Update and LateUpdate follow creation: C, then P.
         s.Add(p.CreateChild("c"), "C");
         s.Add(p, "P");
         p.SetActive(true);
         s.Frame();
     },
     {"P:Awake", "P:OnEnable", "C:Awake", "C:OnEnable", "|", "C:Start", "P:Start", "C:Update",
      "P:Update", "C:LateUpdate", "P:LateUpdate"}},
    {"InactiveChildSleepsUntilActivated",
     [](Stage& s) {
         GameObject& p = GameObject::Create("p");
         s.Add(p, "P");
         GameObject& c = p.CreateChild("c");
         c.SetActive(false);
         s.Add(c, "C");
         s.Frame();
         // C wakes inside this call, between two frames. Its Start comes in the next frame, ahead
         // of P's Update, because waiting starts run before updates.
         c.SetActive(true);
         s.Frame();
     },
     {"P:Awake", "P:OnEnable", "|", "P:Start", "P:Update", "P:LateUpdate", "C:Awake", "C:OnEnable",
      "|", "C:Start", "P:Update", "C:Update", "P:LateUpdate", "C:LateUpdate"}},
    {"ReparentingUnderAnInactiveParentDisables",
     [](Stage& s) {
         GameObject& a = GameObject::Create("a");
         s.Add(a, "A");
         GameObject& holder = GameObject::Create("holder");
         holder.SetActive(false);
         s.Frame();
         // The move disables A at once, although nobody switched its own object off. Activating
         // the holder enables it again without a second Start.
         a.transform().SetParent(&holder.transform());
         s.Frame();
         holder.SetActive(true);
         s.Frame();
     },
     {"A:Awake", "A:OnEnable", "|", "A:Start", "A:Update", "A:LateUpdate", "A:OnDisable", "|",
      "A:OnEnable", "|", "A:Update", "A:LateUpdate"}},
    {"CreatedDuringUpdateStartsNextFrame",
     [](Stage& s) {
         s.Add(GameObject::Create("a"), "A", {.update = [&s](Recorder&) {
                   // B wakes in the middle of A's Update, yet it gets no LateUpdate in frame 1,
                   // even though A's is still to come. Start has to come first, and that waits for
                   // frame 2.
                   if (engine::Time::frameCount() == 1) {
                       s.Add(GameObject::Create("b"), "B");
                   }
               }});
         s.Frames(2);
     },
     {"A:Awake", "A:OnEnable", "|", "A:Start", "A:Update", "B:Awake", "B:OnEnable", "A:LateUpdate",
      "|", "B:Start", "A:Update", "B:Update", "A:LateUpdate", "B:LateUpdate"}},
    {"CreatedDuringStartStartsNextFrame",
     [](Stage& s) {
         // A component added while starts are running does not join them: B wakes at once, but its
         // Start waits for frame 2. No frame check is needed, as A's Start runs only once.
         s.Add(GameObject::Create("a"), "A",
               {.start = [&s](Recorder&) { s.Add(GameObject::Create("b"), "B"); }});
         s.Frames(2);
     },
     {"A:Awake", "A:OnEnable", "|", "A:Start", "B:Awake", "B:OnEnable", "A:Update", "A:LateUpdate",
      "|", "B:Start", "A:Update", "B:Update", "A:LateUpdate", "B:LateUpdate"}},
    {"SetEnabledTogglesOnEnableAndUpdate",
     [](Stage& s) {
         Recorder& a = s.Add(GameObject::Create("a"), "A");
         s.Frame();
         // Switching off the component alone, with its object still active, leads to the same
         // callbacks as deactivating the object.
         a.SetEnabled(false);
         s.Frame();
         a.SetEnabled(true);
         s.Frame();
     },
     {"A:Awake", "A:OnEnable", "|", "A:Start", "A:Update", "A:LateUpdate", "A:OnDisable", "|",
      "A:OnEnable", "|", "A:Update", "A:LateUpdate"}},
    // The frame visits only live components, in creation order: one woken by an
    // earlier one's Update is updated in that frame when it comes later, not when
    // it comes earlier; one put to sleep is skipped at once.
    {"ActivatedDuringUpdateIsUpdatedOnlyWhenLater",
     [](Stage& s) {
         GameObject& a = GameObject::Create("a");
         s.Add(a, "A");
         GameObject& b = GameObject::Create("b");
         GameObject& c = GameObject::Create("c");
         s.Add(b, "B", {.update = [&a, &c](Recorder&) {
                   // In frame 3, A's turn has passed, so it misses Update, while C comes after B
                   // and gets it. Both still receive that frame's LateUpdate.
                   if (engine::Time::frameCount() == 3) {
                       a.SetActive(true);
                       c.SetActive(true);
                   }
               }});
         s.Add(c, "C");
         // A and C go to sleep before any frame has run, so their Start is still due and comes in
         // frame 2.
         a.SetActive(false);
         c.SetActive(false);
         s.Frame();
         a.SetActive(true);
         c.SetActive(true);
         s.Frame();
         a.SetActive(false);
         c.SetActive(false);
         s.Frame();
     },
     {"A:Awake",
      "A:OnEnable",
      "B:Awake",
      "B:OnEnable",
      "C:Awake",
      "C:OnEnable",
      "A:OnDisable",
      "C:OnDisable",
      "|",
      "B:Start",
      "B:Update",
      "B:LateUpdate",
      "A:OnEnable",
      "C:OnEnable",
      "|",
      "A:Start",
      "C:Start",
      "A:Update",
      "B:Update",
      "C:Update",
      "A:LateUpdate",
      "B:LateUpdate",
      "C:LateUpdate",
      "A:OnDisable",
      "C:OnDisable",
      "|",
      "B:Update",
      "A:OnEnable",
      "C:OnEnable",
      "C:Update",
      "A:LateUpdate",
      "B:LateUpdate",
      "C:LateUpdate"}},
    {"DeactivatedDuringUpdateIsSkippedAtOnce",
     [](Stage& s) {
         // The object c is made first so that the hook can refer to it, but its recorder is added
         // after A. The log has A before C, so the order follows the components and not their
         // objects.
         GameObject& c = GameObject::Create("c");
         s.Add(GameObject::Create("a"), "A", {.update = [&c](Recorder&) {
                   // C is switched off from A's Update in frame 2, so it loses both the Update and
                   // the LateUpdate of that frame.
                   if (engine::Time::frameCount() == 2) {
                       c.SetActive(false);
                   }
               }});
         s.Add(c, "C");
         s.Frames(3);
     },
     {"A:Awake", "A:OnEnable", "C:Awake", "C:OnEnable", "|", "A:Start", "C:Start", "A:Update",
      "C:Update", "A:LateUpdate", "C:LateUpdate", "|", "A:Update", "C:OnDisable", "A:LateUpdate",
      "|", "A:Update", "A:LateUpdate"}},
    {"DisabledBeforeActivationAwakesButStartsOnlyWhenEnabled",
     [](Stage& s) {
         GameObject& p = GameObject::Create("p");
         p.SetActive(false);
         Recorder& a = s.Add(p, "A");
         // Activating the object still gives a disabled component its Awake, but not OnEnable, and
         // frame 1 stays empty. Start comes in the first frame after it is enabled.
         a.SetEnabled(false);
         p.SetActive(true);
         s.Frame();
         a.SetEnabled(true);
         s.Frame();
     },
     {"A:Awake", "|", "A:OnEnable", "|", "A:Start", "A:Update", "A:LateUpdate"}},
    {"DisabledInItsOwnAwakeIsNeverEnabled",
     [](Stage& s) {
         // OnDisable is missing from the log too, since the component had not been enabled yet.
         s.Add(GameObject::Create("a"), "A", {.awake = [](Recorder& r) { r.SetEnabled(false); }});
         s.Frame();
     },
     {"A:Awake", "|"}},
    {"TemplateWakesOnceBuiltAndPlaced",
     [](Stage& s) {
         RegisterArcher(s);
         // The hook's own note falls between Awake and OnEnable. It already counts the child,
         // although C has yet to wake.
         engine::Instantiate("Towers/Archer", {3.0f, 4.0f, 0.0f});
         s.Frame();
     },
     {"R:Awake", "R at 3,4 with 1 child", "R:OnEnable", "C:Awake", "C:OnEnable", "|", "R:Start",
      "C:Start", "R:Update", "C:Update", "R:LateUpdate", "C:LateUpdate"}},
    {"InactiveTemplateWakesOnActivation",
     [](Stage& s) {
         RegisterArcher(s, false);
         // Nothing is logged until activation, and the position given here must still hold then.
         GameObject* tower = engine::Instantiate("Towers/Archer", {1.0f, 2.0f, 0.0f});
         s.Frame();
         tower->SetActive(true);
     },
     {"|", "R:Awake", "R at 1,2 with 1 child", "R:OnEnable", "C:Awake", "C:OnEnable"}},
    {"PoolInstantiatesThenDeactivates",
     [](Stage& s) {
         RegisterArcher(s);
         // The copy wakes fully before it is switched off, so filling a pool costs one OnEnable
         // and OnDisable pair per component. Start has not run, so it is still owed when the
         // object is taken into use.
         engine::Instantiate("Towers/Archer")->SetActive(false);
         s.Frame();
     },
     {"R:Awake", "R at 0,0 with 1 child", "R:OnEnable", "C:Awake", "C:OnEnable", "R:OnDisable",
      "C:OnDisable", "|"}},
    // The activation of b runs inside p's; p's own list of components goes on after it.
    {"OnEnableThatActivatesAnotherTreeWakesItInside",
     [](Stage& s) {
         GameObject& b = GameObject::Create("b");
         b.SetActive(false);
         s.Add(b, "B");
         s.Add(b.CreateChild("bc"), "BC");
         GameObject& p = GameObject::Create("p");
         p.SetActive(false);
         // A2 sits on the same object as A1, yet all of b's tree wakes before it does.
         s.Add(p, "A1", {.onEnable = [&b](Recorder&) { b.SetActive(true); }});
         s.Add(p, "A2");
         p.SetActive(true);
     },
     {"A1:Awake", "A1:OnEnable", "B:Awake", "B:OnEnable", "BC:Awake", "BC:OnEnable", "A2:Awake",
      "A2:OnEnable"}},
    {"TemplateInstantiatedFromAwakeWakesInsideInstantiate",
     [](Stage& s) {
         engine::Runtime& rt = s.harness.runtime();
         rt.RegisterTemplate("Inner", [&s](GameObject& root) { s.Add(root, "I"); });
         rt.RegisterTemplate("Outer", [&s](GameObject& root) {
             // Inner is built and woken completely inside O's Awake; only then do O's OnEnable and
             // the child OC follow.
             s.Add(root, "O", {.awake = [](Recorder&) { engine::Instantiate("Inner"); }});
             s.Add(root.CreateChild("child"), "OC");
         });
         engine::Instantiate("Outer");
     },
     {"O:Awake", "I:Awake", "I:OnEnable", "O:OnEnable", "OC:Awake", "OC:OnEnable"}},
};

class Lifecycle : public testing::TestWithParam<Case> {};

TEST_P(Lifecycle, CallbacksRunInOrder) {
    lifecycle_test::PlayAndCompare(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Cases, Lifecycle, testing::ValuesIn(kLifecycleCases),
                         lifecycle_test::CaseName);

}  // namespace
