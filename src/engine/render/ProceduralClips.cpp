/*
 * Builds each clip the same way: an AnimationClip made from a name, a length and a loop flag, then
 * a few keyed curves. Key times run from 0 to 1, so one shape fits a clip of any length. The calls
 * share no state and return a new clip by value.
 */
#include "engine/render/ProceduralClips.h"

namespace engine {

using Channel = AnimationClip::Channel;

AnimationClip ProceduralClips::Bob(std::string name, float length, float height) {
    AnimationClip clip(std::move(name), length, true);
    clip.SetCurve(Channel::PositionY, {{0.0f, 0.0f}, {0.5f, height}, {1.0f, 0.0f}});
    return clip;
}

AnimationClip ProceduralClips::Squash(std::string name, float length, float amount) {
    AnimationClip clip(std::move(name), length, true);
    clip.SetCurve(Channel::ScaleX, {{0.0f, 1.0f}, {0.5f, 1.0f + amount}, {1.0f, 1.0f}});
    // Height moves opposite to width: an amount of 0.2 gives 1.2 wide and 0.8 high at the halfway
    // key.
    clip.SetCurve(Channel::ScaleY, {{0.0f, 1.0f}, {0.5f, 1.0f - amount}, {1.0f, 1.0f}});
    return clip;
}

// With a distance of 2, x goes to -0.3 at 12 %, to 2 at 33 %, then back to 0.
AnimationClip ProceduralClips::Lunge(std::string name, float length, float distance) {
    constexpr float kLeanDegrees = -8.0f;  // clockwise: the head leads the strike
    AnimationClip clip(std::move(name), length, false);
    // A short wind-up back sells the dart forward.
    clip.SetCurve(Channel::PositionX,
                  {{0.0f, 0.0f}, {0.12f, -0.15f * distance}, {0.33f, distance}, {1.0f, 0.0f}});
    clip.SetCurve(Channel::RotationZ, {{0.0f, 0.0f}, {0.33f, kLeanDegrees}, {1.0f, 0.0f}});
    return clip;
}

AnimationClip ProceduralClips::Recoil(std::string name, float length, float distance) {
    constexpr float kSquash = 0.08f;
    AnimationClip clip(std::move(name), length, false);
    clip.SetCurve(Channel::PositionX, {{0.0f, 0.0f}, {0.1f, -distance}, {1.0f, 0.0f}});
    clip.SetCurve(Channel::ScaleX, {{0.0f, 1.0f}, {0.1f, 1.0f - kSquash}, {1.0f, 1.0f}});
    clip.SetCurve(Channel::ScaleY, {{0.0f, 1.0f}, {0.1f, 1.0f + kSquash}, {1.0f, 1.0f}});
    return clip;
}

AnimationClip ProceduralClips::Blink(std::string name, float length) {
    AnimationClip clip(std::move(name), length, true);
    // Full height is held up to 0.85, so in a 4 s clip the blink fills the last 0.6 s.
    clip.SetCurve(Channel::ScaleY, {{0.0f, 1.0f}, {0.85f, 1.0f}, {0.92f, 0.1f}, {1.0f, 1.0f}});
    return clip;
}

}  // namespace engine
