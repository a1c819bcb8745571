/*
 * Turns a watched rewarded video into a reward and keeps the player's place on the gift ladder.
 * WatchRewardedVideo gives AdsManager a callback; if the video was rewarded, it starts
 * IeVideoAdsSeccefull, which waits and then either opens the free-gem notice or calls GotGift.
 * GotGift adds the pack's skills to the player record and moves CURRENT_GIFT on. Init copies the
 * platform's identifiers once, and the banner methods change nothing but a flag.
 */
#include "game/ui/TheAdsManager.h"

#include <array>
#include <optional>
#include <span>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "game/config/PlayerRecord.h"
#include "game/config/SkillKinds.h"
#include "game/config/ThePlatformManager.h"
#include "game/foundation/TheEventManager.h"
#include "game/services/AdsManager.h"
#include "game/ui/Note.h"

namespace game {

namespace {

using SKILL = TheEnumManager::SKILL;

// GiftStep keeps a span over these arrays, not a copy, so they must have static storage. Each
// later pack repeats the one before and adds one skill.
constexpr std::array<SKILL, 2> kPack1{SKILL::skill_freeze, SKILL::skill_fire_of_lord};
constexpr std::array<SKILL, 3> kPack2{SKILL::skill_freeze, SKILL::skill_fire_of_lord,
                                      SKILL::skill_guardian};
constexpr std::array<SKILL, 4> kPack3{SKILL::skill_freeze, SKILL::skill_fire_of_lord,
                                      SKILL::skill_guardian, SKILL::skill_poison};

struct GiftStep {
    std::span<const SKILL> skills;
    RewardedVideoID next;
};

// The pack's skills and the pack that may be taken after it; none for a kind that is
// no pack.
std::optional<GiftStep> StepOf(RewardedVideoID gift) {
    switch (gift) {
        case RewardedVideoID::GetGift_Pack1:
            return GiftStep{kPack1, RewardedVideoID::GetGift_Pack2};
        case RewardedVideoID::GetGift_Pack2:
            return GiftStep{kPack2, RewardedVideoID::GetGift_Pack3};
        case RewardedVideoID::GetGift_Pack3:
            // Null ends the ladder: no pack follows the third.
            return GiftStep{kPack3, RewardedVideoID::Null};
        case RewardedVideoID::Null:
        case RewardedVideoID::FreeGem:
            break;
    }
    return std::nullopt;
}

}  // namespace

void TheAdsManager::Awake() {
    if (ManagerInstance<TheAdsManager>::Claim(*this)) {
        engine::DontDestroyOnLoad(gameObject());
    }
}

void TheAdsManager::Start() {
    // A copy that lost the claim in Awake must not schedule Init.
    if (Instance() != this) {
        return;
    }
    Invoke("Init", kInitDelay, [this] { Init(); });
}

void TheAdsManager::Init() {
    if (bIsInit) {
        return;
    }
    // Set before the copying, so a later call leaves the fields as they are.
    bIsInit = true;
    const ThePlatformManager::PLATFORM& platform = ThePlatformManager::MAIN_PLATFORM();
    if (bUseFirstNetwork) {
        strTestDeviceAd = platform.strTestDeviceAd;
        strAdAppId = platform.strAdAppId;
        strAdId_Banner = platform.strAdId_Banner;
        strAdId_Institial = platform.strAdId_Institial;
        strAdId_Rewarded = platform.strAdId_Rewarded;
        isShowingBannger = false;
    }
    if (bUseSecondNetwork) {
        strVideoAdsID = platform.strVideoAdsID;
    }
}

void TheAdsManager::ShowBanner() {
    if (bUseFirstNetwork && !isShowingBannger) {
        isShowingBannger = true;
    }
}

void TheAdsManager::HideBanner() {
    isShowingBannger = false;
}

void TheAdsManager::RequestBanner() {
    isShowingBannger = false;
}

void TheAdsManager::RequestRewardedVideo_FirstNetwork(REWARED_VIDEO _eVideo) {
    eRewaredVideo = _eVideo;
}

void TheAdsManager::RequestRewardedVideo_SecondNetwork(REWARED_VIDEO _eVideo) {
    if (bUseSecondNetwork) {
        eRewaredVideo = _eVideo;
    }
}

bool TheAdsManager::isReadyRewardedVideoAd() const {
    return AdsManager::Instance().RewardedIsAvailable();
}

bool TheAdsManager::WatchRewardedVideo(REWARED_VIDEO _eVideo) {
    eRewaredVideo = _eVideo;
    // The video can outlast this component; the Ref then tests false and the callback does
    // nothing. The kind is captured by value, so a later change of eRewaredVideo does not alter
    // the reward.
    const engine::Ref<TheAdsManager> self(*this);
    return AdsManager::Instance().ShowRewarded([self, _eVideo](bool rewarded) {
        if (self && rewarded) {
            self->StartCoroutine(self->IeVideoAdsSeccefull(_eVideo));
        }
    });
}

void TheAdsManager::ShowInterstitiall(float _timeDelay) {
    StartCoroutine(WaitRealtime(_timeDelay));
}

void TheAdsManager::ReRequetsInterstitital(float _time) {
    StartCoroutine(WaitRealtime(_time));
}

void TheAdsManager::ReRequetsRewardVideo(float _time) {
    StartCoroutine(WaitRealtime(_time));
}

engine::Routine TheAdsManager::WaitRealtime(float seconds) {
    co_await engine::WaitForSecondsRealtime{seconds};
}

engine::Routine TheAdsManager::IeVideoAdsSeccefull(REWARED_VIDEO _eVideo) {
    co_await engine::WaitForSeconds{kRewardDelay};
    if (_eVideo == REWARED_VIDEO::Null) {
        co_return;
    }
    // Cleared before the reward is given; the parameter still holds the kind for the steps below.
    eRewaredVideo = REWARED_VIDEO::Null;
    if (_eVideo == REWARED_VIDEO::FreeGem) {
        // No gems are added here, because Note pays them when this notice closes.
        Note::ShowPopupNote(NoteID::GetFreeGem);
        co_return;
    }
    GotGift(_eVideo);
}

void TheAdsManager::GotGift(REWARED_VIDEO _eGift) {
    // Saved at the end of this frame, changed or not: the gift was handed out.
    ThePlayerData& player = PlayerRecord::Change();
    // For a kind that is no pack, StepOf gives nothing: no skill is added and CURRENT_GIFT stays,
    // but the notice and the event still follow.
    if (const std::optional<GiftStep> step = StepOf(_eGift)) {
        for (const SKILL skill : step->skills) {
            // Adds to what the player holds: with GetGift_Pack1, 2 freezes become 3, and
            // CURRENT_GIFT then moves to GetGift_Pack2.
            player.SetNumberOfSkill(skill, player.GetNumberOfSkill(skill) + 1);
        }
        CURRENT_GIFT = step->next;
    }
    engine::Debug::Log("DONE: " + ToString(_eGift));
    Note::ShowPopupNote(NoteID::RewardedVideo);
    // Posted after the skills are set, so a listener that reads the player record finds the new
    // numbers.
    TheEventManager::PostEvent(EventID::UPDATE_BOARD_INFO);
}

}  // namespace game
