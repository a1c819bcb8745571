/*
 * Sells skill packs for gems and shows how many charges the player holds. Start ties each buy
 * button to a table index, ShowInfo reloads the packs and fills the cards, and Buy looks up the
 * pack by that index. While the page is enabled, UPDATE_BOARD_INFO redraws it, so a change of
 * balance made elsewhere also refreshes the stored counts. Button order and table order therefore
 * have to match.
 */
#include "game/shop/ShopItems.h"

#include <cstddef>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "game/config/PlayerRecord.h"
#include "game/config/TheDataManager.h"
#include "game/foundation/Handler.h"
#include "game/foundation/TheEventManager.h"
#include "game/services/TheFirebaseManager.h"
#include "game/services/TheSound.h"
#include "game/shop/ShopPage.h"
#include "game/ui/ThePopupManager.h"

namespace game {

namespace {

using KIND_OF_SHOP = TheEnumManager::KIND_OF_SHOP;

// The pack's strId names the skill, and the count comes from the player record on each call, so a
// redraw after a purchase shows the new number. A negative count is shown as zero: -1 gives
// "Stored: 0".
std::int32_t ChargesHeld(const ShopData& pack) {
    const auto skill = TheEnumManager::ConverStringToEnum_Skill(pack.strId);
    const std::int32_t held = TheDataManager::THE_PLAYER_DATA().GetNumberOfSkill(skill);
    return held < 0 ? 0 : held;
}

}  // namespace

std::string ShopItems::StorageText(std::int32_t charges) {
    return "Stored: " + std::to_string(charges);
}

void ShopItems::Start() {
    const engine::Ref<ShopItems> self(*this);
    for (std::size_t i = 0; i < LIST_BUTTON_BUY.size(); ++i) {
        if (LIST_BUTTON_BUY[i]) {
            LIST_BUTTON_BUY[i]->onClick().AddListener([self, i] {
                if (self) {
                    self->Buy(static_cast<int>(i));
                }
            });
        }
    }
}

void ShopItems::OnEnable() {
    // Drawn at once, so the cards are filled without waiting for the first event.
    ShowInfo();
    TheEventManager::RegisterEvent(EventID::UPDATE_BOARD_INFO,
                                   MakeHandler(this, &ShopItems::ShowInfo));
}

void ShopItems::OnDisable() {
    TheEventManager::RemoveEvent(EventID::UPDATE_BOARD_INFO,
                                 MakeHandler(this, &ShopItems::ShowInfo));
    TheEventManager::PostEvent(EventID::UPDATE_SKILL_BOARD);
}

void ShopItems::ShowInfo() {
    if (const TheDataManager* data = TheDataManager::Instance()) {
        LIST_SHOP_SKILL = data->ListShopData(KIND_OF_SHOP::ShopSkill);
    }
    for (std::size_t i = 0; i < LIST_BUTTON_BUY.size(); ++i) {
        const engine::Ref<engine::Button>& button = LIST_BUTTON_BUY[i];
        const bool hasPack = i < LIST_SHOP_SKILL.size();
        // A table with fewer packs leaves the spare places empty rather than stale.
        if (button && button->transform().parent() != nullptr) {
            // The button's parent is the whole card, so picture, texts and button vanish together.
            // With five buttons and three packs, the cards at indices 3 and 4 are hidden, and they
            // return if a later table is longer.
            button->transform().parent()->gameObject().SetActive(hasPack);
        }
        if (!hasPack) {
            continue;
        }
        const ShopData& pack = *LIST_SHOP_SKILL[i];
        // Skill pictures are named as the skills are.
        shop_page::SetSiblingSprite(button, "Icon", pack.strId);
        shop_page::SetSiblingText(button, "Text_Name", pack.strPackName);
        shop_page::SetSiblingText(button, "Text_Content", pack.strContent);
        shop_page::SetSiblingText(button, "Text_NumberToAdd",
                                  "+" + std::to_string(pack.iValueToAdd));
        shop_page::SetButtonText(button, std::to_string(pack.iPriceGem));
        shop_page::SetSiblingText(button, "Text_Storage", StorageText(ChargesHeld(pack)));
    }
}

void ShopItems::Buy(int _index) {
    if (_index < 0 || static_cast<std::size_t>(_index) >= LIST_SHOP_SKILL.size()) {
        return;
    }
    // Holds its own share of the pack. ShowInfo below replaces LIST_SHOP_SKILL, yet the pack's
    // name is still needed after that for the report.
    const std::shared_ptr<ShopData> pack = LIST_SHOP_SKILL[static_cast<std::size_t>(_index)];
    // An unaffordable pack ends here, before BuySkill runs or the record changes.
    if (!shop_page::CanAfford(pack->iPriceGem)) {
        shop_page::RefuseForGems(true);
        return;
    }
    pack->BuySkill();
    PlayerRecord::Change().iPlayerGem -= pack->iPriceGem;
    // Sent after the gems are taken, so listeners read the new balance.
    TheEventManager::PostEvent(EventID::UPDATE_BOARD_INFO);
    ShowInfo();
    TheSound::Play(SoundInGame::ui_buy_something);
    if (TheFirebaseManager* analytics = TheFirebaseManager::Instance()) {
        analytics->PostEvent_BuyItemInShop(pack->strPackName);
    }
}

}  // namespace game
