/*
 * Runs the ad provider and passes the outcome of a rewarded video back to whoever asked for it.
 * Init picks a provider and starts it, but requests are refused until its InitializationCompleted
 * notice arrives. Update delivers queued notices each frame, and that is how start-up and video
 * results reach this class. One reward callback is held at a time, from ShowRewarded until a
 * result or the next request clears it.
 */
#include "game/services/AdsManager.h"

#include <utility>

#include "engine/core/Input.h"
#include "engine/core/Ref.h"
#include "game/config/ThePlatformManager.h"
#include "game/services/NoAdProvider.h"

namespace game {

const std::string_view AdsManager::YOUR_APP_KEY = VELMORA_AD_APP_KEY;

namespace {

// Falls back to the house provider when there is no platform object, and to NoAdProvider when no
// house maker was set, so the result is a usable provider unless the maker itself returns null.
std::unique_ptr<AdProvider> ProviderOfProfile() {
    const ThePlatformManager* platform = ThePlatformManager::Instance();
    const auto kind = platform != nullptr ? platform->AD_PROVIDER : ThePlatformManager::ADS::house;
    switch (kind) {
        case ThePlatformManager::ADS::none:
            return std::make_unique<NoAdProvider>();
        case ThePlatformManager::ADS::house:
            break;
    }
    // The house card is drawn by the screens above this layer; the boot hands its maker in.
    const AdsManager::ProviderMaker& house = AdsManager::HouseProvider();
    return house ? house() : std::make_unique<NoAdProvider>();
}

}  // namespace

void AdsManager::Init() {
    // The adapter outlives scenes: a video may close after the scene that asked for it.
    _dontDestroyOnLoad = true;
    Singleton<AdsManager>::Init();
    provider_ = ProviderOfProfile();
    StartProvider();
}

// Drops a pending reward callback without calling it. Update drains only the new provider's queue
// from here on, so late notices from the old one are not delivered.
void AdsManager::UseProvider(std::unique_ptr<AdProvider> provider) {
    _rewardProgress = {};
    provider_ = std::move(provider);
    StartProvider();
}

void AdsManager::StartProvider() {
    provider_->ValidateIntegration();
    // Requests are refused again until the new provider reports that it has started.
    _ready = false;
    const engine::Ref<AdsManager> self(*this);
    provider_->notices().Subscribe(AdNotice::InitializationCompleted, [self] {
        if (self) {
            self->SdkInitializationCompletedEvent();
        }
    });
    provider_->Init(std::string(YOUR_APP_KEY), {AdUnit::RewardedVideo, AdUnit::Interstitial});
}

void AdsManager::Update() {
    // The window's focus stands for the application's pause that a phone reports.
    if (engine::Input::FocusLost()) {
        OnApplicationPause(true);
    } else if (engine::Input::FocusGained()) {
        OnApplicationPause(false);
    }
    // Provider_ must be set before the first Update; Init does that.
    provider_->notices().DeliverPosted();
}

void AdsManager::SdkInitializationCompletedEvent() {
    provider_->LoadInterstitial();
    provider_->LoadRewardedVideo();
    // Subscribing during delivery is enough even for video notices queued behind this one, as
    // DeliverPosted looks up handlers notice by notice.
    SubscribeRewardedVideoEvents();
    _ready = true;
}

void AdsManager::SubscribeRewardedVideoEvents() {
    const engine::Ref<AdsManager> self(*this);
    const auto bind = [&](AdNotice notice, void (AdsManager::*handler)()) {
        provider_->notices().Subscribe(notice, [self, handler] {
            if (self) {
                ((*self).*handler)();
            }
        });
    };
    bind(AdNotice::RewardedVideoOpened, &AdsManager::RewardedVideoOnAdOpenedEvent);
    bind(AdNotice::RewardedVideoClosed, &AdsManager::RewardedVideoOnAdClosedEvent);
    bind(AdNotice::RewardedVideoAvailable, &AdsManager::RewardedVideoOnAdAvailable);
    bind(AdNotice::RewardedVideoUnavailable, &AdsManager::RewardedVideoOnAdUnavailable);
    bind(AdNotice::RewardedVideoShowFailed, &AdsManager::RewardedVideoOnAdShowFailedEvent);
    bind(AdNotice::RewardedVideoRewarded, &AdsManager::RewardedVideoOnAdRewardedEvent);
    bind(AdNotice::RewardedVideoClicked, &AdsManager::RewardedVideoOnAdClickedEvent);
}

// A miss also asks for a load, so calling this again later can succeed.
bool AdsManager::RewardedIsAvailable() {
    if (!_ready) {
        return false;
    }
    if (provider_->IsRewardedVideoAvailable()) {
        return true;
    }
    provider_->LoadRewardedVideo();
    return false;
}

bool AdsManager::InterIsAvailable() {
    if (!_ready) {
        return false;
    }
    if (provider_->IsInterstitialReady()) {
        return true;
    }
    provider_->LoadInterstitial();
    return false;
}

// When no interstitial is ready, nothing is shown and the caller is not told; the check has merely
// requested a load.
void AdsManager::ShowInter() {
    if (_ready && InterIsAvailable()) {
        provider_->ShowInterstitial();
    }
}

bool AdsManager::ShowRewarded(RewardProgress onComplete) {
    // Forgets the previous caller even if this request fails. A video closed early leaves its
    // callback waiting, and this stops it from receiving the next video's result.
    _rewardProgress = {};
    if (!_ready || !RewardedIsAvailable()) {
        return false;
    }
    provider_->ShowRewardedVideo();
    // Storing it after the show call works because notices wait in the queue until Update, so even
    // one posted during that call finds the callback in place.
    _rewardProgress = std::move(onComplete);
    return true;
}

void AdsManager::RewardedVideoOnAdRewardedEvent() {
    FinishRewardedVideo(true);
}

void AdsManager::RewardedVideoOnAdShowFailedEvent() {
    FinishRewardedVideo(false);
}

// Emptying the callback makes the answer single: if a second result notice follows, it finds
// nothing to call and just requests another load.
void AdsManager::FinishRewardedVideo(bool rewarded) {
    // Cleared before the call: the caller may ask for another video at once.
    RewardProgress pending = std::exchange(_rewardProgress, {});
    if (pending) {
        pending(rewarded);
    }
    provider_->LoadRewardedVideo();
}

void AdsManager::OnApplicationPause(bool paused) {
    provider_->OnApplicationPause(paused);
}

}  // namespace game
