/*
 * Shows one notice at a time on a panel that is made on first use and then kept across scenes. The
 * static ShowPopupNote calls store which notice is wanted, activate the panel and have TextContent
 * write the words that TextOf picks. The choice and the free text are static, so they can be set
 * before the panel exists. OK only hides the panel, which the next notice uses again.
 */
#include "game/screens/Note.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/config/TheDataManager.h"
#include "game/screens/UiWidgets.h"

namespace game {

namespace {

using ui_widgets::AddLabel;
using ui_widgets::AddWidget;

// In front of every scene's canvas, as the popups are.
constexpr int kPopupSortingOrder = 200;
constexpr engine::Color kInk{43 / 255.0f, 43 / 255.0f, 43 / 255.0f, 1.0f};

}  // namespace

// Leaves the panel hidden; ShowPopupNote activates it.
Note& Note::Create() {
    engine::GameObject& root = engine::GameObject::Create("Note");
    root.SetLayer(engine::Layer::UI);
    root.AddComponent<engine::Canvas>().SetSortingOrder(kPopupSortingOrder);
    engine::DontDestroyOnLoad(root);

    engine::GameObject& frame = AddWidget(root, "Frame", {0.0f, 0.0f}, {614.0f, 442.0f});
    frame.AddComponent<engine::Image>().SetSprite("popup_frame");

    auto& content = AddWidget(frame, "txtContent", {0.0f, 40.0f}, {500.0f, 220.0f})
                        .AddComponent<engine::Text>();
    content.SetFontSize(34);
    content.SetColor(kInk);

    engine::GameObject& ok = AddWidget(frame, "buOk", {0.0f, -130.0f}, {232.0f, 84.0f});
    ok.AddComponent<engine::Image>().SetSprite("button_green");
    auto& button = ok.AddComponent<engine::Button>();
    AddLabel(ok, "Label", {0.0f, 0.0f}, {232.0f, 84.0f}, "OK", 34);

    // Deactivated before the component is added, so the Refs below are bound by the time the panel
    // is first activated and OnEnable writes the text.
    root.SetActive(false);
    auto& note = root.AddComponent<Note>();
    note.buOk = button;
    note.txtContent = content;
    // Captures a Ref and checks it, so a click does nothing once the component is gone.
    button.onClick().AddListener([self = engine::Ref<Note>(note)] {
        if (self) {
            self->ButtonOk();
        }
    });
    return note;
}

void Note::ShowPopupNote(NOTE _note) {
    // Must be set before the panel is activated, because OnEnable reads it.
    eNote = _note;
    Note& note = instance_ ? *instance_ : *(instance_ = &Create());
    note.gameObject().SetActive(true);
    // Already shown: the new notice replaces the text at once.
    note.TextContent();
}

// Stores the text first, since the other overload writes it to the panel at once. Asking that
// overload for AddContent directly shows the text stored last, which is empty at the start.
void Note::ShowPopupNote(const std::string& _content) {
    m_strContent = _content;
    ShowPopupNote(NOTE::AddContent);
}

// False before the first notice, and asking does not create the panel.
bool Note::IsShowing() {
    return instance_ && instance_->gameObject().activeInHierarchy();
}

void Note::OnEnable() {
    TextContent();
}

void Note::TextContent() {
    if (txtContent) {
        txtContent->SetText(TextOf(eNote));
    }
}

void Note::ButtonOk() {
    gameObject().SetActive(false);
}

std::string Note::TextOf(NOTE note) {
    // Read on each call, so the two gem texts follow the current player data: a value of 10 gives
    // "Watch Ad to get +10 GEMS now!".
    const std::string gems = std::to_string(TheDataManager::THE_PLAYER_DATA.iGemFormWatchingAds);
    switch (note) {
        case NOTE::NotEnoughtCoin:
            return "Not enough coins!\nGo to shop?";
        case NOTE::NotEnoughtGem:
            return "Not enough gems!\nGo to shop?";
        case NOTE::WatchAdsToGetFreeGem:
            return "Watch Ad to get +" + gems + " GEMS now!";
        case NOTE::GetFreeGem:
            return "Perfect! You get " + gems + " GEMS!";
        case NOTE::Need3StarToUnlock:
            return "Earn 3 stars in easier mode to unlock this!";
        case NOTE::RewardedVideo:
            return "Congratulations, you got the gift!";
        case NOTE::ResetGame:
            return "You will lose all data. \n Are you sure?";
        case NOTE::TowerIsReady:
            return "This Tower is ready to use!";
        case NOTE::AddContent:
            return m_strContent;
    }
    // Reached only by a value that is none of the listed notices; it gives an empty text.
    return {};
}

}  // namespace game
