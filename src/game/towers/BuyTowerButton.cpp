/*
 * Boils two facts about a tower kind, whether it is unlocked and whether the coins reach its
 * price, down to one State and dresses the button to match. Init stores the record and subscribes
 * to the level's coins; after that, OnEnable and coin changes lead through RefreshState to
 * SetState, which updates the widgets. Coin changes that arrive while the button is inactive are
 * skipped, and OnEnable makes up for them by working out the state afresh.
 */
#include "game/towers/BuyTowerButton.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/battle/TheLevel.h"
#include "game/config/TheDataManager.h"
#include "game/foundation/Handler.h"
#include "game/ui/animation/ButtonAnimation.h"

namespace game {

void BuyTowerButton::Init(const MyTowerData& record) {
    _data = record;
    FollowCoins(true);
    if (gameObject().activeInHierarchy()) {
        RefreshState();
    }
}

void BuyTowerButton::OnEnable() {
    if (_data) {
        RefreshState();
    }
}

void BuyTowerButton::OnDestroy() {
    FollowCoins(false);
}

// Unsubscribing has to name the same handler that was subscribed, so both calls use one built here
// from this object and method. Without a level nothing is subscribed, and the state is then
// refreshed only by Init and OnEnable.
void BuyTowerButton::FollowCoins(bool follow) {
    TheLevel* level = TheLevel::Instance();
    if (level == nullptr) {
        return;
    }
    const auto handler = MakeHandler(this, &BuyTowerButton::OnCoinsAmountChange);
    // Once only, also when Init runs again.
    level->iOriginalCoin.UnsubscribeOnChanged(handler);
    if (follow) {
        level->iOriginalCoin.SubscribeOnChanged(handler);
    }
}

void BuyTowerButton::OnCoinsAmountChange(std::int32_t /*coins*/) {
    if (_data && gameObject().activeInHierarchy()) {
        RefreshState();
    }
}

bool BuyTowerButton::Unlocked() const {
    return _data && TheDataManager::THE_PLAYER_DATA().CheckUnlockTower(_data->eTower);
}

bool BuyTowerButton::EnoughMoney() const {
    const TheLevel* level = TheLevel::Instance();
    return _data && level != nullptr && level->CanAfford(_data->iPriceToBuy);
}

engine::GameObject* BuyTowerButton::CoinIcon() const {
    const engine::Transform* coin = transform().GetChild(0);
    return coin != nullptr ? &coin->gameObject() : nullptr;
}

// The sum relies on the order of the enum: too few coins add 1 and a lock adds 2. An unlocked kind
// that costs too much gives 1, NoMoney; a locked one that also costs too much gives 3,
// NoMoneyAndLocked.
void BuyTowerButton::RefreshState() {
    SetState(static_cast<State>((EnoughMoney() ? 0 : 1) + (Unlocked() ? 0 : 2)));
}

void BuyTowerButton::SetState(State state) {
    state_ = state;
    const bool ready = state == State::Ready;
    const bool locked = state == State::Locked || state == State::NoMoneyAndLocked;
    if (_anim) {
        _anim->SetEnabled(ready);
    }
    if (_btnImg) {
        _btnImg->SetSprite(ready ? btnBuyActive : locked ? btnBuyLocked : btnBuyInactive);
    }
    if (_price) {
        if (locked) {
            _price->SetText(kLockedText);
        } else if (_data) {
            _price->SetText(std::to_string(_data->iPriceToBuy));
        }
        // Dark red is for NoMoney alone: in NoMoneyAndLocked the text is a word and not a price,
        // so it stays grey.
        _price->SetColor(state == State::NoMoney ? kTextDarkRed : kTextGrey);
        if (auto* rect = _price->GetComponent<engine::RectTransform>()) {
            rect->SetAnchoredPosition(
                {locked ? 0.0f : kPriceBesideCoinX, rect->anchoredPosition().y});
        }
    }
    if (engine::GameObject* coin = CoinIcon()) {
        coin->SetActive(!locked);
    }
    if (_towerIcon) {
        _towerIcon->SetColor(locked ? engine::Color::black() : engine::Color::white());
    }
    if (_lockIcon) {
        _lockIcon->SetActive(locked);
    }
}

}  // namespace game
