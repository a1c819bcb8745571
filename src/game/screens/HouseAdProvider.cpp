/*
 * Serves advertisement requests with house cards. Init notes which units were asked for and makes
 * the card; both availability checks and both show calls then go through CanShow. A card's content
 * comes from a running number that interstitials and rewarded videos share, so the two kinds
 * continue one sequence.
 */
#include "game/screens/HouseAdProvider.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "engine/core/Log.h"
#include "game/config/TheDataManager.h"
#include "game/tutorial/TutorialSlides.h"

namespace game {

namespace {

// Pictures the encyclopedia shows for the skills; a tip card takes one in turn.
constexpr std::array<std::string_view, 5> kTipPictures{
    "skill_freeze", "skill_fire_of_lord", "skill_guardian", "skill_poison", "skill_mine_on_road",
};
// Used when there is no data manager or its list of tips is empty.
constexpr std::string_view kFallbackTip = "Upgrades you buy with stars last for every battle";

}  // namespace

void HouseAdProvider::ValidateIntegration() {
    engine::Debug::Log("Ads: house cards, drawn by the game; nothing to validate");
}

void HouseAdProvider::Init(const std::string& /*appKey*/, const std::vector<AdUnit>& units) {
    rewardedUnit_ = std::ranges::find(units, AdUnit::RewardedVideo) != units.end();
    interstitialUnit_ = std::ranges::find(units, AdUnit::Interstitial) != units.end();
    // A repeated Init replaces the set of units but keeps the card, so the start-up time does not
    // begin again.
    if (!card_) {
        card_ = HouseAdCard::Create(sharedNotices(), kStartUpSeconds);
    }
}

// A unit that was not passed to Init is never available, even with the card ready.
bool HouseAdProvider::CanShow(AdUnit unit) const {
    const bool started = unit == AdUnit::RewardedVideo ? rewardedUnit_ : interstitialUnit_;
    return started && card_ && card_->started() && !card_->showing();
}

bool HouseAdProvider::IsInterstitialReady() const {
    return CanShow(AdUnit::Interstitial);
}

bool HouseAdProvider::IsRewardedVideoAvailable() const {
    return CanShow(AdUnit::RewardedVideo);
}

void HouseAdProvider::ShowInterstitial() {
    // The test comes before NextContent, so a refused request uses up no card. It also guards the
    // use of card_.
    if (CanShow(AdUnit::Interstitial)) {
        card_->Show(NextContent(), kInterstitialSeconds, false);
    }
}

void HouseAdProvider::ShowRewardedVideo() {
    if (!CanShow(AdUnit::RewardedVideo)) {
        // A refused rewarded video is reported to whoever waits for it; a refused interstitial
        // passes silently.
        notices().Post(AdNotice::RewardedVideoShowFailed);
        return;
    }
    card_->Show(NextContent(), kRewardedSeconds, true);
}

void HouseAdProvider::OnApplicationPause(bool paused) {
    if (card_) {
        card_->SetPaused(paused);
    }
}

HouseAdContent HouseAdProvider::NextContent() {
    return ContentAt(shown_++);
}

// Even numbers give slides, odd ones tips, and each pair shares one turn. So 0 is the first slide,
// 1 the first tip with the first picture, 2 the second slide; 11 has turn 5, which wraps round the
// five pictures to the first again.
HouseAdContent HouseAdProvider::ContentAt(std::size_t n) {
    const std::size_t turn = n / 2;
    if (n % 2 == 0) {
        const TutorialSlide& slide = kTutorialSlides[turn % kTutorialSlides.size()];
        return {slide.sprite, slide.caption, HouseAdContent::kSlideSize,
                HouseAdContent::kSlideCaptionY, HouseAdContent::kSlideCaptionSize};
    }
    // One branch is a temporary, so the whole expression yields a temporary vector; binding it to
    // a const reference keeps it alive until the function returns.
    const std::vector<std::string>& tips = TheDataManager::Instance() != nullptr
                                               ? TheDataManager::Instance()->LIST_TIPS
                                               : std::vector<std::string>{};
    const std::string tip = tips.empty() ? std::string(kFallbackTip) : tips[turn % tips.size()];
    return {std::string(kTipPictures[turn % kTipPictures.size()]), tip, HouseAdContent::kIconSize,
            HouseAdContent::kIconCaptionY, HouseAdContent::kIconCaptionSize};
}

}  // namespace game
