#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class GameObject;
class TweenNode;

// Owns the running tweens and steps them once per frame (step 8 of Runtime::RunFrame).
// Contract of Advance:
// - every root started before the call moves by its clock's step, in start order;
// - one whose target is gone is dropped without being touched;
// - callbacks may start, kill and complete tweens and destroy objects: started ones wait
//   for the next frame, and ended ones are only flagged, then freed at the end of the call.
// Nothing else frees a node, so a node stays valid while any of its callbacks runs.
class TweenRunner {
public:
    TweenRunner();
    ~TweenRunner();
    TweenRunner(const TweenRunner&) = delete;
    TweenRunner& operator=(const TweenRunner&) = delete;

    void Advance(float deltaTime, float unscaledDeltaTime);

    std::uint64_t NextId() { return nextId_++; }
    TweenNode& Start(std::unique_ptr<TweenNode> node);
    // The running root with this id, or null (ended, nested, or never made).
    TweenNode* Find(std::uint64_t id) const;
    // Hands over a root that has not moved yet, for a sequence to own; null otherwise.
    std::unique_ptr<TweenNode> Release(std::uint64_t id);
    int Kill(const GameObject& target, bool complete);
    bool IsTweening(const GameObject& target) const;
    // Running roots, for tests and statistics.
    std::size_t size() const;

private:
    // Ended or released roots stay in place (done or null) until Advance sweeps them.
    std::vector<std::unique_ptr<TweenNode>> roots_;
    std::uint64_t nextId_ = 1;
};

}  // namespace engine
