/*
 * Tests particle effects by running real frames and then counting or inspecting the particles:
 * emission, expiry, motion, stopping, time scale and reuse. The table tests build a new harness
 * for each row, so a row starts from a fresh world. Expected counts depend on the first step: a
 * system made before a frame already emits in that frame, and those particles are at age 0 when it
 * ends.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"
#include "support/Harness.h"

namespace {

using engine::GameObject;
using engine::ParticleBurst;
using engine::ParticleSettings;
using engine::ParticleSystem;
using engine::Vector2;

// One frame is 1/60 s; a system created before a frame steps in that frame's LateUpdate.
constexpr int kFramesPerSecond = 60;

// A burst-only effect that does not loop: what a death or hit effect is.
ParticleSettings BurstOf(int count, float lifetime) {
    // The cycle length and the lifetime are separate: emission is over after 0.2 s, while the
    // particles live as long as the caller asks. A rate of 0 makes the burst the only source, so
    // the count is exact.
    return {.duration = 0.2f,
            .looping = false,
            .rateOverTime = 0.0f,
            .bursts = {{0.0f, count}},
            .startLifetime = lifetime};
}

// A continuous emitter whose particles outlive the test.
ParticleSettings StreamAt(float rate) {
    // The tests run such a stream for at most one second, well within the 10 s lifetime, so the
    // number alive equals the number emitted.
    return {.duration = 5.0f, .rateOverTime = rate, .startLifetime = 10.0f};
}

// The system belongs to its game object, so the reference is good only while that object lives.
ParticleSystem& MakeSystem(const ParticleSettings& settings, const char* name = "effect") {
    return GameObject::Create(name).AddComponent<ParticleSystem>(settings);
}

TEST(ParticleSystemTest, BurstsEmitTheirCountAtTheirTimeWithinMaxParticles) {
    const struct {
        const char* name;
        std::vector<ParticleBurst> bursts;
        int maxParticles;
        int frames;
        int expected;
    } cases[] = {
        {"a burst at time 0 fires on the first step", {{0.0f, 12}}, 1000, 1, 12},
        {"a later burst waits for its time", {{0.0f, 12}, {0.5f, 5}}, 1000, 29, 12},
        {"and then fires once", {{0.0f, 12}, {0.5f, 5}}, 1000, 45, 17},
        {"bursts listed out of order", {{0.5f, 5}, {0.0f, 12}}, 1000, 45, 17},
        {"never more than maxParticles alive", {{0.0f, 50}, {0.1f, 50}}, 20, 10, 20},
    };
    for (const auto& c : cases) {
        testing_support::Harness harness(false);
        ParticleSystem& system = MakeSystem({.duration = 1.0f,
                                             .looping = false,
                                             .maxParticles = c.maxParticles,
                                             .rateOverTime = 0.0f,
                                             .bursts = c.bursts,
                                             .startLifetime = 5.0f});
        // After 29 frames the 0.5 s burst is not yet due, so 12 remain; after 45 frames, at 0.75
        // s, there are 12 + 5 = 17. In the last row the first burst asks for 50 and gets 20, and
        // the burst at 0.1 s finds no room. No particle reaches its 5 s lifetime.
        harness.Frames(c.frames);
        EXPECT_EQ(system.particleCount(), c.expected) << c.name;
    }
}

TEST(ParticleSystemTest, ParticlesExpireWhenTheirAgeReachesTheirLifetime) {
    testing_support::Harness harness(false);
    ParticleSystem& system = MakeSystem(BurstOf(5, 0.5f));
    ASSERT_TRUE(system.isPlaying());

    // Born on frame 1 at age 0: frame 31 is the 30th step since, at 0.5 s.
    harness.Frames(30);
    // The age is now 29/60, about 0.483 s, just short of the lifetime.
    EXPECT_EQ(system.particleCount(), 5);
    EXPECT_FALSE(system.isPlaying()) << "a 0.2 s cycle that does not loop has ended";
    // isPlaying follows the emission cycle, while isAlive stays true as long as particles remain.
    EXPECT_TRUE(system.isAlive());
    harness.Frames(1);
    EXPECT_EQ(system.particleCount(), 0);
    EXPECT_FALSE(system.isAlive());
}

TEST(ParticleSystemTest, ContinuousEmissionSpreadsTheRateOverTime) {
    const struct {
        const char* name;
        ParticleSettings settings;
        float step;
        int frames;
        int expected;
    } cases[] = {
        {"10 per second over 1 s", StreamAt(10), 1.0f / 60, 60, 10},
        {"45 per second over 1 s", StreamAt(45), 1.0f / 60, 60, 45},
        {"7.5 per second over 1 s", StreamAt(7.5f), 1.0f / 60, 60, 7},
        {"a cycle that does not loop stops after its duration",
         {.duration = 0.5f, .looping = false, .rateOverTime = 10, .startLifetime = 10},
         1.0f / 60,
         60,
         5},
        {"a looping cycle goes on",
         {.duration = 0.5f, .rateOverTime = 10, .startLifetime = 10},
         1.0f / 60,
         90,
         15},
        {"one long step emits all it covers", StreamAt(50), 0.1f, 1, 5},
    };
    for (const auto& c : cases) {
        testing_support::Harness harness(false);
        // The longest step in the table, 0.1 s, is also the most the clock lets through in one
        // frame.
        harness.platform().SetStep(c.step);
        ParticleSystem& system = MakeSystem(c.settings);
        // A rate of 7.5 for one second gives 7, as the unfinished half particle does not count
        // yet. At 10 per second, a 0.5 s cycle that does not loop stops at 5, while the looping
        // one goes on for 1.5 s and reaches 15. A single step of 0.1 s at 50 per second must emit
        // all 5 at once.
        harness.Frames(c.frames);
        EXPECT_EQ(system.particleCount(), c.expected) << c.name;
    }
}

TEST(ParticleSystemTest, StopKeepsParticlesFlyingAndClearRemovesThemWithOrWithoutChildren) {
    enum class Action { Stop, Clear };
    const struct {
        const char* name;
        Action action;
        // False limits the action to the parent, so the child must go on as if nothing had
        // happened.
        bool withChildren;
        bool parentPlays;
        bool childPlays;
        // Whether the particles are gone right after the action, which is a separate matter from
        // whether emission goes on.
        bool parentEmptied;
        bool childEmptied;
    } cases[] = {
        {"Stop with children", Action::Stop, true, false, false, false, false},
        {"Stop self only", Action::Stop, false, false, true, false, false},
        {"Clear with children", Action::Clear, true, true, true, true, true},
        {"Clear self only", Action::Clear, false, true, true, true, false},
    };
    for (const auto& c : cases) {
        testing_support::Harness harness(false);
        ParticleSystem& parent = MakeSystem(StreamAt(20), "parent");
        ParticleSystem& child =
            parent.gameObject().CreateChild("child").AddComponent<ParticleSystem>(StreamAt(20));
        // Half a second at 20 per second gives 10 particles in each system.
        harness.Frames(kFramesPerSecond / 2);
        ASSERT_EQ(parent.particleCount(), 10);
        ASSERT_EQ(child.particleCount(), 10);

        if (c.action == Action::Stop) {
            parent.Stop(c.withChildren);
        } else {
            // Clear removes particles but does not end emission, so both systems still play in the
            // Clear rows.
            parent.Clear(c.withChildren);
        }
        EXPECT_EQ(parent.isPlaying(), c.parentPlays) << c.name;
        EXPECT_EQ(child.isPlaying(), c.childPlays) << c.name;
        EXPECT_EQ(parent.particleCount(), c.parentEmptied ? 0 : 10) << c.name;
        EXPECT_EQ(child.particleCount(), c.childEmptied ? 0 : 10) << c.name;

        // A stopped system emits no more; its particles live out their 10 s.
        const int parentBefore = parent.particleCount();
        const int childBefore = child.particleCount();
        harness.Frames(kFramesPerSecond / 2);
        // Measured against the counts taken after the action, so a cleared system that still plays
        // must grow again from 0.
        EXPECT_EQ(parent.particleCount() > parentBefore, c.parentPlays) << c.name;
        EXPECT_EQ(child.particleCount() > childBefore, c.childPlays) << c.name;

        // Play with children must leave both playing from each state the rows produce: both
        // stopped, only the parent stopped, or both still running.
        parent.Play(true);
        EXPECT_TRUE(parent.isPlaying() && child.isPlaying()) << c.name;
    }
}

// Positions, sizes and rotations of an effect with every random setting in use.
std::vector<float> RunRandomEffect(std::uint32_t seed) {
    // The seed goes to the harness; the system itself is given none.
    testing_support::Harness harness(false, seed);
    ParticleSystem& system = MakeSystem({.rateOverTime = 30,
                                         .bursts = {{0.0f, 8}},
                                         .radius = 0.5f,
                                         .coneAngle = 120,
                                         .startLifetime = {0.4f, 0.9f},
                                         .startSpeed = {1, 3},
                                         .startRotation = {0, 360},
                                         .angularVelocity = {-90, 90},
                                         .gravity = 4});
    // 20 frames are a third of a second, less than the shortest lifetime of 0.4 s, so no particle
    // has expired yet.
    harness.Frames(20);
    std::vector<float> state;
    // The values are copied out because the particles do not outlive the harness, which ends with
    // this function.
    for (const engine::Particle& p : system.particles()) {
        state.insert(state.end(), {p.position.x, p.position.y, p.rotation, p.lifetime});
    }
    return state;
}

TEST(ParticleSystemTest, ASeedRepeatsTheSameParticlesExactly) {
    const std::vector<float> first = RunRandomEffect(7);
    ASSERT_FALSE(first.empty());
    // Compared without a tolerance: the same seed must give the same floats, in the same order.
    EXPECT_EQ(RunRandomEffect(7), first);
    EXPECT_NE(RunRandomEffect(8), first);
}

TEST(ParticleSystemTest, GameTimeFollowsTheTimeScaleAndUnscaledTimeDoesNot) {
    const struct {
        bool unscaled;
        float timeScale;
        int expected;
    } cases[] = {
        {false, 1.0f, 10}, {false, 0.5f, 5}, {false, 0.0f, 0}, {true, 0.0f, 10}, {true, 2.0f, 10},
    };
    for (const auto& c : cases) {
        testing_support::Harness harness(false);
        ParticleSettings settings = StreamAt(10);
        settings.unscaledTime = c.unscaled;
        ParticleSystem& system = MakeSystem(settings);
        engine::Time::SetTimeScale(c.timeScale);
        // One real second at 10 per second. A scale of 0.5 leaves half a second of game time and
        // so 5 particles, and a scale of 0 leaves none. A system on unscaled time gets 10 at scale
        // 0 and at scale 2 alike.
        harness.Frames(kFramesPerSecond);
        EXPECT_EQ(system.particleCount(), c.expected)
            << "unscaled " << c.unscaled << ", time scale " << c.timeScale;
    }
}

TEST(ParticleSystemTest, ParticlesFlyFromTheEmitterUnderGravityAndChangeOverTheirLife) {
    testing_support::Harness harness(false);
    ParticleSettings settings = BurstOf(1, 1.0f);
    settings.coneDirection = 0;
    // No spread, so the particle leaves exactly along the cone direction, which at 0 degrees is
    // +x.
    settings.coneAngle = 0;
    settings.startSpeed = 2;
    settings.gravity = 10;
    settings.startSize = 0.4f;
    settings.endSize = 0.0f;
    settings.startColor = {1, 0, 0, 1};
    settings.endColor = {1, 1, 0, 0};
    ParticleSystem& system = MakeSystem(settings);
    // Must come before the first frame, since the burst fires in it and takes the emitter's
    // position at that moment.
    system.transform().SetPosition({1, 1, 1});

    // One frame for the birth at age 0 and 30 more to reach 0.5 s, half of the 1 s lifetime. Size
    // is then halfway from 0.4 to 0, green halfway from 0 to 1, and alpha halfway from 1 to 0.
    harness.Frames(1 + kFramesPerSecond / 2);
    ASSERT_EQ(system.particleCount(), 1);
    const engine::Particle& p = system.particles()[0];
    const float t = p.age;
    EXPECT_NEAR(t, 0.5f, 1e-4f);
    EXPECT_NEAR(p.position.x, 1 + 2 * t, 1e-3f);
    // Stepped motion lands within a step's worth of the exact fall.
    EXPECT_NEAR(p.position.y, 1 - 0.5f * 10 * t * t, 10 * t / kFramesPerSecond);
    EXPECT_NEAR(p.size, 0.2f, 1e-3f);
    EXPECT_NEAR(p.color.g, 0.5f, 1e-3f);
    EXPECT_NEAR(p.color.a, 0.5f, 1e-3f);
}

TEST(ParticleSystemTest, TheEmitterTurnAndMirrorSteerTheHeading) {
    const struct {
        const char* name;
        // A half turn about y mirrors x, and z turns counter-clockwise. In the last row, (1, 0) is
        // mirrored to (-1, 0) and then turned to (0, -1); the opposite order would give (0, 1).
        engine::Vector3 euler;
        float coneDirection;
        Vector2 heading;
    } cases[] = {
        {"up", {0, 0, 0}, 90, {0, 1}},
        {"turned a quarter", {0, 0, 90}, 0, {0, 1}},
        {"mirrored", {0, 180, 0}, 0, {-1, 0}},
        {"mirrored, then turned", {0, 180, 90}, 0, {0, -1}},
    };
    for (const auto& c : cases) {
        testing_support::Harness harness(false);
        ParticleSettings settings = BurstOf(1, 1.0f);
        settings.coneDirection = c.coneDirection;
        settings.coneAngle = 0;
        ParticleSystem& system = MakeSystem(settings);
        system.transform().SetLocalEulerAngles(c.euler);
        harness.Frames(1);
        ASSERT_EQ(system.particleCount(), 1) << c.name;
        // Normalized so that only the direction counts, whatever the start speed is.
        const Vector2 heading = system.particles()[0].velocity.Normalized();
        EXPECT_NEAR(heading.x, c.heading.x, 1e-4f) << c.name;
        EXPECT_NEAR(heading.y, c.heading.y, 1e-4f) << c.name;
    }
}

TEST(ParticleSystemTest, LocalParticlesMoveWithTheEmitterAndWorldParticlesStayBehind) {
    for (const auto space : {engine::SimulationSpace::World, engine::SimulationSpace::Local}) {
        testing_support::Harness harness(false);
        ParticleSettings settings = BurstOf(1, 5.0f);
        // With no speed of its own, the particle can change place only through the emitter's move.
        settings.startSpeed = 0;
        settings.simulationSpace = space;
        ParticleSystem& system = MakeSystem(settings);
        harness.Frames(1);
        system.transform().SetPosition({3, 0, 0});
        harness.Frames(1);
        // The particle is born at x = 0 before the emitter moves to 3. In local space it is
        // carried along to 3, and in world space it stays at 0.
        const Vector2 world = system.WorldPosition(system.particles()[0]);
        EXPECT_FLOAT_EQ(world.x, space == engine::SimulationSpace::Local ? 3.0f : 0.0f);
    }
}

TEST(ParticleSystemTest, APooledEffectPlaysAfreshEachTimeItIsActivated) {
    testing_support::Harness harness(false);
    ParticleSystem& system = MakeSystem(BurstOf(6, 5.0f));
    ParticleSystem& quiet = MakeSystem({.playOnAwake = false});
    harness.Frames(1);
    ASSERT_EQ(system.particleCount(), 6);
    EXPECT_FALSE(quiet.isPlaying());
    EXPECT_EQ(quiet.particleCount(), 0);

    system.gameObject().SetActive(false);
    // No frame has run since the deactivation, so SetActive itself must empty and stop the system.
    EXPECT_EQ(system.particleCount(), 0) << "no leftovers from the last use";
    EXPECT_FALSE(system.isPlaying());
    harness.Frames(10);
    system.gameObject().SetActive(true);
    EXPECT_TRUE(system.isPlaying());
    harness.Frames(1);
    // Only 12 frames have run, so with a 5 s lifetime the first six would still be alive; 6 and
    // not 12 shows they are gone.
    EXPECT_EQ(system.particleCount(), 6) << "the burst fires again";
}

}  // namespace
