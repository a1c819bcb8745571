#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/AnimationCurve.h"

namespace engine {

// How far a clip moves its target away from the rest pose at one moment.
struct PoseOffset {
    // Added to the local position (x, y).
    Vector2 position;
    // Multiplies the local scale (x, y): 1 leaves it.
    Vector2 scale{1.0f, 1.0f};
    // Added to the local z rotation, degrees counter-clockwise.
    float rotation = 0.0f;
};

// A named procedural animation: curves over normalised time that offset a
// transform's local position, scale and z rotation from its rest pose. The length
// is known up front so game code can time hits and projectiles to it. A channel
// without a curve leaves its value at rest.
class AnimationClip {
public:
    enum class Channel : std::int32_t { PositionX, PositionY, ScaleX, ScaleY, RotationZ };

    // Lengths of zero or less are raised to a tiny positive length (the clip then
    // ends at its first step) rather than dividing by zero.
    AnimationClip(std::string name, float length, bool loop);

    const std::string& name() const { return name_; }
    // Seconds at speed 1.
    float length() const { return length_; }
    bool loop() const { return loop_; }

    AnimationClip& SetCurve(Channel channel, AnimationCurve curve);
    const AnimationCurve& curve(Channel channel) const;

    // The offset at a normalised time in [0, 1].
    PoseOffset Sample(float normalizedTime) const;

private:
    std::string name_;
    float length_;
    bool loop_;
    std::array<AnimationCurve, 5> curves_;
};

}  // namespace engine
