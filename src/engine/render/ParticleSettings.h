#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// A value drawn uniformly from [min, max] for each particle; a single number means
// that value every time.
struct MinMax {
    float min = 0.0f;
    float max = 0.0f;

    constexpr MinMax() = default;
    constexpr MinMax(float value)
        : min(value), max(value) {}  // NOLINT(google-explicit-constructor)
    constexpr MinMax(float lo, float hi) : min(lo), max(hi) {}
};

// `count` particles at once, `time` seconds into each cycle.
struct ParticleBurst {
    float time = 0.0f;
    int count = 1;
};

// Where particles are born and which way they fly.
enum class ParticleShape : std::int32_t {
    // From a random point within `radius` of the emitter, heading within
    // coneAngle / 2 degrees either side of coneDirection.
    Cone,
    // From a random point inside a circle of `radius`, heading away from its centre
    // (a random heading for a particle born at the very centre).
    Circle,
};

enum class SimulationSpace : std::int32_t {
    // Born particles stay where they are in the world when the emitter moves (trails).
    World,
    // Particles move, turn and scale with the emitter (an aura on a walking enemy).
    Local,
};

// Everything that shapes a particle effect, filled with usable defaults so that an
// effect names only what it changes:
//
//   ParticleSettings blood{.duration = 0.3f, .looping = false, .rateOverTime = 0,
//                          .bursts = {{0.0f, 12}}, .startSpeed = {1.5f, 3.0f}, .gravity = 6};
//   object.AddComponent<ParticleSystem>(blood);
//
// Sizes and distances are world units, times seconds, angles degrees (counter-
// clockwise, 0 along +x). Directions are in the emitter's space: they turn with its z
// rotation and mirror with it.
struct ParticleSettings {
    // One emission cycle. A looping system starts a new cycle (bursts again) when
    // one ends; a system that does not loop stops emitting.
    float duration = 1.0f;
    bool looping = true;
    // Play whenever the component is enabled on an active object (so an effect taken
    // from a pool plays again when it is activated).
    bool playOnAwake = true;
    // Follow Time::unscaledDeltaTime instead of game time (effects over a pause).
    bool unscaledTime = false;
    SimulationSpace simulationSpace = SimulationSpace::World;
    // Particles beyond this many alive are not born.
    int maxParticles = 1000;

    // Particles per second, spread evenly over the cycle.
    float rateOverTime = 10.0f;
    std::vector<ParticleBurst> bursts = {};

    ParticleShape shape = ParticleShape::Cone;
    float radius = 0.0f;
    float coneDirection = 90.0f;
    float coneAngle = 30.0f;

    MinMax startLifetime = 1.0f;
    MinMax startSpeed = 2.0f;
    MinMax startRotation = 0.0f;
    // Degrees per second.
    MinMax angularVelocity = 0.0f;
    // Downward acceleration, world units per second squared.
    float gravity = 0.0f;

    // Size and colour run linearly from start to end over each particle's life.
    float startSize = 0.2f;
    float endSize = 0.2f;
    Color startColor = Color::white();
    Color endColor = Color::white();
    // The image each particle shows; empty draws the platform's soft round dot.
    std::string sprite = {};
};

}  // namespace engine
