#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Math.h"
#include "engine/tween/Ease.h"

namespace engine {

class Component;
class GameObject;

// Tweens: a value moved to a target over a duration, and sequences of them.
//
//   Tween press = tween::Scale(button, {0.95f, 0.95f, 1.0f}, 0.2f)
//                     .SetUnscaledTime()
//                     .OnComplete([this] { pressed_ = false; });
//   const EaseParams bounce{.amplitude = 1.5f, .period = 0.3f};
//   tween::NewSequence(panel)
//       .Append(tween::LocalMove(panel, shown, 0.3f).SetEase(Ease::OutElastic, bounce))
//       .AppendInterval(2.0f)
//       .AppendCallback([] { Debug::Log("panel shown"); });
//
// Contract:
// - A tween first moves in the first frame step after it is made (one made by a tween
//   callback waits for the next frame). It reads its start value when it starts, after
//   its delay; it eases OutQuad unless told otherwise.
// - A tween keeps its target as a Ref and dies with it: the target is checked before each
//   step, a dead one is never touched, and a tween that died runs no OnComplete.
// - Game time (the default) follows Time::timeScale and freezes at 0; unscaled time does not.
// - Callbacks (OnComplete, sequence callbacks, a value tween's setter) may start tweens,
//   kill any tween and destroy any object, the tween's target included.
// - Tweens keep running while their object is inactive; stop them with Kill.

// How a looping tween starts its next pass: from the start again, or back the way it came.
enum class LoopType : std::int32_t { Restart, Yoyo };

// What Tween and Sequence handles share: the playback settings and control. A handle is a
// plain id, safe to copy and keep across frames; once its tween has ended (completed,
// killed, died with its target) or moved into a sequence, IsActive() is false and every
// other call does nothing.
template <class Self>
class TweenControls {
public:
    // Seconds on the tween's own clock before it starts (once, not before every loop).
    // Delay and loops are fixed once the tween has moved: later calls log a warning.
    Self& SetDelay(float seconds);
    // How many passes in all: 1 (the default) plays once, -1 forever. A Yoyo tween plays
    // every second pass backwards, its ease mirrored in time.
    Self& SetLoops(int count, LoopType type = LoopType::Restart);
    Self& SetUnscaledTime(bool unscaled = true);
    // Runs once, when the last pass ends (never for a tween looping forever) or when the
    // tween is killed with complete.
    Self& OnComplete(std::function<void()> action);
    // Stops the tween where it is. With complete it first jumps to where its last pass ends
    // and runs OnComplete (sequence callbacks on the way are skipped); a tween looping
    // forever has no end and just stops.
    void Kill(bool complete = false) const;
    bool IsActive() const;

    std::uint64_t id() const { return id_; }

protected:
    TweenControls() = default;
    explicit TweenControls(std::uint64_t id) : id_(id) {}

private:
    Self& self() { return static_cast<Self&>(*this); }

    std::uint64_t id_ = 0;
};

// A handle to one tween. Default-constructed, it refers to nothing.
class Tween : public TweenControls<Tween> {
public:
    Tween() = default;
    explicit Tween(std::uint64_t id) : TweenControls(id) {}

    Tween& SetEase(Ease ease, const EaseParams& params = {});
};

// A handle to a timeline of tweens, pauses and callbacks, played as one tween. It dies
// with its owner, and Kill(owner) kills it. Build it in the frame it is made: once it has
// started, adding to it logs an error and changes nothing.
class Sequence : public TweenControls<Sequence> {
public:
    Sequence() = default;
    explicit Sequence(std::uint64_t id) : TweenControls(id) {}

    // Adds a tween (or sequence) that has not started yet at the end of the timeline. It
    // then belongs to the sequence: it plays on the sequence's clock, its own handle no
    // longer controls it, Kill(target) no longer finds it, and a tween set to loop
    // forever plays once. Its OnComplete runs every time the sequence plays it to its end.
    template <class T>
    Sequence& Append(const TweenControls<T>& item) {
        return Add(item.id(), false);
    }
    // Like Append, but starts together with the tween last appended or joined.
    template <class T>
    Sequence& Join(const TweenControls<T>& item) {
        return Add(item.id(), true);
    }
    Sequence& AppendInterval(float seconds);
    // Runs when the sequence plays past this point (on forward passes only, when yoyoing).
    Sequence& AppendCallback(std::function<void()> action);

private:
    Sequence& Add(std::uint64_t itemId, bool join);
};

namespace tween {

// World position, local position and local scale of the target's Transform, all three
// axes, from their value when the tween starts.
Tween Move(GameObject& target, Vector3 to, float seconds);
Tween LocalMove(GameObject& target, Vector3 to, float seconds);
Tween Scale(GameObject& target, Vector3 to, float seconds);
// A float from `from` to `to`, handed to the setter at every step (fades, fill amounts).
// It dies with its owner, and Kill(owner's object) kills it.
Tween Value(Component& owner, float from, float to, float seconds,
            std::function<void(float)> setter);
Sequence NewSequence(GameObject& owner);

// Kills (see TweenControls::Kill) every tween and sequence of the target: the tweens that
// move it, the value tweens owned by its components and the sequences it owns. Returns how
// many there were.
int Kill(const GameObject& target, bool complete = false);
bool IsTweening(const GameObject& target);

}  // namespace tween
}  // namespace engine
