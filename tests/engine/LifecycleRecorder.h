#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "support/Harness.h"

namespace lifecycle_test {

using Log = std::vector<std::string>;

class Recorder;
using Hook = std::function<void(Recorder&)>;

// What a Recorder does after noting a callback; empty hooks do nothing.
struct Hooks {
    Hook awake = {};
    Hook onEnable = {};
    Hook start = {};
    Hook update = {};
    Hook lateUpdate = {};
    Hook onDisable = {};
    Hook onDestroy = {};
};

// Notes every lifecycle callback as "label:Callback" in a log owned by the test.
class Recorder : public engine::Component {
public:
    Recorder(std::string label, Log& log, Hooks hooks)
        : label_(std::move(label)), log_(log), hooks_(std::move(hooks)) {}

    const std::string& label() const { return label_; }
    void Note(const std::string& event) { log_.push_back(label_ + ":" + event); }
    // Start, Update and LateUpdate are noted unless turned off, to keep long logs short.
    void NoteFrameCallbacks(bool note) { noteFrames_ = note; }

protected:
    void Awake() override { Record("Awake", hooks_.awake); }
    void OnEnable() override { Record("OnEnable", hooks_.onEnable); }
    void Start() override { RecordFrame("Start", hooks_.start); }
    void Update() override { RecordFrame("Update", hooks_.update); }
    void LateUpdate() override { RecordFrame("LateUpdate", hooks_.lateUpdate); }
    void OnDisable() override { Record("OnDisable", hooks_.onDisable); }
    void OnDestroy() override { Record("OnDestroy", hooks_.onDestroy); }

private:
    void Record(const char* event, const Hook& hook) {
        Note(event);
        Run(hook);
    }
    void RecordFrame(const char* event, const Hook& hook) {
        if (noteFrames_) {
            Note(event);
        }
        Run(hook);
    }
    void Run(const Hook& hook) {
        if (hook) {
            hook(*this);
        }
    }

    std::string label_;
    Log& log_;  // the test's own vector, not an engine object
    Hooks hooks_;
    bool noteFrames_ = true;
};

// One engine world with a shared log; frames are marked in the log so that a
// case reads as "what happened before the first frame | in frame 1 | ...".
struct Stage {
    Log log;  // declared first: the harness's final teardown still writes to it
    testing_support::Harness harness{false};

    Recorder& Add(engine::GameObject& object, std::string label, Hooks hooks = {}) {
        return object.AddComponent<Recorder>(std::move(label), log, std::move(hooks));
    }
    void Frame() {
        log.push_back("|");
        harness.Frames(1);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            Frame();
        }
    }
    void Note(std::string text) { log.push_back(std::move(text)); }
};

// A table row: what the case does, and the log it must leave.
struct Case {
    std::string name;
    std::function<void(Stage&)> play;
    Log expected;
};

inline void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

inline std::string CaseName(const testing::TestParamInfo<Case>& info) {
    return info.param.name;
}

inline void PlayAndCompare(const Case& c) {
    Stage stage;
    c.play(stage);
    EXPECT_EQ(stage.log, c.expected);
}

}  // namespace lifecycle_test
