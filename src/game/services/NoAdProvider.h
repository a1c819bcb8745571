#pragma once

#include "game/services/AdProvider.h"

namespace game {

// The provider of a build without advertisements: it never finishes starting, so the
// adapter is never ready and every rewarded offer greys out.
class NoAdProvider : public AdProvider {
public:
    void ValidateIntegration() override;
    void Init(const std::string& /*appKey*/, const std::vector<AdUnit>& /*units*/) override {}
    void LoadInterstitial() override {}
    bool IsInterstitialReady() const override { return false; }
    void ShowInterstitial() override {}
    void LoadRewardedVideo() override {}
    bool IsRewardedVideoAvailable() const override { return false; }
    void ShowRewardedVideo() override {}
    void OnApplicationPause(bool /*paused*/) override {}
};

}  // namespace game
