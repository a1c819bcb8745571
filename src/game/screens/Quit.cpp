/*
 * Builds the quit question and carries out the answer. No hides the popup; Yes starts IeQuit on
 * the component, which asks for a full-screen advertisement, waits a moment in real time and then
 * ends the application.
 */
#include "game/screens/Quit.h"

#include "engine/core/GameObject.h"
#include "engine/io/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ui/BackKeyButton.h"
#include "game/ui/PopupFrame.h"
#include "game/ui/TheAdsManager.h"
#include "game/ui/TheUIManager.h"
#include "game/ui/UiWidgets.h"

namespace game {

namespace {
constexpr engine::Vector2 kButtonSize{232.0f, 84.0f};
}

void Quit::BuildScreen(engine::GameObject& screen) {
    engine::GameObject& frame = PopupFrame::Build(screen, PopupFrame::TitleOf(PopupID::Quit));
    ui_widgets::AddInkLabel(frame, "txtContent", {0.0f, 40.0f}, {520.0f, 160.0f}, "Leave the game?",
                            38);
    auto& quit = screen.AddComponent<Quit>();
    // The Yes action needs the component to run the routine on, so it holds a checked Ref; No
    // needs only the popup's id.
    const engine::Ref<Quit> self(quit);
    quit.buBack =
        ui_widgets::AddButton(frame, "buBack", {-140.0f, -130.0f}, kButtonSize, "button_red", "No",
                              [] { TheUIManager::HidePopup(PopupID::Quit); });
    // Escape on this popup therefore answers No, not Yes.
    BackKeyButton::Mark(*quit.buBack);
    quit.buOk = ui_widgets::AddButton(frame, "buOk", {140.0f, -130.0f}, kButtonSize, "button_green",
                                      "Yes", [self] {
                                          if (self) {
                                              self->StartCoroutine(self->IeQuit());
                                          }
                                      });
}

engine::Routine Quit::IeQuit() {
    // Quitting goes on without an ads manager. The call is not awaited: the delay below starts as
    // soon as it returns, whatever the advertisement does.
    if (TheAdsManager* ads = TheAdsManager::Instance()) {
        ads->ShowFullAds();
    }
    co_await engine::WaitForSecondsRealtime{kQuitDelay};
    engine::Application::Quit();
}

}  // namespace game
