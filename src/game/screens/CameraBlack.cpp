/*
 * Keeps its object across scene loads, but only for the component whose claim on the shared
 * instance succeeds.
 */
#include "game/screens/CameraBlack.h"

#include "engine/core/GameObject.h"

namespace game {

void CameraBlack::Awake() {
    if (instance_.Claim(*this)) {
        engine::DontDestroyOnLoad(gameObject());
    }
}

}  // namespace game
