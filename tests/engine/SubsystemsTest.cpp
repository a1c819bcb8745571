#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "engine/LifecycleRecorder.h"
#include "engine/core/Input.h"
#include "engine/core/Runtime.h"
#include "engine/core/Subsystems.h"
#include "engine/core/Time.h"

namespace {

using engine::FramePhase;
using engine::GameObject;
using engine::Runtime;
using engine::Subsystems;
using lifecycle_test::Log;
using lifecycle_test::Recorder;

// Subsystems that note their own end in the test's log.
struct Probe {
    Probe(Log& log, std::string name) : log(log), name(std::move(name)) {}
    ~Probe() { log.push_back(name + " ends"); }
    Log& log;
    std::string name;
};
struct FirstProbe : Probe {
    using Probe::Probe;
};
struct SecondProbe : Probe {
    using Probe::Probe;
};

// A world assembled by hand: an input source that presses the pointer in its first frame,
// and steps that note their phase, so the log shows where each phase sits in a frame.
Subsystems NotingSubsystems(Log& log) {
    Subsystems subsystems;
    subsystems.SetInput([&log](engine::InputState& input) {
        log.push_back("input");
        input.pointerPressed = engine::Time::frameCount() == 0;
        return 0.25f;
    });
    const auto note = [&log](std::string text) {
        return [&log, text](Runtime&) { log.push_back(text); };
    };
    subsystems.AddStep(FramePhase::Draw, note("draw"));
    subsystems.AddStep(FramePhase::Pointer, note("pointer 1"));
    subsystems.AddStep(FramePhase::Animation, note("animation"));
    subsystems.AddStep(FramePhase::Pointer, [&log](Runtime& runtime) {
        // Step 4 sees this frame's input and, after step 2, this frame's clock.
        log.push_back(std::string("pointer 2, pressed ") +
                      (runtime.input().pointerPressed ? "yes" : "no") + " at " +
                      std::to_string(runtime.clock().unscaledDeltaTime));
    });
    return subsystems;
}

TEST(Subsystems, EachPhaseRunsAtItsStepOfTheFrameInTheOrderItsStepsWereAdded) {
    Log log;
    {
        Runtime runtime(NotingSubsystems(log));
        GameObject& object = GameObject::Create("a");
        object.AddComponent<Recorder>("A", log, lifecycle_test::Hooks{});
        log.clear();
        runtime.RunFrame();
    }
    EXPECT_EQ(
        log, (Log{"input", "A:Start", "pointer 1", "pointer 2, pressed yes at 0.100000", "A:Update",
                  "animation", "A:LateUpdate", "draw", "A:OnDisable", "A:OnDestroy"}));
}

TEST(Subsystems, AreFoundByTheTypeTheyWereAddedAsAndEndAfterTheLastObjectNewestFirst) {
    Log log;
    SecondProbe shared(log, "shared");
    {
        Subsystems subsystems = NotingSubsystems(log);
        subsystems.Make<FirstProbe>(log, "first");
        subsystems.Make<SecondProbe>(log, "second");
        subsystems.Share<Probe>(shared);
        Runtime runtime(std::move(subsystems));
        EXPECT_EQ(&runtime.subsystem<Probe>(), &shared);
        EXPECT_EQ(runtime.subsystem<SecondProbe>().name, "second");

        const auto reachBoth = [&log](Recorder&) {
            const Runtime& current = Runtime::Current();
            log.push_back(current.subsystem<FirstProbe>().name + " and " +
                          current.subsystem<SecondProbe>().name + " still there");
        };
        GameObject::Create("a").AddComponent<Recorder>(
            "A", log, lifecycle_test::Hooks{.onDestroy = reachBoth});
        log.clear();
    }
    EXPECT_EQ(log, (Log{"A:OnDisable", "A:OnDestroy", "first and second still there", "second ends",
                        "first ends"}));
}

// Core asks nothing of the layers above it: a world that has only an input source starts,
// updates, runs named calls and destroys as any other.
TEST(Subsystems, AWorldWithNothingButAnInputSourceRunsItsFrames) {
    Log log;
    Subsystems inputOnly;
    inputOnly.SetInput([](engine::InputState&) { return 0.05f; });
    Runtime runtime(std::move(inputOnly));
    const auto destroyLater = [](Recorder& recorder) {
        recorder.Invoke("later", 0.04f, [&recorder] {
            recorder.Note("later");
            engine::Destroy(&recorder.gameObject());
        });
    };
    GameObject::Create("a").AddComponent<Recorder>("A", log,
                                                   lifecycle_test::Hooks{.start = destroyLater});
    log.clear();
    runtime.RunFrame();
    runtime.RunFrame();
    EXPECT_EQ(log, (Log{"A:Start", "A:Update", "A:LateUpdate", "A:Update", "A:later",
                        "A:LateUpdate", "A:OnDisable", "A:OnDestroy"}));
    EXPECT_FLOAT_EQ(engine::Time::time(), 0.1f);
}

}  // namespace
