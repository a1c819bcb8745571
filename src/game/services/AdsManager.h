#pragma once

#include <functional>

namespace game {

// The game's door to rewarded videos and interstitials. No advertisement provider is
// linked into this build, so the adapter never becomes ready: nothing is available,
// ShowInter shows nothing and ShowRewarded refuses at once without calling back.
class AdsManager {
public:
    using RewardProgress = std::function<void(bool rewarded)>;

    // The running world's adapter.
    static AdsManager& Instance();

    bool RewardedIsAvailable() const;
    bool InterIsAvailable() const;
    void ShowInter();
    // True when a video is being shown; onComplete then hears whether it was watched to
    // the end. False (and onComplete is never called) when no video can be shown.
    bool ShowRewarded(RewardProgress onComplete);

private:
    bool _ready = false;
    RewardProgress _rewardProgress;
};

}  // namespace game
