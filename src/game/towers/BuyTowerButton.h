#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/config/MyTowerData.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

class ButtonAnimation;

// The buy button of one tower kind on the placement board. It shows whether the kind
// can be bought now: its price and a coin when unlocked, "Locked" and a black icon
// when not, the price in dark red when the coins do not reach it. It refreshes each
// time it is shown and on every change of the battle's coins while shown.
//
// A button that cannot buy still takes the click, without its press animation, so
// that the board can tell the player why (a refusal sound, or the notice).
class BuyTowerButton : public engine::Component {
public:
    enum class State : std::int32_t { Ready, NoMoney, Locked, NoMoneyAndLocked };

    // Ink on the light price strip; a price the purse cannot pay in dark red.
    static constexpr engine::Color kTextGrey{43 / 255.0f, 43 / 255.0f, 43 / 255.0f, 1.0f};
    static constexpr engine::Color kTextDarkRed{99 / 255.0f, 0.0f, 4 / 255.0f, 1.0f};
    // The round upgrade and sell buttons carry their price on a dark socket.
    static constexpr engine::Color kSocketText{240 / 255.0f, 230 / 255.0f, 210 / 255.0f, 1.0f};
    static constexpr engine::Color kSocketTextShort{1.0f, 138 / 255.0f, 128 / 255.0f, 1.0f};
    static constexpr const char* kLockedText = "Locked";
    // A price stands right of the coin on the strip; "Locked", which has no coin, in the
    // strip's middle (beside the coin its last letter ran into the strip's dark rim and
    // read "Lockec").
    static constexpr float kPriceBesideCoinX = 7.0f;

    // Set on the board; child 0 of the button's object is the coin icon.
    engine::Ref<engine::Button> Button;
    engine::Ref<ButtonAnimation> _anim;
    engine::Ref<engine::Text> _price;
    engine::Ref<engine::Image> _btnImg;
    engine::Ref<engine::Image> _towerIcon;
    // The padlock over the icon of a locked kind.
    engine::Ref<engine::GameObject> _lockIcon;
    // Backgrounds of a button that buys, of one short of coins, of a locked kind.
    std::string btnBuyActive = "buy_button_active";
    std::string btnBuyInactive = "buy_button_inactive";
    std::string btnBuyLocked = "buy_button_locked";

    // Remembers the kind's level_1 record and follows the battle's coins.
    void Init(const MyTowerData& record);
    void SetState(State state);
    State state() const { return state_; }
    bool Unlocked() const;
    bool EnoughMoney() const;
    engine::GameObject* CoinIcon() const;
    void OnCoinsAmountChange(std::int32_t coins);

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    void RefreshState();
    void FollowCoins(bool follow);

    // None until Init: such a button does nothing when shown.
    std::optional<MyTowerData> _data;
    State state_ = State::Ready;
};

}  // namespace game
