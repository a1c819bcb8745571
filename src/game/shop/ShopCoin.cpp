/*
 * Sells coin packs for gems during a battle. Awake loads the packs and ties each button to the
 * pack at the same index; ShowInfo writes the packs into the cards, and Buy checks the battle and
 * the balance before it moves anything. While the page is enabled, UPDATE_BOARD_INFO calls
 * ShowInfo again.
 */
#include "game/shop/ShopCoin.h"

#include <cstddef>
#include <string>

#include "engine/ui/Button.h"
#include "game/battle/TheLevel.h"
#include "game/config/PlayerRecord.h"
#include "game/config/TheDataManager.h"
#include "game/foundation/Handler.h"
#include "game/foundation/TheEventManager.h"
#include "game/services/TheFirebaseManager.h"
#include "game/services/TheSound.h"
#include "game/shop/ShopPage.h"
#include "game/ui/ThePopupManager.h"

namespace game {

void ShopCoin::Awake() {
    if (const TheDataManager* data = TheDataManager::Instance()) {
        LIST_SHOP_DATA_COIN = data->ListShopData(TheEnumManager::KIND_OF_SHOP::ShopCoin);
    }
    const engine::Ref<ShopCoin> self(*this);
    // Clicks are attached here, so LIST_BUTTON has to be filled before Awake runs. The captured
    // index is also the pack's place in the table.
    for (std::size_t i = 0; i < LIST_BUTTON.size(); ++i) {
        if (LIST_BUTTON[i]) {
            LIST_BUTTON[i]->onClick().AddListener([self, i] {
                if (self) {
                    self->Buy(static_cast<int>(i));
                }
            });
        }
    }
}

void ShopCoin::Start() {
    ShowInfo();
}

void ShopCoin::OnEnable() {
    TheEventManager::RegisterEvent(EventID::UPDATE_BOARD_INFO,
                                   MakeHandler(this, &ShopCoin::ShowInfo));
    // The listener is registered first, so the delayed event reaches this page's own ShowInfo as
    // well.
    StartCoroutine(RefreshSoon());
}

void ShopCoin::OnDisable() {
    TheEventManager::RemoveEvent(EventID::UPDATE_BOARD_INFO,
                                 MakeHandler(this, &ShopCoin::ShowInfo));
}

// Unscaled: the battle under the shop is paused.
engine::Routine ShopCoin::RefreshSoon() {
    co_await engine::WaitForSecondsRealtime{kRefreshDelay};
    TheEventManager::PostEvent(EventID::UPDATE_BOARD_INFO);
}

void ShopCoin::ShowInfo() {
    // Stops at the shorter list: with six buttons and four packs, the last two cards keep the
    // texts they were built with.
    for (std::size_t i = 0; i < LIST_BUTTON.size() && i < LIST_SHOP_DATA_COIN.size(); ++i) {
        const ShopData& pack = *LIST_SHOP_DATA_COIN[i];
        shop_page::SetSiblingText(LIST_BUTTON[i], "Text_Name", pack.strPackName);
        shop_page::SetSiblingText(LIST_BUTTON[i], "Text_Content",
                                  "+" + std::to_string(pack.iCoinValueToAdd));
        shop_page::SetButtonText(LIST_BUTTON[i], std::to_string(pack.iPriceGem));
    }
}

void ShopCoin::Buy(int _index) {
    if (_index < 0 || static_cast<std::size_t>(_index) >= LIST_SHOP_DATA_COIN.size()) {
        return;
    }
    // Coins outside a battle would have nowhere to go: keep the gems.
    if (TheLevel::Instance() == nullptr) {
        TheSound::Play(SoundInGame::ui_can_not);
        return;
    }
    const std::shared_ptr<ShopData> pack = LIST_SHOP_DATA_COIN[static_cast<std::size_t>(_index)];
    // Checked before anything changes, so a refusal leaves both gems and coins as they were.
    if (!shop_page::CanAfford(pack->iPriceGem)) {
        shop_page::RefuseForGems(true);
        return;
    }
    // The check above keeps the balance from going below zero: 100 gems less a price of 40 leaves
    // 60.
    PlayerRecord::Change().iPlayerGem -= pack->iPriceGem;
    TheLevel::Instance()->Earn(pack->iCoinValueToAdd);
    ShowInfo();
    TheEventManager::PostEvent(EventID::UPDATE_BOARD_INFO);
    TheSound::Play(SoundInGame::ui_coin);
    // Reporting is optional: without an instance the purchase is already complete.
    if (TheFirebaseManager* analytics = TheFirebaseManager::Instance()) {
        analytics->PostEvent_BuyCoin(pack->strPackName);
    }
}

}  // namespace game
