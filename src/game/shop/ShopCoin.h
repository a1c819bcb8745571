#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/config/ShopData.h"

namespace engine {
class Button;
}

namespace game {

// The Coins page: coins for the battle in progress, bought with gems. The coins go to
// the running battle only; the gems spent are saved at once. Beside each buy button
// lie its texts "Text_Name" and "Text_Content"; the button's own text is the price.
class ShopCoin : public engine::Component {
public:
    static constexpr float kRefreshDelay = 0.02f;

    std::vector<engine::Ref<engine::Button>> LIST_BUTTON;
    // The coin packs of the shop table, in table order.
    std::vector<std::shared_ptr<ShopData>> LIST_SHOP_DATA_COIN;

    void ShowInfo();
    void Buy(int _index);

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine RefreshSoon();
};

}  // namespace game
