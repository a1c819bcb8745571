#pragma once

#include "engine/core/Component.h"

namespace game {

// Gives the children of its object the enemies' depth rule at its first frame: z
// equals y, so whatever stands lower on the screen is drawn in front.
class ObjPos : public engine::Component {
protected:
    void Start() override;
};

}  // namespace game
