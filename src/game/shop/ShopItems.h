#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/config/ShopData.h"

namespace engine {
class Button;
}

namespace game {

// The PowerUps page: skill packs bought with gems, saved at once. Beside each buy
// button lie its texts "Text_Name", "Text_Content", "Text_NumberToAdd" and
// "Text_Storage"; the button's own text is the price. Leaving the page tells the
// battle's skill buttons to recount.
class ShopItems : public engine::Component {
public:
    std::vector<engine::Ref<engine::Button>> LIST_BUTTON_BUY;
    // The skill packs of the shop table, in table order.
    std::vector<std::shared_ptr<ShopData>> LIST_SHOP_SKILL;

    // "Stored: {0}" with the charges held.
    static std::string StorageText(std::int32_t charges);

    void ShowInfo();
    void Buy(int _index);

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace game
