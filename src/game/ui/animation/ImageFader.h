#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Graphic;
}

namespace game {

// Fades its object's image (or text label) from its own alpha to clear over
// _timeToDisappear seconds of game time, starting again each time the object shows.
class ImageFader : public engine::Component {
public:
    bool _isText = false;
    float _timeToDisappear = 4.0f;

    float alpha() const { return _alpha; }

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    engine::Ref<engine::Graphic> graphic_;
    float _speed = 0.0f;
    float _alpha = 0.0f;
    float _alphaDefault = 0.0f;
};

}  // namespace game
