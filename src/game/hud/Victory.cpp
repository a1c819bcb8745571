/*
 * Builds the victory popup, pays out the win and plays the star animation. BuildScreen creates the
 * widgets in a fixed child order that the helpers later rely on when they look up stars, label and
 * marks by index. Enabling the popup rates the battle, draws one gem gift, saves stars and gems at
 * once and then starts the animation, which is display alone and changes no record. Watching a
 * rewarded video pays the same gift a second time and spares the player the interstitial on
 * leaving. The drawn gift, the star count and the difficulty are kept as members, so that all
 * later steps agree.
 */
#include "game/hud/Victory.h"

#include <array>
#include <cstddef>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/battle/TheLevel.h"
#include "game/config/PlayerRecord.h"
#include "game/config/TheDataManager.h"
#include "game/config/ThePlatformManager.h"
#include "game/foundation/EnumNames.h"
#include "game/foundation/SaturatingMath.h"
#include "game/foundation/TheEventManager.h"
#include "game/hud/EndPopupNavigation.h"
#include "game/services/AdsManager.h"
#include "game/services/TheMusic.h"
#include "game/services/TheSound.h"
#include "game/ui/PopupFrame.h"
#include "game/ui/UiWidgets.h"
#include "game/ui/animation/ButtonAnimation.h"

namespace game {

namespace {

using SCENE = TheEnumManager::SCENE;
using DIFFICUFT = TheEnumManager::DIFFICUFT;

constexpr std::int32_t kStarsPerSet = 3;
// Indexed by the star being revealed, so the first star plays ui_star_1 and the third ui_star_3.
constexpr std::array<SoundInGame, kStarsPerSet> kStarSounds{
    SoundInGame::ui_star_1, SoundInGame::ui_star_2, SoundInGame::ui_star_3};
// One star colour per difficulty, in DIFFICUFT order.
constexpr std::array<const char*, 3> kStarSprites{"star_white", "star_blue", "star_yellow"};
constexpr engine::Vector2 kStarSize{104.0f, 104.0f};
constexpr float kStarSpacing = 120.0f;
constexpr engine::Vector2 kButtonSize{232.0f, 84.0f};
constexpr engine::Color kAdsInactiveTint{164 / 255.0f, 164 / 255.0f, 164 / 255.0f, 1.0f};
// The label of the doubling button and its two marks (the gem and the "+gift").
constexpr int kLabelChild = 0;
// These are indices among the button's own children. BuildScreen must add the label first and then
// Shine and Badge, or SetAdsBtnStatus would switch the wrong objects.
constexpr int kFirstDecorationChild = 1;
constexpr int kDecorationCount = 2;
// "Claim" leaves room on its right for its marks; "CLAIMED" has none and takes the
// button's width.
constexpr engine::Vector2 kClaimLabelAt{-40.0f, 0.0f};
constexpr engine::Vector2 kClaimLabelSize{150.0f, 70.0f};
constexpr engine::Vector2 kClaimedLabelSize{240.0f, 70.0f};

// Both states set position and size, so the label can go back from claimed to claimable when the
// popup is enabled again.
void PlaceAdsLabel(engine::GameObject& label, bool claimed) {
    if (auto* rect = label.GetComponent<engine::RectTransform>()) {
        rect->SetAnchoredPosition(claimed ? engine::Vector2{} : kClaimLabelAt);
        rect->SetSize(claimed ? kClaimedLabelSize : kClaimLabelSize);
    }
}

// An index with no child is skipped, so callers may pass fixed indices without counting first.
void SetChildActive(engine::GameObject& parent, int index, bool active) {
    if (engine::Transform* child = parent.transform().GetChild(index)) {
        child->gameObject().SetActive(active);
    }
}

void SetChildrenActive(engine::GameObject& parent, bool active) {
    for (int i = 0; i < parent.transform().childCount(); ++i) {
        SetChildActive(parent, i, active);
    }
}

// The stars of a set: child 1 of the set.
engine::GameObject* StarsOf(const engine::Ref<engine::GameObject>& set) {
    if (!set) {
        return nullptr;
    }
    // Child 0 holds the empty places, which stay visible behind the won stars. Null means the set
    // is missing or has no second child.
    engine::Transform* stars = set->transform().GetChild(1);
    return stars != nullptr ? &stars->gameObject() : nullptr;
}

void AddStarRow(engine::GameObject& parent, const std::string& name, const char* sprite) {
    engine::GameObject& row = ui_widgets::AddWidget(parent, name, {0.0f, 0.0f}, {0.0f, 0.0f});
    for (std::int32_t i = 0; i < kStarsPerSet; ++i) {
        // The stars stand at x = -120, 0 and 120, with the middle one raised by 16.
        engine::GameObject& star = ui_widgets::AddWidget(
            row, "star_" + std::to_string(i + 1),
            {kStarSpacing * static_cast<float>(i - 1), i == 1 ? 16.0f : 0.0f}, kStarSize);
        auto& image = star.AddComponent<engine::Image>();
        image.SetSprite(sprite);
        // Stars are decoration and must not take taps meant for the controls.
        image.SetRaycastTarget(false);
    }
}

// Emits 40 particles in two bursts, 24 at once and 16 after 0.4 seconds, with no steady stream
// between. A particle of the second burst lives up to 3.5 seconds, so the effect can be seen for
// nearly 4 seconds although emission lasts 1.
engine::ParticleSettings StarFall() {
    return {.duration = 1.0f,
            .looping = false,
            .rateOverTime = 0.0f,
            .bursts = {{0.0f, 24}, {0.4f, 16}},
            .radius = 8.0f,
            .coneDirection = -90.0f,
            .coneAngle = 20.0f,
            .startLifetime = {2.5f, 3.5f},
            .startSpeed = {1.0f, 2.5f},
            .angularVelocity = {-180.0f, 180.0f},
            .gravity = 1.5f,
            .startSize = 0.45f,
            .endSize = 0.3f,
            .sprite = "star_yellow"};
}

}  // namespace

void Victory::BuildScreen(engine::GameObject& screen) {
    engine::GameObject& frame = PopupFrame::Build(screen, PopupFrame::TitleOf(PopupID::Victory));
    auto& victory = screen.AddComponent<Victory>();
    victory.EFF_STAR_FALL = StarFall();
    // The click actions capture this reference and test it, so a click after the component is gone
    // does nothing.
    const engine::Ref<Victory> self(victory);

    // All sets lie on the same spot; HideAllStars and SetShowStar see to it that one is visible.
    // Their order in starSets is the difficulty number.
    for (std::size_t diff = 0; diff < kStarSprites.size(); ++diff) {
        engine::GameObject& set =
            ui_widgets::AddWidget(frame, "StarSet_" + ToString(static_cast<DIFFICUFT>(diff)),
                                  {0.0f, 95.0f}, {0.0f, 0.0f});
        // Must be added before the won stars: StarsOf takes child 1 as the won row.
        AddStarRow(set, "Empty", "star_empty");
        AddStarRow(set, "Stars", kStarSprites[diff]);
        victory.starSets.emplace_back(set);
    }

    engine::GameObject& gift = ui_widgets::AddWidget(frame, "Gift", {0.0f, -5.0f}, {0.0f, 0.0f});
    ui_widgets::AddWidget(gift, "Gem", {-40.0f, 0.0f}, {56.0f, 56.0f})
        .AddComponent<engine::Image>()
        .SetSprite("gem");
    victory.txtGemGift =
        ui_widgets::AddLabel(gift, "txtGemGift", {30.0f, 0.0f}, {100.0f, 60.0f}, "0", 40);
    // Ink on the frame's parchment; white would vanish there.
    victory.txtGemGift->SetColor(ui_widgets::Ink());

    engine::Button& ads = ui_widgets::AddButton(frame, "buWatchAds", {0.0f, -85.0f},
                                                {260.0f, 80.0f}, "button_blue", "", [self] {
                                                    if (self) {
                                                        self->OnAdClick();
                                                    }
                                                });
    engine::Text& label = ui_widgets::AddCaption(ads.gameObject(), "Label", kClaimLabelAt,
                                                 kClaimLabelSize, "Claim", 32);
    ui_widgets::AddWidget(label.gameObject(), "Gem", {105.0f, 0.0f}, {40.0f, 40.0f})
        .AddComponent<engine::Image>()
        .SetSprite("gem");
    // Gem mark and amount are children of the label, not of the button, so hiding the label's
    // children removes both once the gift is claimed.
    victory.txtFreeGem = ui_widgets::AddCaption(label.gameObject(), "txtFreeGem", {160.0f, 0.0f},
                                                {70.0f, 60.0f}, "+0", 30);
    ui_widgets::AddWidget(ads.gameObject(), "Shine", {-120.0f, 30.0f}, {60.0f, 60.0f})
        .AddComponent<engine::Image>()
        .SetSprite("effect_circle_light");
    ui_widgets::AddWidget(ads.gameObject(), "Badge", {120.0f, 30.0f}, {44.0f, 44.0f})
        .AddComponent<engine::Image>()
        .SetSprite("star_yellow");
    ads.gameObject().AddComponent<ButtonAnimation>();
    // The greyed look is the image's own colour, at full opacity.
    ads.SetTints({.disabled = engine::Color::white()});
    victory.buWatchAds = ads;

    victory.buReplay = ui_widgets::AddButton(frame, "buReplay", {-140.0f, -180.0f}, kButtonSize,
                                             "button_red", "Replay", [self] {
                                                 if (self) {
                                                     self->ButtonReplay();
                                                 }
                                             });
    victory.buContinue = ui_widgets::AddButton(frame, "buContinue", {140.0f, -180.0f}, kButtonSize,
                                               "button_green", "Continue", [self] {
                                                   if (self) {
                                                       self->ButtonContinue();
                                                   }
                                               });
    victory.buReplay->gameObject().AddComponent<ButtonAnimation>();
    victory.buContinue->gameObject().AddComponent<ButtonAnimation>();
}

// Rates a win by the share of hearts kept: more than 80 percent gives 3 stars, from 50 percent
// gives 2, anything lower 1. Starting with 20 hearts, 17 left (0.85) earn 3, 16 (exactly 0.8) earn
// 2, 10 earn 2 and 9 earn 1.
std::int32_t Victory::StarsForHearts(std::int32_t hearts, std::int32_t startingHearts) {
    if (startingHearts <= 0) {
        return 1;  // nothing to rate by: a win is at least one star
    }
    const float kept = static_cast<float>(hearts) / static_cast<float>(startingHearts);
    if (kept > 0.8f) {
        return 3;
    }
    return kept >= 0.5f ? 2 : 1;
}

// Random within a band that rises with the stars. A star count outside 1 to 3 gives no gems.
std::int32_t Victory::DrawBaseGift(std::int32_t star) {
    switch (star) {
        case 1:
            return engine::Random::Range(5, 8);
        case 2:
            return engine::Random::Range(8, 12);
        case 3:
            return engine::Random::Range(12, 15);
        default:
            return 0;
    }
}

// Raises the gift for harder battles and drops the fraction: a base of 9 becomes 11 on Hard (11.7)
// and 13 on Nightmate (13.5). Normal and unlisted values keep the base.
std::int32_t Victory::ScaleGift(std::int32_t baseGift, DIFFICUFT diff) {
    switch (diff) {
        case DIFFICUFT::Hard:
            return saturating::Truncated(static_cast<float>(baseGift) * 1.3f);
        case DIFFICUFT::Nightmate:
            return saturating::Truncated(static_cast<float>(baseGift) * 1.5f);
        case DIFFICUFT::Normal:
            break;
    }
    return baseGift;
}

std::int32_t Victory::GetStar() const {
    const TheLevel* level = TheLevel::Instance();
    // Without a running level there are no hearts to compare, and the win counts as one star.
    return level != nullptr ? StarsForHearts(level->iCurrentHeart, level->iOriginalHeart) : 1;
}

// Draws anew on every call, so the result must be stored; calling it again for a label would show
// a different number from the one paid.
std::int32_t Victory::GetGiftGem(std::int32_t _star) const {
    return ScaleGift(DrawBaseGift(_star), TheDataManager::THE_PLAYER_DATA().GAME_DIFFICUFT);
}

// Each enabling pays the gift and records the stars, so the popup must be enabled once per win.
// The record is complete before the animation starts, and leaving early costs the player nothing.
void Victory::OnEnable() {
    ThePlayerData& player = PlayerRecord::Change();
    _gotReward = false;
    TheSound::Play(SoundInGame::attack_magic);

    iStar = GetStar();
    // One draw serves the gift label, the offer on the button and both payments.
    iGemVitory = GetGiftGem(iStar);

    // Resets the offer, which may still be greyed or claimed from an earlier showing.
    SetAdsBtnStatus(true);
    if (txtFreeGem) {
        txtFreeGem->SetText("+" + std::to_string(iGemVitory));
    }
    ShowGift();

    player.SetStar(player.iCurrentLevel, iStar, player.GAME_DIFFICUFT);
    // Has to be set before HideAllStars, which ends by showing the set of this difficulty.
    currentDiff = player.GAME_DIFFICUFT;
    HideAllStars();

    player.iPlayerGem = saturating::Add(player.iPlayerGem, iGemVitory);
    // Posted after the gems are added, so that the number boards read the new total.
    TheEventManager::PostEvent(EventID::UPDATE_BOARD_INFO);

    StartCoroutine(AnimationStar(kFirstStarWait));
    TheEventManager::EventGameWinning(iStar);
}

// Starts the music again, since a win with three stars stops it in AnimationStar.
void Victory::OnDisable() {
    if (TheMusic* music = TheMusic::Instance()) {
        music->Play();
    }
}

void Victory::ShowGift() {
    if (txtGemGift) {
        txtGemGift->SetText(std::to_string(iGemVitory));
    }
}

// Shows the set and lights its first stars: with starsToSet = 2, children 0 and 1 are on and child
// 2 is off. A difficulty without a set is ignored; a negative one turns into a huge index and
// fails the same test.
void Victory::SetShowStar(std::int32_t starsToSet, DIFFICUFT diff) {
    const auto index = static_cast<std::size_t>(diff);
    if (index >= starSets.size() || !starSets[index]) {
        return;
    }
    starSets[index]->SetActive(true);
    engine::GameObject* stars = StarsOf(starSets[index]);
    if (stars == nullptr) {
        return;
    }
    for (std::int32_t i = 0; i < stars->transform().childCount(); ++i) {
        SetChildActive(*stars, i, i < starsToSet);
    }
}

void Victory::HideAllStars() {
    for (const engine::Ref<engine::GameObject>& set : starSets) {
        if (engine::GameObject* stars = StarsOf(set)) {
            SetChildrenActive(*stars, false);
        }
        if (set) {
            set->SetActive(false);
        }
    }
    // Brings the current set back with no star lit, so the empty places are on view before the
    // first star appears.
    SetShowStar(0, currentDiff);
}

engine::GameObject* Victory::AdsLabel() const {
    if (!buWatchAds) {
        return nullptr;
    }
    engine::Transform* label = buWatchAds->gameObject().transform().GetChild(kLabelChild);
    return label != nullptr ? &label->gameObject() : nullptr;
}

// Switches the clicks, press animation, tint and decorations together. Turning the offer off
// leaves the label alone: after a failed video it still says Claim on a grey button, while
// OnRewardedVideoDone rewrites it after a paid one.
void Victory::SetAdsBtnStatus(bool active) {
    if (!buWatchAds) {
        return;
    }
    engine::GameObject& button = buWatchAds->gameObject();
    buWatchAds->SetInteractable(active);
    if (auto* press = button.GetComponent<ButtonAnimation>()) {
        press->SetEnabled(active);
    }
    if (auto* image = button.GetComponent<engine::Image>()) {
        image->SetColor(active ? engine::Color::white() : kAdsInactiveTint);
    }
    for (int i = kFirstDecorationChild; i < kFirstDecorationChild + kDecorationCount; ++i) {
        SetChildActive(button, i, active);
    }
    if (!active) {
        return;
    }
    if (engine::GameObject* label = AdsLabel()) {
        if (auto* text = label->GetComponent<engine::Text>()) {
            // Undoes what a claimed reward did to the label: its text, its place and its hidden
            // marks.
            text->SetText("Claim");
        }
        PlaceAdsLabel(*label, false);
        SetChildrenActive(*label, true);
    }
}

// Reveals the stars one by one with a wait after each, then plays the finale. It reads iStar,
// currentDiff and iGemVitory, so OnEnable sets these before starting it.
engine::Routine Victory::AnimationStar(float _time) {
    const auto setCount = static_cast<std::int32_t>(starSets.size());
    HideAllStars();
    ShowGift();
    co_await engine::WaitForSeconds{_time};
    for (std::int32_t i = 0; i < setCount; ++i) {
        // Ends the routine when the stars run out. With iStar = 2 it lights stars 1 and 2, stops
        // at i = 2 and skips the finale; the coin sound, the winning sound and the star fall need
        // all three.
        if (i >= iStar) {
            co_await engine::WaitForSeconds{kStarWait};
            co_return;
        }
        // The remainder keeps the index inside the three sounds however many sets there are.
        TheSound::Play(kStarSounds[static_cast<std::size_t>(i % kStarsPerSet)]);
        SetShowStar(i + 1, currentDiff);
        co_await engine::WaitForSeconds{kStarWait};
    }
    co_await engine::WaitForSeconds{kClosingWait};
    TheSound::Play(SoundInGame::ui_coin);
    ShowGift();
    TheSound::Play(SoundInGame::ui_winning);
    if (TheMusic* music = TheMusic::Instance()) {
        // Silences the music from here on; OnDisable starts it again.
        music->Stop();
    }
    // Created as an object of its own rather than under the popup, and placed in world
    // coordinates.
    engine::GameObject& effect = engine::GameObject::Create("EFF_STAR_FALL");
    effect.transform().SetPosition({0.0f, 5.5f, -50.0f});
    effect.AddComponent<engine::ParticleSystem>(EFF_STAR_FALL);
}

void Victory::OnAdClick() {
    // The result arrives through a callback, and the popup may be gone by then; the reference is
    // tested before use.
    const engine::Ref<Victory> self(*this);
    const bool showing = AdsManager::Instance().ShowRewarded([self](bool rewarded) {
        if (self) {
            self->OnRewardedVideoDone(rewarded);
        }
    });
    // No video to show is a failed video: the offer greys out rather than doing nothing.
    if (!showing) {
        OnRewardedVideoDone(false);
    }
}

// Handles the end of the video, watched or failed. The button is switched off first in both cases,
// so one showing of the popup offers a single try.
void Victory::OnRewardedVideoDone(bool rewarded) {
    SetAdsBtnStatus(false);
    if (!rewarded) {
        return;
    }
    // Tells ButtonContinue and ButtonReplay to skip the interstitial.
    _gotReward = true;
    ThePlayerData& player = PlayerRecord::Change();
    // Adds the same amount that OnEnable already paid: a gift of 12 comes to 24 in total. The
    // saturating addition keeps a very large balance from wrapping round.
    player.iPlayerGem = saturating::Add(player.iPlayerGem, iGemVitory);
    // Heard as well as counted: the video has just closed over the popup.
    TheSound::Play(SoundInGame::ui_coin);
    TheEventManager::PostEvent(EventID::UPDATE_BOARD_INFO);
    if (engine::GameObject* label = AdsLabel()) {
        if (auto* text = label->GetComponent<engine::Text>()) {
            text->SetText("CLAIMED");
        }
        PlaceAdsLabel(*label, true);
        SetChildrenActive(*label, false);
    }
}

void Victory::ButtonContinue() {
    if (!_gotReward) {
        end_popup::ShowInterstitialIfDue();
    }
    const ThePlatformManager* platform = ThePlatformManager::Instance();
    // Levels count from 0, so the last of 30 has index 29, and 29 + 1 equals the total. Without a
    // platform manager the total is unknown and the player goes to the level selection.
    const bool lastLevel =
        platform != nullptr &&
        TheDataManager::THE_PLAYER_DATA().iCurrentLevel + 1 == platform->TOTAL_LEVEL_IN_GAME;
    end_popup::GoTo(lastLevel ? SCENE::EndGame : SCENE::LevelSelection);
}

// Leaves iCurrentLevel as it is and loads the battle scene again. The interstitial follows the
// same rule as in ButtonContinue.
void Victory::ButtonReplay() {
    if (!_gotReward) {
        end_popup::ShowInterstitialIfDue();
    }
    end_popup::GoTo(SCENE::Gameplay);
}

}  // namespace game
