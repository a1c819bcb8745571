#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/ColorLerp.h"

namespace engine {

namespace {

// A cycle of zero length would never let a step end.
constexpr double kMinDuration = 1e-3;

float Draw(MinMax range) {
    return Random::Range(range.min, range.max);
}

Vector2 Heading(float degrees) {
    const float radians = degrees * mathf::kDeg2Rad;
    return {std::cos(radians), std::sin(radians)};
}

// Uniform over the disc's area, not bunched at its centre.
float RandomRadius(float radius) {
    return radius * std::sqrt(Random::value());
}

// Every system of the object and of its descendants, inactive ones too, in the order
// GetComponentsInChildren lists them, without building that list: pooled effects
// are played and stopped many times a frame. The actions do not change the tree.
template <class Action>
void VisitSystems(const GameObject& object, const Action& action) {
    for (const auto& component : object.components()) {
        if (auto* system = dynamic_cast<ParticleSystem*>(component.get())) {
            action(*system);
        }
    }
    for (const Transform* child : object.transform().children()) {
        VisitSystems(child->gameObject(), action);
    }
}

// How many particles the settings can keep alive at once: the bursts of every cycle a
// particle outlives and the steady rate over a lifetime, within maxParticles.
std::size_t MostAlive(const ParticleSettings& settings) {
    const double life = std::max(settings.startLifetime.min, settings.startLifetime.max);
    const double cycles =
        settings.looping ? std::ceil(life / std::max<double>(settings.duration, kMinDuration)) + 1.0
                         : 1.0;
    double perCycle = 0.0;
    for (const ParticleBurst& burst : settings.bursts) {
        perCycle += std::max(burst.count, 0);
    }
    const double alive =
        perCycle * cycles + std::ceil(std::max(settings.rateOverTime, 0.0f) * life) + 1.0;
    return static_cast<std::size_t>(
        std::min(alive, static_cast<double>(std::max(settings.maxParticles, 0))));
}

}  // namespace

ParticleSystem::ParticleSystem(ParticleSettings settings) : settings_(std::move(settings)) {}

template <class Action>
void ParticleSystem::ForSelfAndChildren(bool withChildren, Action action) {
    if (!withChildren) {
        action(*this);
        return;
    }
    VisitSystems(gameObject(), action);
}

void ParticleSystem::Play(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& system) {
        if (system.playing_) {
            return;
        }
        system.playing_ = true;
        system.cycleTime_ = 0.0;
        system.burstFired_.assign(system.settings_.bursts.size(), false);
        // Pooled effects play many times a battle: their storage grows once, here.
        system.particles_.reserve(MostAlive(system.settings_));
    });
}

void ParticleSystem::Stop(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& system) { system.playing_ = false; });
}

void ParticleSystem::Clear(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& system) { system.particles_.clear(); });
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) {
        EmitOne();
    }
}

Vector2 ParticleSystem::WorldPosition(const Particle& particle) const {
    if (settings_.simulationSpace == SimulationSpace::World) {
        return particle.position;
    }
    return transform().TransformPoint(particle.position);
}

void ParticleSystem::OnEnable() {
    if (settings_.playOnAwake) {
        Play(false);
    }
}

// A system left behind by a pooled or hidden object must not reappear with
// particles from its last use.
void ParticleSystem::OnDisable() {
    playing_ = false;
    particles_.clear();
}

void ParticleSystem::LateUpdate() {
    Simulate(settings_.unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
}

void ParticleSystem::Simulate(float deltaTime) {
    AgeAndMove(deltaTime);
    if (playing_) {
        EmitOver(deltaTime);
    }
}

void ParticleSystem::AgeAndMove(float deltaTime) {
    for (Particle& p : particles_) {
        p.age += deltaTime;
        p.velocity.y -= settings_.gravity * deltaTime;
        p.position += p.velocity * deltaTime;
        p.rotation += p.angularVelocity * deltaTime;
        const float life = p.lifetime > 0.0f ? p.age / p.lifetime : 1.0f;
        p.size = mathf::Lerp(settings_.startSize, settings_.endSize, life);
        p.color = LerpColor(settings_.startColor, settings_.endColor, life);
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
}

void ParticleSystem::EmitOver(double deltaTime) {
    const double duration = std::max(static_cast<double>(settings_.duration), kMinDuration);
    const double rate = std::max(static_cast<double>(settings_.rateOverTime), 0.0);
    const std::vector<ParticleBurst>& bursts = settings_.bursts;
    burstFired_.resize(bursts.size(), false);
    while (deltaTime > 0.0 && playing_) {
        const double start = cycleTime_;
        const bool cycleEnds = start + deltaTime >= duration;
        const double end = cycleEnds ? duration : start + deltaTime;
        deltaTime = cycleEnds ? deltaTime - (duration - start) : 0.0;

        // Counted from the cycle's start, so that rounding never loses a particle.
        const auto due = static_cast<int>(std::floor(rate * end) - std::floor(rate * start));
        Emit(due);
        for (std::size_t i = 0; i < bursts.size(); ++i) {
            if (!burstFired_[i] && bursts[i].time <= end) {
                burstFired_[i] = true;
                Emit(bursts[i].count);
            }
        }

        cycleTime_ = end;
        if (cycleEnds) {
            if (settings_.looping) {
                cycleTime_ = 0.0;
                burstFired_.assign(bursts.size(), false);
            } else {
                playing_ = false;
            }
        }
    }
}

void ParticleSystem::EmitOne() {
    if (particleCount() >= settings_.maxParticles) {
        return;
    }
    Particle p;
    p.lifetime = Draw(settings_.startLifetime);
    const float speed = Draw(settings_.startSpeed);

    Vector2 offset;
    Vector2 heading;
    if (settings_.shape == ParticleShape::Circle) {
        heading = Heading(Random::Range(0.0f, 360.0f));
        offset = heading * RandomRadius(settings_.radius);
    } else {
        if (settings_.radius > 0.0f) {
            offset = Heading(Random::Range(0.0f, 360.0f)) * RandomRadius(settings_.radius);
        }
        const float half = settings_.coneAngle * 0.5f;
        heading = Heading(settings_.coneDirection + Random::Range(-half, half));
    }
    p.rotation = Draw(settings_.startRotation);
    p.angularVelocity = Draw(settings_.angularVelocity);
    p.size = settings_.startSize;
    p.color = settings_.startColor;

    if (settings_.simulationSpace == SimulationSpace::Local) {
        p.position = offset;
        p.velocity = heading * speed;
    } else {
        // The emitter's turn and mirror steer the heading; its scale does not change the speed.
        const Transform& t = transform();
        const Vector2 origin = t.TransformPoint({});
        p.position = t.TransformPoint(offset);
        p.velocity = (Vector2(t.TransformPoint(heading)) - origin).Normalized() * speed;
    }
    particles_.push_back(p);
}

}  // namespace engine
