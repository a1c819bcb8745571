/*
 * Checks how the ads manager drives an ad provider and answers the callers waiting for a rewarded
 * video. A scripted provider records requests in a Script that the fixture shares, so tests set
 * what is available and read back the calls in order. Provider events travel the other way: a
 * notice is posted to the provider's queue and handled when the harness runs a frame. Most tests
 * first pass through MakeReady, because the manager refuses to show anything until it has received
 * the initialization notice.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "game/services/AdProvider.h"
#include "game/services/AdsManager.h"
#include "support/Harness.h"

namespace {

using game::AdNotice;
using game::AdsManager;
using game::AdUnit;

// A provider that does only what the test tells it and remembers every request.
class ScriptedProvider : public game::AdProvider {
public:
    // Held through a shared_ptr by both the provider and the fixture, so the test can still read
    // it after handing the provider away.
    struct Script {
        std::vector<std::string> calls;
        std::string appKey;
        std::vector<AdUnit> units;
        bool interstitialReady = false;
        bool rewardedAvailable = false;
        // Empty until the first pause call, which keeps "never told" apart from "told false".
        std::optional<bool> paused;
    };

    explicit ScriptedProvider(std::shared_ptr<Script> script) : script_(std::move(script)) {}

    void ValidateIntegration() override { script_->calls.push_back("validate"); }
    void Init(const std::string& appKey, const std::vector<AdUnit>& units) override {
        script_->calls.push_back("init");
        script_->appKey = appKey;
        script_->units = units;
    }
    void LoadInterstitial() override { script_->calls.push_back("load interstitial"); }
    bool IsInterstitialReady() const override { return script_->interstitialReady; }
    void ShowInterstitial() override { script_->calls.push_back("show interstitial"); }
    void LoadRewardedVideo() override { script_->calls.push_back("load rewarded"); }
    bool IsRewardedVideoAvailable() const override { return script_->rewardedAvailable; }
    void ShowRewardedVideo() override { script_->calls.push_back("show rewarded"); }
    void OnApplicationPause(bool paused) override { script_->paused = paused; }

private:
    std::shared_ptr<Script> script_;
};

class AdsManagerTest : public ::testing::Test {
protected:
    // The raw pointer has to be taken before the move, which leaves the local unique_ptr empty.
    // Members are initialised before this body runs, so the harness and the script already exist
    // when the provider is installed.
    AdsManagerTest() {
        auto provider = std::make_unique<ScriptedProvider>(script_);
        provider_ = provider.get();
        Ads().UseProvider(std::move(provider));
    }

    static AdsManager& Ads() { return AdsManager::Instance(); }
    // A notice as the provider's library sends it; it arrives with the next frame.
    void Notify(AdNotice notice) {
        // Posting alone runs no callback; the frame that follows delivers the notice.
        provider_->notices().Post(notice);
        harness_.Frames(1);
    }
    // Clearing the calls comes last, so the validation, initialization and first loads do not show
    // up in the lists a test compares.
    void MakeReady() {
        Notify(AdNotice::InitializationCompleted);
        script_->rewardedAvailable = true;
        script_->interstitialReady = true;
        script_->calls.clear();
    }
    // Starts a video whose outcome lands in `answer`.
    bool Watch(std::vector<bool>& answers) {
        // The lambda keeps a reference to the vector, so the vector must outlive any notice that
        // can still answer this request.
        return Ads().ShowRewarded([&answers](bool rewarded) { answers.push_back(rewarded); });
    }

    testing_support::Harness harness_;
    std::shared_ptr<ScriptedProvider::Script> script_ =
        std::make_shared<ScriptedProvider::Script>();
    // Does not own the provider; ownership went to the manager in the constructor.
    ScriptedProvider* provider_ = nullptr;
};

TEST_F(AdsManagerTest, StartsTheProviderWithTheBuildsKeyForARewardedAndAnInterstitialUnit) {
    EXPECT_EQ(script_->calls, (std::vector<std::string>{"validate", "init"}));
    EXPECT_EQ(script_->appKey, AdsManager::YOUR_APP_KEY);
    ASSERT_EQ(AdsManager::YOUR_APP_KEY.size(), 9U);
    // Lower-case hex digits pass and upper-case ones fail: 'a' is accepted, 'A' is not. The cast
    // is needed because isxdigit is undefined for negative char values, and isupper is reached
    // only for characters that are already hex digits.
    for (const char c : AdsManager::YOUR_APP_KEY) {
        EXPECT_TRUE(std::isxdigit(static_cast<unsigned char>(c)) && !std::isupper(c)) << c;
    }
    EXPECT_EQ(script_->units, (std::vector<AdUnit>{AdUnit::RewardedVideo, AdUnit::Interstitial}));
    EXPECT_FALSE(Ads().ready());

    Notify(AdNotice::InitializationCompleted);
    EXPECT_TRUE(Ads().ready());
    EXPECT_EQ(script_->calls,
              (std::vector<std::string>{"validate", "init", "load interstitial", "load rewarded"}));
}

TEST_F(AdsManagerTest, BeforeTheProviderIsReadyNothingIsShownAndNoOneIsCalledBack) {
    // Both ads are reported as loaded, so the missing initialization notice is the one reason left
    // to refuse.
    script_->rewardedAvailable = true;
    script_->interstitialReady = true;
    std::vector<bool> answers;
    EXPECT_FALSE(Ads().RewardedIsAvailable());
    EXPECT_FALSE(Watch(answers));
    Ads().ShowInter();
    // Notices of a provider that never said it was ready are not listened to.
    Notify(AdNotice::RewardedVideoRewarded);
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(script_->calls, (std::vector<std::string>{"validate", "init"}));
}

TEST_F(AdsManagerTest, TheOutcomeOfAVideoReachesItsCallerOnceAndTheNextVideoIsLoaded) {
    MakeReady();
    const struct {
        AdNotice outcome;
        bool answer;
    } cases[] = {{AdNotice::RewardedVideoRewarded, true},
                 {AdNotice::RewardedVideoShowFailed, false}};
    for (const auto& c : cases) {
        // Start-up calls and those of the previous case must go, since the list below is compared
        // as a whole.
        script_->calls.clear();
        std::vector<bool> answers;
        ASSERT_TRUE(Watch(answers));
        EXPECT_TRUE(answers.empty()) << "nothing is known before the provider tells";
        Notify(c.outcome);
        Notify(c.outcome);  // a late duplicate calls nobody, and still asks for a load
        EXPECT_EQ(answers, std::vector<bool>{c.answer});
        // One show and two loads: both notices ask for a load, while only the first finds a caller
        // to answer.
        EXPECT_EQ(script_->calls,
                  (std::vector<std::string>{"show rewarded", "load rewarded", "load rewarded"}));
    }
}

TEST_F(AdsManagerTest, AVideoClosedEarlyLeavesItsCallerUnansweredUntilTheNextRequestReplacesIt) {
    MakeReady();
    std::vector<bool> first;
    std::vector<bool> second;
    // Opened and Closed carry no outcome, so this request stays pending and the second Watch takes
    // its place.
    ASSERT_TRUE(Watch(first));
    Notify(AdNotice::RewardedVideoOpened);
    Notify(AdNotice::RewardedVideoClosed);
    EXPECT_TRUE(first.empty());

    ASSERT_TRUE(Watch(second));
    Notify(AdNotice::RewardedVideoRewarded);
    EXPECT_TRUE(first.empty()) << "the dropped caller is never called";
    EXPECT_EQ(second, std::vector<bool>{true});
}

TEST_F(AdsManagerTest, AskingForWhatIsNotLoadedShowsNothingAndRequestsALoad) {
    MakeReady();
    script_->rewardedAvailable = false;
    script_->interstitialReady = false;
    std::vector<bool> answers;
    Ads().ShowInter();
    EXPECT_FALSE(Watch(answers));
    // The order follows the two requests above: the interstitial was asked for first, then the
    // video.
    EXPECT_EQ(script_->calls, (std::vector<std::string>{"load interstitial", "load rewarded"}));

    script_->calls.clear();
    script_->interstitialReady = true;
    Ads().ShowInter();
    EXPECT_EQ(script_->calls, std::vector<std::string>{"show interstitial"});
    // The refused Watch must not have left its callback behind, or this notice would add an
    // answer.
    Notify(AdNotice::RewardedVideoRewarded);
    EXPECT_TRUE(answers.empty());
}

TEST_F(AdsManagerTest, NoticesPostedOnAnotherThreadAreHandledOnTheGameThreadInTheNextFrame) {
    MakeReady();
    std::vector<bool> answers;
    std::vector<std::thread::id> threads;
    ASSERT_TRUE(Ads().ShowRewarded([&](bool rewarded) {
        answers.push_back(rewarded);
        threads.push_back(std::this_thread::get_id());
    }));
    // Joining before the check means the notice has certainly been posted, so an empty list shows
    // that posting did not run the callback.
    std::thread library([this] { provider_->notices().Post(AdNotice::RewardedVideoRewarded); });
    library.join();
    EXPECT_TRUE(answers.empty()) << "not from the library's thread";
    harness_.Frames(1);
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_EQ(threads, std::vector<std::thread::id>{std::this_thread::get_id()});
}

TEST_F(AdsManagerTest, ThePauseStateIsPassedToTheProvider) {
    Ads().OnApplicationPause(true);
    // An empty optional equals neither true nor false, so this fails too if the call never
    // arrives.
    EXPECT_EQ(script_->paused, true);
    Ads().OnApplicationPause(false);
    EXPECT_EQ(script_->paused, false);
}

}  // namespace
