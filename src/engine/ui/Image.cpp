/*
 * Bounds the fill fraction when it is stored, not when read.
 */
#include "engine/ui/Image.h"

namespace engine {

void Image::SetFillAmount(float amount) {
    // 1.5 is stored as 1, -0.2 as 0.
    fillAmount_ = mathf::Clamp01(amount);
}

}  // namespace engine
