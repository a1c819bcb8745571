/*
 * Sets each listed label's font size once, at Start, from the canvas reference width; empty
 * entries are skipped.
 */
#include "game/ui/animation/TheTextSizeManager.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

namespace game {

void TheTextSizeManager::Start() {
    const auto screenWidth = static_cast<std::int32_t>(engine::Canvas::referenceRect().width);
    for (const TEXT_SIZE& entry : LIST_TEXT) {
        if (!entry.txtText) {
            continue;
        }
        if (entry.iFontSize <= 0) {
            engine::Debug::LogWarning(
                "TheTextSizeManager: font divisor " + std::to_string(entry.iFontSize) + " for \"" +
                entry.txtText->gameObject().name() + "\" ignored (must be positive)");
            continue;
        }
        // Integer division rounds down: a width of 1280 and a divisor of 50 give 25, and a divisor
        // above the width gives 0.
        entry.txtText->SetFontSize(screenWidth / entry.iFontSize);
    }
}

}  // namespace game
