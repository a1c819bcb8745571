/*
 * Runs the towers page: a row for each tower on sale and a board that confirms a purchase.
 * Pressing a row's buy button leads through ShowBoardToBuy to ShowBoard, which remembers the tower
 * in MY_TOWER_DATA; BuyTowerWithGem then charges for that one. Whether a tower is unlocked is read
 * from the player record whenever it is needed, so rows are brought up to date by running Init
 * again.
 */
#include "game/shop/ShopTowerAndWeapon.h"

#include <cstddef>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/config/PlayerRecord.h"
#include "game/config/TheDataManager.h"
#include "game/config/TowerKindTable.h"
#include "game/foundation/EnumNames.h"
#include "game/foundation/Handler.h"
#include "game/foundation/TheEventManager.h"
#include "game/services/TheSound.h"
#include "game/shop/ShopPage.h"
#include "game/ui/Note.h"
#include "game/ui/ThePopupManager.h"

namespace game {

namespace {

using TOWER_LEVEL = TheEnumManager::TOWER_LEVEL;

bool Unlocked(const MyTowerData& tower) {
    return TheDataManager::THE_PLAYER_DATA().CheckUnlockTower(tower.eTower);
}

}  // namespace

void ShopTowerAndWeapon::TRACK_TOWER::Init() {
    if (const TheDataManager* data = TheDataManager::Instance()) {
        // The level_1 entry supplies the name, the unlock text and the unlock price used for the
        // whole tower kind.
        m_MyTower = data->GetTowerData(eTower, TOWER_LEVEL::level_1);
    }
    // Without tower data the row keeps its built texts, and ShowBoardToBuy ignores its button.
    if (!m_MyTower) {
        return;
    }
    if (txtTitle) {
        txtTitle->SetText(m_MyTower->strName);
    }
    if (txtContent) {
        txtContent->SetText(m_MyTower->UnlockText());
    }
    if (objReady) {
        objReady->SetActive(Unlocked(*m_MyTower));
    }
}

void ShopTowerAndWeapon::TRACK_TOWER::ShowBoardToBuy() {
    if (!m_MyTower) {
        return;
    }
    // Asked again at the press, so a tower unlocked since the last redraw cannot be bought a
    // second time.
    if (Unlocked(*m_MyTower)) {
        Note::ShowPopupNote(NoteID::TowerIsReady);
        return;
    }
    if (ShopTowerAndWeapon* page = Instance()) {
        TheSound::Play(SoundInGame::ui_click_next);
        page->ShowBoard(m_MyTower);
    }
}

void ShopTowerAndWeapon::TRACK_TOWER::ShowInfo() {
    Note::ShowPopupNote(std::string(kInfoText));
}

void ShopTowerAndWeapon::Awake() {
    // The first page to wake takes the slot, and a later one leaves it alone. Rows reach the page
    // through Instance, as they hold no pointer to it.
    if (!ManagerInstance<ShopTowerAndWeapon>::Slot()) {
        ManagerInstance<ShopTowerAndWeapon>::Slot() = *this;
    }
}

void ShopTowerAndWeapon::Start() {
    const engine::Ref<ShopTowerAndWeapon> self(*this);
    // Turns a member function into a click handler that tests the Ref before calling through it.
    const auto call = [self](void (ShopTowerAndWeapon::*action)()) {
        return [self, action] {
            if (self) {
                (self.get()->*action)();
            }
        };
    };
    if (buClose) {
        buClose->onClick().AddListener(call(&ShopTowerAndWeapon::CloseButtonBuytTower));
    }
    if (buBuyTowerWithGem) {
        buBuyTowerWithGem->onClick().AddListener(call(&ShopTowerAndWeapon::BuyTowerWithGem));
    }
    InitRows();
    for (std::size_t i = 0; i < LIST_TOWER.size(); ++i) {
        // Captures the row's index and not its address, because a vector may move its elements
        // when it grows. The index is tested at the press in case the list has become shorter.
        const auto row = [self, i](void (TRACK_TOWER::*action)()) {
            return [self, i, action] {
                if (self && i < self->LIST_TOWER.size()) {
                    (self->LIST_TOWER[i].*action)();
                }
            };
        };
        if (LIST_TOWER[i].buButtonBuy) {
            LIST_TOWER[i].buButtonBuy->onClick().AddListener(row(&TRACK_TOWER::ShowBoardToBuy));
        }
        if (LIST_TOWER[i].buShowInfo) {
            LIST_TOWER[i].buShowInfo->onClick().AddListener(row(&TRACK_TOWER::ShowInfo));
        }
    }
}

void ShopTowerAndWeapon::OnEnable() {
    // Also closes the board, so a page left with a purchase open comes back showing its rows.
    ShowInfo();
    TheEventManager::RegisterEvent(EventID::UNLOCK_TOWER,
                                   MakeHandler(this, &ShopTowerAndWeapon::ShowInfo));
}

void ShopTowerAndWeapon::OnDisable() {
    TheEventManager::RemoveEvent(EventID::UNLOCK_TOWER,
                                 MakeHandler(this, &ShopTowerAndWeapon::ShowInfo));
}

void ShopTowerAndWeapon::ShowInfo() {
    InitRows();
    HideBoard();
}

void ShopTowerAndWeapon::InitRows() {
    for (TRACK_TOWER& row : LIST_TOWER) {
        row.Init();
    }
}

// The tower must not be null, which ShowBoardToBuy makes sure of. It is stored before the board
// appears, so the buy button has a tower to act on.
void ShopTowerAndWeapon::ShowBoard(const std::shared_ptr<MyTowerData>& tower) {
    MY_TOWER_DATA = tower;
    shop_page::SetButtonText(buBuyTowerWithGem, std::to_string(tower->iPriceGemToUnlock));
    if (txtBoardName) {
        txtBoardName->SetText(tower->strName);
    }
    if (imgBoardIcon) {
        imgBoardIcon->SetSprite(TowerIcon(tower->eTower));
    }
    if (objScreenBuy) {
        objScreenBuy->SetActive(true);
    }
}

void ShopTowerAndWeapon::HideBoard() {
    if (objScreenBuy) {
        objScreenBuy->SetActive(false);
    }
}

void ShopTowerAndWeapon::BuyTowerWithGem() {
    if (MY_TOWER_DATA) {
        // The price is checked before the record is touched, so a refusal changes neither gems nor
        // towers.
        if (!shop_page::CanAfford(MY_TOWER_DATA->iPriceGemToUnlock)) {
            shop_page::RefuseForGems(false);
        } else {
            TheSound::Play(SoundInGame::ui_coin);
            ThePlayerData& player = PlayerRecord::Change();
            // Gems and unlock change together in the same record: 300 gems and a price of 120
            // leave 180 and an open tower.
            player.iPlayerGem -= MY_TOWER_DATA->iPriceGemToUnlock;
            player.SetUnlockTower(MY_TOWER_DATA->eTower, true);
            TheEventManager::PostEvent(EventID::UPDATE_BOARD_INFO);
            // This page does not listen for UPDATE_BOARD_INFO, so it refreshes its rows itself to
            // bring up the ready label.
            InitRows();
        }
    }
    // Reached after a purchase, a refusal or a press with no tower chosen, so the board closes in
    // all three cases.
    HideBoard();
}

void ShopTowerAndWeapon::CloseButtonBuytTower() {
    TheSound::Play(SoundInGame::ui_click_back);
    HideBoard();
}

}  // namespace game
