#include "engine/tween/SequenceNode.h"

#include <algorithm>

namespace engine {

SequenceNode::SequenceNode(std::uint64_t id, GameObject& owner)
    : TweenNode(id), owner_(Ref<GameObject>::ForLife(&owner)) {}

void SequenceNode::Append(std::unique_ptr<TweenNode> child) {
    Insert(duration_, std::move(child));
}

void SequenceNode::Join(std::unique_ptr<TweenNode> child) {
    Insert(lastChildStart_, std::move(child));
}

void SequenceNode::AppendInterval(float seconds) {
    duration_ += std::max(0.0f, seconds);
}

void SequenceNode::AppendCallback(std::function<void()> action) {
    items_.push_back(Item{duration_, nullptr, std::move(action)});
}

void SequenceNode::Insert(float start, std::unique_ptr<TweenNode> child) {
    if (child->loopsForever()) {
        child->SetLoops(1, LoopType::Restart);  // it would hold the timeline forever
    }
    child->SetParent(this);
    const auto end = static_cast<float>(start + child->TotalDuration());
    duration_ = std::max(duration_, end);
    lastChildStart_ = start;
    items_.push_back(Item{start, std::move(child), nullptr});
}

void SequenceNode::Play(float from, float to) {
    // Callbacks are appended at the end of the timeline, so they are in time order.
    for (std::size_t i = 0; i < items_.size(); ++i) {
        const Item& item = items_[i];
        if (!item.callback || item.start <= from || item.start > to) {
            continue;
        }
        Place(item.start, true, i);
        if (Halted()) {
            return;
        }
        item.callback();
        if (Halted()) {
            return;
        }
    }
    Place(to, true, items_.size());
}

void SequenceNode::Place(float position, bool fire, std::size_t firstUnreached) {
    const auto reached = [&](std::size_t i) {
        return items_[i].start < position || (items_[i].start == position && i < firstUnreached);
    };
    // Unreached children go back to their start first, latest first, and the reached ones
    // are shown after, earliest first: where two animate the same value, the one that
    // holds the position wins.
    for (std::size_t i = items_.size(); i-- > 0;) {
        if (items_[i].child && !reached(i)) {
            items_[i].child->Rewind();
            if (Halted()) {
                return;
            }
        }
    }
    // At the end every child is at its end, even where float sums put the timeline's end
    // a hair before a child's.
    const bool atEnd = position >= duration_;
    for (std::size_t i = 0; i < items_.size(); ++i) {
        if (items_[i].child && reached(i)) {
            TweenNode& child = *items_[i].child;
            child.Seek(atEnd ? child.TotalDuration() : position - items_[i].start, fire);
            if (Halted()) {
                return;
            }
        }
    }
}

void SequenceNode::Restore() {
    for (std::size_t i = items_.size(); i-- > 0;) {
        if (items_[i].child) {
            items_[i].child->Rewind();
            if (Halted()) {
                return;
            }
        }
    }
}

}  // namespace engine
