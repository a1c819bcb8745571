#pragma once

#include <bitset>

#include "engine/core/Component.h"
#include "game/foundation/EnumNames.h"
#include "game/foundation/ManagerInstance.h"
#include "game/foundation/SharedEnums.h"

namespace game {

// The facade the game calls for popups and (later) scene changes. One persistent
// object; a duplicate brought by a later scene destroys itself.
//
// Until the popup layer exists, showing a popup records it here and logs it.
class TheUIManager : public engine::Component {
  public:
    static TheUIManager* Instance() { return instance_.get(); }

    // Show the Victory / Gameover popup after 2 s of game time (the wait follows the
    // global time scale).
    void VictoryPopup();
    void DefeatPopup();
    void ShowVictoryPopup();
    void ShowGameoverDefeat();

    // Shows the popup, remembers it in popUp and posts OPEN_UI_POPUP.
    static void ShowPopup(PopupID ePopup);
    static bool IsShowing(PopupID ePopup);

    // The popup last opened through ShowPopup.
    inline static PopupID popUp = PopupID::Setting;

  protected:
    void Awake() override;

  private:
    inline static ManagerInstance<TheUIManager> instance_;
    std::bitset<EnumCount<PopupID>()> showing_;
};

}  // namespace game
