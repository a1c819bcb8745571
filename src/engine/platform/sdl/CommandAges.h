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

    // Keeps the command out for `first` frames of Record, or for `again` frames
    // when it was kept out before and that ended less than `again` frames ago:
    // what was met once, by something that appeared and then stayed, comes back
    // soon; what is met again and again (a tower enemies walk behind) stays out.
    void Bar(std::uint64_t hash, int first, int again);
    bool Barred(std::uint64_t hash) const;

private:
    using Entry = std::pair<std::uint64_t, int>;  // hash, age
    struct BarEntry {
        std::uint64_t hash;
        int until;      // the last frame it is kept out
        int forgotten;  // from this frame on, a new bar is a first one again
    };

    std::vector<std::uint64_t> hashes_;
    std::vector<int> ages_;
    std::vector<Entry> byHash_;      // the last frame's, sorted by hash
    std::vector<Entry> lastByHash_;  // scratch for the next
    std::vector<BarEntry> bars_;
    int frame_ = 0;
};

}  // namespace engine
