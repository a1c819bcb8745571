/*
 * Builds the slide popup and pages through it. BuildScreen creates the widgets with empty texts
 * and buttons that do nothing yet, and copies the slide table into the component; Start attaches
 * the real click handlers and OnEnable shows the first page. Both arrows change the shared index
 * and then go through ShowImage, the one place that writes picture, caption and page number
 * together.
 */
#include "game/tutorial/Tutorial.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/services/TheSound.h"
#include "game/ui/BackKeyButton.h"
#include "game/ui/PopupFrame.h"
#include "game/ui/TheUIManager.h"
#include "game/ui/UiWidgets.h"

namespace game {

namespace {

// Reference pixels on the popup frame. The picture keeps the slides' 16:9 shape.
constexpr engine::Vector2 kSlideAt{0.0f, 18.0f};
constexpr engine::Vector2 kSlideSize{448.0f, 252.0f};
// The band at the bottom of every slide picture, where the caption goes.
constexpr float kCaptionBandHeight = 54.0f;
constexpr int kCaptionFontSize = 22;
// The picture ends 224 from the centre and an arrow's inner edge lies at 262 - 30 = 232, which
// leaves a gap of 8.
constexpr float kArrowX = 262.0f;
constexpr engine::Vector2 kArrowSize{60.0f, 60.0f};
constexpr engine::Vector2 kPageAt{0.0f, -128.0f};
constexpr int kPageFontSize = 24;
constexpr engine::Vector2 kDoneAt{0.0f, -178.0f};
constexpr engine::Vector2 kDoneSize{180.0f, 60.0f};
// The caption is light on the slide's dark band.
constexpr engine::Color kCaptionColour{1.0f, 0.97f, 0.88f, 1.0f};

}  // namespace

void Tutorial::BuildScreen(engine::GameObject& screen) {
    engine::GameObject& frame = PopupFrame::Build(screen, PopupFrame::TitleOf(PopupID::Tutorial));
    auto& tutorial = screen.AddComponent<Tutorial>();
    tutorial.LIST_SPRITE.assign(kTutorialSlides.begin(), kTutorialSlides.end());

    engine::Image& slide = ui_widgets::AddPicture(frame, "imaMain", kSlideAt, kSlideSize, "");
    tutorial.imaMain = slide;
    // Centre of the caption band, measured from the picture's centre: -252 / 2 + 54 / 2 = -99, so
    // the band runs from -126 up to -72.
    const float bandY = -kSlideSize.y / 2.0f + kCaptionBandHeight / 2.0f;
    engine::Text& caption =
        ui_widgets::AddLabel(slide.gameObject(), "txtCaption", {0.0f, bandY},
                             {kSlideSize.x - 24.0f, kCaptionBandHeight}, "", kCaptionFontSize);
    caption.SetColor(kCaptionColour);
    tutorial.txtCaption = caption;

    engine::Text& page =
        ui_widgets::AddLabel(frame, "txtPage", kPageAt, {160.0f, 32.0f}, "", kPageFontSize);
    page.SetColor(ui_widgets::Ink());
    tutorial.txtPage = page;

    tutorial.buLeft = ui_widgets::AddButton(frame, "buLeft", {-kArrowX, kSlideAt.y}, kArrowSize,
                                            "button_arrow_left", "", [] {});
    tutorial.buRight = ui_widgets::AddButton(frame, "buRight", {kArrowX, kSlideAt.y}, kArrowSize,
                                             "button_arrow_right", "", [] {});
    tutorial.buDone =
        ui_widgets::AddButton(frame, "buDone", kDoneAt, kDoneSize, "button_green", "Done", [] {});
    // The back key presses Done, which closes the popup from whichever page is showing.
    BackKeyButton::Mark(*tutorial.buDone);
}

void Tutorial::Start() {
    // The arrow listeners hold this reference and test it on each click, so a click that arrives
    // after the component is gone does nothing.
    const engine::Ref<Tutorial> self(this);
    if (buDone) {
        buDone->onClick().AddListener([] { TheUIManager::HidePopup(PopupID::Tutorial); });
    }
    if (buLeft) {
        buLeft->onClick().AddListener([self] {
            if (self) {
                self->ButtonLeft();
            }
        });
    }
    if (buRight) {
        buRight->onClick().AddListener([self] {
            if (self) {
                self->ButtonRight();
            }
        });
    }
}

void Tutorial::OnEnable() {
    iIndexOfSprite = 0;
    ShowImage(iIndexOfSprite);
}

void Tutorial::ButtonLeft() {
    TheSound::Play(SoundInGame::ui_click_back);
    --iIndexOfSprite;
    // Left of the first page is the last one: with six slides, 0 becomes -1 and then 5. With no
    // slides it stays -1, which ShowImage refuses.
    if (iIndexOfSprite < 0) {
        iIndexOfSprite = static_cast<std::int32_t>(LIST_SPRITE.size()) - 1;
    }
    ShowImage(iIndexOfSprite);
}

void Tutorial::ButtonRight() {
    TheSound::Play(SoundInGame::ui_click_next);
    ++iIndexOfSprite;
    // Right of the last page is the first one: with six slides, 5 becomes 6 and then 0.
    if (iIndexOfSprite >= static_cast<std::int32_t>(LIST_SPRITE.size())) {
        iIndexOfSprite = 0;
    }
    ShowImage(iIndexOfSprite);
}

void Tutorial::ShowImage(std::int32_t _index) {
    // An index outside the list leaves the old page on screen. With an empty list no index passes,
    // so the access below never reads past the end.
    if (_index < 0 || _index >= static_cast<std::int32_t>(LIST_SPRITE.size())) {
        return;
    }
    const TutorialSlide& slide = LIST_SPRITE[static_cast<std::size_t>(_index)];
    if (imaMain) {
        imaMain->SetSprite(slide.sprite);
    }
    if (txtCaption) {
        txtCaption->SetText(slide.caption);
    }
    if (txtPage) {
        txtPage->SetText(std::to_string(_index + 1) + " / " + std::to_string(LIST_SPRITE.size()));
    }
}

}  // namespace game
