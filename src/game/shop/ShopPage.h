#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

// What the shop's pages share: the texts laid out beside a buy button, and the answer
// to a player short of gems.
namespace shop_page {

// The text of that name under the button's parent; null when there is none.
engine::Text* SiblingText(const engine::Ref<engine::Button>& button, std::string_view name);
void SetSiblingText(const engine::Ref<engine::Button>& button, std::string_view name,
                    std::string text);
void SetSiblingSprite(const engine::Ref<engine::Button>& button, std::string_view name,
                      const std::string& sprite);
// The button's own text (its caption).
void SetButtonText(const engine::Ref<engine::Button>& button, std::string text);

bool CanAfford(std::int32_t priceGem);
// The notice that offers the Gems tab, with the refusal sound where the page wants it.
void RefuseForGems(bool withSound);

}  // namespace shop_page

}  // namespace game
