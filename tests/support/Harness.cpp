/*
 * Builds a headless engine around process-wide settings (data path, log capture, random seed) and
 * takes them down again in the destructor, so two harnesses must not overlap. Input helpers queue
 * events on the platform and then run frames, because queued input has no effect until a frame
 * consumes it. They all go through Frames, which also flushes pending saves, so files are up to
 * date when a helper returns. Lookups walk the live object tree afresh on each call.
 */
#include "support/Harness.h"

#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <utility>

#include <gtest/gtest.h>

#include "engine/assembly/EngineAssembly.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/io/Application.h"
#include "engine/io/Calendar.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/config/TheDataManager.h"
#include "game/scenes/GameBoot.h"
#include "sim/BattleSession.h"

namespace testing_support {

Harness::Harness(bool bootGame, unsigned seed)
    : Harness(std::make_unique<sim::TemporaryFolder>(), bootGame, seed) {}

// A delegating constructor cannot initialise members itself, so the folder is handed over in the
// body; until then the parameter keeps it alive while the engine boots inside it.
Harness::Harness(std::unique_ptr<sim::TemporaryFolder> folder, bool bootGame, unsigned seed)
    : Harness(folder->path(), bootGame, seed) {
    ownedFolder_ = std::move(folder);
}

Harness::Harness(std::filesystem::path dataFolder, bool bootGame, unsigned seed)
    : dataFolder_(std::move(dataFolder)) {
    // The path and the capture are set before the engine is assembled, so that files and log lines
    // from the boot already land in the test's folder and in log_.
    engine::Application::SetPersistentDataPathOverride(dataFolder_);
    engine::Application::ClearQuitRequest();
    engine::Debug::SetLogFolder(&engine::Application::logFolder);
    engine::Debug::SetCapture([this](engine::LogLevel level, const std::string& text) {
        log_.push_back({level, text});
    });
    engine::Random::InitState(seed);
    runtime_ = std::make_unique<engine::Runtime>(engine::AssembleEngine(platform_));
    if (bootGame) {
        game::BootGame();
    }
}

Harness::~Harness() {
    // The runtime ends first, while the capture and the data path still hold, so what it logs on
    // the way out is still recorded. The capture points at this object and must be gone before
    // log_ is.
    runtime_.reset();
    engine::Debug::SetCapture(nullptr);
    engine::Application::SetPersistentDataPathOverride({});
    // Lines logged between tests never reach the real player's log folder.
    engine::Debug::SetLogFolder(nullptr);
}

void Harness::Boot() {
    game::BootGame();
}

void Harness::TakeTodaysGift() {
    const engine::Date today = engine::Calendar::Today();
    game::TheDataManager::THE_PLAYER_DATA().iCurrentYear = today.year;
    game::TheDataManager::THE_PLAYER_DATA().iCurrentDayOfYear = engine::Calendar::DayOfYear(today);
}

void Harness::LoadScene(const std::string& name) {
    runtime_->LoadSceneNow(name);
}

void Harness::Frames(int count) {
    engine::RunFrames(*runtime_, count);
    WaitForSaves();
}

void Harness::WaitForSaves() {
    // Without a data manager, as may be the case before the boot, there is nothing to wait for.
    if (game::TheDataManager* data = game::TheDataManager::Instance()) {
        data->FlushSaves();
    }
}

void Harness::Advance(float seconds) {
    // The small subtraction absorbs float error: 0.35 s at 1/60 s is 21 steps, and a quotient a
    // hair above 21 would otherwise round up to 22.
    Frames(static_cast<int>(std::ceil(seconds / platform_.step() - 1e-4f)));
}

void Harness::TapScreen(float x, float y) {
    platform_.QueuePointerDown({x, y});
    platform_.QueuePointerUp({x, y});
    Frames(2);
}

void Harness::TapWorld(float x, float y) {
    const engine::Vector2 screen = engine::Camera::main().WorldToScreenPoint({x, y});
    TapScreen(screen.x, screen.y);
}

// Through the real event system, so a covered or disabled button stays unclicked.
void Harness::Click(const engine::Button& button) {
    const auto* rect = button.GetComponent<engine::RectTransform>();
    if (rect == nullptr) {
        ADD_FAILURE() << "Click: button '" << button.gameObject().name()
                      << "' has no RectTransform";
        return;
    }
    const engine::Vector2 centre = rect->screenRect().center();
    TapScreen(centre.x, centre.y);
}

void Harness::KeyUpEscape() {
    KeyUp(engine::KeyCode::Escape);
}

void Harness::KeyUp(engine::KeyCode key) {
    platform_.QueueKeyUp(key);
    Frames(1);
}

void Harness::LoseFocus() {
    platform_.QueueFocus(false);
    Frames(1);
}

bool Harness::Logged(const std::string& text) const {
    for (const LogLine& line : log_) {
        // A part of a line is enough to match.
        if (line.text.find(text) != std::string::npos) {
            return true;
        }
    }
    return false;
}

std::vector<std::string> Harness::soundsPlayed() const {
    return platform_.recordingMixer().effectsPlayed();
}

namespace {

engine::GameObject* FindUnder(engine::GameObject& object, const std::string& name,
                              bool includeInactive) {
    // An inactive object hides its whole subtree, so the search can stop here without looking at
    // the children.
    if (!includeInactive && !object.activeInHierarchy()) {
        return nullptr;
    }
    if (object.name() == name) {
        return &object;
    }
    for (engine::Transform* child : object.transform().children()) {
        if (engine::GameObject* found = FindUnder(child->gameObject(), name, includeInactive)) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace

engine::GameObject* Harness::FindNamed(const std::string& name, bool includeInactive) const {
    for (engine::GameObject* root : runtime_->roots()) {
        if (engine::GameObject* found = FindUnder(*root, name, includeInactive)) {
            return found;
        }
    }
    return nullptr;
}

engine::Button& Harness::ButtonNamed(const std::string& name, bool includeInactive) const {
    if (engine::GameObject* found = FindNamed(name, includeInactive)) {
        // Just the first object of that name is tried: if it has no button, a later namesake with
        // one is not found.
        if (auto* button = found->GetComponent<engine::Button>()) {
            return *button;
        }
    }
    ADD_FAILURE() << "no button " << name;
    // A reference cannot be null, so the recorded failure is followed by a throw to leave the
    // test.
    throw std::runtime_error("no button " + name);
}

}  // namespace testing_support
