/*
 * Steps a list of root nodes and finds them by id or by target. Advance moves each live root by
 * its clock's step and removes the ended ones when the loop is over. Kill only marks roots as done
 * and Release leaves a null slot, so indices stay valid while callbacks run.
 */
#include "engine/tween/TweenRunner.h"

#include <algorithm>

#include "engine/tween/TweenNode.h"

namespace engine {

// Defined here, like the destructor, because a unique_ptr needs the complete TweenNode to delete
// it.
TweenRunner::TweenRunner() = default;

TweenRunner::~TweenRunner() = default;

void TweenRunner::Advance(float deltaTime, float unscaledDeltaTime) {
    // Index loop up to the old end: callbacks may start tweens (and so grow the vector).
    const std::size_t count = roots_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // The node's address holds even when a callback calls Start and the vector reallocates.
        TweenNode* node = roots_[i].get();
        if (node == nullptr || node->done()) {
            continue;
        }
        if (!node->Alive()) {
            node->Halt();  // died with its target
            continue;
        }
        const float step = node->unscaled() ? unscaledDeltaTime : deltaTime;
        // A step past the end is clamped by Seek, so the node still lands exactly on its end.
        node->Seek(node->elapsed() + step, true);
    }
    std::erase_if(roots_, [](const std::unique_ptr<TweenNode>& node) {
        return node == nullptr || node->done();
    });
}

TweenNode& TweenRunner::Start(std::unique_ptr<TweenNode> node) {
    roots_.push_back(std::move(node));
    return *roots_.back();
}

TweenNode* TweenRunner::Find(std::uint64_t id) const {
    for (const std::unique_ptr<TweenNode>& node : roots_) {
        if (node != nullptr && node->id() == id) {
            return node->done() ? nullptr : node.get();
        }
    }
    return nullptr;
}

std::unique_ptr<TweenNode> TweenRunner::Release(std::uint64_t id) {
    for (std::unique_ptr<TweenNode>& node : roots_) {
        // A node waiting in its delay already has elapsed time, so it no longer counts as
        // pristine.
        if (node != nullptr && node->id() == id && !node->done() && node->pristine()) {
            return std::move(node);
        }
    }
    return nullptr;
}

int TweenRunner::Kill(const GameObject& target, bool complete) {
    int killed = 0;
    // Completing runs game code that may start tweens; those are not this call's to kill.
    const std::size_t count = roots_.size();
    for (std::size_t i = 0; i < count; ++i) {
        TweenNode* node = roots_[i].get();
        // A node whose object is gone reports a null target and matches nothing here.
        if (node == nullptr || node->done() || node->target() != &target) {
            continue;
        }
        ++killed;
        if (complete) {
            node->Complete();
        } else {
            node->Halt();
        }
    }
    return killed;
}

bool TweenRunner::IsTweening(const GameObject& target) const {
    return std::any_of(roots_.begin(), roots_.end(), [&](const std::unique_ptr<TweenNode>& node) {
        return node != nullptr && !node->done() && node->target() == &target;
    });
}

std::size_t TweenRunner::size() const {
    return static_cast<std::size_t>(std::count_if(
        roots_.begin(), roots_.end(),
        [](const std::unique_ptr<TweenNode>& node) { return node != nullptr && !node->done(); }));
}

}  // namespace engine
