/*
 * Turns a simulated player's taps, clicks and waits into queued pointer input and session frames.
 * Each action passes its time through Frames, which stops early once the session no longer runs.
 */
#include "sim/PlayerHands.h"

#include <cmath>
#include <utility>

#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "sim/BattleSession.h"

namespace sim {

PlayerHands::PlayerHands(engine::HeadlessPlatform& platform, BattleSession& session,
                         std::function<void()> afterEachFrame)
    : platform_(platform), session_(session), afterEachFrame_(std::move(afterEachFrame)) {}

void PlayerHands::TapScreen(engine::Vector2 at) {
    platform_.QueuePointerDown(at);
    platform_.QueuePointerUp(at);
    Frames(2);
}

void PlayerHands::TapWorld(engine::Vector2 at) {
    TapScreen(engine::Camera::main().WorldToScreenPoint({at.x, at.y}));
}

void PlayerHands::Click(const engine::Button& button) {
    // A button without a RectTransform has no screen point to tap, so the click does nothing and
    // no frame passes.
    if (const auto* rect = button.GetComponent<engine::RectTransform>()) {
        TapScreen(rect->screenRect().center());
    }
}

void PlayerHands::Wait(float seconds) {
    // Rounds up to whole frames; the small subtraction absorbs float error, so 0.35 s at a step of
    // 1/60 gives 21 frames and not 22.
    Frames(static_cast<int>(std::ceil(seconds / platform_.step() - 1e-4f)));
}

void PlayerHands::Frames(int count) {
    for (int i = 0; i < count && session_.Running(); ++i) {
        session_.Frames(1);
        if (afterEachFrame_) {
            afterEachFrame_();
        }
    }
}

}  // namespace sim
