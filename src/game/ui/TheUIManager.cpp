/*
 * Moves the game between scenes and adds events and logging around the popup layer. ShowPopup and
 * HidePopup pass the work to ThePopupManager, then post OPEN_UI_POPUP or CLOSE_UI_POPUP. LoadScene
 * covers the screen and leaves the swap and the uncovering to a timed coroutine, while BattleEnded
 * leads, after a delay, to the victory or defeat popup. Update turns pending save notices into
 * Note popups, and links and mails share one path that tells the player when opening fails.
 */
#include "game/ui/TheUIManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/io/Application.h"
#include "game/config/TheDataManager.h"
#include "game/config/ThePlatformManager.h"
#include "game/foundation/EnumNames.h"
#include "game/foundation/TheEventManager.h"
#include "game/services/TheFirebaseManager.h"
#include "game/services/TheGooglePlayServicesManager.h"
#include "game/services/TheSound.h"
#include "game/ui/Loading.h"
#include "game/ui/MailtoLink.h"
#include "game/ui/Note.h"
#include "game/ui/ThePopupManager.h"

namespace game {

namespace {

constexpr float kEndPopupDelay = 2.0f;
constexpr int kTargetFrameRate = 60;
constexpr const char* kEmailBody = "Hi! \n Continue your email...";

void ReportClick(const std::string& key) {
    // Analytics may be absent; the click then goes unreported and the caller carries on.
    if (TheFirebaseManager* analytics = TheFirebaseManager::Instance()) {
        analytics->PostEvent_ClickButton(key);
    }
}

}  // namespace

void TheUIManager::Awake() {
    if (!ManagerInstance<TheUIManager>::Claim(*this)) {
        return;
    }
    engine::DontDestroyOnLoad(gameObject());
    engine::Application::SetTargetFrameRate(kTargetFrameRate);
    // The layer becomes a child of this object, so keeping this object across scenes keeps the
    // layer too.
    if (ThePopupManager::Instance() == nullptr) {
        gameObject().CreateChild("ThePopupManager").AddComponent<ThePopupManager>();
    }
    if (Loading::Instance() == nullptr) {
        Loading::Create(gameObject());
    }
}

void TheUIManager::OnEnable() {
    TheGameStatusManager::BattleEnded().Subscribe(MakeHandler(this, &TheUIManager::ShowEndPopup));
}

void TheUIManager::OnDisable() {
    // Must name the same object and method as OnEnable, or the handler would stay subscribed.
    TheGameStatusManager::BattleEnded().Unsubscribe(MakeHandler(this, &TheUIManager::ShowEndPopup));
}

// Any ending other than Victory is shown as a defeat.
void TheUIManager::ShowEndPopup(TheGameStatusManager::GAME_STATUS ending) {
    if (ending == TheGameStatusManager::GAME_STATUS::Victory) {
        VictoryPopup();
    } else {
        DefeatPopup();
    }
}

void TheUIManager::LoadScene(TheEnumManager::SCENE eScene, bool _isback) {
    TheSound::Play(_isback ? SoundInGame::ui_click_back : SoundInGame::ui_click_next);
    if (Loading* loading = Loading::Instance()) {
        loading->PlayLoading(true);
    }
    // A battle paused by a popup would otherwise carry its stopped clock into the next scene.
    engine::Time::SetTimeScale(1.0f);
    StartCoroutine(IeLoadScene(eScene));
}

// Waits in real time, so the time scale cannot stretch the steps. Their order matters: the cover
// gets kCoverSeconds before the scene changes, popups are closed before it lifts, and lifting it
// comes last. The coroutine can run on across the load because this object survives scene changes.
engine::Routine TheUIManager::IeLoadScene(TheEnumManager::SCENE eScene) {
    co_await engine::WaitForSecondsRealtime{kCoverSeconds};
    engine::SceneManager::LoadScene(ToString(eScene));
    co_await engine::WaitForSecondsRealtime{kSettleSeconds};
    HideAllPopup();
    co_await engine::WaitForSecondsRealtime{kUncoverSeconds};
    if (Loading* loading = Loading::Instance()) {
        loading->PlayLoading(false);
    }
}

bool TheUIManager::isLoadingScene(TheEnumManager::SCENE eScene) {
    return engine::SceneManager::ActiveSceneName() == ToString(eScene);
}

void TheUIManager::VictoryPopup() {
    Invoke("ShowVictoryPopup", kEndPopupDelay, [this] { ShowVictoryPopup(); });
}

void TheUIManager::DefeatPopup() {
    Invoke("ShowGameoverDefeat", kEndPopupDelay, [this] { ShowGameoverDefeat(); });
}

void TheUIManager::ShowVictoryPopup() {
    ShowPopup(PopupID::Victory);
}

void TheUIManager::ShowGameoverDefeat() {
    ShowPopup(PopupID::Gameover);
}

void TheUIManager::ShowPopup(PopupID ePopup) {
    // Checked here although the layer also ignores such values, because popUp() and the event must
    // not announce a popup that cannot open.
    if (!IsDefined(ePopup)) {
        engine::Debug::LogWarning("Unknown popup " + ToString(ePopup));
        return;
    }
    ThePopupManager* popups = ThePopupManager::Instance();
    if (popups == nullptr) {
        engine::Debug::LogWarning("No popup layer: popup " + ToString(ePopup) + " not shown");
        return;
    }
    popups->Show(ePopup);
    engine::Debug::Log("Popup shown: " + ToString(ePopup));
    // Set before the event goes out, so a listener of OPEN_UI_POPUP can read which popup opened.
    popUp() = ePopup;
    TheEventManager::PostEvent(EventID::OPEN_UI_POPUP);
}

void TheUIManager::ShowPopup(ShopPanel _panel) {
    // Must come before the popup is shown, since the shop opens at the tab it finds here.
    ShopChoice::CHOOSE_PANEL() = _panel;
    ShowPopup(PopupID::Shop);
}

void TheUIManager::HidePopup(PopupID ePopup) {
    if (ThePopupManager* popups = ThePopupManager::Instance()) {
        popups->Hide(ePopup);
    }
    // Posted whether or not a layer was there to hide the popup.
    TheEventManager::PostEvent(EventID::CLOSE_UI_POPUP);
}

void TheUIManager::HideAllPopup() {
    if (ThePopupManager* popups = ThePopupManager::Instance()) {
        popups->HideAll();
    }
}

void TheUIManager::Update() {
    // While a Note is open, a pending save notice stays with the data manager, so it does not
    // replace the text being read; a later frame takes it. At most one notice is taken per frame.
    if (Instance() != this || Note::IsShowing()) {
        return;
    }
    if (TheDataManager* data = TheDataManager::Instance()) {
        if (const std::optional<std::string> notice = data->TakeSaveNotice()) {
            Note::ShowPopupNote(*notice);
        }
    }
}

bool TheUIManager::IsShowing(PopupID ePopup) {
    const ThePopupManager* popups = ThePopupManager::Instance();
    return popups != nullptr && popups->IsShowing(ePopup);
}

void TheUIManager::LoadLink(const std::string& _link) {
    const ThePlatformManager::PLATFORM& platform = ThePlatformManager::MAIN_PLATFORM();
    // The first match names the click, so if two profile links are equal, the earlier key is
    // reported. A link that matches none of the three still opens, but without a report.
    if (_link == platform.LinkLikeMe) {
        ReportClick("like_us");
    } else if (_link == platform.LinkFacebook) {
        ReportClick("facebook");
    } else if (_link == platform.LinkMoreGame) {
        ReportClick("more_game");
    }
    OpenOrSayWhy(_link);
}

void TheUIManager::ReportEmail() {
    OpenEmail("report_email", ThePlatformManager::MAIN_PLATFORM().strEmailBugReport,
              "[Velmora] Bug Report");
}

void TheUIManager::Contact() {
    OpenEmail("contact_email", ThePlatformManager::MAIN_PLATFORM().strEmailContact,
              "[Velmora] Contact:");
}

void TheUIManager::OpenEmail(const std::string& analyticsKey, const std::string& address,
                             const std::string& subject) {
    // Reported before the attempt, so the click counts even when the mail link fails to open.
    ReportClick(analyticsKey);
    OpenOrSayWhy(MailtoLink::Build(address, subject, kEmailBody));
}

// A machine without a browser opener would otherwise swallow the tap.
void TheUIManager::OpenOrSayWhy(const std::string& link) {
    if (!engine::Application::OpenURL(link)) {
        TheSound::Play(SoundInGame::ui_can_not);
        Note::ShowPopupNote(std::string(kLinkFailedText));
    }
}

void TheUIManager::OpenLeaderboardUI() {
    ReportClick("leaderboard");
    TheGooglePlayServicesManager::Instance().ShowLeadboardUI();
}

void TheUIManager::OpenAchievementUI() {
    ReportClick("Archivement");
    TheGooglePlayServicesManager::Instance().ShowArchivementUI();
}

}  // namespace game
