/*
 * Lays out the main menu in code and registers it together with five popup screens. The builder
 * makes camera and canvas, then background, logo and buttons in drawing order. Buttons that
 * MainCode_Menu has a field for are created without an action and stored there for it to bind; the
 * free gifts button gets its action here, and the settings button has a component of its own.
 */
#include "game/scenes/MenuScene.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/config/SceneNames.h"
#include "game/foundation/EnumNames.h"
#include "game/scenes/MainCode_Menu.h"
#include "game/screens/AboutUs.h"
#include "game/screens/ButtonSettings.h"
#include "game/screens/Quit.h"
#include "game/screens/Rate.h"
#include "game/screens/Setting.h"
#include "game/ui/Note.h"
#include "game/ui/ThePopupManager.h"
#include "game/ui/TheUIManager.h"
#include "game/ui/UiWidgets.h"

namespace game {

namespace {

using ui_widgets::AddButton;

constexpr engine::Vector2 kPlaySize{340.0f, 116.0f};
// The row's centres are 300 apart, which leaves 40 between buttons.
constexpr engine::Vector2 kRowSize{260.0f, 88.0f};
constexpr engine::Vector2 kCornerSize{96.0f, 96.0f};
// The row's top edge is at -156 and the play button's bottom edge at -108, so 48 stay free between
// them.
constexpr float kRowY = -200.0f;

// Round corner buttons carry an icon or a short word on top.
engine::Button& AddCornerButton(engine::GameObject& canvas, const std::string& name,
                                engine::Vector2 at) {
    // Caption and action are left empty; the caller adds both.
    return AddButton(canvas, name, at, kCornerSize, "button_round", "", {});
}

void BuildMenu() {
    auto& camera = engine::GameObject::Create("Main Camera").AddComponent<engine::Camera>();
    engine::GameObject& canvas = engine::GameObject::Create("Canvas");
    canvas.SetLayer(engine::Layer::UI);
    canvas.AddComponent<engine::Canvas>();
    // The first child of the canvas, so everything added later is drawn over it.
    ui_widgets::AddStretched(canvas, "Background")
        .AddComponent<engine::Image>()
        .SetSprite("menu_background");

    engine::GameObject& logo =
        ui_widgets::AddWidget(canvas, "Logo", {0.0f, 170.0f}, {560.0f, 260.0f});
    logo.AddComponent<engine::Image>().SetSprite("menu_logo");
    // The logo is only a picture and must not take taps.
    logo.GetComponent<engine::Image>()->SetRaycastTarget(false);
    ui_widgets::AddLabel(logo, "txtTitle", {0.0f, -30.0f}, {520.0f, 110.0f}, "VELMORA", 84);

    // On the canvas itself, and added before the buttons because their references are stored in it
    // as they are made.
    auto& menu = canvas.AddComponent<MainCode_Menu>();
    menu.mainCamera = camera;
    menu.buStart =
        AddButton(canvas, "buStart", {0.0f, -50.0f}, kPlaySize, "button_green", "Play", {});
    menu.buShop =
        AddButton(canvas, "buShop", {-300.0f, kRowY}, kRowSize, "button_blue", "Shop", {});
    menu.buUpgrade =
        AddButton(canvas, "buUpgrade", {0.0f, kRowY}, kRowSize, "button_blue", "Upgrades", {});
    menu.buBook =
        AddButton(canvas, "buBook", {300.0f, kRowY}, kRowSize, "button_blue", "Heroes' book", {});

    menu.dailyRewards = AddCornerButton(canvas, "dailyRewards", {-570.0f, 290.0f});
    // Added to the button's own object, so the word moves with the button.
    ui_widgets::AddCaption(menu.dailyRewards->gameObject(), "Label", {0.0f, 0.0f}, kCornerSize,
                           "Gift", 26);

    // The gift packs that rewarded videos pay, under the daily gift.
    engine::Button& freeGifts = AddCornerButton(canvas, "buFreeGifts", {-570.0f, 175.0f});
    // Bound on the spot, because MainCode_Menu has no field for this button and would never bind
    // it.
    freeGifts.onClick().AddListener([] { TheUIManager::ShowPopup(PopupID::RewardedVideo); });
    ui_widgets::AddCaption(freeGifts.gameObject(), "Label", {0.0f, 0.0f}, kCornerSize,
                           "Free\nGifts", 22);

    engine::Button& settings = AddCornerButton(canvas, "buSetting", {570.0f, 290.0f});
    engine::GameObject& gear =
        ui_widgets::AddWidget(settings.gameObject(), "Icon", {0.0f, 0.0f}, {56.0f, 56.0f});
    gear.AddComponent<engine::Image>().SetSprite("icon_settings");
    // The gear covers the middle of the button, so it has to let the pointer through to it.
    gear.GetComponent<engine::Image>()->SetRaycastTarget(false);
    settings.gameObject().AddComponent<ButtonSettings>();
}

}  // namespace

// Registers the popups' builders along with the scene, so this must run before any scene asks for
// one of these popups. Nothing is built at this point.
void RegisterMenuScene() {
    ThePopupManager::RegisterScreen(PopupID::Setting, Setting::BuildScreen);
    ThePopupManager::RegisterScreen(PopupID::Note, Note::BuildScreen);
    ThePopupManager::RegisterScreen(PopupID::Rate, Rate::BuildScreen);
    ThePopupManager::RegisterScreen(PopupID::AboutUs, AboutUs::BuildScreen);
    ThePopupManager::RegisterScreen(PopupID::Quit, Quit::BuildScreen);
    engine::SceneManager::Register(ToString(TheEnumManager::SCENE::Menu), BuildMenu);
}

}  // namespace game
