/*
 * Converts a target's place on the map into a normalized scroll position.
 */
#include "game/ui/animation/ScrollMap.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace game {

void ScrollMap::SetPositionTo(const engine::RectTransform& target) {
    if (!_scroll || !_map) {
        return;
    }
    const engine::Vector2 size = _map->size();
    if (size.x <= 0.0f || size.y <= 0.0f) {
        return;
    }
    const engine::Vector2 at = target.anchoredPosition();
    // Positions count from the map's centre, so half the size is added first: x = 100 on a map
    // 1000 wide gives 0.6.
    _scroll->SetNormalizedPosition(
        {(at.x + size.x / 2.0f) / size.x, (at.y + size.y / 2.0f) / size.y});
}

}  // namespace game
