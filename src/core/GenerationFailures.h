#pragma once

#include <set>

// Board generations that failed one after another, and the layouts they failed on.
struct GenerationFailures {
    // Failures in a row after which a start takes a fresh seed, and past which it also moves on to a
    // layout that has not failed yet in the row.
    static constexpr int bound = 3;

    int inRow = 0;
    std::set<int> layouts;

    // Notes a failure on a layout; true when each of layoutCount layouts has failed in this row.
    bool Fail(int layout, int layoutCount);
    // A board was built, or the start gave up.
    void Clear();
};
