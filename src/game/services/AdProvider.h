#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace game {

// The kinds of advertisement unit a provider is started with.
enum class AdUnit : std::int32_t { RewardedVideo, Interstitial };

// What a provider tells the game: that it has started, and how a rewarded video went.
enum class AdNotice : std::int32_t {
    InitializationCompleted,
    RewardedVideoOpened,
    RewardedVideoClosed,
    RewardedVideoAvailable,
    RewardedVideoUnavailable,
    RewardedVideoShowFailed,
    RewardedVideoRewarded,
    RewardedVideoClicked,
};
inline constexpr std::size_t kAdNoticeCount = 8;

// Notices posted by a provider from whatever thread its library calls back on, held
// until the game thread delivers them to the handlers subscribed there. Shared, so
// a provider's own screen can post after the provider has gone.
class AdNoticeQueue {
public:
    using Handler = std::function<void()>;

    // Any thread.
    void Post(AdNotice notice);
    // Game thread only, like the handlers themselves.
    void Subscribe(AdNotice notice, Handler handler);
    // Runs the handlers of every notice posted so far, in posting order. A notice
    // posted by a handler waits for the next delivery.
    void DeliverPosted();

private:
    std::mutex mutex_;
    std::vector<AdNotice> posted_;
    std::array<std::vector<Handler>, kAdNoticeCount> handlers_;
};

// An advertisement network as the game sees it: exactly the operations the adapter
// (AdsManager) needs. Operations are called on the game thread.
class AdProvider {
public:
    AdProvider() : notices_(std::make_shared<AdNoticeQueue>()) {}
    virtual ~AdProvider() = default;
    AdProvider(const AdProvider&) = delete;
    AdProvider& operator=(const AdProvider&) = delete;

    // A diagnostic of the provider's integration, written to the log.
    virtual void ValidateIntegration() = 0;
    // Starts the provider; it posts InitializationCompleted once ready.
    virtual void Init(const std::string& appKey, const std::vector<AdUnit>& units) = 0;

    virtual void LoadInterstitial() = 0;
    virtual bool IsInterstitialReady() const = 0;
    virtual void ShowInterstitial() = 0;

    virtual void LoadRewardedVideo() = 0;
    virtual bool IsRewardedVideoAvailable() const = 0;
    virtual void ShowRewardedVideo() = 0;

    // The application was sent to the background (true) or came back (false).
    virtual void OnApplicationPause(bool paused) = 0;

    AdNoticeQueue& notices() { return *notices_; }

protected:
    const std::shared_ptr<AdNoticeQueue>& sharedNotices() const { return notices_; }

private:
    std::shared_ptr<AdNoticeQueue> notices_;
};

}  // namespace game
