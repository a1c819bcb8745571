#include "game/scenes/PlaceholderScenes.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/foundation/EnumNames.h"
#include "game/foundation/TheEnumManager.h"
#include "game/screens/ThePopupManager.h"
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
    auto& camera = engine::GameObject::Create("Main Camera").AddComponent<engine::Camera>();
    if (ThePopupManager* popups = ThePopupManager::Instance()) {
        popups->SetCameraForPopupCanvas(camera);
    }
    engine::GameObject& canvas = engine::GameObject::Create("Canvas");
    canvas.SetLayer(engine::Layer::UI);
    canvas.AddComponent<engine::Canvas>();
    ui_widgets::AddStretched(canvas, "Background")
        .AddComponent<engine::Image>()
        .SetSprite("ground_GlassMap");
    engine::GameObject& ribbon =
        ui_widgets::AddWidget(canvas, "Ribbon", {0.0f, 220.0f}, {640.0f, 140.0f});
    ribbon.AddComponent<engine::Image>().SetSprite("popup_title_ribbon");
    ribbon.GetComponent<engine::Image>()->SetRaycastTarget(false);
    ui_widgets::AddLabel(ribbon, "txtTitle", {0.0f, 6.0f}, {560.0f, 100.0f}, ToString(scene), 56);
    return canvas;
}

void BuildWithBackButton(SCENE scene) {
    engine::GameObject& canvas = BuildFrame(scene);
    ui_widgets::AddButton(canvas, "buBack", {0.0f, -110.0f}, kButtonSize, "button_red", "Back",
                          [] { GoTo(SCENE::Menu, true); });
}

}  // namespace

void RegisterPlaceholderScenes() {
    for (const SCENE scene : {SCENE::Upgrade, SCENE::Encyclopedia}) {
        engine::SceneManager::Register(ToString(scene), [scene] { BuildWithBackButton(scene); });
    }
}

}  // namespace game
