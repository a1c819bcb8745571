/*
 * Builds UI objects in code, each helper resting on a simpler one. Objects are created as children
 * on the UI layer with a RectTransform, and pictures, labels and buttons then add their own
 * components to them. Captions and ink labels are plain labels restyled after creation. Nothing is
 * stored here, so the returned reference is how a caller goes on to adjust the widget.
 */
#include "game/ui/UiWidgets.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace game::ui_widgets {

// The anchors are left as a new RectTransform has them, so the position given is relative to that
// default anchor.
engine::GameObject& AddWidget(engine::GameObject& parent, const std::string& name,
                              engine::Vector2 at, engine::Vector2 size) {
    engine::GameObject& widget = parent.CreateChild(name);
    widget.SetLayer(engine::Layer::UI);
    auto& rect = widget.AddComponent<engine::RectTransform>();
    rect.SetAnchoredPosition(at);
    rect.SetSize(size);
    return widget;
}

engine::GameObject& AddStretched(engine::GameObject& parent, const std::string& name) {
    engine::GameObject& widget = parent.CreateChild(name);
    widget.SetLayer(engine::Layer::UI);
    auto& rect = widget.AddComponent<engine::RectTransform>();
    rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    // With the anchors on the parent's opposite corners, the size is what is added to the parent's
    // own, so zero means an exact fit that follows the parent when it is resized.
    rect.SetSize({0.0f, 0.0f});
    return widget;
}

engine::Color Ink() {
    return engine::Color::FromRGBA8(0x2b, 0x1d, 0x14);
}

engine::Color CaptionOutline() {
    return engine::Color::FromRGBA8(0x1a, 0x12, 0x0c);
}

engine::Image& AddPicture(engine::GameObject& parent, const std::string& name, engine::Vector2 at,
                          engine::Vector2 size, const std::string& sprite) {
    auto& image = AddWidget(parent, name, at, size).AddComponent<engine::Image>();
    image.SetSprite(sprite);
    image.SetRaycastTarget(false);
    return image;
}

engine::Text& AddLabel(engine::GameObject& parent, const std::string& name, engine::Vector2 at,
                       engine::Vector2 size, const std::string& text, int fontSize) {
    auto& label = AddWidget(parent, name, at, size).AddComponent<engine::Text>();
    label.SetText(text);
    label.SetFontSize(fontSize);
    // Labels never take the pointer away from the button or panel under them.
    label.SetRaycastTarget(false);
    return label;
}

engine::Text& AddCaption(engine::GameObject& parent, const std::string& name, engine::Vector2 at,
                         engine::Vector2 size, const std::string& text, int fontSize) {
    engine::Text& label = AddLabel(parent, name, at, size, text, fontSize);
    label.SetOutline(CaptionOutline());
    return label;
}

engine::Text& AddInkLabel(engine::GameObject& parent, const std::string& name, engine::Vector2 at,
                          engine::Vector2 size, const std::string& text, int fontSize) {
    engine::Text& label = AddLabel(parent, name, at, size, text, fontSize);
    label.SetColor(Ink());
    return label;
}

engine::Button& AddButton(engine::GameObject& parent, const std::string& name, engine::Vector2 at,
                          engine::Vector2 size, const std::string& sprite,
                          const std::string& caption, std::function<void()> onClick) {
    engine::GameObject& object = AddWidget(parent, name, at, size);
    // Unlike AddPicture, the image keeps its raycast setting, since the button needs a graphic
    // that can receive the tap.
    object.AddComponent<engine::Image>().SetSprite(sprite);
    auto& button = object.AddComponent<engine::Button>();
    // An empty caption creates no child at all, so code that looks for "Label" under a button must
    // allow for its absence.
    if (!caption.empty()) {
        AddCaption(object, "Label", {0.0f, 0.0f}, size, caption, 32);
    }
    // The listener stays with the button, so whatever the callback captures by reference or
    // pointer must live as long as the button can be clicked.
    button.onClick().AddListener(std::move(onClick));
    return button;
}

}  // namespace game::ui_widgets
