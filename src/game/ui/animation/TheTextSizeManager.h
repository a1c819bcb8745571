#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

namespace game {

// Sizes text labels by the screen's width when the screen starts, so they keep their
// share of the width.
class TheTextSizeManager : public engine::Component {
public:
    struct TEXT_SIZE {
        engine::Ref<engine::Text> txtText;
        // The font size is the screen width divided by this.
        std::int32_t iFontSize = 1;
    };

    std::vector<TEXT_SIZE> LIST_TEXT;

protected:
    void Start() override;
};

}  // namespace game
