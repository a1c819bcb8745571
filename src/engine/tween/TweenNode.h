#pragma once

#include <cstdint>
#include <functional>

#include "engine/tween/Tween.h"

namespace engine {

class GameObject;

// A node of the tween tree: one tween, or a sequence of nodes. It turns the time since it
// started (delay and loops included) into a playhead within one pass and shows its value
// there. The TweenRunner owns the roots; a sequence owns its children, which never outlive
// it, so a child may point at its parent.
//
// Calls into game code (setters, callbacks) may kill or complete this node or its root,
// start tweens and destroy objects. After each one a node checks Halted() and, when it is
// set, returns without touching its state again. Objects are freed only at the end of the
// frame, so a target that was alive when a step began stays alive for the whole step.
class TweenNode {
public:
    explicit TweenNode(std::uint64_t id) : id_(id) {}
    virtual ~TweenNode() = default;
    TweenNode(const TweenNode&) = delete;
    TweenNode& operator=(const TweenNode&) = delete;

    std::uint64_t id() const { return id_; }

    void SetDelay(float seconds);
    void SetLoops(int count, LoopType type);
    void SetUnscaledTime(bool unscaled) { unscaled_ = unscaled; }
    void SetOnComplete(std::function<void()> action) { onComplete_ = std::move(action); }
    bool unscaled() const { return unscaled_; }
    bool loopsForever() const { return loops_ < 0; }

    // Seconds from the start to the end of the last pass, delay included; infinite when
    // looping forever.
    double TotalDuration() const;
    double elapsed() const { return elapsed_; }
    // Has not moved yet: it may still go into a sequence, and a sequence may still grow.
    bool pristine() const { return shown_ == Shown::Nothing && elapsed_ == 0.0; }

    // Moves to `elapsed` seconds since the start (clamped to the total). A forward move
    // with fire plays every pass on the way, running sequence callbacks and the
    // OnComplete of nested nodes, and OnComplete at the end; any other move jumps silently.
    void Seek(double elapsed, bool fire);
    // Shows the value from before the start again (nothing when it never started).
    void Rewind();
    // Roots only: jumps to the end, stops, then runs OnComplete. A node that loops forever
    // or whose target is gone just stops.
    void Complete();
    // Roots only: stops for good where it is.
    void Halt() { done_ = true; }
    bool done() const { return done_; }
    // This node or one of its parents has stopped.
    bool Halted() const;
    void SetParent(const TweenNode* parent) { parent_ = parent; }

    // What the node animates or belongs to still exists.
    virtual bool Alive() const = 0;
    // The object Kill(target) matches; null once it is gone.
    virtual const GameObject* target() const = 0;

protected:
    // Seconds of one pass.
    virtual float PassDuration() const = 0;
    // The playhead enters the node for the first time: start values are read here.
    virtual void Begin() {}
    // Shows the node `position` seconds into a pass, silently.
    virtual void Goto(float position) = 0;
    // Plays forward within a pass from `from` (kBeforeStart: from before the pass began) to
    // `to`, running whatever lies on the way.
    virtual void Play(float /*from*/, float to) { Goto(to); }
    // Shows the value from before the start.
    virtual void Restore() = 0;

    static constexpr float kBeforeStart = -1.0f;

private:
    // What the node last showed: nothing yet, its value before the start, or the playhead.
    enum class Shown { Nothing, Start, Playhead };
    struct Spot {
        std::int64_t pass;
        float position;
    };

    bool Backward(std::int64_t pass) const;
    Spot Locate(double sinceDelay) const;
    void Jump(double elapsed);
    void PlayForward(double elapsed);
    void RunOnComplete();

    std::uint64_t id_;
    float delay_ = 0.0f;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    bool unscaled_ = false;
    std::function<void()> onComplete_;
    const TweenNode* parent_ = nullptr;
    bool done_ = false;

    Shown shown_ = Shown::Nothing;
    double elapsed_ = 0.0;
    std::int64_t pass_ = 0;
    float head_ = kBeforeStart;
};

}  // namespace engine
