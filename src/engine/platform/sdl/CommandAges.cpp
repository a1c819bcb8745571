#include "engine/platform/sdl/CommandAges.h"

#include <algorithm>

#include "engine/platform/sdl/DrawList.h"

namespace engine {

void CommandAges::Record(const DrawList& frame) {
    ++frame_;
    std::erase_if(barredUntil_, [this](const Entry& entry) { return entry.second < frame_; });
    std::swap(byHash_, lastByHash_);
    hashes_.resize(frame.size());
    ages_.resize(frame.size());
    byHash_.clear();
    for (std::size_t c = 0; c < frame.size(); ++c) {
        const std::uint64_t hash = frame.Hash(c);
        const auto last = std::lower_bound(lastByHash_.begin(), lastByHash_.end(), Entry{hash, 0});
        const bool seen = last != lastByHash_.end() && last->first == hash;
        hashes_[c] = hash;
        ages_[c] = seen ? last->second + 1 : 1;
        byHash_.emplace_back(hash, ages_[c]);
    }
    std::sort(byHash_.begin(), byHash_.end());
}

void CommandAges::Bar(std::uint64_t hash, int frames) {
    barredUntil_.emplace_back(hash, frame_ + frames);
}

bool CommandAges::Barred(std::uint64_t hash) const {
    return std::any_of(barredUntil_.begin(), barredUntil_.end(),
                       [hash](const Entry& entry) { return entry.first == hash; });
}

}  // namespace engine
