#include "PopupShowcase.h"

#include "game/scenes/MainCode_Menu.h"
#include "game/ui/Note.h"
#include "game/ui/TheUIManager.h"

namespace app {

void PopupShowcase::Start() {
    // The asked popup alone: the menu does not offer the daily gift over it.
    game::MainCode_Menu::CHECK_IN().CheckToShowCheckInPopup = nullptr;
    StartCoroutine(Open());
}

engine::Routine PopupShowcase::Open() {
    // Unscaled, so a scene that pauses its clock still gets its popup.
    co_await engine::WaitForSecondsRealtime{kDelaySeconds};
    if (popup_) {
        game::TheUIManager::ShowPopup(*popup_);
    }
    if (notice_) {
        game::Note::ShowPopupNote(*notice_);
    }
}

}  // namespace app
