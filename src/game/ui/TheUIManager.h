#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/World.h"
#include "game/config/SceneNames.h"
#include "game/foundation/ManagerInstance.h"
#include "game/foundation/TheGameStatusManager.h"
#include "game/ui/PopupID.h"
#include "game/ui/ShopPanel.h"

namespace game {

// The facade the game calls for scene changes, popups, links and e-mails. One
// persistent object; a duplicate brought by a later scene destroys itself. It carries
// the popup layer (ThePopupManager) and the loading screen as its children.
class TheUIManager : public engine::Component {
public:
    // The scene change: cover, then load after this much unscaled time, close the
    // popups a moment later, then uncover.
    static constexpr float kCoverSeconds = 0.5f;
    static constexpr float kSettleSeconds = 0.01f;
    static constexpr float kUncoverSeconds = 0.05f;

    static TheUIManager* Instance() { return ManagerInstance<TheUIManager>::Get(); }

    // Every scene change goes through here: the battle's speed never carries over and
    // no popup stays open. _isback only picks the click sound.
    void LoadScene(TheEnumManager::SCENE eScene, bool _isback);
    static bool isLoadingScene(TheEnumManager::SCENE eScene);

    // Show the Victory / Gameover popup after 2 s of game time (the wait follows the
    // global time scale).
    void VictoryPopup();
    void DefeatPopup();
    void ShowVictoryPopup();
    void ShowGameoverDefeat();

    // Shows the popup, remembers it in popUp and posts OPEN_UI_POPUP.
    static void ShowPopup(PopupID ePopup);
    // Opens the shop at the given tab.
    static void ShowPopup(ShopPanel _panel);
    // Hides the popup and posts CLOSE_UI_POPUP.
    static void HidePopup(PopupID ePopup);
    // Closes every popup without sound or event.
    static void HideAllPopup();
    static bool IsShowing(PopupID ePopup);

    static constexpr const char* kLinkFailedText = "Could not open the link";

    static void LoadLink(const std::string& _link);
    static void ReportEmail();
    static void Contact();
    static void OpenLeaderboardUI();
    static void OpenAchievementUI();

    // The popup last opened through ShowPopup.
    // Kept in the running world's state, so a new world starts afresh.
    struct Shared {
        PopupID popUp = PopupID::Setting;
    };
    static PopupID& popUp() { return engine::State<Shared>().popUp; }

protected:
    void Awake() override;
    // Tells the player what the data manager has to say about saving.
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine IeLoadScene(TheEnumManager::SCENE eScene);
    static void OpenOrSayWhy(const std::string& link);
    static void OpenEmail(const std::string& analyticsKey, const std::string& address,
                          const std::string& subject);
    // The end-of-battle popup for the status the battle ended in.
    void ShowEndPopup(TheGameStatusManager::GAME_STATUS ending);
};

}  // namespace game
