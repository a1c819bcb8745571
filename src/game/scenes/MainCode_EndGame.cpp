/*
 * Shows the closing screen and wires its three buttons. The builder makes the frame, the message
 * and the buttons with empty actions, and stores the buttons in the component it puts on the
 * canvas. When the scene starts, that component plays the music and adds the click actions, so a
 * button that was not stored is simply left without one.
 */
#include "game/scenes/MainCode_EndGame.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "game/config/SceneNames.h"
#include "game/config/ThePlatformManager.h"
#include "game/foundation/EnumNames.h"
#include "game/services/TheMusic.h"
#include "game/ui/SceneFrame.h"
#include "game/ui/TheUIManager.h"
#include "game/ui/UiWidgets.h"

namespace game {

namespace {

using SCENE = TheEnumManager::SCENE;

// The buttons stand 340 apart, so this width of 300 leaves gaps of 40.
constexpr engine::Vector2 kButtonSize{300.0f, 96.0f};

void BuildEndGame() {
    engine::GameObject& canvas = BuildSceneFrame("Congratulations!", 230.0f, 44);
    ui_widgets::AddCaption(canvas, "txtMessage", {0.0f, 90.0f}, {900.0f, 120.0f},
                           "You have defended every land of Velmora.", 40);

    // The component must exist before the buttons, whose references go straight into it.
    auto& endGame = canvas.AddComponent<MainCode_EndGame>();
    endGame.buRateUs = ui_widgets::AddButton(canvas, "buRateUs", {-340.0f, -120.0f}, kButtonSize,
                                             "button_blue", "Rate us", {});
    endGame.buMoreGame = ui_widgets::AddButton(canvas, "buMoreGame", {0.0f, -120.0f}, kButtonSize,
                                               "button_blue", "More games", {});
    endGame.buMenu = ui_widgets::AddButton(canvas, "buMenu", {340.0f, -120.0f}, kButtonSize,
                                           "button_green", "Menu", {});
}

}  // namespace

// The actions are bound when the scene starts, as every screen's are.
void MainCode_EndGame::Start() {
    if (TheMusic* music = TheMusic::Instance()) {
        music->Play();
    }
    if (buMenu) {
        // The manager is looked up at the moment of the tap, not when the scene starts, so one
        // that is gone by then makes the tap do nothing.
        buMenu->onClick().AddListener([] {
            if (TheUIManager* ui = TheUIManager::Instance()) {
                ui->LoadScene(SCENE::Menu, false);
            }
        });
    }
    if (buRateUs) {
        // The link is read on each tap, so it follows the platform settings in force at that time.
        buRateUs->onClick().AddListener(
            [] { TheUIManager::LoadLink(ThePlatformManager::MAIN_PLATFORM().LinkLikeMe); });
    }
    if (buMoreGame) {
        buMoreGame->onClick().AddListener(
            [] { TheUIManager::LoadLink(ThePlatformManager::MAIN_PLATFORM().LinkMoreGame); });
    }
}

void RegisterEndGameScene() {
    engine::SceneManager::Register(ToString(SCENE::EndGame), BuildEndGame);
}

}  // namespace game
