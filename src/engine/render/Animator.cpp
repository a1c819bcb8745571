/*
 * Steps a named clip and writes its sampled offset over a remembered rest pose. Play or Update
 * moves normalizedTime_ and hands the clip to ApplyPose, which captures the rest pose on the first
 * write and goes through WritePose. RestoreRestPose undoes that and clears posed_, so it has to
 * run before the clip or target changes. Stop, Play, SetTarget and OnDisable all pass through it.
 */
#include "engine/render/Animator.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

Animator::Animator(std::vector<AnimationClip> clips) {
    for (AnimationClip& clip : clips) {
        AddClip(std::move(clip));
    }
}

void Animator::AddClip(AnimationClip clip) {
    for (AnimationClip& existing : clips_) {
        if (existing.name() == clip.name()) {
            // Replaced in place. If this clip is playing, the next Update finds the new one by
            // name and carries on from the same normalizedTime_.
            existing = std::move(clip);
            return;
        }
    }
    clips_.push_back(std::move(clip));
}

const AnimationClip* Animator::FindClip(const std::string& name) const {
    for (const AnimationClip& clip : clips_) {
        if (clip.name() == name) {
            return &clip;
        }
    }
    return nullptr;
}

bool Animator::HasClip(const std::string& name) const {
    return FindClip(name) != nullptr;
}

float Animator::GetClipLength(const std::string& name) const {
    if (const AnimationClip* clip = FindClip(name)) {
        return clip->length();
    }
    Debug::LogWarning("Animator on '" + gameObject().name() + "' has no clip '" + name + "'");
    return 0.0f;
}

void Animator::Play(const std::string& name) {
    const AnimationClip* clip = FindClip(name);
    if (clip == nullptr) {
        Debug::LogWarning("Animator on '" + gameObject().name() + "' cannot play '" + name +
                          "': no such clip");
        return;
    }
    // Restoring clears posed_, so ApplyPose below captures the rest pose afresh from an
    // undisturbed transform and not from the old clip's offset.
    RestoreRestPose();
    currentClip_ = name;
    normalizedTime_ = 0.0f;
    playing_ = true;
    ApplyPose(*clip);
}

void Animator::Stop() {
    playing_ = false;
    RestoreRestPose();
}

void Animator::SetTarget(GameObject& target) {
    // Must come before target_ changes, because target() still has to return the object that rest_
    // was read from.
    RestoreRestPose();
    target_ = target;
    hasOwnTarget_ = true;
    if (const AnimationClip* clip = playing_ ? FindClip(currentClip_) : nullptr) {
        ApplyPose(*clip);
    }
}

GameObject* Animator::target() const {
    // The flag decides, not a null target_: once a target has been set, a null reference gives
    // null here and posing is skipped, with no fallback to the own object.
    return hasOwnTarget_ ? target_.get() : &gameObject();
}

void Animator::OnDisable() {
    Stop();
}

void Animator::Update() {
    // Looked up by name on each step, since AddClip may reallocate clips_ and leave a stored
    // pointer dangling.
    const AnimationClip* clip = playing_ ? FindClip(currentClip_) : nullptr;
    if (clip == nullptr) {
        return;
    }
    normalizedTime_ += Time::deltaTime() * speed_ / clip->length();
    if (clip->loop()) {
        // Taking away the floor wraps both ways: 1.25 becomes 0.25, and with a negative speed
        // -0.25 becomes 0.75.
        normalizedTime_ -= std::floor(normalizedTime_);
    } else if (normalizedTime_ >= 1.0f) {
        normalizedTime_ = 1.0f;
        // Stopped before the listener runs, so a Play from inside it is not undone afterwards.
        Stop();
        // Both copied: the listener may replace itself, or play another clip, while it runs.
        const std::string ended = currentClip_;
        if (const ClipEndListener listener = onClipEnd_) {
            listener(ended);
        }
        // Nothing may touch members or clip after the listener, which can change the clip list or
        // destroy the object.
        return;
    } else if (normalizedTime_ < 0.0f) {
        // A negative speed holds a non-looping clip at its start; it still counts as playing and
        // the listener is not called.
        normalizedTime_ = 0.0f;
    }
    ApplyPose(*clip);
}

void Animator::ApplyPose(const AnimationClip& clip) {
    GameObject* object = target();
    if (object == nullptr) {
        return;
    }
    // Captured once per posing. Reading it on every step would take in the last offset and make
    // the pose drift.
    if (!posed_) {
        const Transform& t = object->transform();
        rest_ = {t.localPosition(), t.localScale(), t.localEulerAngles().z};
        posed_ = true;
    }
    WritePose(*object, clip.Sample(normalizedTime_));
}

void Animator::RestoreRestPose() {
    if (!posed_) {
        return;
    }
    posed_ = false;
    if (GameObject* object = target()) {
        // Relies on a default PoseOffset being neutral: position and rotation 0, scale 1.
        WritePose(*object, {});
    }
}

void Animator::WritePose(GameObject& object, const PoseOffset& offset) const {
    Transform& t = object.transform();
    const Vector3 position = t.localPosition();
    const Vector3 scale = t.localScale();
    const Vector3 euler = t.localEulerAngles();
    t.SetLocalPosition(
        {rest_.position.x + offset.position.x, rest_.position.y + offset.position.y, position.z});
    t.SetLocalScale({rest_.scale.x * offset.scale.x, rest_.scale.y * offset.scale.y, scale.z});
    t.SetLocalEulerAngles({euler.x, euler.y, rest_.rotation + offset.rotation});
}

}  // namespace engine
