#pragma once

#include <cstddef>

#include "engine/core/Ref.h"
#include "game/screens/HouseAdCard.h"
#include "game/services/AdProvider.h"

namespace game {

// The game's own provider, for builds without an ad network: its "videos" are
// full-screen cards of the game's help pictures and tips, drawn by HouseAdCard. Like a
// network it is ready about a second after it starts; a card is always loaded once
// it is, except while one is showing.
class HouseAdProvider : public AdProvider {
public:
    static constexpr float kStartUpSeconds = 1.0f;
    static constexpr float kRewardedSeconds = 5.0f;
    static constexpr float kInterstitialSeconds = 3.0f;

    void ValidateIntegration() override;
    void Init(const std::string& appKey, const std::vector<AdUnit>& units) override;
    // Nothing to fetch: a card is drawn when it is shown.
    void LoadInterstitial() override {}
    bool IsInterstitialReady() const override;
    void ShowInterstitial() override;
    void LoadRewardedVideo() override {}
    bool IsRewardedVideoAvailable() const override;
    void ShowRewardedVideo() override;
    void OnApplicationPause(bool paused) override;

    // The n-th card: the help slides with their captions and the tips under a skill's
    // picture from the encyclopedia, in turn.
    static HouseAdContent ContentAt(std::size_t n);

private:
    bool CanShow(AdUnit unit) const;
    HouseAdContent NextContent();

    engine::Ref<HouseAdCard> card_;
    bool rewardedUnit_ = false;
    bool interstitialUnit_ = false;
    std::size_t shown_ = 0;
};

}  // namespace game
