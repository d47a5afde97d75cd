/*
 * Pins down the order, counts and exceptions of PriorityQueue: the lowest number is served first
 * and equal numbers leave in arrival order.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/PriorityQueue.h"

using TraventCore::PriorityQueue;

TEST(PriorityQueue, SmallestPriorityLeavesFirstAndEqualPrioritiesInArrivalOrder) {
    PriorityQueue<int, std::string> q;
    q.Enqueue(7, "x");
    q.Enqueue(7, "y");
    q.Enqueue(2, "z");
    EXPECT_EQ(q.Count(), 2);  // priorities, not items
    // The current priority lags behind the contents: it is 0 before the first access although 2
    // waits in front, and still 7 after the last item has left.
    EXPECT_EQ(q.GetCurrentPriority(), 0);
    EXPECT_EQ(q.Peek(), "z");
    EXPECT_EQ(q.Dequeue(), "z");
    EXPECT_EQ(q.Dequeue(), "x");
    EXPECT_EQ(q.Dequeue(), "y");
    EXPECT_EQ(q.GetCurrentPriority(), 7);
    EXPECT_EQ(q.Count(), 0);
    EXPECT_THROW(q.Dequeue(), std::out_of_range);
    EXPECT_THROW(q.Peek(), std::out_of_range);
}

TEST(PriorityQueue, PrintsEachPriorityWithItsItems) {
    PriorityQueue<int, std::string> q;
    EXPECT_EQ(q.ToString(), "");
    q.Enqueue(2, "a");
    q.Enqueue(2, "b");
    EXPECT_EQ(q.ToString(), "2  : \n      a  \n      b  \n\n");
    EXPECT_EQ(q.GetHashCode(), 0x6970156D);
    EXPECT_THROW(q.Equals(q), std::logic_error);
}
