#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class LineRenderer;
}  // namespace engine

namespace game {

// A beam for templates: after Shot it draws a line from where it stood to its
// target every frame, until the target is gone or StopShot. The object needs a
// LineRenderer.
class BulletLaser : public engine::Component {
public:
    // The beam is drawn at this depth, in front of the field.
    static constexpr float kBeamDepth = -10.0f;

    void Shot(engine::Ref<engine::GameObject> _target);
    void StopShot();

protected:
    void Awake() override;
    void Update() override;

private:
    engine::Ref<engine::LineRenderer> line_;
    engine::Ref<engine::GameObject> target_;
    engine::Vector2 start_;
};

}  // namespace game
