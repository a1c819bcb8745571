#pragma once

#include "engine/core/Component.h"
#include "game/battle/MapItems.h"

namespace game {

// What a tappable object is: the battle controller picks the object under a tap and
// acts on its marker (open the buy board on a placement, the upgrade board on a tower,
// close everything on the ground). An object without a marker ignores taps.
class TheItems : public engine::Component {
public:
    using ITEMS = TheEnumManager::ITEMS;

    TheItems() = default;
    explicit TheItems(ITEMS items) : m_items(items) {}

    ITEMS m_items = ITEMS::Background;
};

}  // namespace game
