#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/AnimationClip.h"

namespace engine {

// Plays one procedural clip at a time on a target object (its own object unless
// told otherwise). It steps in Update on game time, so a pause (time scale 0)
// freezes every pose.
//
// While a clip plays the animator owns the target's local position (x, y), scale
// (x, y) and z rotation: each step writes rest pose + the clip's offset. The rest
// pose is read from the target when a clip starts from rest and written back when
// the clip ends, is stopped or is replaced. Disabling the animator (or deactivating
// its object) stops the clip. Give it a visual child as target when game code moves,
// scales or turns the object itself; position z and the x and y rotations (mirroring)
// are never touched.
class Animator : public Component {
public:
    // Runs after a non-looping clip has reached its end and the rest pose is back.
    // It may play another clip, or destroy the object.
    using ClipEndListener = std::function<void(const std::string& clipName)>;

    Animator() = default;
    explicit Animator(std::vector<AnimationClip> clips);

    // A clip of the same name is replaced.
    void AddClip(AnimationClip clip);
    bool HasClip(const std::string& name) const;
    // Seconds at speed 1; 0 (and a warning) for an unknown clip.
    float GetClipLength(const std::string& name) const;

    // Plays the clip from its start, replacing whatever played, the same clip
    // included; the pose at time 0 is applied at once. An unknown name logs a
    // warning and changes nothing.
    void Play(const std::string& name);
    // Ends the clip where it is and restores the rest pose.
    void Stop();

    // The clip last played (empty before any): it stays named after it ends or stops.
    const std::string& currentClip() const { return currentClip_; }
    bool isPlaying() const { return playing_; }
    // How far through the current clip, in [0, 1]: a looping clip wraps before 1; a
    // clip that does not loop reads 1 once it has ended.
    float normalizedTime() const { return normalizedTime_; }

    // Playback rate: 2 plays twice as fast, 0 freezes the pose where it is.
    float speed() const { return speed_; }
    void SetSpeed(float speed) { speed_ = speed; }

    // Restores the rest pose on the old target before switching.
    void SetTarget(GameObject& target);
    GameObject* target() const;

    void SetClipEndListener(ClipEndListener listener) { onClipEnd_ = std::move(listener); }

protected:
    void OnDisable() override;
    void Update() override;

private:
    const AnimationClip* FindClip(const std::string& name) const;
    void ApplyPose(const AnimationClip& clip);
    void RestoreRestPose();
    // Rest pose combined with the offset, on the driven channels only.
    void WritePose(GameObject& object, const PoseOffset& offset) const;

    // Only the channels a clip drives; the rest of the transform is never written.
    struct RestPose {
        Vector2 position;
        Vector2 scale;
        float rotation = 0.0f;
    };

    std::vector<AnimationClip> clips_;
    std::string currentClip_;
    float normalizedTime_ = 0.0f;
    float speed_ = 1.0f;
    bool playing_ = false;
    // A pose offset is on the target and rest_ holds what to put back.
    bool posed_ = false;
    RestPose rest_;
    // Null means the animator's own object.
    Ref<GameObject> target_;
    bool hasOwnTarget_ = false;
    ClipEndListener onClipEnd_;
};

}  // namespace engine
