/*
 * Checks that nested borrows from one store get separate lists, and that a list given back is lent
 * again empty but with its memory kept.
 */
#include "engine/core/NestedScratch.h"

#include <gtest/gtest.h>

namespace {

TEST(NestedScratch, EachLevelBorrowsItsOwnEmptyListThatKeepsItsCapacity) {
    engine::NestedScratch<int> scratch;
    const int* outerBuffer = nullptr;
    {
        auto outer = scratch.Borrow();
        outer.list().assign({1, 2, 3});
        outerBuffer = outer.list().data();
        for (int depth = 0; depth < 40; ++depth) {  // deep enough to grow the store
            auto inner = scratch.Borrow();
            EXPECT_TRUE(inner.list().empty());
            inner.list().push_back(depth);
        }
        EXPECT_EQ(outer.list(), (std::vector<int>{1, 2, 3})) << "an inner level left it alone";
    }
    auto again = scratch.Borrow();
    EXPECT_TRUE(again.list().empty());
    // One element fits in the memory left from three, so the buffer must not move before the
    // addresses are compared.
    again.list().push_back(7);
    EXPECT_EQ(again.list().data(), outerBuffer) << "the first level's list was reused";
}

}  // namespace
