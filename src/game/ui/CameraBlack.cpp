/*
 * Keeps the object across scene changes only when its claim succeeds.
 */
#include "game/ui/CameraBlack.h"

#include "engine/core/GameObject.h"

namespace game {

void CameraBlack::Awake() {
    if (ManagerInstance<CameraBlack>::Claim(*this)) {
        engine::DontDestroyOnLoad(gameObject());
    }
}

}  // namespace game
