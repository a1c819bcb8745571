#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class TextMesh;
}

namespace game {

class Pulse;

// The sign at the start of a road that counts down to the next wave and lets the
// player call it early. Hidden from the level's creation until the level controller
// shows it for a wave; hidden again when its countdown ends or any mark is tapped.
// Every time it is hidden it asks the level controller to start the wave, which the
// controller does once however many marks ask.
//
// A quick tap calls the wave; a press held longer is a look at what the wave brings
// (the preview shows while the pointer is on the mark) and calls nothing, so that a
// finger on a touch screen can read the preview.
class TheStartingWaveMark : public engine::Component {
public:
    static constexpr float kDefaultCountdown = 11.0f;
    // Unscaled seconds: a press released sooner on the mark is a tap.
    static constexpr float kQuickTapSeconds = 0.4f;

    engine::Ref<engine::TextMesh> m_textMesh;  // the seconds left
    // Swells while the first wave waits for its tap, so a newcomer sees what to tap.
    engine::Ref<Pulse> m_pulse;
    float fTime = kDefaultCountdown;  // seconds
    float fCountTime = 0.0f;          // seconds left
    bool bAutoCount = false;
    std::int32_t iIndex = 0;  // position in the level controller's mark list

    // A full countdown, hidden.
    void Init();
    // The first wave waits for a tap; later waves count down by themselves.
    void StartCount();
    // What a tap on the mark does: calls the wave at once; from wave 2 on that pays the
    // early-call bonus.
    void CallWave();
    // The pointer (a mouse resting, a finger down) lies on the mark's tap circle.
    bool UnderPointer() const;

protected:
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
    void OnMouseDown() override;

private:
    // A press that began on the mark ends: a quick one released on it is a tap.
    void EndPress();
    void GiveEarlyCallBonus(std::int32_t bonus);
    void ShowCoinGift(std::int32_t bonus);

    // When the press on the mark began (unscaled seconds); none while no press is held.
    std::optional<float> pressedAt_;
};

}  // namespace game
