#pragma once

#include <functional>

#include "engine/core/Math.h"

namespace engine {
class Button;
class HeadlessPlatform;
}  // namespace engine

namespace sim {

class BattleSession;

// What a reference player does with the battle: taps on the field and on buttons,
// and waiting. Every tap goes through the platform's input queue, so it meets the
// game exactly as a player's finger would (a covered or disabled button stays
// unclicked). An observer sees every frame that passes.
class PlayerHands {
public:
    PlayerHands(engine::HeadlessPlatform& platform, BattleSession& session,
                std::function<void()> afterEachFrame);

    // A press and release at a world point, through the camera; one frame each.
    void TapWorld(engine::Vector2 at);
    // At a screen point (1280x720 reference, y up).
    void TapScreen(engine::Vector2 at);
    void Click(const engine::Button& button);
    void Wait(float seconds);
    void Frames(int count);

private:
    engine::HeadlessPlatform& platform_;
    BattleSession& session_;
    std::function<void()> afterEachFrame_;
};

}  // namespace sim
