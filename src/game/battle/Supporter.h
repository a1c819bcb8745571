#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "game/battle/SupporterKind.h"

namespace game {

// A zone on the road that acts on the enemies whose colliders touch it (the zone's
// own collider is a trigger). A poison pond poisons one touching enemy at a time,
// at most one every kPoisonInterval, and ends after `lifetime`; a mine waits
// kMineArming, then the first enemy to touch it sets it off for every enemy near.
class Supporter : public engine::Component {
public:
    static constexpr float kPoisonInterval = 0.5f;
    static constexpr float kMineArming = 2.5f;
    static constexpr const char* kEndTimer = "DestroyThis";

    SUPPORTER type = SUPPORTER::Poison;  // set on the template
    float lifetime = 30.0f;              // seconds; a mine has none
    float _createTime = 0.0f;            // game seconds
    bool _disposed = false;
    std::int32_t Damage = 12;  // poison per second, per poisoning
    // The zone goes back to its pool at its end instead of being destroyed: the
    // poison flask's ponds are pooled, a skill's zone is made for one cast.
    bool bReturnToPool = false;

    void DestroyThis();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerStay2D(engine::Collider2D& other) override;

private:
    void Explode();
};

}  // namespace game
