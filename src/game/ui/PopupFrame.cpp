/*
 * Assembles the shared popup look from child widgets and hands back the panel, so callers place
 * their content relative to it. BuildPlain chains the pieces: TitleOf supplies the ribbon text,
 * Build makes the panel, and AddCloseButton adds a cross whose handler goes through TheUIManager
 * or straight to ThePopupManager, depending on the popup. No state is kept here between calls.
 */
#include "game/ui/PopupFrame.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/ui/BackKeyButton.h"
#include "game/ui/ThePopupManager.h"
#include "game/ui/TheUIManager.h"
#include "game/ui/UiWidgets.h"

namespace game {

namespace {
constexpr engine::Color kBackdrop{0.0f, 0.0f, 0.0f, 0.6f};
}

engine::GameObject& PopupFrame::Build(engine::GameObject& screen, const std::string& title) {
    return Build(screen, title, {kWidth, kHeight}, "popup_frame");
}

engine::GameObject& PopupFrame::Build(engine::GameObject& screen, const std::string& title,
                                      engine::Vector2 size, const std::string& sprite) {
    // Added before the frame, so the frame, a later sibling, is drawn over it.
    ui_widgets::AddStretched(screen, "Backdrop").AddComponent<engine::Image>().SetColor(kBackdrop);
    engine::GameObject& frame = ui_widgets::AddWidget(screen, "Frame", {0.0f, 0.0f}, size);
    frame.AddComponent<engine::Image>().SetSprite(sprite);
    // Centred on the panel's top edge: at the default height of 442 that is y = 221, so half of
    // the 96-pixel ribbon stands above the panel.
    engine::GameObject& ribbon =
        ui_widgets::AddWidget(frame, "Ribbon", {0.0f, size.y / 2.0f}, {420.0f, 96.0f});
    ribbon.AddComponent<engine::Image>().SetSprite("popup_title_ribbon");
    ui_widgets::AddLabel(ribbon, "txtTitle", {0.0f, 4.0f}, {380.0f, 70.0f}, title, 38);
    return frame;
}

void PopupFrame::AddCloseButton(engine::GameObject& frame, PopupID popup) {
    // AboutUs and CheckIn are closed from the menu's own flow, which tells nobody.
    const bool silent = popup == PopupID::AboutUs || popup == PopupID::CheckIn;
    // The place is worked out from the default size: 614 / 2 - 20 = 287 across and 442 / 2 - 20 =
    // 201 up from the frame's centre.
    engine::Button& close = ui_widgets::AddButton(
        frame, "buClose", {kWidth / 2.0f - 20.0f, kHeight / 2.0f - 20.0f}, {84.0f, 84.0f},
        "button_close", "", [popup, silent] {
            // Both paths hide the screen with the back click; HidePopup also posts CLOSE_UI_POPUP.
            if (!silent) {
                TheUIManager::HidePopup(popup);
            } else if (ThePopupManager* popups = ThePopupManager::Instance()) {
                popups->Hide(popup);
            }
        });
    BackKeyButton::Mark(close);
}

void PopupFrame::BuildPlain(engine::GameObject& screen, PopupID popup) {
    AddCloseButton(Build(screen, TitleOf(popup)), popup);
}

std::string PopupFrame::TitleOf(PopupID popup) {
    switch (popup) {
        case PopupID::Setting:
            return "Settings";
        case PopupID::Note:
            return "Notice";
        case PopupID::Gameover:
            return "Defeat";
        case PopupID::Victory:
            return "Victory";
        case PopupID::Shop:
            return "Shop";
        case PopupID::Quit:
            return "Quit";
        case PopupID::AboutUs:
            return "About Us";
        case PopupID::Rate:
            return "Rate Us";
        case PopupID::CheckIn:
            return "Daily Reward";
        case PopupID::Ready:
            return "Ready";
        case PopupID::RewardedVideo:
            return "Free Gifts";
        case PopupID::Tutorial:
            return "Tutorial";
    }
    // Reached only by a value outside the enumeration, since every identifier has its case.
    return {};
}

}  // namespace game
