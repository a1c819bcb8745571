#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/platform/headless/HeadlessPlatform.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace sim {
class TemporaryFolder;
}

namespace testing_support {

// Longer than a popup's slide: a button is clicked at rest.
inline constexpr float kSlideSeconds = 0.35f;
// The cover, the load and the uncovering fade of a scene change.
inline constexpr float kSceneChangeSeconds = 1.0f;

struct LogLine {
    engine::LogLevel level;
    std::string text;
};

// Boots the engine the way the game starts, but headless: a fresh temporary data
// folder, a seeded random source and a fixed 1/60 s step. Tests then act only as
// a player would (taps, clicks, the back key, waiting).
class Harness {
public:
    explicit Harness(bool bootGame = true, unsigned seed = 1234);
    // Over a data folder the test owns, left in place afterwards: a second harness
    // over the same folder is the game started again.
    explicit Harness(std::filesystem::path dataFolder, bool bootGame = true, unsigned seed = 1234);
    ~Harness();
    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;

    // Boots the game into a harness made with bootGame false, after the test has set
    // what the command line would set before the boot.
    void Boot();

    engine::Runtime& runtime() { return *runtime_; }
    engine::HeadlessPlatform& platform() { return platform_; }
    const std::filesystem::path& dataFolder() const { return dataFolder_; }

    // Marks today's daily gift as taken, so the check-in does not open by itself over
    // what a test looks at.
    void TakeTodaysGift();
    // Loads the scene at once (as the first scene of a run does).
    void LoadScene(const std::string& name);
    // Runs whole frames, then waits for the saves they asked for.
    void Frames(int count);
    // Saves are written on a worker thread: a test reads the file only after this.
    void WaitForSaves();
    // Runs whole frames until at least this much unscaled time has passed.
    void Advance(float seconds);
    // Runs frames until the condition holds or the time runs out; true if it held.
    template <class Predicate>
    bool AdvanceUntil(Predicate condition, float maxSeconds) {
        const int maxFrames = static_cast<int>(maxSeconds / platform_.step()) + 1;
        for (int i = 0; i < maxFrames; ++i) {
            if (condition()) {
                return true;
            }
            Frames(1);
        }
        return condition();
    }

    // A press and release at a world point, through the camera, one frame each.
    void TapWorld(float x, float y);
    // A press and release at a screen point (1280×720 reference, y up).
    void TapScreen(float x, float y);
    // A press and release on the centre of the button's rectangle.
    void Click(const engine::Button& button);
    // The first object of that name under the roots, depth first; only visible (active)
    // objects unless includeInactive. Null when there is none.
    engine::GameObject* FindNamed(const std::string& name, bool includeInactive = false) const;
    // The button on the object of that name; fails the test and throws when there is none.
    engine::Button& ButtonNamed(const std::string& name, bool includeInactive = false) const;
    void KeyUpEscape();
    // A key pressed and released, seen in the next frame.
    void KeyUp(engine::KeyCode key);
    // Another window takes the keyboard focus.
    void LoseFocus();

    const std::vector<LogLine>& logLines() const { return log_; }
    bool Logged(const std::string& text) const;
    std::vector<std::string> soundsPlayed() const;
    void ClearSounds() { platform_.recordingMixer().Clear(); }

private:
    Harness(std::unique_ptr<sim::TemporaryFolder> folder, bool bootGame, unsigned seed);

    std::filesystem::path dataFolder_;
    // Removed after the runtime has ended (members end in reverse order).
    std::unique_ptr<sim::TemporaryFolder> ownedFolder_;
    engine::HeadlessPlatform platform_;
    std::unique_ptr<engine::Runtime> runtime_;
    std::vector<LogLine> log_;
};

}  // namespace testing_support
