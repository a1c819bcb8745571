/*
 * Registers a small fixed scene of known pictures for checking what is drawn. Registration only
 * stores a function; when the scene is built, that function creates the camera and world objects
 * first and then the canvas with its children. The world half is laid out in world units, while
 * the canvas half uses rectangles in pixels measured from the bottom-left corner, so y runs
 * opposite to the image coordinates in the header. Moving or recolouring anything here changes the
 * pixels listed there, so the two must be edited together.
 */
#include "TestScene.h"

#include "ScreenPlacement.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"

namespace app {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Rect;

// One world unit covers 72 pixels at 1280×720: the marker at (-4, 2) lands at x 640 - 4 × 72 = 352
// and y 360 - 2 × 72 = 216.
void BuildWorld() {
    GameObject::Create("Main Camera").AddComponent<engine::Camera>();
    GameObject& marker = GameObject::Create("Marker");
    marker.transform().SetPosition({-4.0f, 2.0f, 2.0f});
    marker.AddComponent<engine::SpriteRenderer>("test_marker");

    auto& line = GameObject::Create("Line").AddComponent<engine::LineRenderer>();
    line.SetPoints({{-6.0f, -2.0f}, {-2.0f, -2.0f}});
    line.SetWidth(0.3f);
    line.SetColor(Color::FromRGBA8(255, 150, 0));
}

void BuildCanvas() {
    GameObject& canvas = GameObject::Create("Canvas");
    canvas.AddComponent<engine::Canvas>();

    GameObject& panel = canvas.CreateChild("Panel");
    // Bottom edge 560 plus height 120 gives 680, so counted from the top of a 720-pixel image the
    // panel spans y 40 to 160.
    PlaceOnScreen(panel, Rect{320.0f, 560.0f, 640.0f, 120.0f});
    panel.AddComponent<engine::Image>().SetColor(Color::FromRGBA8(30, 40, 60, 230));

    GameObject& title = canvas.CreateChild("Title");
    PlaceOnScreen(title, Rect{320.0f, 560.0f, 640.0f, 120.0f});
    auto& text = title.AddComponent<engine::Text>();
    text.SetText("Velmora ∞");
    text.SetFontSize(56);

    GameObject& icon = canvas.CreateChild("Icon");
    // The centre is (912 + 48, 172 + 48) = (960, 220), which is row 720 - 220 = 500 from the top.
    PlaceOnScreen(icon, Rect{912.0f, 172.0f, 96.0f, 96.0f});
    icon.AddComponent<engine::Image>().SetSprite("test_marker");

    GameObject& clock = canvas.CreateChild("Clock");
    PlaceOnScreen(clock, Rect{1060.0f, 300.0f, 120.0f, 120.0f});
    auto& fill = clock.AddComponent<engine::Image>();
    fill.SetColor(Color::FromRGBA8(220, 30, 30));
    fill.SetFillMethod(engine::Image::FillMethod::Radial360);
    fill.SetFillAmount(0.75f);

    GameObject& view = canvas.CreateChild("View");
    PlaceOnScreen(view, Rect{60.0f, 60.0f, 100.0f, 40.0f});
    view.AddComponent<engine::RectMask2D>();
    GameObject& strip = view.CreateChild("Strip");
    // Placed relative to the view's corner, not the screen's: unclipped it would cover x 60 to
    // 260, and the mask cuts it at 160.
    PlaceOnScreen(strip, Rect{0.0f, 0.0f, 200.0f, 40.0f});
    strip.AddComponent<engine::Image>().SetColor(Color::FromRGBA8(30, 90, 220));
}

}  // namespace

void RegisterTestScene() {
    engine::SceneManager::Register(kTestSceneName, [] {
        BuildWorld();
        BuildCanvas();
    });
}

}  // namespace app
