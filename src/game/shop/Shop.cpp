/*
 * Runs the shop popup: switches between its tab pages, offers gems for a rewarded video and closes
 * the popup. Start attaches the clicks, while OnEnable and OnDisable add and remove the popup
 * listener. Opening the shop, pressing a tab and asking for another tab while it shows all lead to
 * CallPanel, which records the current tab and sets what is visible. Gems earned go into the
 * player record, and UPDATE_BOARD_INFO then tells listeners, the coin and skill pages among them,
 * to redraw.
 */
#include "game/shop/Shop.h"

#include <array>
#include <cstddef>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/config/PlayerRecord.h"
#include "game/config/SceneNames.h"
#include "game/config/TheDataManager.h"
#include "game/foundation/Handler.h"
#include "game/foundation/SaturatingMath.h"
#include "game/foundation/TheEventManager.h"
#include "game/services/AdsManager.h"
#include "game/services/TheSound.h"
#include "game/ui/ThePopupManager.h"
#include "game/ui/TheUIManager.h"

namespace game {

namespace {

using SCENE = TheEnumManager::SCENE;

// The tabs' buttons, by position in LIST_PANEL.
constexpr std::array<ShopPanel, 4> kTabOrder{ShopPanel::Gems, ShopPanel::PowerUps,
                                             ShopPanel::Towers, ShopPanel::Coins};
// Position of ShopPanel::Coins in kTabOrder. Change the two together, because OnEnable finds the
// tab to show or hide by this index.
constexpr std::size_t kCoinsTab = 3;
constexpr int kHighlightChild = 0;
constexpr int kLabelChild = 1;

engine::GameObject* ChildOf(const engine::Ref<engine::Button>& button, int index) {
    if (!button) {
        return nullptr;
    }
    engine::Transform* child = button->transform().GetChild(index);
    return child != nullptr ? &child->gameObject() : nullptr;
}

}  // namespace

std::string Shop::FreeGemText(std::int32_t gems) {
    return "Get " + std::to_string(gems) + " gems";
}

void Shop::Start() {
    if (buBack) {
        buBack->onClick().AddListener([] { TheUIManager::HidePopup(PopupID::Shop); });
    }
    const engine::Ref<Shop> self(*this);
    if (buFreeGem) {
        buFreeGem->onClick().AddListener([self] {
            if (self) {
                self->OnFreeGemClick();
            }
        });
    }
    // A press takes its panel from kTabOrder, while CallPanel matches on the entry's ePanel, so
    // the two must agree or a press would open another tab's page. An entry past the fourth gets
    // no listener.
    for (std::size_t i = 0; i < LIST_PANEL.size() && i < kTabOrder.size(); ++i) {
        if (LIST_PANEL[i].buButton) {
            const PANEL panel = kTabOrder[i];
            LIST_PANEL[i].buButton->onClick().AddListener([self, panel] {
                if (self) {
                    self->CallPanel(panel);
                }
            });
        }
    }
}

void Shop::OnEnable() {
    TheEventManager::PostEvent(EventID::UPDATE_BOARD_INFO);
    CallPanel(CHOOSE_PANEL());
    // The size is tested first because a list of three or fewer entries has no index 3 to read.
    if (LIST_PANEL.size() > kCoinsTab && LIST_PANEL[kCoinsTab].buButton) {
        LIST_PANEL[kCoinsTab].buButton->gameObject().SetActive(
            TheUIManager::isLoadingScene(SCENE::Gameplay));
    }
    if (engine::GameObject* label = ChildOf(buFreeGem, 1)) {
        if (auto* text = label->GetComponent<engine::Text>()) {
            text->SetText(FreeGemText(gemAdReward));
        }
    }
    // A notice left by an earlier failed press stays up until the shop is next enabled.
    if (txtNoVideo) {
        txtNoVideo->gameObject().SetActive(false);
    }
    TheEventManager::RegisterEvent(EventID::OPEN_UI_POPUP, MakeHandler(this, &Shop::OnPopupOpened));
}

void Shop::OnDisable() {
    TheEventManager::RemoveEvent(EventID::OPEN_UI_POPUP, MakeHandler(this, &Shop::OnPopupOpened));
}

void Shop::CallPanel(PANEL _panel) {
    TheSound::Play(SoundInGame::ui_click_next);
    m_CurrentPanel = _panel;
    // Unselected entries are visited too, so a single pass opens the chosen page and closes the
    // one shown before.
    for (const CONFIG_PANEL& entry : LIST_PANEL) {
        const bool selected = entry.ePanel == _panel;
        if (engine::GameObject* highlight = ChildOf(entry.buButton, kHighlightChild)) {
            highlight->SetActive(selected);
        }
        if (engine::GameObject* label = ChildOf(entry.buButton, kLabelChild)) {
            if (auto* text = label->GetComponent<engine::Text>()) {
                text->SetColor(selected ? kSelectedLabel : kUnselectedLabel);
            }
        }
        if (entry.objPanel) {
            entry.objPanel->SetActive(selected);
        }
    }
    if (objBoardCoin) {
        objBoardCoin->SetActive(_panel == PANEL::Coins);
    }
}

void Shop::OnPopupOpened() {
    // Comparing with the current tab keeps a request for the page already showing from replaying
    // the click sound.
    if (TheUIManager::popUp() == PopupID::Shop && CHOOSE_PANEL() != m_CurrentPanel) {
        CallPanel(CHOOSE_PANEL());
    }
}

void Shop::OnFreeGemClick() {
    const engine::Ref<Shop> self(*this);
    // The return value tells whether a video is showing; the outcome comes later through the
    // callback, so gems are granted there and not at the press. A video that ends with rewarded
    // false grants nothing.
    const bool showing = AdsManager::Instance().ShowRewarded([self](bool rewarded) {
        if (self && rewarded) {
            self->GrantFreeGems();
        }
    });
    if (!showing) {
        TheSound::Play(SoundInGame::ui_can_not);
        if (txtNoVideo) {
            txtNoVideo->gameObject().SetActive(true);
        }
    }
}

void Shop::GrantFreeGems() {
    ThePlayerData& player = PlayerRecord::Change();
    // The sum stops at the numeric limit instead of wrapping round. With the default reward of 90,
    // a balance of 100 becomes 190.
    player.iPlayerGem = saturating::Add(player.iPlayerGem, gemAdReward);
    // Heard as well as counted: the video has just closed over the shop.
    TheSound::Play(SoundInGame::ui_coin);
    TheEventManager::PostEvent(EventID::UPDATE_BOARD_INFO);
}

}  // namespace game
