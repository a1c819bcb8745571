/*
 * Creates a scene's camera and canvas in code; children are added back to front, so the ground
 * lies under the ribbon.
 */
#include "game/ui/SceneFrame.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/ui/ThePopupManager.h"
#include "game/ui/UiWidgets.h"

namespace game {

engine::GameObject& BuildSceneFrame(const std::string& title, float titleY, int titleSize) {
    auto& camera = engine::GameObject::Create("Main Camera").AddComponent<engine::Camera>();
    // The popup layer outlives scenes, so it is told of the new scene's camera; with no layer the
    // step is skipped.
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
        ui_widgets::AddWidget(canvas, "Ribbon", {0.0f, titleY}, {640.0f, 140.0f});
    ribbon.AddComponent<engine::Image>().SetSprite("popup_title_ribbon");
    // The ribbon is decoration, so its 640 by 140 area must not catch taps meant for widgets it
    // overlaps.
    ribbon.GetComponent<engine::Image>()->SetRaycastTarget(false);
    ui_widgets::AddLabel(ribbon, "txtTitle", {0.0f, 6.0f}, {560.0f, 100.0f}, title, titleSize);
    return canvas;
}

}  // namespace game
