#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/ParticleSettings.h"
#include "engine/render/Renderer.h"

namespace engine {

// One live particle, as the renderer reads it.
struct Particle {
    // In the system's simulation space; ParticleSystem::WorldPosition gives the world point.
    Vector2 position;
    Vector2 velocity;
    // Current size, colour and rotation (degrees), already interpolated over the
    // particle's life. The size is the side of the square its image fills, in world
    // units whatever the emitter's scale.
    float size = 0.0f;
    Color color;
    float rotation = 0.0f;
    float angularVelocity = 0.0f;
    float age = 0.0f;
    float lifetime = 0.0f;
};

// A headless particle effect. It simulates in LateUpdate, after game code and
// tweens have moved the emitter this frame, so new particles are born where the
// emitter is drawn; its random draws all come from engine::Random, so a seeded run
// repeats exactly. Each step first ages, moves and expires the live particles, then
// emits: a particle is born with age 0 and is gone on the first step at which its
// age reaches its lifetime.
//
// It steps while enabled on an active object; disabling (or deactivating) stops it
// and clears its particles, and playOnAwake plays it again on the next enable.
// The RenderQueue draws a system with live particles at its own object's z.
class ParticleSystem : public Renderer {
public:
    explicit ParticleSystem(ParticleSettings settings = {});

    // Changes apply from the next step; particles already alive keep their own
    // lifetime, speed and heading. A new playOnAwake matters at the next enable.
    ParticleSettings& settings() { return settings_; }
    const ParticleSettings& settings() const { return settings_; }

    // Starts a cycle from its beginning (bursts at time 0 fire on the next step);
    // does nothing to a system that is already playing. withChildren also plays
    // every ParticleSystem below this object, inactive ones included.
    void Play(bool withChildren = true);
    // Stops emitting; live particles fly out their lifetime.
    void Stop(bool withChildren = true);
    // Removes every live particle at once; emission goes on if the system plays.
    void Clear(bool withChildren = true);
    // Emits count particles now, whether or not the system plays (within maxParticles).
    void Emit(int count);

    // Emitting: between Play and Stop, or the end of a non-looping cycle.
    bool isPlaying() const { return playing_; }
    // Playing, or particles still alive.
    bool isAlive() const { return playing_ || !particles_.empty(); }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    // Seconds into the current cycle.
    float time() const { return static_cast<float>(cycleTime_); }

    // Valid until the system next steps, emits or clears.
    std::span<const Particle> particles() const { return particles_; }
    Vector2 WorldPosition(const Particle& particle) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    void Simulate(float deltaTime);
    void AgeAndMove(float deltaTime);
    // Emission of one step, cycle by cycle (a long step may cross a cycle's end).
    void EmitOver(double deltaTime);
    void EmitOne();
    template <class Action>
    void ForSelfAndChildren(bool withChildren, Action action);

    ParticleSettings settings_;
    std::vector<Particle> particles_;
    bool playing_ = false;
    double cycleTime_ = 0.0;
    // Bursts of the current cycle that have fired, in settings order.
    std::vector<bool> burstFired_;
};

}  // namespace engine
