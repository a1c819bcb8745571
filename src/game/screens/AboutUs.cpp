/*
 * Builds the about popup and binds what its three buttons do. BuildScreen makes the frame with its
 * two labels first, then adds the component and stores the buttons in it, so other code can reach
 * them. The actions capture nothing: each one looks up the popup layer, the platform data or the
 * notice when it is clicked, so none depends on this component.
 */
#include "game/screens/AboutUs.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/io/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/config/ThePlatformManager.h"
#include "game/ui/BackKeyButton.h"
#include "game/ui/Note.h"
#include "game/ui/PopupFrame.h"
#include "game/ui/ThePopupManager.h"
#include "game/ui/TheUIManager.h"
#include "game/ui/UiWidgets.h"

namespace game {

namespace {
constexpr engine::Vector2 kButtonSize{260.0f, 84.0f};
}

void AboutUs::BuildScreen(engine::GameObject& screen) {
    engine::GameObject& frame = PopupFrame::Build(screen, PopupFrame::TitleOf(PopupID::AboutUs));
    ui_widgets::AddInkLabel(frame, "txtContent", {0.0f, 70.0f}, {520.0f, 120.0f},
                            "Velmora\nDefend the roads of the realm!", 32);
    ui_widgets::AddInkLabel(frame, "txtVersion", {0.0f, -20.0f}, {520.0f, 40.0f},
                            "Version " + std::string(engine::Application::version()), 24);
    // Added to the screen itself, not to the frame that holds the widgets.
    auto& about = screen.AddComponent<AboutUs>();
    about.buResetGame =
        ui_widgets::AddButton(frame, "buResetGame", {-145.0f, -110.0f}, kButtonSize, "button_red",
                              "Reset game", [] { Note::ShowPopupNote(NoteID::ResetGame); });
    // The link is read at the click, not while the screen is being built.
    about.buMoreGame = ui_widgets::AddButton(
        frame, "buMoreGame", {145.0f, -110.0f}, kButtonSize, "button_green", "More games",
        [] { TheUIManager::LoadLink(ThePlatformManager::MAIN_PLATFORM().LinkMoreGame); });
    // Closed straight through the popup layer: the menu's flow tells nobody.
    about.buBack = ui_widgets::AddButton(
        frame, "buBack", {PopupFrame::kWidth / 2.0f - 20.0f, PopupFrame::kHeight / 2.0f - 20.0f},
        {84.0f, 84.0f}, "button_close", "", [] {
            // Without a popup layer the click does nothing.
            if (ThePopupManager* popups = ThePopupManager::Instance()) {
                popups->Hide(PopupID::AboutUs);
            }
        });
    // The mark is what lets the back key find this button and press it for the player.
    BackKeyButton::Mark(*about.buBack);
}

}  // namespace game
