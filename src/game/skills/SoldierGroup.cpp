#include "game/skills/SoldierGroup.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace game {

void SoldierGroup::Start() {
    const engine::Vector3 here = transform().position();
    for (const engine::Vector2 offset : LIST_OFFSET) {
        const engine::Vector2 at{here.x + offset.x, here.y + offset.y};
        // Standing on the map: z follows y, so lower soldiers are drawn in front.
        engine::Instantiate(objSoldier, {at.x, at.y, at.y});
    }
    engine::Destroy(&gameObject());
}

}  // namespace game
