#pragma once

#include <string>

#include "engine/render/AnimationClip.h"

namespace engine {

// Ready-made clips for walking and attacking figures. Lengths are seconds,
// distances world units, amounts fractions of the rest scale. "Forward" is local
// +x, so a figure mirrored by its parent lunges and recoils the way it faces.
// Every clip starts and ends at the rest pose, so changing clips never jumps.
class ProceduralClips {
public:
    // Looping: rises `height` and settles back once per length (a walk or hover).
    static AnimationClip Bob(std::string name, float length, float height);
    // Looping: widens by `amount` while it flattens, and back (a crawl, a breath).
    static AnimationClip Squash(std::string name, float length, float amount);
    // Once: darts `distance` forward in the first third with a slight lean, then
    // eases back (a melee strike).
    static AnimationClip Lunge(std::string name, float length, float distance);
    // Once: kicks `distance` back at once with a slight squash, then eases home (a
    // shot leaving a bow, a gun or a catapult).
    static AnimationClip Recoil(std::string name, float length, float distance);
    // Looping: closes to a slit and opens again quickly near the end of each length
    // (eyes; an idle tell).
    static AnimationClip Blink(std::string name, float length);
};

}  // namespace engine
