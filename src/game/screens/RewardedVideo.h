#pragma once

#include <array>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/services/RewardedVideoID.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace game {

// The gift popup (RewardedVideo): three packs of skills, each earned by watching a
// rewarded video, in order. A pack's button is grey while no video can be shown or
// while it is not the pack next in line.
class RewardedVideo : public engine::Component {
public:
    static constexpr float kRecheckSeconds = 0.5f;

    engine::Ref<engine::Button> buBack;
    engine::Ref<engine::Button> buWatchAds_track1;
    engine::Ref<engine::Button> buWatchAds_track2;
    engine::Ref<engine::Button> buWatchAds_track3;

    // The popup layer's builder for RewardedVideo.
    static void BuildScreen(engine::GameObject& screen);

    void GetGift(RewardedVideoID _eGift);
    void SetReadyAds();

protected:
    void Start() override;
    void OnEnable() override;
    void Update() override;

private:
    std::array<engine::Ref<engine::Button>, 3> WatchButtons() const;

    // A video may become available while the popup is open (the provider starting).
    float recheckLeft_ = 0.0f;
};

}  // namespace game
