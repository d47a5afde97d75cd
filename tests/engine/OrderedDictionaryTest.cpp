/*
 * Takes one dictionary through inserting, overwriting, removing, adding again, copying and
 * clearing, and checks after the steps that look-ups and order still agree.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/OrderedDictionary.h"

using engine::OrderedDictionary;

// Past a few entries look-ups go through an index, which must follow every change of the entries.
TEST(OrderedDictionary, ManyEntriesKeepTheirOrderAndAreFoundAfterEveryChange) {
    OrderedDictionary<std::string, int> entries;
    for (int i = 0; i < 500; ++i) entries["id" + std::to_string(i)] = i;
    entries["id7"] = 70;
    EXPECT_EQ(entries.Count(), 500u);
    EXPECT_EQ(*entries.Find("id7"), 70);
    EXPECT_EQ(entries.Find("id500"), nullptr);

    EXPECT_TRUE(entries.Remove("id3"));
    EXPECT_FALSE(entries.ContainsKey("id3"));
    // Keys from both sides of the removed one: a stale position would give a wrong value from
    // "id4" on.
    for (int i : {0, 2, 4, 250, 499}) EXPECT_EQ(*entries.Find("id" + std::to_string(i)), i) << i;
    entries["id3"] = 3;
    EXPECT_EQ(entries.Count(), 500u);
    // A key added again goes to the end, not back to its old place.
    EXPECT_EQ((entries.end() - 1)->first, "id3");
    EXPECT_EQ(entries.begin()->first, "id0");

    OrderedDictionary<std::string, int> copy = entries;
    // Changing the copy must leave the original's entries and look-ups alone.
    copy["id9"] = -9;
    EXPECT_EQ(*entries.Find("id9"), 9);
    EXPECT_EQ(*copy.Find("id9"), -9);
    EXPECT_FALSE(copy == entries);
    copy["id9"] = 9;
    EXPECT_TRUE(copy == entries);

    entries.Clear();
    EXPECT_EQ(entries.Find("id1"), nullptr);
    entries["id1"] = 1;
    EXPECT_EQ(*entries.Find("id1"), 1);
}
