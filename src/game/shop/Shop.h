#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/ui/ShopPanel.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace game {

// The shop popup: its tabs, the free-gem offer and the way back. Gems are its currency;
// each tab's page does its own buying. CHOOSE_PANEL (from ShopChoice) is the tab it
// opens at, set by whoever opens the shop.
class Shop : public engine::Component, public ShopChoice {
public:
    using PANEL = ShopPanel;

    struct CONFIG_PANEL {
        PANEL ePanel = PANEL::Gems;
        // Child 0 is the tab's highlight, child 1 its label.
        engine::Ref<engine::Button> buButton;
        engine::Ref<engine::GameObject> objPanel;
    };

    inline static const engine::Color kSelectedLabel = engine::Color::FromRGBA8(246, 225, 156);
    inline static const engine::Color kUnselectedLabel = engine::Color::FromRGBA8(190, 181, 182);

    std::int32_t gemAdReward = 90;
    // Its second child is the text "Get {0} gems".
    engine::Ref<engine::Button> buFreeGem;
    engine::Ref<engine::Button> buBack;
    // Shown only on the Coins tab.
    engine::Ref<engine::GameObject> objBoardCoin;
    // In this order: Gems, PowerUps, Towers, Coins.
    std::vector<CONFIG_PANEL> LIST_PANEL;
    // Tells the player that no video could be shown, so a press is never silent.
    engine::Ref<engine::Text> txtNoVideo;

    static std::string FreeGemText(std::int32_t gems);

    void CallPanel(PANEL _panel);
    void OnFreeGemClick();

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // The shop opened again while it shows (the notice's "Go to shop?" over it) does not
    // become active again: switch to the asked tab here.
    void OnPopupOpened();
    void GrantFreeGems();

    PANEL m_CurrentPanel = PANEL::Gems;
};

}  // namespace game
