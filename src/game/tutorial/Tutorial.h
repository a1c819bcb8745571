#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/tutorial/TutorialSlides.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

// The slide tutorial (popup Tutorial): a picture book of help pages paged with the
// left and right buttons, both wrapping round. It opens at the first page each time.
class Tutorial : public engine::Component {
public:
    engine::Ref<engine::Button> buLeft;
    engine::Ref<engine::Button> buRight;
    engine::Ref<engine::Button> buDone;
    engine::Ref<engine::Image> imaMain;
    // Written on the picture's band, and the "3 / 6" under it.
    engine::Ref<engine::Text> txtCaption;
    engine::Ref<engine::Text> txtPage;
    std::vector<TutorialSlide> LIST_SPRITE;
    std::int32_t iIndexOfSprite = 0;

    // The popup layer's builder for Tutorial.
    static void BuildScreen(engine::GameObject& screen);

    void ButtonLeft();
    void ButtonRight();
    void ShowImage(std::int32_t _index);

protected:
    void Start() override;
    void OnEnable() override;
};

}  // namespace game
