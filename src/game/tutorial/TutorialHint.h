#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

namespace game {

// What a tutorial step asks of the player: a large label on a dark backing. The
// backing is this object, so showing and hiding the hint takes both.
class TutorialHint : public engine::Component {
public:
    engine::Ref<engine::Text> txtHint;

    void Show(bool shown);
    bool Shown() const;
    std::string Text() const;
    void SetText(const std::string& text);
};

}  // namespace game
