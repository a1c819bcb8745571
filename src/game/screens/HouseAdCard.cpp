/*
 * Draws a full-screen advertisement card, runs its countdown and reports what happened through a
 * shared notice queue. Create makes a persistent root that stays active, while the visible card is
 * a child that Show and Close switch on and off. Update therefore keeps running behind a hidden
 * card and can finish the start-up time. The same child's active state is the only record of
 * whether a card is showing.
 */
#include "game/screens/HouseAdCard.h"

#include <cmath>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/services/AdProvider.h"
#include "game/ui/UiWidgets.h"

namespace game {

namespace {

// In front of the popup layer (200): an advertisement covers everything.
constexpr int kCardSortingOrder = 300;
constexpr engine::Color kBackdrop{0.03f, 0.03f, 0.06f, 0.94f};
constexpr engine::Color kLightText{1.0f, 0.97f, 0.88f, 1.0f};
constexpr engine::Vector2 kPictureAt{0.0f, 40.0f};
constexpr engine::Vector2 kCountdownAt{0.0f, 318.0f};
constexpr engine::Vector2 kCountdownSize{900.0f, 56.0f};
constexpr engine::Vector2 kCloseAt{590.0f, 300.0f};

// Light outlined text, so it reads on any part of the picture.
engine::Text& AddCardLabel(engine::GameObject& parent, const std::string& name, engine::Vector2 at,
                           engine::Vector2 size, int fontSize) {
    engine::Text& text = ui_widgets::AddCaption(parent, name, at, size, "", fontSize);
    text.SetColor(kLightText);
    return text;
}

}  // namespace

// The start-up time must be above zero: with zero the card counts as started at once and Update
// never posts the completion notice.
HouseAdCard& HouseAdCard::Create(std::shared_ptr<AdNoticeQueue> notices, float startUpSeconds) {
    engine::GameObject& root = engine::GameObject::Create("HouseAdCard");
    engine::DontDestroyOnLoad(root);
    root.SetLayer(engine::Layer::UI);
    root.AddComponent<engine::Canvas>().SetSortingOrder(kCardSortingOrder);
    auto& card = root.AddComponent<HouseAdCard>();
    card.notices_ = std::move(notices);
    card.startUpLeft_ = startUpSeconds;
    card.Build();
    return card;
}

void HouseAdCard::Build() {
    engine::GameObject& card = ui_widgets::AddStretched(gameObject(), "Card");
    card.AddComponent<engine::Image>().SetColor(kBackdrop);
    imaPicture =
        ui_widgets::AddPicture(card, "imaPicture", kPictureAt, HouseAdContent::kSlideSize, "");
    txtCaption = AddCardLabel(card, "txtCaption", {0.0f, HouseAdContent::kSlideCaptionY},
                              HouseAdContent::kSlideCaptionSize, 32);
    txtCountdown = AddCardLabel(card, "txtCountdown", kCountdownAt, kCountdownSize, 34);
    // The button's action holds a Ref, not a bare this, and checks it before closing.
    const engine::Ref<HouseAdCard> self(*this);
    buClose = ui_widgets::AddButton(card, "buClose", kCloseAt, {72.0f, 72.0f}, "button_close", "",
                                    [self] {
                                        if (self) {
                                            self->Close();
                                        }
                                    });
    // Only the child is hidden. Switching off the root would stop Update, and with it the start-up
    // time.
    card.SetActive(false);
    card_ = card;
}

bool HouseAdCard::HoldsTheBackKey() {
    for (engine::GameObject* root : engine::SceneRoots()) {
        if (const auto* card = root->GetComponent<HouseAdCard>()) {
            // Both tests are needed because the order of updates is open. If the back key's
            // handler runs before the card's Update, the card is still showing; if it runs after,
            // the card is already hidden and only the recorded frame tells. Before the first
            // Escape the optional is empty and equals no frame.
            if (card->showing() || card->backKeyFrame_ == engine::Time::frameCount()) {
                return true;
            }
        }
    }
    return false;
}

bool HouseAdCard::showing() const {
    return card_ && card_->activeSelf();
}

// A call while a card is showing is dropped, so it cannot restart the countdown or change the
// reward of the card on screen.
void HouseAdCard::Show(const HouseAdContent& content, float countdownSeconds, bool rewarded) {
    if (!card_ || showing()) {
        return;
    }
    rewarded_ = rewarded;
    countdownLeft_ = countdownSeconds;
    imaPicture->SetSprite(content.sprite);
    // Slides and icons differ in size and caption place, so both are set anew for each card;
    // otherwise the last card's layout would remain.
    if (auto* rect = imaPicture->gameObject().GetComponent<engine::RectTransform>()) {
        rect->SetSize(content.pictureSize);
    }
    txtCaption->SetText(content.caption);
    if (auto* rect = txtCaption->gameObject().GetComponent<engine::RectTransform>()) {
        rect->SetAnchoredPosition({0.0f, content.captionY});
        rect->SetSize(content.captionSize);
    }
    // Writes the text before the card appears, so the last card's closing words are not seen.
    ShowCountdown();
    card_->SetActive(true);
    if (rewarded_) {
        notices_->Post(AdNotice::RewardedVideoOpened);
    }
}

// Closing a hidden card does nothing, so a second call posts no second notice. An interstitial
// closes without posting any.
void HouseAdCard::Close() {
    if (!showing()) {
        return;
    }
    card_->SetActive(false);
    if (!rewarded_) {
        return;
    }
    if (countdownOver()) {
        notices_->Post(AdNotice::RewardedVideoRewarded);
    }
    notices_->Post(AdNotice::RewardedVideoClosed);
}

void HouseAdCard::Update() {
    // While paused, the start-up time stands still as well and Escape is not read.
    if (paused_) {
        return;
    }
    const float step = engine::Time::unscaledDeltaTime();
    if (!started()) {
        startUpLeft_ -= step;
        // Inside the outer test this is true just once, on the step that crosses zero: with 0.01 s
        // left, a step of 0.016 s gives -0.006 and posts the notice.
        if (started()) {
            notices_->Post(AdNotice::InitializationCompleted);
        }
    }
    if (!showing()) {
        return;
    }
    if (engine::Input::GetKeyUp(engine::KeyCode::Escape)) {
        // Recorded before closing, for HoldsTheBackKey to answer with during the rest of this
        // frame.
        backKeyFrame_ = engine::Time::frameCount();
        Close();
        return;
    }
    if (!countdownOver()) {
        countdownLeft_ -= step;
        ShowCountdown();
    }
}

void HouseAdCard::ShowCountdown() {
    if (countdownOver()) {
        txtCountdown->SetText(rewarded_ ? "Reward earned: close to collect" : "Close to continue");
        return;
    }
    // Rounded up, so 4.2 s left reads 5 and 0.3 s reads 1; a zero is never shown, as the closing
    // text takes over there.
    const std::string seconds = std::to_string(static_cast<int>(std::ceil(countdownLeft_)));
    txtCountdown->SetText((rewarded_ ? "Reward in " : "Advertisement ends in ") + seconds + " s");
}

}  // namespace game
