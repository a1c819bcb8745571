/*
 * Copies each child's y into its z once, at Start; later movement isn't followed.
 */
#include "game/battle/ObjPos.h"

#include "engine/core/Transform.h"

namespace game {

void ObjPos::Start() {
    for (engine::Transform* child : transform().children()) {
        engine::Vector3 pos = child->position();
        pos.z = pos.y;
        child->SetPosition(pos);
    }
}

}  // namespace game
