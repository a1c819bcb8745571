#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "engine/core/World.h"
#include "game/foundation/Singleton.h"
#include "game/services/AdProvider.h"

namespace game {

// The game's door to rewarded videos and interstitials, over whichever provider the
// platform profile names (AD_PROVIDER). It starts the provider, remembers whether it
// has reported itself ready, and tells the caller of a rewarded video whether the
// video was watched to the end. Provider notices reach it on the game thread.
class AdsManager : public Singleton<AdsManager> {
public:
    using RewardProgress = std::function<void(bool rewarded)>;

    // The provider's application key for this game, a setting of the build.
    static const std::string_view YOUR_APP_KEY;

    // False while not ready; otherwise whether a video is there, asking the provider
    // to load one when it is not.
    bool RewardedIsAvailable();
    bool InterIsAvailable();
    void ShowInter();
    // True when a video is being shown; onComplete then hears whether it was watched to
    // the end, or nothing at all when it is closed early. False (and onComplete is never
    // called) when no video can be shown.
    bool ShowRewarded(RewardProgress onComplete);

    // Forwarded to the provider.
    void OnApplicationPause(bool paused);

    // Replaces the provider and starts the new one (tests and platform ports).
    void UseProvider(std::unique_ptr<AdProvider> provider);

    // How the house provider is made; set at boot, before the adapter first starts.
    using ProviderMaker = std::function<std::unique_ptr<AdProvider>()>;
    static ProviderMaker& HouseProvider() { return engine::State<Shared>().houseProvider; }
    bool ready() const { return _ready; }

    // Provider notices.
    void SdkInitializationCompletedEvent();
    void RewardedVideoOnAdOpenedEvent() {}
    void RewardedVideoOnAdClosedEvent() {}
    void RewardedVideoOnAdAvailable() {}
    void RewardedVideoOnAdUnavailable() {}
    void RewardedVideoOnAdClickedEvent() {}
    void RewardedVideoOnAdShowFailedEvent();
    void RewardedVideoOnAdRewardedEvent();

protected:
    void Init() override;
    void Update() override;

private:
    void StartProvider();
    void SubscribeRewardedVideoEvents();
    // Answers the pending caller once, then asks for the next video.
    void FinishRewardedVideo(bool rewarded);

    bool _ready = false;
    RewardProgress _rewardProgress;
    std::unique_ptr<AdProvider> provider_;
    struct Shared {
        ProviderMaker houseProvider;
    };
};

}  // namespace game
