#include "game/scenes/PlaceholderScenes.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "game/foundation/EnumNames.h"
#include "game/foundation/TheEnumManager.h"
#include "game/scenes/SceneFrame.h"
#include "game/screens/TheUIManager.h"
#include "game/screens/UiWidgets.h"

namespace game {

namespace {

using SCENE = TheEnumManager::SCENE;

constexpr engine::Vector2 kButtonSize{300.0f, 96.0f};

void GoTo(SCENE scene, bool isBack) {
    if (TheUIManager* ui = TheUIManager::Instance()) {
        ui->LoadScene(scene, isBack);
    }
}

// Camera, canvas, background and title; returns the canvas for the scene's buttons.
engine::GameObject& BuildFrame(SCENE scene) {
    return BuildSceneFrame(ToString(scene), 220.0f, 56);
}

void BuildWithBackButton(SCENE scene) {
    engine::GameObject& canvas = BuildFrame(scene);
    ui_widgets::AddButton(canvas, "buBack", {0.0f, -110.0f}, kButtonSize, "button_red", "Back",
                          [] { GoTo(SCENE::Menu, true); });
}

}  // namespace

void RegisterPlaceholderScenes() {
    engine::SceneManager::Register(ToString(SCENE::Encyclopedia),
                                   [] { BuildWithBackButton(SCENE::Encyclopedia); });
}

}  // namespace game
