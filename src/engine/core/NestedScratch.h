#pragma once

#include <cstddef>
#include <deque>
#include <vector>

namespace engine {

// Scratch lists for a call that may run again inside itself (an OnEnable that
// activates another object): each nesting level borrows a list of its own, and
// every list keeps its capacity, so that warm calls allocate nothing.
template <class T>
class NestedScratch {
public:
    // The borrowed list, empty at first; emptied and given back when the lease ends.
    class Lease {
    public:
        Lease(const Lease&) = delete;
        Lease& operator=(const Lease&) = delete;
        ~Lease() {
            list_.clear();
            --owner_.depth_;
        }
        std::vector<T>& list() { return list_; }

    private:
        friend class NestedScratch;
        Lease(NestedScratch& owner, std::vector<T>& list) : owner_(owner), list_(list) {}

        NestedScratch& owner_;
        std::vector<T>& list_;
    };

    Lease Borrow() {
        if (depth_ == lists_.size()) {
            lists_.emplace_back();  // a deque: the lists lent further out stay put
        }
        return Lease(*this, lists_[depth_++]);
    }

private:
    std::deque<std::vector<T>> lists_;
    std::size_t depth_ = 0;
};

}  // namespace engine
