/*
 * Matches each frame's commands with the last frame's by hash to count how long they have stayed
 * the same, and keeps a list of barred hashes. Record must run once a frame, since it also moves
 * the frame counter that the bars are timed by.
 */
#include "engine/platform/sdl/CommandAges.h"

#include <algorithm>

#include "engine/platform/sdl/DrawList.h"

namespace engine {

void CommandAges::Record(const DrawList& frame) {
    ++frame_;
    std::erase_if(bars_, [this](const BarEntry& bar) { return bar.forgotten <= frame_; });
    std::swap(byHash_, lastByHash_);
    hashes_.resize(frame.size());
    ages_.resize(frame.size());
    byHash_.clear();
    for (std::size_t c = 0; c < frame.size(); ++c) {
        const std::uint64_t hash = frame.Hash(c);
        // Ages start at 1, so an entry with age 0 sorts before any real one with this hash, and
        // the search lands on the youngest of duplicates.
        const auto last = std::lower_bound(lastByHash_.begin(), lastByHash_.end(), Entry{hash, 0});
        const bool seen = last != lastByHash_.end() && last->first == hash;
        hashes_[c] = hash;
        ages_[c] = seen ? last->second + 1 : 1;
        byHash_.emplace_back(hash, ages_[c]);
    }
    std::sort(byHash_.begin(), byHash_.end());
}

void CommandAges::Bar(std::uint64_t hash, int first, int again) {
    const auto known = std::find_if(bars_.begin(), bars_.end(),
                                    [hash](const BarEntry& bar) { return bar.hash == hash; });
    if (known == bars_.end()) {
        // With first 30 and again 300, a bar at frame 100 lasts to 130 and is remembered until
        // 430; another at 200 lasts to 500.
        bars_.push_back({hash, frame_ + first, frame_ + first + again});
        return;
    }
    known->until = frame_ + again;
    known->forgotten = known->until + again;
}

bool CommandAges::Barred(std::uint64_t hash) const {
    return std::any_of(bars_.begin(), bars_.end(), [this, hash](const BarEntry& bar) {
        return bar.hash == hash && bar.until >= frame_;
    });
}

}  // namespace engine
