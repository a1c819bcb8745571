#pragma once

#include "engine/core/Component.h"
#include "game/foundation/ManagerInstance.h"

namespace game {

// The persistent backdrop camera: the window clears to black behind every scene, so
// between two scenes the player sees black rather than the last frame. One object,
// kept across scene changes; a duplicate destroys itself.
class CameraBlack : public engine::Component {
public:
    static CameraBlack* Instance() { return ManagerInstance<CameraBlack>::Get(); }

protected:
    void Awake() override;

private:
};

}  // namespace game
