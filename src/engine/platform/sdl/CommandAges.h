#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace engine {

class DrawList;

// How many frames in a row each command of a frame has been drawn unchanged,
// known by the command's hash; and which commands are kept out of the back for
// a while, having been in the way of something that moved.
class CommandAges {
public:
    // Takes the frame's commands; the first frame of a command is age 1.
    void Record(const DrawList& frame);
    std::uint64_t hash(std::size_t index) const { return hashes_[index]; }
    int age(std::size_t index) const { return ages_[index]; }

    // Keeps the command out for this many frames of Record.
    void Bar(std::uint64_t hash, int frames);
    bool Barred(std::uint64_t hash) const;

private:
    using Entry = std::pair<std::uint64_t, int>;  // hash, age or frame

    std::vector<std::uint64_t> hashes_;
    std::vector<int> ages_;
    std::vector<Entry> byHash_;      // the last frame's, sorted by hash
    std::vector<Entry> lastByHash_;  // scratch for the next
    std::vector<Entry> barredUntil_;
    int frame_ = 0;
};

}  // namespace engine
