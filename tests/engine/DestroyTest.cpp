/*
 * Pins down when destroyed objects go and in which order their callbacks run. Each case is a short
 * script on a stage whose recorders log their lifecycle calls, followed by the exact log expected.
 * Destroy only queues an object; the queue is worked off after the frame's LateUpdate calls.
 * Within a tree OnDisable runs from parent to child and OnDestroy from child to parent.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/LifecycleRecorder.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"

namespace {

using engine::GameObject;
using engine::Ref;
using lifecycle_test::Case;
using lifecycle_test::Recorder;
using lifecycle_test::Stage;

// Turns the state of a reference into a log entry, so that it is compared in sequence with the
// callbacks.
std::string Presence(const char* what, bool exists) {
    return std::string(what) + (exists ? " exists" : " gone");
}

// A bar in an expected log marks the start of a frame run through the stage's Frame or Frames.
// Scripts that call RunFrame on the runtime directly leave no bar.
const Case kDestroyCases[] = {
    {"DestroyedDuringAnotherUpdateLivesUntilTheEndOfTheFrame",
     [](Stage& s) {
         // Captured by reference and filled in later, because a has to be created before b for its
         // Update to run first.
         Ref<GameObject> b;
         s.Add(GameObject::Create("a"), "A", {.update = [&s, &b](Recorder&) {
                   if (engine::Time::frameCount() == 1) {
                       // b is queued before its own Update has run, yet it and its child still get
                       // Update and LateUpdate in this frame.
                       engine::Destroy(b.get());
                       s.Note(Presence("b", b != nullptr));
                   }
               }});
         GameObject& bObject = GameObject::Create("b");
         b = &bObject;
         s.Add(bObject, "B");
         Ref<Recorder> c = &s.Add(bObject.CreateChild("c"), "C");
         // The same recorder held through its base type: both references must turn null when the
         // parent's destruction takes the child along.
         Ref<engine::Component> cAsComponent = c;
         s.Frame();
         s.Note(Presence("b", b != nullptr));
         s.Note(Presence("c recorder", c != nullptr));
         s.Note(Presence("c component", static_cast<bool>(cAsComponent)));
     },
     {"A:Awake",
      "A:OnEnable",
      "B:Awake",
      "B:OnEnable",
      "C:Awake",
      "C:OnEnable",
      "|",
      "A:Start",
      "B:Start",
      "C:Start",
      "A:Update",
      "b exists",
      "B:Update",
      "C:Update",
      "A:LateUpdate",
      "B:LateUpdate",
      "C:LateUpdate",
      "B:OnDisable",
      "C:OnDisable",
      "C:OnDestroy",
      "B:OnDestroy",
      "b gone",
      "c recorder gone",
      "c component gone"}},
    {"InactiveObjectGetsOnlyOnDestroyAndSleepersNothing",
     [](Stage& s) {
         GameObject& a = GameObject::Create("a");
         s.Add(a, "A");
         GameObject& sleeper = GameObject::Create("sleeper");
         // Deactivated before the recorder is added, so its Awake never runs, and neither does
         // OnDestroy. Object a did awake, so it still gets OnDestroy although it is inactive by
         // then.
         sleeper.SetActive(false);
         s.Add(sleeper, "S");
         s.Frame();
         // OnDisable is logged right here, ahead of the second bar, and must not come again when
         // the object is destroyed.
         a.SetActive(false);
         engine::Destroy(&a);
         engine::Destroy(&sleeper);
         s.Frame();
     },
     {"A:Awake", "A:OnEnable", "|", "A:Start", "A:Update", "A:LateUpdate", "A:OnDisable", "|",
      "A:OnDestroy"}},
    {"OnDestroyThatDestroysAnotherObjectInTheSameFlush",
     [](Stage& s) {
         GameObject& d = GameObject::Create("d");
         s.Add(d, "D");
         Ref<GameObject> dRef = &d;
         GameObject& a = GameObject::Create("a");
         // Queues d while the queue is being worked off. It must still go in this frame and not
         // wait for the next one.
         s.Add(a, "A", {.onDestroy = [dRef](Recorder&) { engine::Destroy(dRef.get()); }});
         // Queued before the first frame, a is never started or updated, while d runs its full
         // frame.
         engine::Destroy(&a);
         s.Frame();
         s.Note(Presence("d", dRef != nullptr));
     },
     {"D:Awake", "D:OnEnable", "A:Awake", "A:OnEnable", "|", "D:Start", "D:Update", "D:LateUpdate",
      "A:OnDisable", "A:OnDestroy", "D:OnDisable", "D:OnDestroy", "d gone"}},
    {"DestroyingAChildKeepsTheParent",
     [](Stage& s) {
         GameObject& p = GameObject::Create("p");
         s.Add(p, "P");
         GameObject& c = p.CreateChild("c");
         s.Add(c, "C");
         engine::Destroy(&c);
         s.Frame();
         // The child must be unlinked from its parent by the end of the frame in which it was
         // destroyed.
         s.Note("p has " + std::to_string(p.transform().childCount()) + " children");
         s.Frame();
     },
     {"P:Awake", "P:OnEnable", "C:Awake", "C:OnEnable", "|", "P:Start", "P:Update", "P:LateUpdate",
      "C:OnDisable", "C:OnDestroy", "p has 0 children", "|", "P:Update", "P:LateUpdate"}},
    {"DestroyedInAwakeNeverStarts",
     [](Stage& s) {
         GameObject& duplicate = GameObject::Create("duplicate manager");
         // Destroying the object from its own Awake does not cut setup short: OnEnable follows,
         // and a child added afterwards still awakes. Neither starts, and the second frame finds
         // nothing left.
         s.Add(duplicate, "A", {.awake = [](Recorder& r) { engine::Destroy(&r.gameObject()); }});
         s.Add(duplicate.CreateChild("child"), "C");
         s.Frames(2);
     },
     {"A:Awake", "A:OnEnable", "C:Awake", "C:OnEnable", "|", "A:OnDisable", "C:OnDisable",
      "C:OnDestroy", "A:OnDestroy", "|"}},
    {"ParentQueuedFirstTearsDownItsTreeOnce",
     [](Stage& s) {
         GameObject& p = GameObject::Create("p");
         s.Add(p, "P");
         GameObject& c = p.CreateChild("c");
         s.Add(c, "C");
         s.Add(c.CreateChild("g"), "G");
         s.Frame();
         // Drops the setup and first frame, leaving only the frame that works off the queue.
         s.log.clear();
         engine::Destroy(&p);
         // c goes with its parent, so its own entry and the second one for p must have no further
         // effect. A null pointer is accepted and ignored.
         engine::Destroy(&c);
         engine::Destroy(&p);
         engine::Destroy(nullptr);
         s.harness.runtime().RunFrame();
     },
     {"P:Update", "C:Update", "G:Update", "P:LateUpdate", "C:LateUpdate", "G:LateUpdate",
      "P:OnDisable", "C:OnDisable", "G:OnDisable", "G:OnDestroy", "C:OnDestroy", "P:OnDestroy"}},
    {"ChildQueuedFirstGoesFirst",
     [](Stage& s) {
         GameObject& p = GameObject::Create("p");
         s.Add(p, "P");
         GameObject& c = p.CreateChild("c");
         s.Add(c, "C");
         s.Add(c.CreateChild("g"), "G");
         s.Frame();
         s.log.clear();
         // The queue keeps the order of the calls: the subtree of c is torn down completely before
         // p gets its OnDisable, unlike the case above, where all three are disabled first.
         engine::Destroy(&c);
         engine::Destroy(&p);
         s.harness.runtime().RunFrame();
     },
     {"P:Update", "C:Update", "G:Update", "P:LateUpdate", "C:LateUpdate", "G:LateUpdate",
      "C:OnDisable", "G:OnDisable", "G:OnDestroy", "C:OnDestroy", "P:OnDisable", "P:OnDestroy"}},
};

// Needs no state of its own; each parameter carries its script and expected log.
class Destroy : public testing::TestWithParam<Case> {};

TEST_P(Destroy, IsDeferredAndOrdered) {
    lifecycle_test::PlayAndCompare(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Cases, Destroy, testing::ValuesIn(kDestroyCases),
                         lifecycle_test::CaseName);

}  // namespace
