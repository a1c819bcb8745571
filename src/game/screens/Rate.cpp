/*
 * Leads the player through a short chain of questions on a single popup. eTyle holds the current
 * step, ShowText writes that step's question and both button captions, and the two button methods
 * either move to another step or act and close. From the opening question, Yes leads to the rating
 * request and No to the feedback request; each of those ends the popup with either button. Every
 * activation starts again at the opening question.
 */
#include "game/screens/Rate.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/config/ThePlatformManager.h"
#include "game/ui/PopupFrame.h"
#include "game/ui/TheUIManager.h"
#include "game/ui/UiWidgets.h"

namespace game {

namespace {

constexpr engine::Vector2 kButtonSize{232.0f, 84.0f};
constexpr int kCaptionFontSize = 28;
constexpr engine::Color kInk{43 / 255.0f, 29 / 255.0f, 20 / 255.0f, 1.0f};

// The texts of one step. The pointers refer to string literals, so a Step can be returned and
// copied freely.
struct Step {
    const char* content;
    const char* yes;
    const char* no;
};

Step StepOf(Rate::TYLE tyle) {
    switch (tyle) {
        case Rate::TYLE::EnjoyingThisGame:
            return {"Enjoying this game?", "YES", "NO REALLY"};
        case Rate::TYLE::WouldYouMindGivingUsSomeFeedback:
            return {"Would you mind giving us some feedback?", "OK, SURE", "NO, THANKS"};
        case Rate::TYLE::HowAboutARating:
            return {"How about a rating on store, then?", "OK, SURE", "NO, THANKS"};
    }
    // For a value outside the enumeration: three empty texts, not null pointers.
    return {"", "", ""};
}

// The buttons are made with an empty label and get this caption in its place, so that the code
// keeps a Text it can rewrite at each step.
engine::Text& AddCaption(engine::Button& button) {
    return ui_widgets::AddCaption(button.gameObject(), "Label", {0.0f, 0.0f}, kButtonSize, "",
                                  kCaptionFontSize);
}

}  // namespace

void Rate::BuildScreen(engine::GameObject& screen) {
    engine::GameObject& frame = PopupFrame::Build(screen, PopupFrame::TitleOf(PopupID::Rate));
    auto& rate = screen.AddComponent<Rate>();
    const engine::Ref<Rate> self(rate);
    rate.txtContent =
        ui_widgets::AddInkLabel(frame, "txtContent", {0.0f, 40.0f}, {520.0f, 200.0f}, "", 36);
    rate.txtContent->SetColor(kInk);
    rate.buNot = ui_widgets::AddButton(frame, "buNot", {-140.0f, -130.0f}, kButtonSize,
                                       "button_red", "", [self] {
                                           if (self) {
                                               self->ButtonNot();
                                           }
                                       });
    rate.buYes = ui_widgets::AddButton(frame, "buYes", {140.0f, -130.0f}, kButtonSize,
                                       "button_green", "", [self] {
                                           if (self) {
                                               self->ButtonYes();
                                           }
                                       });
    // Needs the buttons made above, as each caption is a child of its button.
    rate.txtNot = AddCaption(*rate.buNot);
    rate.txtYes = AddCaption(*rate.buYes);
}

// The step is reset before the text is written; otherwise a popup closed on the rating request
// would open there again.
void Rate::OnEnable() {
    eTyle = TYLE::EnjoyingThisGame;
    ShowText();
}

// Each Ref is checked, so a call before BuildScreen has bound the texts skips them.
void Rate::ShowText() {
    const Step step = StepOf(eTyle);
    if (txtContent) {
        txtContent->SetText(step.content);
    }
    if (txtYes) {
        txtYes->SetText(step.yes);
    }
    if (txtNot) {
        txtNot->SetText(step.no);
    }
}

void Rate::ButtonYes() {
    switch (eTyle) {
        case TYLE::EnjoyingThisGame:
            eTyle = TYLE::HowAboutARating;
            ShowText();
            // Returns without reaching Close: the popup stays open for the next question.
            return;
        case TYLE::WouldYouMindGivingUsSomeFeedback:
            TheUIManager::ReportEmail();
            break;
        case TYLE::HowAboutARating:
            // Saved before the store link opens, so the mark is kept even if the player does not
            // come back to the game. It records the click, not that a rating was given.
            engine::PlayerPrefs::SetString(kLikeKey, kLikeDone);
            engine::PlayerPrefs::Save();
            TheUIManager::LoadLink(ThePlatformManager::MAIN_PLATFORM().LinkLikeMe);
            break;
    }
    Close();
}

// Refusing the rating or the feedback just closes the popup and stores nothing, so kLikeKey is
// written only on the way through Yes.
void Rate::ButtonNot() {
    if (eTyle == TYLE::EnjoyingThisGame) {
        eTyle = TYLE::WouldYouMindGivingUsSomeFeedback;
        ShowText();
        return;
    }
    Close();
}

void Rate::Close() {
    TheUIManager::HidePopup(PopupID::Rate);
}

}  // namespace game
