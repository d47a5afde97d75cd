/*
 * Pins how the engine's JSON functions write, read, compare and merge values. Expected results are
 * mostly given as compact text, which also fixes the order of members, as objects keep the order
 * in which names were added. Tables hold the small cases, while generated objects and arrays
 * repeat the rules at sizes where a different way of searching could be used.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/Json.h"

using engine::Json;

namespace {
// Reports a failure with the text and the reason, then returns null so that the calling test can
// go on without an empty optional.
Json Parse(const std::string& text) {
    std::string error;
    auto value = engine::JsonParse(text, error);
    EXPECT_TRUE(value) << text << ": " << error;
    return value.value_or(Json());
}
}  // namespace

TEST(Json, DumpIsCompactAndKeepsMemberOrder) {
    Json j = Json::object();
    // "b" is added before "a", so output sorted by name would fail the comparison.
    j["b"] = 1;
    j["a"] = Json::array({true, nullptr, "x"});
    j["c"] = Json::object();
    EXPECT_EQ(engine::JsonDump(j), R"({"b":1,"a":[true,null,"x"],"c":{}})");
}

TEST(Json, StringsEscapeOnlyWhatReadersNeed) {
    struct Case {
        std::string text, written;
    };
    // Quotes, backslashes and control characters are escaped, with short forms where JSON has
    // them. DEL and the slash stay as they are. The separators U+0085, U+2028 and U+2029 are
    // escaped although JSON does not require it, while other valid UTF-8 is written directly. The
    // number of replacement characters depends on the damage: one for the cut sequence, two for
    // the overlong form, three for the surrogate.
    const Case cases[] = {
        {"plain", R"("plain")"},
        {"a\"b\\c", R"("a\"b\\c")"},
        {"\b\f\n\r\t", R"("\b\f\n\r\t")"},
        {std::string("\x01\x1f", 2) + std::string(1, '\0'), R"("\u0001\u001f\u0000")"},
        {"\x7f/", "\"\x7f/\""},
        {"\xC2\x85|\xE2\x80\xA8|\xE2\x80\xA9", R"("\u0085|\u2028|\u2029")"},
        {"Привет ÷ 😀 é", "\"Привет ÷ 😀 é\""},
        // Bytes that are not UTF-8 (a cut sequence, a lone continuation, an overlong form, a surrogate)
        // become U+FFFD so the file still parses.
        {"ab\xD0", "\"ab\xEF\xBF\xBD\""},
        {"\x80x", "\"\xEF\xBF\xBDx\""},
        {"\xC0\xAF", "\"\xEF\xBF\xBD\xEF\xBF\xBD\""},
        {"\xED\xA0\x80", "\"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\""},
    };
    for (const Case& c : cases) {
        const std::string written = engine::JsonDump(Json(c.text));
        EXPECT_EQ(written, c.written);
        std::string error;
        // Whatever bytes went in, the text written must be valid JSON again.
        EXPECT_TRUE(engine::JsonParse(written, error)) << written << ": " << error;
    }
    // The escaped line separators read back as the same characters.
    EXPECT_EQ(Parse(engine::JsonDump(Json("\xE2\x80\xA8"))).get<std::string>(), "\xE2\x80\xA8");
}

TEST(Json, NumbersKeepTheirKind) {
    struct Case {
        Json value;
        const char* text;
    };
    // A floating value keeps its ".0" so that it does not read back as an integer. JsonFloat
    // prints the shortest text for a float: 0.1f widened to double would otherwise show as
    // 0.10000000149011612. NaN and infinity have no JSON form and become null.
    const Case cases[] = {
        {Json(12.0), "12.0"},       {Json(-0.5), "-0.5"},          {Json(engine::JsonFloat(0.1f)), "0.1"},
        {Json(1e21), "1e+21"},      {Json(12), "12"},              {Json(-2147483648LL), "-2147483648"},
        {Json(18446744073709551615ULL), "18446744073709551615"}, {Json(std::nan("")), "null"},
        {Json(INFINITY), "null"},
    };
    for (const Case& c : cases) EXPECT_EQ(engine::JsonDump(c.value), c.text);
}

TEST(Json, ParseReportsWhyATextIsNotJson) {
    std::string error;
    // Covers empty and cut texts, a trailing comma, a missing comma, a byte that is not UTF-8, a
    // broken word and a second value after the first.
    for (const char* text : {"", "{", "{\"a\":1,}", "[1 2]", "{\"a\":\"\xff\"}", "nul", "{} {}"}) {
        // Cleared each time, so that every text has to produce its own message.
        error.clear();
        EXPECT_FALSE(engine::JsonParse(text, error)) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
    // A UTF-8 byte order mark in front is skipped and is not an error.
    EXPECT_TRUE(engine::JsonParse("\xEF\xBB\xBF{\"a\":1}", error));
}

TEST(Json, DeepEqualIgnoresMemberOrderButNotItemOrder) {
    struct Case {
        const char *a, *b;
        bool equal;
    };
    // Two number rows guard against careless conversion. As an unsigned 64-bit value -1 would
    // equal 18446744073709551615, and as a double 9007199254740993, which is 2^53 + 1, would round
    // to 9007199254740992.
    const Case cases[] = {
        {R"({"x":1,"y":{"p":[1,2],"q":null}})", R"({"y":{"q":null,"p":[1,2]},"x":1})", true},
        {"[1,2]", "[2,1]", false},
        {"3", "3.0", true},
        {"3", "\"3\"", false},
        {"null", "false", false},
        {"0", "false", false},
        {R"({"x":1})", R"({"x":1,"y":2})", false},
        {R"({"x":1,"y":2})", R"({"x":1,"z":2})", false},
        {"[[1,[2]]]", "[[1,[2]]]", true},
        {"[[1,[2]]]", "[[1,[3]]]", false},
        {"[]", "{}", false},
        {"\"a\"", "\"a\"", true},
        // numbers by their exact value
        {"1e2", "100", true},
        {"-1", "18446744073709551615", false},
        {"9007199254740993", "9007199254740992.0", false},
        {"-0.0", "0", true},
        {"0.5", "0.50", true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(engine::JsonDeepEqual(Parse(c.a), Parse(c.b)), c.equal) << c.a << " vs " << c.b;
        // Compared the other way round too, since an extra member on one side could be missed if
        // just the other side's names were looked up.
        EXPECT_EQ(engine::JsonDeepEqual(Parse(c.b), Parse(c.a)), c.equal) << c.b << " vs " << c.a;
    }
}

// Objects too large to scan are matched by name all the same.
TEST(Json, LargeObjectsAndArraysFollowTheSameRules) {
    const auto name = [](const char* prefix, int i) { return std::string(prefix).append(std::to_string(i)); };
    Json forward = Json::object(), backward = Json::object(), defaults = Json::object(), file = Json::object();
    // Both objects get m0 to m999 with equal values, one upwards and the other downwards.
    for (int i = 0; i < 1000; ++i) {
        forward[name("m", i)] = i;
        backward[name("m", 999 - i)] = 999 - i;
    }
    EXPECT_TRUE(engine::JsonDeepEqual(forward, backward));
    // A single different value among a thousand must be found.
    backward["m500"] = -1;
    EXPECT_FALSE(engine::JsonDeepEqual(forward, backward));

    Json items = Json::array();
    // The same 3000 months are added twice, so the merge has to recognise 3000 repeats.
    for (int round = 0; round < 2; ++round)
        for (int i = 0; i < 3000; ++i) items.push_back(Json{{"year", 2000 + i / 12}, {"month", i % 12 + 1}});
    for (int i = 0; i < 40; ++i) defaults[name("d", i)] = i;
    defaults["list"] = Json::array({Json{{"month", 1}, {"year", 2000}}});
    // The file has the even names d0 to d3998. Twenty of them, d0 to d38, are also among the 40
    // defaults, which gives 40 + 2000 - 20 names plus the list.
    for (int i = 0; i < 2000; ++i) file[name("d", i * 2)] = -i;
    file["list"] = items;
    engine::JsonMerge(defaults, std::move(file));
    ASSERT_EQ(defaults.size(), 40u + 1 + 2000 - 20);
    EXPECT_EQ(defaults["d38"], -19);
    // An odd number, so the file does not have it and the default stays.
    EXPECT_EQ(defaults["d39"], 39);
    EXPECT_EQ(defaults["d3998"], -1999);
    const Json& list = defaults["list"];
    ASSERT_EQ(list.size(), 3000u);
    // The default's item has its month first and equals the file's first item, so it stays as it
    // is and the file's copy is dropped. The following items keep the file's member order.
    EXPECT_EQ(engine::JsonDump(list[0]), R"({"month":1,"year":2000})");
    EXPECT_EQ(engine::JsonDump(list[1]), R"({"year":2000,"month":2})");
    EXPECT_EQ(engine::JsonDump(list[2999]), R"({"year":2249,"month":12})");
}

TEST(Json, ARepeatedNameKeepsItsFirstPlaceAndTakesTheLastValue) {
    EXPECT_EQ(engine::JsonDump(Parse(R"({"a":1,"b":2,"a":{"x":3}})")), R"({"a":{"x":3},"b":2})");
    std::string text = "{";
    // A hundred names and then k7 once more, so the rule for repeated names is also tested in a
    // large object. The size stays 100.
    for (int i = 0; i < 100; ++i) text += "\"k" + std::to_string(i) + "\":" + std::to_string(i) + ",";
    text += R"("k7":"again"})";
    const Json large = Parse(text);
    EXPECT_EQ(large.size(), 100u);
    EXPECT_EQ(large["k7"], "again");
    EXPECT_EQ(large.begin().key(), "k0");
}

TEST(Json, ParseRefusesNestingThatWouldExhaustTheStack) {
    const auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    std::string error;
    // 100000 open brackets must end in an error, not in a stack overflow. The limit also holds for
    // arrays inside an object, as the next call shows.
    EXPECT_FALSE(engine::JsonParse(nested(100000), error));
    EXPECT_NE(error.find("nested deeper than 512"), std::string::npos) << error;
    EXPECT_FALSE(engine::JsonParse("{\"a\":" + nested(600) + "}", error));
    const Json deepest = Parse(nested(engine::JsonMaxDepth));
    // Copying, comparing and destroying a value recurse as well, so the deepest accepted nesting
    // has to survive these too.
    EXPECT_TRUE(engine::JsonDeepEqual(deepest, Json(deepest)));
}

TEST(Json, MergeFollowsTheFileOverTheDefaults) {
    struct Case {
        const char *defaults, *file, *merged;
    };
    // Null has two outcomes: in the first row "a":null leaves the default 1, while the new name
    // "c" is added with its null. In the array row [1,1,2] with [2,3,1,3], the default's own
    // repeat stays, 2 and 1 are already there, and 3 is added once, giving [1,1,2,3].
    const Case cases[] = {
        // Members in the file's order; new ones at the end; nulls keep the default.
        {R"({"a":1,"b":2})", R"({"b":5,"c":null,"a":null})", R"({"a":1,"b":5,"c":null})"},
        // Objects merge recursively; a missing entry keeps its default.
        {R"({"cur":{"Coins":0,"Hints":0}})", R"({"cur":{"Coins":50}})", R"({"cur":{"Coins":50,"Hints":0}})"},
        {R"({"cur":{"Coins":0,"Hints":0}})", R"({"cur":null})", R"({"cur":{"Coins":0,"Hints":0}})"},
        // A value of another kind replaces the default.
        {R"({"g":null})", R"({"g":{"stage":3}})", R"({"g":{"stage":3}})"},
        {R"({"o":{"x":1}})", R"({"o":[1]})", R"({"o":[1]})"},
        {R"({"n":1})", R"({"n":"one"})", R"({"n":"one"})"},
        // Arrays by union: the default's items stay, the file's new items follow once each.
        {R"({"l":[]})", R"({"l":[3,3,5]})", R"({"l":[3,5]})"},
        {R"({"l":[1,1,2]})", R"({"l":[2,3,1,3]})", R"({"l":[1,1,2,3]})"},
        {R"({"l":[]})", R"({"l":[{"y":1,"m":2},{"m":2,"y":1},{"y":1,"m":3}]})", R"({"l":[{"y":1,"m":2},{"y":1,"m":3}]})"},
        {R"({"l":[[1,2]]})", R"({"l":[[2,1],[1,2]]})", R"({"l":[[1,2],[2,1]]})"},
        // Names are matched exactly.
        {R"({"a":1})", R"({"A":2})", R"({"a":1,"A":2})"},
    };
    for (const Case& c : cases) {
        // The merge changes its first argument in place, so each row starts from a freshly parsed
        // default.
        Json target = Parse(c.defaults);
        engine::JsonMerge(target, Parse(c.file));
        EXPECT_EQ(engine::JsonDump(target), c.merged) << c.file;
    }
}
