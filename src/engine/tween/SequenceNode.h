#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenNode.h"

namespace engine {

// A timeline of child nodes and callbacks, owned by a GameObject and played as one node.
// Children keep their own delay, loops and ease; their start values are read when the
// timeline first reaches them, so a tween appended after another on the same object
// starts where that one ended.
class SequenceNode final : public TweenNode {
public:
    SequenceNode(std::uint64_t id, GameObject& owner);

    void Append(std::unique_ptr<TweenNode> child);
    // Starts with the child last appended or joined.
    void Join(std::unique_ptr<TweenNode> child);
    void AppendInterval(float seconds);
    void AppendCallback(std::function<void()> action);

    bool Alive() const override { return owner_ != nullptr; }
    const GameObject* target() const override { return owner_.get(); }

protected:
    float PassDuration() const override { return duration_; }
    void Goto(float position) override { Place(position, false, items_.size()); }
    void Play(float from, float to) override;
    void Restore() override;

private:
    // A child node or a callback, at `start` seconds into a pass.
    struct Item {
        float start;
        std::unique_ptr<TweenNode> child;
        std::function<void()> callback;
    };

    void Insert(float start, std::unique_ptr<TweenNode> child);
    // Shows every child at `position`. Items from index `firstUnreached` on that start
    // exactly there count as not yet reached (a callback runs before what follows it).
    void Place(float position, bool fire, std::size_t firstUnreached);

    Ref<GameObject> owner_;
    std::vector<Item> items_;
    float duration_ = 0.0f;
    float lastChildStart_ = 0.0f;
};

}  // namespace engine
