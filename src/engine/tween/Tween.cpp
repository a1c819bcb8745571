/*
 * Implements the tween handles and the functions that create them. Creating a tween builds a node,
 * gives it to the TweenRunner and returns a handle with the node's id; later calls look the node
 * up by that id. If it is no longer found, the setters do nothing and still return the handle, so
 * chains keep working. Adding a tween to a sequence moves its node from the runner into the
 * sequence.
 */
#include "engine/tween/Tween.h"

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/tween/FloatTweenNode.h"
#include "engine/tween/SequenceNode.h"
#include "engine/tween/TransformTweenNode.h"
#include "engine/tween/TweenRunner.h"

namespace engine {

namespace {

// Needs a current Runtime. Find checks for one first, while creating tweens and the calls for a
// whole GameObject come straight here.
TweenRunner& Runner() {
    return Runtime::Current().subsystem<TweenRunner>();
}

// Handles may outlive the Runtime (a component's field killed in its OnDestroy at the end
// of a run); with no Runtime there is nothing left to control.
TweenNode* Find(std::uint64_t id) {
    return Runtime::Exists() ? Runner().Find(id) : nullptr;
}

// Puts a fresh id before the given arguments, so StartNode<SequenceNode>(owner) constructs
// SequenceNode(id, owner). The runner takes ownership and the caller keeps only the id.
template <class Node, class... Args>
std::uint64_t StartNode(Args&&... args) {
    TweenRunner& runner = Runner();
    return runner.Start(std::make_unique<Node>(runner.NextId(), std::forward<Args>(args)...)).id();
}

// The tween, while its timing may still change: a playhead already placed would
// otherwise jump back or forth.
TweenNode* Unstarted(std::uint64_t id, std::string_view setting) {
    // A tween that is not found gives null silently; only one that has already started logs a
    // warning.
    TweenNode* node = Find(id);
    if (node != nullptr && !node->pristine()) {
        Debug::LogWarning("Tween: " + std::string(setting) +
                          " can only be set before the tween starts; ignored");
        return nullptr;
    }
    return node;
}

// The sequence, while it may still grow; null (and an error in the log) otherwise.
SequenceNode* Growable(std::uint64_t id) {
    // The cast gives null both for a missing node and for one that is not a sequence, so both end
    // in the error below.
    auto* sequence = dynamic_cast<SequenceNode*>(Find(id));
    if (sequence == nullptr || !sequence->pristine()) {
        Debug::LogError("Sequence: can only add to a sequence that has not started yet");
        return nullptr;
    }
    return sequence;
}

Tween StartTransformTween(GameObject& target, TransformTweenNode::Property property, Vector3 to,
                          float seconds) {
    return Tween(StartNode<TransformTweenNode>(target, property, to, seconds));
}

}  // namespace

template <class Self>
Self& TweenControls<Self>::SetDelay(float seconds) {
    if (TweenNode* node = Unstarted(id_, "delay")) {
        node->SetDelay(seconds);
    }
    return self();
}

template <class Self>
Self& TweenControls<Self>::SetLoops(int count, LoopType type) {
    if (TweenNode* node = Unstarted(id_, "loops")) {
        node->SetLoops(count, type);
    }
    return self();
}

template <class Self>
Self& TweenControls<Self>::SetUnscaledTime(bool unscaled) {
    // Uses Find and not Unstarted, so the clock can be switched while the tween is running.
    if (TweenNode* node = Find(id_)) {
        node->SetUnscaledTime(unscaled);
    }
    return self();
}

template <class Self>
Self& TweenControls<Self>::OnComplete(std::function<void()> action) {
    if (TweenNode* node = Find(id_)) {
        node->SetOnComplete(std::move(action));
    }
    return self();
}

template <class Self>
void TweenControls<Self>::Kill(bool complete) const {
    TweenNode* node = Find(id_);
    if (node == nullptr) {
        return;
    }
    if (complete) {
        node->Complete();
    } else {
        node->Halt();
    }
}

template <class Self>
bool TweenControls<Self>::IsActive() const {
    return Find(id_) != nullptr;
}

// The member templates are defined in this source file, so each handle type must be instantiated
// here or its calls will not link.
template class TweenControls<Tween>;
template class TweenControls<Sequence>;

Tween& Tween::SetEase(Ease ease, const EaseParams& params) {
    // A sequence has no ease of its own, so the cast fails and the call is ignored. A running
    // tween is accepted and follows the new curve from its next step.
    if (auto* node = dynamic_cast<EasedTweenNode*>(Find(id()))) {
        node->SetEase(ease, params);
    }
    return *this;
}

Sequence& Sequence::Add(std::uint64_t itemId, bool join) {
    // Checked before the item is released: once out of the runner, the item would be destroyed on
    // an early return.
    SequenceNode* sequence = Growable(id());
    if (sequence == nullptr) {
        return *this;
    }
    // A sequence cannot own itself, so its own id is treated like an item that cannot be released.
    std::unique_ptr<TweenNode> item = itemId == id() ? nullptr : Runner().Release(itemId);
    if (item == nullptr) {
        Debug::LogError("Sequence: can only add a tween that has not started yet");
        return *this;
    }
    // After children of 2 s and 1 s are appended, a joined item starts at 2 s, beside the second,
    // and an appended one at 3 s.
    if (join) {
        sequence->Join(std::move(item));
    } else {
        sequence->Append(std::move(item));
    }
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (SequenceNode* sequence = Growable(id())) {
        // Only the end of the timeline moves: a Join after the interval still starts with the last
        // child, not after the gap.
        sequence->AppendInterval(seconds);
    }
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> action) {
    SequenceNode* sequence = Growable(id());
    // An empty action is dropped without a log entry.
    if (sequence != nullptr && action) {
        sequence->AppendCallback(std::move(action));
    }
    return *this;
}

namespace tween {

Tween Move(GameObject& target, Vector3 to, float seconds) {
    return StartTransformTween(target, TransformTweenNode::Property::Position, to, seconds);
}

Tween LocalMove(GameObject& target, Vector3 to, float seconds) {
    return StartTransformTween(target, TransformTweenNode::Property::LocalPosition, to, seconds);
}

Tween Scale(GameObject& target, Vector3 to, float seconds) {
    return StartTransformTween(target, TransformTweenNode::Property::LocalScale, to, seconds);
}

Tween Value(Component& owner, float from, float to, float seconds,
            std::function<void(float)> setter) {
    // The node calls its setter unchecked at every step, and calling an empty std::function
    // throws.
    if (!setter) {
        Debug::LogError("tween::Value: no setter given; nothing to tween");
        return Tween();
    }
    return Tween(StartNode<FloatTweenNode>(owner, from, to, seconds, std::move(setter)));
}

// The sequence is handed to the runner while still empty, so its items must be added before it
// starts.
Sequence NewSequence(GameObject& owner) {
    return Sequence(StartNode<SequenceNode>(owner));
}

int Kill(const GameObject& target, bool complete) {
    return Runner().Kill(target, complete);
}

bool IsTweening(const GameObject& target) {
    return Runner().IsTweening(target);
}

}  // namespace tween
}  // namespace engine
