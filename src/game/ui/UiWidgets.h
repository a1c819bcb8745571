#pragma once

#include <functional>
#include <string>

#include "engine/core/Math.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

// The few widget shapes the code-built screens share: a rectangle on the UI layer, a
// picture, a label, and a sprite button with a centred caption.
namespace ui_widgets {

// The dark brown ink of text on parchment.
engine::Color Ink();
// The dark rim of light captions on coloured buttons and ribbons.
engine::Color CaptionOutline();

engine::GameObject& AddWidget(engine::GameObject& parent, const std::string& name,
                              engine::Vector2 at, engine::Vector2 size);
// A rectangle over the whole of its parent.
engine::GameObject& AddStretched(engine::GameObject& parent, const std::string& name);
// A picture that lets taps through to what lies under it.
engine::Image& AddPicture(engine::GameObject& parent, const std::string& name, engine::Vector2 at,
                          engine::Vector2 size, const std::string& sprite);
engine::Text& AddLabel(engine::GameObject& parent, const std::string& name, engine::Vector2 at,
                       engine::Vector2 size, const std::string& text, int fontSize);
// A light label with a dark outline, for captions on coloured buttons and pictures.
engine::Text& AddCaption(engine::GameObject& parent, const std::string& name, engine::Vector2 at,
                         engine::Vector2 size, const std::string& text, int fontSize);
// A label in ink, for text on parchment.
engine::Text& AddInkLabel(engine::GameObject& parent, const std::string& name, engine::Vector2 at,
                          engine::Vector2 size, const std::string& text, int fontSize);
// The caption may be empty (an icon-only button such as the close cross).
engine::Button& AddButton(engine::GameObject& parent, const std::string& name, engine::Vector2 at,
                          engine::Vector2 size, const std::string& sprite,
                          const std::string& caption, std::function<void()> onClick);

}  // namespace ui_widgets

}  // namespace game
