/*
 * Builds the gift popup and keeps its three watch buttons in step with the ads manager.
 * BuildScreen lays out the rows with buttons that do nothing yet, and Start attaches the real
 * click handlers. CURRENT_GIFT in TheAdsManager decides which pack is next, and the popup keeps no
 * copy of it. SetReadyAds reads it again on opening, after a click that passes the first check,
 * and at intervals from Update, so a change made elsewhere shows up while the popup stays open.
 */
#include "game/screens/RewardedVideo.h"

#include <cstddef>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "game/services/TheSound.h"
#include "game/ui/BackKeyButton.h"
#include "game/ui/PopupFrame.h"
#include "game/ui/TheAdsManager.h"
#include "game/ui/TheUIManager.h"
#include "game/ui/UiWidgets.h"

namespace game {

namespace {

struct PackLook {
    RewardedVideoID pack;
    const char* contents;
};

// Row order matters: index i here must be the same pack as index i in the slots of BuildScreen and
// in WatchButtons, because Start and SetReadyAds pair them by position.
constexpr std::array<PackLook, 3> kPacks{{
    {RewardedVideoID::GetGift_Pack1, "Pack 1: Freeze, Fire of Lord"},
    {RewardedVideoID::GetGift_Pack2, "Pack 2: Freeze, Fire of Lord, Guardian"},
    {RewardedVideoID::GetGift_Pack3, "Pack 3: Freeze, Fire of Lord, Guardian, Poison"},
}};

// Rows inside the parchment: the pack's contents on the left, its button on the right,
// and the hint above the frame's bottom edge.
constexpr float kFirstRowY = 85.0f;
// Rows step down from kFirstRowY: 85, then 85 - 90 = -5, then 85 - 180 = -95.
constexpr float kRowPitch = 90.0f;
constexpr float kLabelX = -85.0f;
constexpr engine::Vector2 kLabelSize{360.0f, 70.0f};
constexpr int kLabelFontSize = 22;
constexpr float kButtonX = 180.0f;
constexpr engine::Vector2 kButtonSize{150.0f, 64.0f};
constexpr float kHintY = -160.0f;
constexpr engine::Color kGrey{0.5f, 0.5f, 0.5f, 1.0f};
constexpr engine::Color kLit{1.0f, 1.0f, 1.0f, 1.0f};

// Changes the colour alone. A grey button still takes clicks, which is why GetGift checks the pack
// itself.
void Tint(engine::Button& button, bool lit) {
    if (engine::Graphic* graphic = button.targetGraphic()) {
        graphic->SetColor(lit ? kLit : kGrey);
    }
}

}  // namespace

void RewardedVideo::BuildScreen(engine::GameObject& screen) {
    engine::GameObject& frame =
        PopupFrame::Build(screen, PopupFrame::TitleOf(PopupID::RewardedVideo));
    auto& popup = screen.AddComponent<RewardedVideo>();
    popup.buBack = ui_widgets::AddButton(
        frame, "buBack", {PopupFrame::kWidth / 2.0f - 20.0f, PopupFrame::kHeight / 2.0f - 20.0f},
        {84.0f, 84.0f}, "button_close", "", [] {});
    BackKeyButton::Mark(*popup.buBack);
    // Pointers to the component's own fields, so the loop below fills buWatchAds_track1 to
    // buWatchAds_track3 directly.
    std::array<engine::Ref<engine::Button>*, 3> slots{
        &popup.buWatchAds_track1, &popup.buWatchAds_track2, &popup.buWatchAds_track3};
    for (std::size_t i = 0; i < kPacks.size(); ++i) {
        const float y = kFirstRowY - kRowPitch * static_cast<float>(i);
        engine::Text& label =
            ui_widgets::AddLabel(frame, "txtPack" + std::to_string(i + 1), {kLabelX, y}, kLabelSize,
                                 kPacks[i].contents, kLabelFontSize);
        label.SetColor(ui_widgets::Ink());
        label.SetAlignment(engine::Text::Alignment::MiddleLeft);
        *slots[i] =
            ui_widgets::AddButton(frame, "buWatchAds_track" + std::to_string(i + 1), {kButtonX, y},
                                  kButtonSize, "button_green", "Watch", [] {});
    }
    ui_widgets::AddLabel(frame, "txtHint", {0.0f, kHintY}, {540.0f, 40.0f},
                         "Watch a video to take the next pack", 22)
        .SetColor(ui_widgets::Ink());
}

std::array<engine::Ref<engine::Button>, 3> RewardedVideo::WatchButtons() const {
    return {buWatchAds_track1, buWatchAds_track2, buWatchAds_track3};
}

void RewardedVideo::Start() {
    if (buBack) {
        buBack->onClick().AddListener([] { TheUIManager::HidePopup(PopupID::RewardedVideo); });
    }
    const engine::Ref<RewardedVideo> self(*this);
    const auto buttons = WatchButtons();
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        if (buttons[i]) {
            // The pack is copied into each handler, and self is tested at click time in case the
            // component has gone by then.
            buttons[i]->onClick().AddListener([self, pack = kPacks[i].pack] {
                if (self) {
                    self->GetGift(pack);
                }
            });
        }
    }
}

void RewardedVideo::OnEnable() {
    SetReadyAds();
}

void RewardedVideo::Update() {
    // Unscaled time keeps the recheck running when the game's time scale is zero, as in a paused
    // battle.
    recheckLeft_ -= engine::Time::unscaledDeltaTime();
    if (recheckLeft_ <= 0.0f) {
        SetReadyAds();
    }
}

// Starts the video only for the pack that is next in line. Any other pack, or a missing ads
// manager, gets the refusal sound and changes nothing.
void RewardedVideo::GetGift(RewardedVideoID _eGift) {
    TheAdsManager* ads = TheAdsManager::Instance();
    if (ads == nullptr || _eGift != ads->CURRENT_GIFT) {
        TheSound::Play(SoundInGame::ui_can_not);
        return;
    }
    if (!ads->WatchRewardedVideo(_eGift)) {
        TheSound::Play(SoundInGame::ui_can_not);
    }
    // Runs whether or not the video started, so the buttons show the manager's state right after
    // the click.
    SetReadyAds();
}

void RewardedVideo::SetReadyAds() {
    // Each call restarts the wait, so a check made by OnEnable or a click also puts off the next
    // one from Update.
    recheckLeft_ = kRecheckSeconds;
    const TheAdsManager* ads = TheAdsManager::Instance();
    const bool videoReady = ads != nullptr && ads->isReadyRewardedVideoAd();
    const auto buttons = WatchButtons();
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        if (!buttons[i]) {
            continue;
        }
        const bool next = ads != nullptr && ads->CURRENT_GIFT == kPacks[i].pack;
        // A pack counts as taken when the current gift has moved past it, or is Null. With Pack2
        // current, Pack1 reads "Taken" while Pack2 and Pack3 read "Watch", and only Pack2 can be
        // lit. The comparison relies on the enum numbering the packs in the order they are given.
        const bool taken = ads != nullptr && !next &&
                           (ads->CURRENT_GIFT == RewardedVideoID::Null ||
                            static_cast<int>(ads->CURRENT_GIFT) > static_cast<int>(kPacks[i].pack));
        Tint(*buttons[i], videoReady && next);
        if (auto* caption = buttons[i]->gameObject().GetComponentInChildren<engine::Text>()) {
            caption->SetText(taken ? "Taken" : "Watch");
        }
    }
}

}  // namespace game
