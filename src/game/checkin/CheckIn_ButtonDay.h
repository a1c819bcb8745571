#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

class CheckIn;

// One day of the check-in week: its title, the gift's picture and amount, and whether
// the gift is taken, claimable today or still to come.
class CheckIn_ButtonDay : public engine::Component {
public:
    engine::Ref<CheckIn> m_CheckIn;
    engine::Ref<engine::Text> txtTitle;
    engine::Ref<engine::Text> txtNumber;
    // Its first child is the frame drawn round skill icons.
    engine::Ref<engine::Image> imaIcon;
    engine::Ref<engine::Image> _selfImage;
    engine::Ref<engine::GameObject> checkUiObject;
    engine::Ref<engine::GameObject> focusGo;
    // Zero-based gift number shown here.
    std::int32_t iIndex = -1;
    // Whether this is the gift that can be claimed now.
    bool isChecked = false;

    // Shows the slot's gift and state; true when the gift was taken.
    bool Init();
};

}  // namespace game
