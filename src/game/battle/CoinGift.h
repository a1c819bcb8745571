#pragma once

#include "engine/core/Component.h"

namespace game {

// The coins an early wave call earns, floated over the wave mark: the number rises
// and fades, then the object is destroyed.
class CoinGift : public engine::Component {
public:
    static constexpr const char* kTemplate = "Effects/CoinGift";
    static constexpr float kLifeSeconds = 1.2f;
    static constexpr float kRiseSpeed = 1.0f;  // world units a second

    static void RegisterTemplate();

protected:
    void Update() override;

private:
    float age_ = 0.0f;
};

}  // namespace game
