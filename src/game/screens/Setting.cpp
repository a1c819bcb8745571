/*
 * Builds the settings popup and connects its buttons to the audio players, the UI manager and the
 * platform's links. BuildScreen adds the component first, then creates the buttons, whose handlers
 * either call a static UI function or go back to the component through a checked reference. Music
 * and sound clicks change the mute state held by TheMusic and TheSound, then redraw both switches
 * from it. Opening the popup refreshes those switches and the replay button's colours, since the
 * audio state or the scene may have changed since it was last shown.
 */
#include "game/screens/Setting.h"

#include <functional>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/config/SceneNames.h"
#include "game/config/ThePlatformManager.h"
#include "game/services/TheMusic.h"
#include "game/services/TheSound.h"
#include "game/ui/BackKeyButton.h"
#include "game/ui/PopupFrame.h"
#include "game/ui/TheAdsManager.h"
#include "game/ui/TheUIManager.h"
#include "game/ui/UiWidgets.h"

namespace game {

namespace {

using SCENE = TheEnumManager::SCENE;

constexpr engine::Vector2 kSwitchSize{250.0f, 80.0f};
constexpr engine::Vector2 kSmallSize{136.0f, 72.0f};
constexpr int kSmallFontSize = 24;
// Columns are 144 apart and small buttons are 136 wide, which leaves a gap of 8 between
// neighbours.
constexpr float kColumns[] = {-216.0f, -72.0f, 72.0f, 216.0f};
// Rows from the top: the switches, the links, the ways out, the slide tutorial.
constexpr float kSwitchRow = 120.0f;
constexpr float kLinkRow = 25.0f;
constexpr float kWayRow = -80.0f;
constexpr float kHelpRow = -163.0f;
constexpr engine::Vector2 kHelpSize{250.0f, 56.0f};
// The slide tutorial on the left of its row, the keyboard's keys on the right.
constexpr float kHelpX = 140.0f;
constexpr engine::Vector2 kKeysSize{300.0f, 66.0f};
constexpr const char* kKeysText =
    "Keys: Esc back, P pause, F speed,\nSpace next wave, 1-7 build.\nPad: A tap, B back, Start "
    "pause";

// Does nothing when there is no UI manager, so a click is then simply ignored.
void GoTo(SCENE scene) {
    if (TheUIManager* ui = TheUIManager::Instance()) {
        ui->LoadScene(scene, false);
    }
}

// Column is an index into kColumns and must be 0 to 3. The button is made with an empty caption
// and gets its text from a separate "Label" child, which allows the smaller font and is what
// BuildScreen later looks up for the replay button.
engine::Button& AddSmallButton(engine::GameObject& frame, const std::string& name, int column,
                               float y, const std::string& sprite, const std::string& caption,
                               std::function<void()> onClick) {
    engine::Button& button = ui_widgets::AddButton(frame, name, {kColumns[column], y}, kSmallSize,
                                                   sprite, "", std::move(onClick));
    ui_widgets::AddCaption(button.gameObject(), "Label", {0.0f, 0.0f}, kSmallSize, caption,
                           kSmallFontSize);
    return button;
}

// A switch: child 0 is the "off" look, child 1 the "on" look.
engine::Button& AddSwitch(engine::GameObject& frame, const std::string& name, float x,
                          const std::string& what, std::function<void()> onClick) {
    engine::Button& button = ui_widgets::AddButton(frame, name, {x, kSwitchRow}, kSwitchSize,
                                                   "button_blue", "", std::move(onClick));
    // The order of these two calls fixes the child indices that ShowSwitch uses; swapping them
    // would show the opposite state. Both labels sit in the same place until ShowSwitch hides one.
    ui_widgets::AddLabel(button.gameObject(), "Off", {0.0f, 0.0f}, kSwitchSize, what + ": Off", 30);
    ui_widgets::AddLabel(button.gameObject(), "On", {0.0f, 0.0f}, kSwitchSize, what + ": On", 30);
    return button;
}

// Muted shows child 0 and hides child 1; unmuted does the reverse. An unset button is skipped, so
// a refresh can run before the popup is fully built.
void ShowSwitch(const engine::Ref<engine::Button>& button, bool muted) {
    if (!button) {
        return;
    }
    engine::Transform& look = button->transform();
    look.GetChild(0)->gameObject().SetActive(muted);
    look.GetChild(1)->gameObject().SetActive(!muted);
}

}  // namespace

void Setting::BuildScreen(engine::GameObject& screen) {
    engine::GameObject& frame = PopupFrame::Build(screen, PopupFrame::TitleOf(PopupID::Setting));
    auto& setting = screen.AddComponent<Setting>();
    const engine::Ref<Setting> self(setting);
    // Turns a member function into a click handler. The handler holds a reference that it tests on
    // each click, so a click after the component is gone does nothing.
    const auto call = [self](void (Setting::*action)()) {
        return [self, action] {
            if (self) {
                (self.get()->*action)();
            }
        };
    };

    setting.buMusic = AddSwitch(frame, "buMusic", -140.0f, "Music", call(&Setting::ButtonMusic));
    setting.buSound = AddSwitch(frame, "buSound", 140.0f, "Sound", call(&Setting::ButtonSound));

    setting.buInfo = AddSmallButton(frame, "buInfo", 0, kLinkRow, "button_green", "About",
                                    [] { TheUIManager::ShowPopup(PopupID::AboutUs); });
    setting.buBugReport = AddSmallButton(frame, "buBugReport", 1, kLinkRow, "button_green",
                                         "Report bug", [] { TheUIManager::ReportEmail(); });
    // The address is read inside the handler, so it comes from the platform profile in use at the
    // moment of the click, not when the popup was built.
    setting.buFacebook = AddSmallButton(
        frame, "buFacebook", 2, kLinkRow, "button_green", "Facebook",
        [] { TheUIManager::LoadLink(ThePlatformManager::MAIN_PLATFORM().LinkFacebook); });
    setting.buRateUs = AddSmallButton(
        frame, "buRateUs", 3, kLinkRow, "button_green", "Rate us",
        [] { TheUIManager::LoadLink(ThePlatformManager::MAIN_PLATFORM().LinkLikeMe); });

    setting.buMenu = AddSmallButton(frame, "buMenu", 0, kWayRow, "button_blue", "Menu",
                                    [] { GoTo(SCENE::Menu); });
    // Unlike the other ways out, replay goes through a member function, because it has to check
    // for a battle first.
    setting.buReplay = AddSmallButton(frame, "buReplay", 1, kWayRow, "button_red", "Replay",
                                      call(&Setting::ButtonReplay));
    // Child 0 is expected to be the label added by AddSmallButton. Adding another child before it
    // would make this lookup find the wrong object, and ShowReplayLook would then leave the
    // caption's colour alone or tint something else.
    setting.txtReplay =
        setting.buReplay->transform().GetChild(0)->gameObject().GetComponent<engine::Text>();
    setting.buLevelSelection = AddSmallButton(frame, "buLevelSelection", 2, kWayRow, "button_blue",
                                              "Level map", [] { GoTo(SCENE::LevelSelection); });
    setting.buShop = AddSmallButton(frame, "buShop", 3, kWayRow, "button_blue", "Shop",
                                    [] { TheUIManager::ShowPopup(ShopPanel::PowerUps); });

    setting.buHowToPlay =
        ui_widgets::AddButton(frame, "buHowToPlay", {-kHelpX, kHelpRow}, kHelpSize, "button_green",
                              "How to play", [] { TheUIManager::ShowPopup(PopupID::Tutorial); });
    ui_widgets::AddInkLabel(frame, "txtKeys", {kHelpX, kHelpRow}, kKeysSize, kKeysText, 14);

    setting.buBack = ui_widgets::AddButton(
        frame, "buBack", {PopupFrame::kWidth / 2.0f - 20.0f, PopupFrame::kHeight / 2.0f - 20.0f},
        {84.0f, 84.0f}, "button_close", "", [] { TheUIManager::HidePopup(PopupID::Setting); });
    // Marks the close button as the one that the back key stands for.
    BackKeyButton::Mark(*setting.buBack);
}

void Setting::OnEnable() {
    SetStatusAudioUI();
    ShowReplayLook();
}

// Flips the mute state in the player itself, then reads it back for display. Without a TheMusic
// instance nothing is flipped and the music switch keeps its look.
void Setting::ButtonMusic() {
    if (TheMusic* music = TheMusic::Instance()) {
        music->SetMute(!music->Mute());
    }
    SetStatusAudioUI();
}

void Setting::ButtonSound() {
    if (TheSound* sound = TheSound::Instance()) {
        sound->SetMute(!sound->Mute());
    }
    SetStatusAudioUI();
}

// Each switch depends on its own player alone, so a missing one leaves that switch as it was while
// the other still updates.
void Setting::SetStatusAudioUI() {
    if (const TheMusic* music = TheMusic::Instance()) {
        ShowSwitch(buMusic, music->Mute());
    }
    if (const TheSound* sound = TheSound::Instance()) {
        ShowSwitch(buSound, sound->Mute());
    }
}

// Tests the scene again because ShowReplayLook merely dims the button and does not disable it.
void Setting::ButtonReplay() {
    if (TheUIManager::isLoadingScene(SCENE::Gameplay)) {
        GoTo(SCENE::Gameplay);
    }
}

// Uses the same scene test as ButtonReplay, so the lit look matches when a click has an effect.
// Change both together.
void Setting::ShowReplayLook() {
    const bool inBattle = TheUIManager::isLoadingScene(SCENE::Gameplay);
    if (buReplay) {
        if (auto* image = buReplay->gameObject().GetComponent<engine::Image>()) {
            image->SetColor(inBattle ? kReplayLit : kReplayDim);
        }
    }
    if (txtReplay) {
        txtReplay->SetColor(inBattle ? kReplayLabelLit : kReplayLabelDim);
    }
}

// Hides the banner whenever the popup is disabled, whichever way it was closed.
void Setting::OnDisable() {
    if (TheAdsManager* ads = TheAdsManager::Instance()) {
        ads->HideBanner();
    }
}

}  // namespace game
