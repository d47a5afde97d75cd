#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

// Objects keep their members in the order they were added or read.
using Json = nlohmann::ordered_json;

// Compact text (no spaces, no line breaks). Strings escape quotes, backslashes, control characters
// and U+0085, U+2028, U+2029 and keep every other character as it is; a byte sequence that is not
// UTF-8 is written as U+FFFD, so the text always parses again. Floats always carry a fraction
// (12.0) and a non-finite float is written as null.
std::string JsonDump(const Json& value);

// Deeper texts are refused: copying and comparing trees recurses once per level.
constexpr int JsonMaxDepth = 512;

// Parses a whole text; on failure returns nothing and says why in `error`. A name repeated in one
// object keeps its first place and takes its last value. The time taken grows with the length of
// the text alone, however many members an object has.
std::optional<Json> JsonParse(std::string_view text, std::string& error);

// Same JSON type and value, numbers compared by exact value (3 equals 3.0); objects with the same
// member names and deep-equal values in any order; arrays with deep-equal items in the same order.
bool JsonDeepEqual(const Json& a, const Json& b);

// Merges the object `source` into the object `target` (taking the source's values), member by
// member in the source's order: a
// member the target lacks is added; a null keeps the target's value; two objects merge by these
// rules; two arrays merge by union (the source's items not deep-equal to one already present are
// appended); otherwise the source's value replaces the target's. Each member and item is looked up
// once, by name or by hash, so large objects and arrays merge in time that grows with their size.
void JsonMerge(Json& target, Json&& source);

// Adds a member at the end of an object without searching it, for a caller whose names are known to
// differ (a dictionary's keys): adding n members by name would cost n x n comparisons.
void JsonAppendMember(Json& object, std::string name, Json value);

// The double whose shortest text is the float's shortest text, so 0.1f is written as 0.1.
double JsonFloat(float value);

}  // namespace engine
