/*
 * Lowers a running alpha each frame and writes it to the graphic found at Awake; enabling refills
 * that alpha.
 */
#include "game/ui/animation/ImageFader.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

void ImageFader::Awake() {
    engine::Graphic* graphic = _isText ? static_cast<engine::Graphic*>(GetComponent<engine::Text>())
                                       : GetComponent<engine::Image>();
    if (graphic == nullptr) {
        return;
    }
    graphic_ = graphic;
    _alphaDefault = graphic->color().a;
    // An alpha of 1 over 4 s falls by 0.25 a second. A duration of zero or less avoids the
    // division and fades in one second.
    _speed = _timeToDisappear > 0.0f ? _alphaDefault / _timeToDisappear : _alphaDefault;
}

void ImageFader::OnEnable() {
    _alpha = _alphaDefault;
}

void ImageFader::Update() {
    if (!graphic_ || _alpha <= 0.0f) {
        return;
    }
    _alpha -= engine::Time::deltaTime() * _speed;
    engine::Color color = graphic_->color();
    color.a = _alpha;
    graphic_->SetColor(color);
}

}  // namespace game
