/*
 * Counts failures in a row and collects the distinct layouts among them until Clear resets both.
 */
#include "core/GenerationFailures.h"

bool GenerationFailures::Fail(int layout, int layoutCount) {
    ++inRow;
    // A set, so repeats count once: with layoutCount 3, failures on layouts 0, 0 and 2 return
    // false, and one on layout 1 then returns true.
    layouts.insert(layout);
    return static_cast<int>(layouts.size()) >= layoutCount;
}

void GenerationFailures::Clear() {
    inRow = 0;
    layouts.clear();
}
