/*
 * Builds the defeat popup and handles its two ways out. BuildScreen makes the frame and message,
 * adds the component to the screen and connects the buttons to ButtonReplay and ButtonNext. Both
 * take the same path through end_popup and differ only in the scene they ask for.
 */
#include "game/hud/Gameover.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/foundation/TheEventManager.h"
#include "game/hud/EndPopupNavigation.h"
#include "game/ui/PopupFrame.h"
#include "game/ui/UiWidgets.h"
#include "game/ui/animation/ButtonAnimation.h"

namespace game {

namespace {
using SCENE = TheEnumManager::SCENE;
constexpr engine::Vector2 kButtonSize{232.0f, 84.0f};
}  // namespace

void Gameover::BuildScreen(engine::GameObject& screen) {
    engine::GameObject& frame = PopupFrame::Build(screen, PopupFrame::TitleOf(PopupID::Gameover));
    ui_widgets::AddInkLabel(frame, "txtMessage", {0.0f, 50.0f}, {520.0f, 120.0f},
                            "The enemies broke through!", 36);
    auto& gameover = screen.AddComponent<Gameover>();
    // The click handlers capture this Ref and test it before the call, so they don't depend on the
    // local reference, which ends with BuildScreen.
    const engine::Ref<Gameover> self(gameover);
    gameover.buReplay = ui_widgets::AddButton(frame, "buReplay", {-140.0f, -120.0f}, kButtonSize,
                                              "button_red", "Replay", [self] {
                                                  if (self) {
                                                      self->ButtonReplay();
                                                  }
                                              });
    gameover.buNext = ui_widgets::AddButton(frame, "buNext", {140.0f, -120.0f}, kButtonSize,
                                            "button_green", "Level map", [self] {
                                                if (self) {
                                                    self->ButtonNext();
                                                }
                                            });
    // Both Refs were filled just above, so they can be followed here without a test.
    gameover.buReplay->gameObject().AddComponent<ButtonAnimation>();
    gameover.buNext->gameObject().AddComponent<ButtonAnimation>();
}

void Gameover::OnEnable() {
    TheEventManager::EventGameDefeat(0);
}

void Gameover::ButtonReplay() {
    // The interstitial is asked for before the scene load, here and in ButtonNext.
    end_popup::ShowInterstitialIfDue();
    end_popup::GoTo(SCENE::Gameplay);
}

void Gameover::ButtonNext() {
    end_popup::ShowInterstitialIfDue();
    end_popup::GoTo(SCENE::LevelSelection);
}

}  // namespace game
