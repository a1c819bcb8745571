/*
 * Builds the Ready popup in code and hands the builder to the popup layer. Register has to run
 * before the popup is first asked for; the layer then holds Build, which creates the widgets on
 * the screen object it receives and stores them in a Ready component. The buttons get empty click
 * actions here, so this code decides looks and positions while behaviour is left to Ready. Child
 * order and array order matter, because Ready finds labels and stars by position.
 */
#include "game/hud/ReadyScreen.h"

#include <array>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/hud/Ready.h"
#include "game/ui/BackKeyButton.h"
#include "game/ui/ThePopupManager.h"
#include "game/ui/UiWidgets.h"
#include "game/ui/animation/ButtonAnimation.h"

namespace game {

namespace {

using ui_widgets::AddPicture;

using engine::GameObject;
using engine::Vector2;
using DIFFICUFT = Ready::DIFFICUFT;

constexpr Vector2 kPanelSize{680.0f, 500.0f};
constexpr Vector2 kModeSize{180.0f, 64.0f};
// Small enough for the longest difficulty name on one line of its button.
constexpr int kModeFontSize = 26;
constexpr float kModeRowY = -20.0f;
constexpr float kModeSpacing = 200.0f;
// At a spacing of 66 these leave a gap of 10 between neighbouring stars.
constexpr Vector2 kStarSize{56.0f, 56.0f};
constexpr float kStarSpacing = 66.0f;
constexpr float kStarRowY = 60.0f;
// The star colour of each difficulty, by number.
constexpr std::array<const char*, 3> kStarSprites{"star_white", "star_blue", "star_yellow"};

// Child 0 the empty places, child 1 the won stars over them.
GameObject& AddStarSet(GameObject& panel, DIFFICUFT difficulty) {
    // The three sets share one position and overlap, so whoever shows one must hide the other two.
    GameObject& set = ui_widgets::AddWidget(panel, "Stars" + ToString(difficulty),
                                            {0.0f, kStarRowY}, {kStarSpacing * 3.0f, kStarSize.y});
    GameObject& places = ui_widgets::AddStretched(set, "Places");
    GameObject& won = ui_widgets::AddStretched(set, "Won");
    for (int i = 0; i < Ready::kFullStars; ++i) {
        // Centres the row on the middle star: i = 0, 1, 2 gives x = -66, 0, 66.
        const Vector2 at{kStarSpacing * static_cast<float>(i - 1), 0.0f};
        AddPicture(places, "Place" + std::to_string(i), at, kStarSize, "star_empty");
        AddPicture(won, "Star" + std::to_string(i), at, kStarSize,
                   kStarSprites[static_cast<std::size_t>(difficulty)]);
    }
    return set;
}

// Places the buttons by difficulty number: 0, 1 and 2 land at x = -200, 0 and 200, and a width of
// 180 leaves 20 between them. Another enumerator value would fall outside this row.
engine::Button& AddModeButton(GameObject& panel, DIFFICUFT difficulty) {
    const float x = kModeSpacing * static_cast<float>(static_cast<int>(difficulty) - 1);
    engine::Button& button =
        ui_widgets::AddButton(panel, "buMode_" + ToString(difficulty), {x, kModeRowY}, kModeSize,
                              ReadyScreen::kNormalButtonSprite, ToString(difficulty), [] {});
    // Relies on AddButton having made a text under the button, as the result is used without a
    // test.
    button.gameObject().GetComponentInChildren<engine::Text>(true)->SetFontSize(kModeFontSize);
    button.gameObject().AddComponent<ButtonAnimation>();
    return button;
}

}  // namespace

void ReadyScreen::Register() {
    ThePopupManager::RegisterScreen(PopupID::Ready, Build);
}

void ReadyScreen::Build(GameObject& screen) {
    GameObject& panel = ui_widgets::AddWidget(screen, "Panel", {}, kPanelSize);
    panel.AddComponent<engine::Image>().SetSprite("popup_frame");
    auto& ready = screen.AddComponent<Ready>();
    ready.m_sprNormalButton = kNormalButtonSprite;
    ready.m_sprChoosedButton = kChosenButtonSprite;
    ready.txtLevelTitle =
        ui_widgets::AddInkLabel(panel, "txtLevelTitle", {0.0f, 200.0f}, {500.0f, 56.0f}, "", 40);
    ready.txtContentOfTips =
        ui_widgets::AddInkLabel(panel, "txtContentOfTips", {0.0f, 130.0f}, {580.0f, 60.0f}, "", 20);
    for (const DIFFICUFT difficulty : {DIFFICUFT::Normal, DIFFICUFT::Hard, DIFFICUFT::Nightmate}) {
        // The enumerator is the array index, so the difficulties must stay numbered 0 to 2.
        ready.starSets[static_cast<std::size_t>(difficulty)] = AddStarSet(panel, difficulty);
    }
    ready.buMode_Normal = AddModeButton(panel, DIFFICUFT::Normal);
    ready.buMode_Hard = AddModeButton(panel, DIFFICUFT::Hard);
    ready.buMore_Nightmate = AddModeButton(panel, DIFFICUFT::Nightmate);
    ready.buPlay = ui_widgets::AddButton(panel, "ReadyPlay", {0.0f, -160.0f}, {240.0f, 80.0f},
                                         "button_green", "PLAY", [] {});
    ready.buPlay->gameObject().AddComponent<ButtonAnimation>();
    // The centre sits 30 in from the panel's top right corner, at (310, 220) for a panel of 680 by
    // 500.
    ready.buBack = ui_widgets::AddButton(panel, "ReadyClose",
                                         {kPanelSize.x / 2.0f - 30.0f, kPanelSize.y / 2.0f - 30.0f},
                                         {64.0f, 64.0f}, "button_close", "", [] {});
    BackKeyButton::Mark(*ready.buBack);
}

}  // namespace game
