/*
 * Plays short procedural clips on a soldier and checks how the animator moves it and puts it back.
 * Each test starts a clip by name, lets the harness run game time, then reads the animator's clip,
 * time and playing state together with the transform of its target. The fixture's rest pose is the
 * reference: a clip only offsets it, and Stop, a natural end, disabling or a change of target must
 * restore it. The last test needs no scene and samples the clips directly at normalized times from
 * 0 to 1.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Animator.h"
#include "engine/render/ProceduralClips.h"
#include "support/Harness.h"

namespace {

using engine::AnimationClip;
using engine::Animator;
using engine::GameObject;
using engine::PoseOffset;
using engine::ProceduralClips;
using engine::Vector3;

// Loose enough for the float error of rebuilding a pose; checks where nothing may move at all use
// EXPECT_EQ instead.
constexpr float kTolerance = 1e-4f;
constexpr float kMoveLength = 0.5f;
constexpr float kAttackLength = 0.6f;

void ExpectNear(Vector3 actual, Vector3 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, kTolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, kTolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, kTolerance) << what;
}

// A soldier with the walk and strike every figure of the game gets, standing at a
// pose that is not the identity so that restoring it proves something.
class AnimatorTest : public ::testing::Test {
public:
    // The members are public because the table of lambdas in
    // TheRestPoseComesBackHoweverTheClipEnds reaches them through an AnimatorTest&, which
    // protected access from the derived test class would not allow.
    static constexpr Vector3 kRestPosition{1.0f, 2.0f, 2.0f};
    static constexpr Vector3 kRestScale{1.5f, 1.5f, 1.0f};
    static constexpr Vector3 kRestEuler{0.0f, 180.0f, 10.0f};

    // Runs after the member initializers, so the animator already exists when the pose is set. The
    // tests therefore also need an animator that does not cling to the pose its object had when
    // the component was added.
    AnimatorTest() {
        soldier_.transform().SetLocalPosition(kRestPosition);
        soldier_.transform().SetLocalScale(kRestScale);
        soldier_.transform().SetLocalEulerAngles(kRestEuler);
    }

    void Advance(float seconds) { harness_.Advance(seconds); }
    // Compares local values, so it holds for the soldier itself and says nothing about a child
    // that is being animated.
    void ExpectAtRest(const std::string& what) const {
        const engine::Transform& t = soldier_.transform();
        ExpectNear(t.localPosition(), kRestPosition, what + ": position");
        ExpectNear(t.localScale(), kRestScale, what + ": scale");
        ExpectNear(t.localEulerAngles(), kRestEuler, what + ": rotation");
    }

    // Declaration order matters: the harness is built first and destroyed last, soldier_ is
    // created while it exists, and animator_ is initialized from soldier_.
    testing_support::Harness harness_{false};
    GameObject& soldier_ = GameObject::Create("soldier");
    Animator& animator_ = soldier_.AddComponent<Animator>(
        std::vector<AnimationClip>{ProceduralClips::Bob("Move", kMoveLength, 0.2f),
                                   ProceduralClips::Lunge("Attack", kAttackLength, 0.5f)});
};

TEST_F(AnimatorTest, ClipLengthsAreKnownUpFrontAndAnUnknownClipIsReported) {
    EXPECT_FLOAT_EQ(animator_.GetClipLength("Move"), kMoveLength);
    EXPECT_FLOAT_EQ(animator_.GetClipLength("Attack"), kAttackLength);
    // An unknown name gives length 0 and a log line rather than a failure, so a caller that waits
    // for the clip's length would wait no time.
    EXPECT_FLOAT_EQ(animator_.GetClipLength("Fly"), 0.0f);
    EXPECT_TRUE(harness_.Logged("no clip 'Fly'"));

    animator_.Play("Fly");
    EXPECT_TRUE(harness_.Logged("cannot play 'Fly'"));
    // Nothing was played before, so the refused Play must leave the animator idle with an empty
    // clip name.
    EXPECT_FALSE(animator_.isPlaying());
    EXPECT_EQ(animator_.currentClip(), "");
}

TEST_F(AnimatorTest, PlayStartsTheClipFromItsStartEvenWhenItAlreadyPlays) {
    animator_.Play("Move");
    Advance(0.2f);
    // 0.2 s of a 0.5 s clip is 0.4 of its length, just short of the bob's peak at 0.5.
    EXPECT_NEAR(animator_.normalizedTime(), 0.4f, 1e-3f);
    EXPECT_GT(soldier_.transform().localPosition().y, kRestPosition.y) << "bobbing up";

    animator_.Play("Move");
    // No frame runs between Play and these checks, so Play itself must rewind the time and put the
    // pose back, not the next update.
    EXPECT_EQ(animator_.normalizedTime(), 0.0f);
    ExpectAtRest("the bob starts at rest");

    Advance(0.1f);
    // Switching clips in mid-bob must drop the bob's offset first, or the lunge would start from a
    // raised position and take that for rest.
    animator_.Play("Attack");
    EXPECT_EQ(animator_.currentClip(), "Attack");
    EXPECT_EQ(animator_.normalizedTime(), 0.0f);
    ExpectAtRest("the lunge starts at rest");
}

TEST_F(AnimatorTest, ALoopingClipWrapsAndNeverEnds) {
    animator_.Play("Move");
    // 2.5 lengths are 1.25 s: two whole loops and half of the third, hence a normalized time of
    // 0.5. The wider tolerance allows 0.01 s of error.
    Advance(kMoveLength * 2.5f);
    EXPECT_TRUE(animator_.isPlaying());
    EXPECT_NEAR(animator_.normalizedTime(), 0.5f, 0.02f);
}

TEST_F(AnimatorTest, SpeedZeroOrAPausedGameFreezesThePose) {
    const struct {
        const char* name;
        float speed;
        float timeScale;
    } cases[] = {{"speed 0", 0.0f, 1.0f}, {"time scale 0", 1.0f, 0.0f}};
    for (const auto& c : cases) {
        // The case before leaves the speed or the time scale at 0, so both go back to 1 before the
        // clip is started again.
        animator_.SetSpeed(1.0f);
        engine::Time::SetTimeScale(1.0f);
        animator_.Play("Move");
        Advance(0.1f);
        const float time = animator_.normalizedTime();
        const Vector3 pose = soldier_.transform().localPosition();

        animator_.SetSpeed(c.speed);
        engine::Time::SetTimeScale(c.timeScale);
        Advance(1.0f);
        // Exact equality on purpose: a frozen clip may not creep even by a rounding error during
        // the second that passes. It still counts as playing.
        EXPECT_EQ(animator_.normalizedTime(), time) << c.name;
        EXPECT_EQ(soldier_.transform().localPosition(), pose) << c.name;
        EXPECT_TRUE(animator_.isPlaying()) << c.name;
    }
    // The last case left the time scale at 0, and the clip below would not advance. At speed 2,
    // 0.1 s counts as 0.2 s of the 0.5 s clip, which is 0.4.
    engine::Time::SetTimeScale(1.0f);
    animator_.SetSpeed(2.0f);
    animator_.Play("Move");
    Advance(0.1f);
    EXPECT_NEAR(animator_.normalizedTime(), 0.4f, 1e-3f) << "speed 2 runs twice as fast";
}

TEST_F(AnimatorTest, AClipThatDoesNotLoopEndsOnceWithItsEventAtRest) {
    std::vector<std::string> ended;
    // The listener runs with the rest pose already restored and may call Play itself; the animator
    // must not overwrite that new clip once the callback returns.
    animator_.SetClipEndListener([&](const std::string& clip) {
        ended.push_back(clip);
        ExpectAtRest("rest pose back before the event");
        animator_.Play("Move");
    });
    animator_.Play("Attack");
    Advance(kAttackLength - 0.05f);
    EXPECT_TRUE(ended.empty());
    EXPECT_TRUE(animator_.isPlaying());

    // Brings the total to exactly 0.6 s, the clip's length, so the end must be reported on
    // reaching it and not only after passing it.
    Advance(0.05f);
    EXPECT_EQ(ended, std::vector<std::string>{"Attack"});
    EXPECT_EQ(animator_.currentClip(), "Move") << "the listener may play the next clip";

    // Without a listener the end is silent: the list stays at one entry, and the animator keeps
    // the finished clip's name with its time held at exactly 1.
    animator_.SetClipEndListener(nullptr);
    animator_.Play("Attack");
    Advance(kAttackLength + 0.1f);
    EXPECT_EQ(ended.size(), 1u);
    EXPECT_FALSE(animator_.isPlaying());
    EXPECT_EQ(animator_.currentClip(), "Attack");
    EXPECT_EQ(animator_.normalizedTime(), 1.0f);
    ExpectAtRest("after the end");
}

TEST_F(AnimatorTest, TheRestPoseComesBackHoweverTheClipEnds) {
    const struct {
        const char* name;
        // Each entry interrupts a running bob in its own way; the pose is checked straight
        // afterwards, so no later frame can do the restoring.
        std::function<void(AnimatorTest&)> end;
    } cases[] = {
        {"Stop", [](AnimatorTest& t) { t.animator_.Stop(); }},
        {"another clip, stopped",
         [](AnimatorTest& t) {
             t.animator_.Play("Attack");
             t.Advance(0.1f);
             t.animator_.Stop();
         }},
        {"disabled", [](AnimatorTest& t) { t.animator_.SetEnabled(false); }},
        {"deactivated", [](AnimatorTest& t) { t.soldier_.SetActive(false); }},
        {"moved to another target",
         [](AnimatorTest& t) { t.animator_.SetTarget(t.soldier_.CreateChild("body")); }},
    };
    for (const auto& c : cases) {
        // Undoes what earlier cases left behind: a disabled component, an inactive object or a
        // target moved to a child. Play comes last, once the animator can run on the soldier
        // again.
        soldier_.SetActive(true);
        animator_.SetEnabled(true);
        animator_.SetTarget(soldier_);
        animator_.Play("Move");
        Advance(0.2f);
        c.end(*this);
        ExpectAtRest(c.name);
    }
}

TEST_F(AnimatorTest, AVisualChildAnimatesWhileGameCodeMovesTheRoot) {
    GameObject& body = soldier_.CreateChild("body");
    animator_.SetTarget(body);
    animator_.Play("Attack");
    // 0.198 s is 0.33 of the clip, where the lunge peaks at 0.5. With the 0.02 s below it reaches
    // about 0.36, still well above the 0.3 checked.
    Advance(kAttackLength * 0.33f);
    soldier_.transform().SetLocalPosition({5, 5, 5});
    Advance(0.02f);

    // The root keeps the value written by game code, because the animator writes only to its
    // target, the child.
    EXPECT_EQ(soldier_.transform().localPosition(), (Vector3{5, 5, 5}));
    EXPECT_GT(body.transform().localPosition().x, 0.3f) << "lunging forward";

    // Destruction takes effect during a frame, so the animator is advanced before its target is
    // read. It must then report null and keep counting time without touching the dead object.
    engine::Destroy(&body);
    Advance(0.1f);
    EXPECT_EQ(animator_.target(), nullptr);
    Advance(kAttackLength);
    EXPECT_FALSE(animator_.isPlaying()) << "the clip runs out without a target";
}

TEST(ProceduralClipsTest, EveryClipStartsAndEndsAtRestAndPeaksWhereItSays) {
    // The default offset stands for no change at all, and both ends of each clip must equal it
    // exactly. A loop then wraps without a jump.
    const PoseOffset rest;
    const struct {
        AnimationClip clip;
        bool loop;
        // Normalized like the argument of Sample, so the clip lengths in the table play no part:
        // 0.33 is a third of the way through the lunge, whether it lasts 0.6 s or longer.
        float peakTime;
        PoseOffset peak;
    } cases[] = {
        {ProceduralClips::Bob("Move", 0.5f, 0.2f), true, 0.5f, {{0, 0.2f}, {1, 1}, 0}},
        {ProceduralClips::Squash("Move", 0.5f, 0.1f), true, 0.5f, {{0, 0}, {1.1f, 0.9f}, 0}},
        {ProceduralClips::Lunge("Attack", 0.6f, 0.5f), false, 0.33f, {{0.5f, 0}, {1, 1}, -8}},
        {ProceduralClips::Recoil("Attack", 0.3f, 0.2f),
         false,
         0.1f,
         {{-0.2f, 0}, {0.92f, 1.08f}, 0}},
        {ProceduralClips::Blink("Idle", 3.0f), true, 0.92f, {{0, 0}, {1, 0.1f}, 0}},
    };
    for (const auto& c : cases) {
        const std::string name = c.clip.name();
        EXPECT_EQ(c.clip.loop(), c.loop) << name;
        for (const float t : {0.0f, 1.0f}) {
            const PoseOffset at = c.clip.Sample(t);
            EXPECT_EQ(at.position, rest.position) << name << " at " << t;
            EXPECT_EQ(at.scale, rest.scale) << name << " at " << t;
            EXPECT_EQ(at.rotation, rest.rotation) << name << " at " << t;
        }
        const PoseOffset peak = c.clip.Sample(c.peakTime);
        EXPECT_NEAR(peak.position.x, c.peak.position.x, kTolerance) << name;
        EXPECT_NEAR(peak.position.y, c.peak.position.y, kTolerance) << name;
        EXPECT_NEAR(peak.scale.x, c.peak.scale.x, kTolerance) << name;
        EXPECT_NEAR(peak.scale.y, c.peak.scale.y, kTolerance) << name;
        EXPECT_NEAR(peak.rotation, c.peak.rotation, kTolerance) << name;
    }
}

}  // namespace
