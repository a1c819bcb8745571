/*
 * Turns elapsed time into a pass number and a position within that pass, then shows the node
 * there. Seek is the way in: a forward move that fires goes through PlayForward, which walks pass
 * by pass, and other moves go through Jump, which lands directly. Both use Locate and share
 * elapsed_, pass_, head_ and shown_, so a later step resumes where either one left off.
 */
#include "engine/tween/TweenNode.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

void TweenNode::SetDelay(float seconds) {
    delay_ = std::max(0.0f, seconds);
}

void TweenNode::SetLoops(int count, LoopType type) {
    loops_ = count < 0 ? -1 : std::max(1, count);
    loopType_ = type;
}

double TweenNode::TotalDuration() const {
    if (loopsForever()) {
        return std::numeric_limits<double>::infinity();
    }
    // The delay counts once: a delay of 0.5 and three passes of 2 seconds give 6.5.
    return delay_ + static_cast<double>(loops_) * PassDuration();
}

bool TweenNode::Halted() const {
    for (const TweenNode* node = this; node != nullptr; node = node->parent_) {
        if (node->done_) {
            return true;
        }
    }
    return false;
}

bool TweenNode::Backward(std::int64_t pass) const {
    return loopType_ == LoopType::Yoyo && pass % 2 == 1;
}

TweenNode::Spot TweenNode::Locate(double sinceDelay) const {
    const float length = PassDuration();
    const auto spot = [&](std::int64_t pass, double intoPass) {
        const auto into = static_cast<float>(std::clamp(intoPass, 0.0, double{length}));
        return Spot{pass, Backward(pass) ? length - into : into};
    };
    // The exact end belongs to the last pass: two passes of 1 second at 2.0 give pass 1 at
    // position 1 (0 when yoyoing), where the floor below would give a pass 2 that is never played.
    if (!loopsForever() && sinceDelay >= loops_ * double{length}) {
        return spot(loops_ - 1, length);
    }
    if (length <= 0.0f) {
        // Looping forever without length: one pass per move, or every frame would loop forever.
        return spot(shown_ == Shown::Playhead ? pass_ + 1 : 0, 0.0);
    }
    const auto pass = static_cast<std::int64_t>(std::floor(sinceDelay / length));
    return spot(pass, sinceDelay - static_cast<double>(pass) * length);
}

void TweenNode::Seek(double elapsed, bool fire) {
    if (!Alive()) {
        return;
    }
    elapsed = std::clamp(elapsed, 0.0, TotalDuration());
    if (fire && elapsed >= elapsed_) {
        PlayForward(elapsed);
    } else {
        Jump(elapsed);
    }
}

void TweenNode::PlayForward(double elapsed) {
    // At 0 seconds a node that has shown nothing yet must still go on, so equal times alone are
    // not enough to return.
    if (shown_ == Shown::Playhead && elapsed == elapsed_) {
        return;
    }
    const double sinceDelay = elapsed - delay_;
    if (sinceDelay < 0.0) {
        elapsed_ = elapsed;
        return;
    }
    if (shown_ == Shown::Nothing) {
        Begin();
    }
    const Spot to = Locate(sinceDelay);
    // After a rewind the passes start over, but Begin is not called again, so the start values
    // read the first time are kept.
    if (shown_ != Shown::Playhead) {
        shown_ = Shown::Playhead;
        pass_ = 0;
        head_ = kBeforeStart;
    }
    // Pass by pass, so that what lies in every pass covered runs, in order.
    const float length = PassDuration();
    // Yoyo without delay, passes of 1 second, moving from 0.75 to 2.25: Play(0.75, 1), Goto(0),
    // then Play(kBeforeStart, 0.25).
    while (true) {
        const bool last = pass_ >= to.pass;
        const bool backward = Backward(pass_);
        const float end = last ? to.position : (backward ? 0.0f : length);
        if (backward) {
            Goto(end);
        } else {
            Play(head_, end);
        }
        if (Halted()) {
            return;
        }
        head_ = end;
        if (last) {
            break;
        }
        ++pass_;
        head_ = Backward(pass_) ? length : kBeforeStart;
    }
    elapsed_ = elapsed;
    if (elapsed >= TotalDuration()) {
        // A nested node plays again when its sequence loops; only a root ends here.
        if (parent_ == nullptr) {
            done_ = true;
        }
        RunOnComplete();
    }
}

void TweenNode::Jump(double elapsed) {
    if (shown_ == Shown::Playhead && elapsed == elapsed_) {
        return;
    }
    const double sinceDelay = elapsed - delay_;
    if (sinceDelay < 0.0) {
        elapsed_ = elapsed;
        if (shown_ == Shown::Playhead) {
            shown_ = Shown::Start;
            Restore();
        }
        return;
    }
    if (shown_ == Shown::Nothing) {
        Begin();
    }
    const Spot spot = Locate(sinceDelay);
    // The state is written before Goto, which may call a setter that ends this node; nothing is
    // touched afterwards.
    shown_ = Shown::Playhead;
    pass_ = spot.pass;
    head_ = spot.position;
    elapsed_ = elapsed;
    Goto(spot.position);
}

void TweenNode::Rewind() {
    if (shown_ != Shown::Playhead || !Alive()) {
        return;
    }
    shown_ = Shown::Start;
    elapsed_ = 0.0;
    Restore();
}

void TweenNode::Complete() {
    if (done_) {
        return;
    }
    // An endless node has an infinite total, which Locate could not turn into a pass number.
    if (!Alive() || loopsForever()) {
        done_ = true;
        return;
    }
    Jump(TotalDuration());
    if (done_) {
        return;  // game code run by the jump has already killed or completed it
    }
    // Set before the action runs, so an action that kills this tween again finds it ended and does
    // not run twice.
    done_ = true;
    RunOnComplete();
}

void TweenNode::RunOnComplete() {
    if (onComplete_) {
        // A copy: the action may replace itself through the tween's handle.
        const std::function<void()> action = onComplete_;
        action();
    }
}

}  // namespace engine
