/*
 * Adds lines to a list limited to three and compares its joined text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "devtools/LogList.h"

TEST(LogList, KeepsTheMostRecentLinesAndCountsTheDroppedOnesInOneLineAhead) {
    struct Case {
        std::vector<std::string> added;
        std::string joined;
    };
    // Seven lines leave the last three and a count of four: the notice goes in front and takes
    // none of the three slots.
    const Case cases[] = {
        {{}, ""},
        {{"a"}, "a"},
        {{"", "b"}, "|b"},
        {{"a", "b", "c"}, "a|b|c"},
        {{"a", "b", "c", "d"}, "Earlier lines dropped: 1|b|c|d"},
        {{"a", "b", "c", "d", "e", "f", "g"}, "Earlier lines dropped: 4|e|f|g"},
    };
    for (const Case& c : cases) {
        LogList list(3);
        for (const std::string& line : c.added) list.Add(line);
        EXPECT_EQ(list.Joined("|"), c.joined);
        EXPECT_LE(list.Lines().size(), 3u);
    }
}
