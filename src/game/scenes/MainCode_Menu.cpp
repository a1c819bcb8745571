/*
 * Runs the menu after its objects are built. Awake publishes the instance and sets the frame rate;
 * Start connects the popup canvas, binds the buttons, lifts a loading cover that is still up and
 * starts two coroutines, one of which may offer the daily gift. While the component is enabled it
 * also listens for opened popups and passes them on to the popup manager.
 */
#include "game/scenes/MainCode_Menu.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/Application.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "game/config/SceneNames.h"
#include "game/config/TheDataManager.h"
#include "game/config/ThePlatformManager.h"
#include "game/foundation/TheEventManager.h"
#include "game/services/TheGooglePlayServicesManager.h"
#include "game/ui/Loading.h"
#include "game/ui/ThePopupManager.h"
#include "game/ui/TheUIManager.h"

namespace game {

namespace {

using SCENE = TheEnumManager::SCENE;

void GoTo(SCENE scene) {
    if (TheUIManager* ui = TheUIManager::Instance()) {
        ui->LoadScene(scene, false);
    }
}

// An empty reference is skipped, so a menu built without one of its buttons still works.
void Bind(const engine::Ref<engine::Button>& button, std::function<void()> action) {
    if (button) {
        button->onClick().AddListener(std::move(action));
    }
}

}  // namespace

void MainCode_Menu::Awake() {
    // Set in Awake so that Instance() already answers when Start methods run.
    ManagerInstance<MainCode_Menu>::Slot() = *this;
    engine::Application::SetTargetFrameRate(kTargetFrameRate);
    engine::Application::SetKeepScreenOn(true);
}

void MainCode_Menu::Start() {
    if (ThePopupManager* popups = ThePopupManager::Instance(); popups != nullptr && mainCamera) {
        popups->SetCameraForPopupCanvas(*mainCamera);
    }
    BindButtons();
    // Uncovering a clear screen would put the cover up for its fade and eat the first taps.
    if (Loading* loading = Loading::Instance(); loading != nullptr && loading->isCovering()) {
        loading->PlayLoading(false);
    }
    StartCoroutine(CheckIn());
    StartCoroutine(ShowTextPlayerName());
}

void MainCode_Menu::BindButtons() {
    Bind(buStart, [] { GoTo(SCENE::LevelSelection); });
    Bind(buShop, [] { TheUIManager::ShowPopup(ShopPanel::PowerUps); });
    Bind(buUpgrade, [] { GoTo(SCENE::Upgrade); });
    Bind(buBook, [] { GoTo(SCENE::Encyclopedia); });
    Bind(dailyRewards, [] { TheUIManager::ShowPopup(PopupID::CheckIn); });
}

// OnDisable has to name the same event, object and method, or the handler would stay registered
// after the menu is gone.
void MainCode_Menu::OnEnable() {
    TheEventManager::RegisterEvent(EventID::OPEN_UI_POPUP,
                                   MakeHandler(this, &MainCode_Menu::OnPopup));
}

void MainCode_Menu::OnDisable() {
    TheEventManager::RemoveEvent(EventID::OPEN_UI_POPUP,
                                 MakeHandler(this, &MainCode_Menu::OnPopup));
}

// The event brings no popup with it, so the one to register is read from TheUIManager.
void MainCode_Menu::OnPopup() {
    ThePopupManager::RegisterPopup(TheUIManager::popUp());
}

// Waits in turn for the popup manager, for the gift count to be supplied, and for one real second.
// If either of the first two never comes, the coroutine just keeps waiting and nothing is offered.
engine::Routine MainCode_Menu::CheckIn() {
    co_await engine::WaitUntil{[] { return ThePopupManager::Instance() != nullptr; }};
    co_await engine::WaitUntil{[] { return static_cast<bool>(CHECK_IN().GiftCount); }};
    co_await engine::WaitForSecondsRealtime{kCheckInDelay};
    // Each test guards the next: the check is called only if it is set. The count is exclusive, so
    // with 7 gifts a player who has received 6 gets the offer and one who has received 7 does not.
    const bool giftWaits =
        CHECK_IN().CheckToShowCheckInPopup && CHECK_IN().CheckToShowCheckInPopup() &&
        TheDataManager::THE_PLAYER_DATA().iNumberOfGiftsReceived < CHECK_IN().GiftCount();
    if (giftWaits) {
        TheUIManager::ShowPopup(PopupID::CheckIn);
    }
}

engine::Routine MainCode_Menu::ShowTextPlayerName() {
    if (ThePlatformManager::Instance() == nullptr) {
        co_return;
    }
    // No provider ever signs the player in, so this waits until the menu is left.
    co_await engine::WaitUntil{[] { return TheGooglePlayServicesManager::Instance().bSignedIn; }};
}

void MainCode_Menu::DoSomething() {
    engine::PlayerPrefs::DeleteAll();
    engine::PlayerPrefs::Save();
    engine::Debug::Log("DONE");
}

}  // namespace game
