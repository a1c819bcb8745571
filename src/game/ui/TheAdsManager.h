#pragma once

#include <string>

#include "engine/core/Component.h"
#include "game/foundation/ManagerInstance.h"
#include "game/services/RewardedVideoID.h"

namespace game {

// The older advertisement facade. Its own two networks are not linked into this game,
// so their operations only record what was asked; rewarded videos go to the live
// adapter (AdsManager). It also holds the gift ladder of the RewardedVideo popup,
// which restarts at every launch.
class TheAdsManager : public engine::Component {
public:
    using REWARED_VIDEO = RewardedVideoID;

    static constexpr float kInitDelay = 1.0f;
    static constexpr float kRewardDelay = 1.0f;

    static TheAdsManager* Instance() { return ManagerInstance<TheAdsManager>::Get(); }

    // The networks' switches and test switch (scene data).
    bool bUseFirstNetwork = false;
    bool bUseSecondNetwork = false;
    bool bTestAds = false;
    // Copied from the platform profile by Init.
    std::string strTestDeviceAd;
    std::string strAdAppId;
    std::string strAdId_Banner;
    std::string strAdId_Institial;
    std::string strAdId_Rewarded;
    std::string strVideoAdsID;

    bool bIsInit = false;
    bool isShowingBannger = false;
    REWARED_VIDEO eRewaredVideo = REWARED_VIDEO::Null;
    REWARED_VIDEO CURRENT_GIFT = REWARED_VIDEO::GetGift_Pack1;

    void Init();
    void ShowBanner();
    void HideBanner();
    void RequestBanner();
    void RequestRewardedVideo_FirstNetwork(REWARED_VIDEO _eVideo);
    void RequestRewardedVideo_SecondNetwork(REWARED_VIDEO _eVideo);
    // Whether the live adapter has a rewarded video to show.
    bool isReadyRewardedVideoAd() const;
    bool isReadyRewardedVideo_FirstNetwork() const { return false; }
    bool isReadyRewardedVideo_SecondNetwork() const { return false; }
    // Shows a rewarded video through the live adapter; a video watched to the end
    // starts IeVideoAdsSeccefull for the kind. False when no video can be shown.
    bool WatchRewardedVideo(REWARED_VIDEO _eVideo);
    void ShowInterstitial() {}
    void ShowFullAds() {}
    void RequestInterstitial() {}
    void RequestRewardedVideo() {}
    void ShowVideo_SecondNetwork() {}
    void ShowInterstitiall(float _timeDelay);
    void ReRequetsInterstitital(float _time);
    void ReRequetsRewardVideo(float _time);
    engine::Routine IeVideoAdsSeccefull(REWARED_VIDEO _eVideo);
    void GotGift(REWARED_VIDEO _eGift);

protected:
    void Awake() override;
    void Start() override;

private:
    static engine::Routine WaitRealtime(float seconds);
};

}  // namespace game
