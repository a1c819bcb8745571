#include "PopupShowcase.h"

#include "engine/core/Log.h"

#include "game/scenes/MainCode_Menu.h"
#include "game/services/AdsManager.h"
#include "game/ui/Note.h"
#include "game/ui/TheUIManager.h"

namespace app {

namespace {
constexpr float kAdPollSeconds = 0.1f;
}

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
    if (!houseAd_) {
        co_return;
    }
    game::AdsManager& ads = game::AdsManager::Instance();
    for (float waited = 0.0f; !ads.RewardedIsAvailable() && waited < kAdWaitSeconds;
         waited += kAdPollSeconds) {
        co_await engine::WaitForSecondsRealtime{kAdPollSeconds};
    }
    if (!ads.ShowRewarded([](bool /*rewarded*/) {})) {
        engine::Debug::LogError("No house advertisement could be shown");
    }
}

}  // namespace app
