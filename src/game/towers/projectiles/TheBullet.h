#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace game {

// A straight shot for templates: it moves toward the point of its last Shot at
// fSpeed and deactivates there.
class TheBullet : public engine::Component {
public:
    float fSpeed = 5.0f;  // world units per second

    void Shot(engine::Vector2 _target);

protected:
    void Update() override;

private:
    engine::Vector2 target_;
    bool flying_ = false;
};

}  // namespace game
