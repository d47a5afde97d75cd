/*
 * Turns JSON trees into text and back, and compares and merges them. Writing walks the tree
 * recursively and appends to one string, while reading lets the library's SAX events drive a
 * builder that grows the tree in place. Objects are ordered lists of name and value pairs, so
 * parsing and merging share one lookup helper that scans short objects and indexes long ones.
 * Comparison, hashing and array union rest on one normal form for numbers, and hashing must stay
 * in step with comparison: values that compare equal have to hash equal.
 */
#include "engine/Json.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/PositionIndex.h"
#include "engine/Utf8.h"

namespace engine {

namespace {

constexpr char Hex[] = "0123456789abcdef";

// Writes exactly four hex digits, so just code points up to 0xFFFF fit, which holds for the
// control characters and line separators passed in. For 0x2028 the shifts 12, 8, 4 and 0 pick the
// digits 2, 0, 2 and 8.
void AppendUnicodeEscape(std::string& out, uint32_t codePoint) {
    out += "\\u";
    for (int shift = 12; shift >= 0; shift -= 4) out += Hex[(codePoint >> shift) & 0xF];
}

void AppendString(std::string& out, std::string_view s) {
    out += '"';
    for (size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        if (c < 0x80) {
            switch (c) {
                case '"': out += "\\\""; break;
                case '\\': out += "\\\\"; break;
                case '\b': out += "\\b"; break;
                case '\f': out += "\\f"; break;
                case '\n': out += "\\n"; break;
                case '\r': out += "\\r"; break;
                case '\t': out += "\\t"; break;
                default:
                    if (c < 0x20) AppendUnicodeEscape(out, c);
                    else out += static_cast<char>(c);
            }
            ++i;
            continue;
        }
        uint32_t codePoint = 0;
        const size_t length = DecodeUtf8(s, i, codePoint);
        // One bad byte gives one U+FFFD and decoding resumes at the very next byte, so valid text
        // after a damaged sequence is kept.
        if (length == 0) {
            out += "\xEF\xBF\xBD";
            ++i;
        } else {
            // Line separators that some JavaScript readers take as the end of a line.
            if (codePoint == 0x85 || codePoint == 0x2028 || codePoint == 0x2029) AppendUnicodeEscape(out, codePoint);
            else out.append(s.substr(i, length));
            i += length;
        }
    }
    out += '"';
}

void AppendFloat(std::string& out, double value) {
    // JSON has no notation for infinity or NaN.
    if (!std::isfinite(value)) {
        out += "null";
        return;
    }
    char buffer[32];
    // Gives the shortest text that reads back as the same double. The buffer is large enough: a
    // long case such as -2.2250738585072014e-308 takes 24 characters.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    const std::string_view text(buffer, static_cast<size_t>(result.ptr - buffer));
    out += text;
    // Without a point or an exponent the number would be read back as an integer. So 12 becomes
    // 12.0, while 0.5 and 1e+30 stay as they are.
    if (text.find_first_of(".e") == std::string_view::npos) out += ".0";
}

void AppendValue(std::string& out, const Json& value) {
    using Type = Json::value_t;
    switch (value.type()) {
        case Type::boolean: out += value.get<bool>() ? "true" : "false"; break;
        case Type::number_integer: out += std::to_string(value.get<int64_t>()); break;
        case Type::number_unsigned: out += std::to_string(value.get<uint64_t>()); break;
        case Type::number_float: AppendFloat(out, value.get<double>()); break;
        case Type::string: AppendString(out, value.get_ref<const std::string&>()); break;
        case Type::array: {
            out += '[';
            bool first = true;
            for (const Json& item : value) {
                if (!first) out += ',';
                first = false;
                AppendValue(out, item);
            }
            out += ']';
            break;
        }
        case Type::object: {
            out += '{';
            bool first = true;
            for (const auto& [key, member] : value.items()) {
                if (!first) out += ',';
                first = false;
                AppendString(out, key);
                out += ':';
                AppendValue(out, member);
            }
            out += '}';
            break;
        }
        // Takes null, and also binary and discarded values, which have no JSON text of their own.
        default: out += "null"; break;
    }
}

// An object's members by position (the object's own operator[] takes names).
using Members = Json::object_t::Container;

// The member of that name among the first `count` members, or null: a scan while they are few,
// else the index, brought up to date with them first. So an object of tens of thousands of members
// costs no more per member than a small one.
Json* FindMember(Members& members, size_t count, PositionIndex& index, const std::string& name) {
    constexpr size_t ScanLimit = 16;
    const std::hash<std::string> hash;
    // Up to 16 members the index stays empty. The first lookup among 17 adds positions 0 to 16 in
    // one go, and later lookups add just what was appended since. This relies on members keeping
    // their position and name once indexed.
    if (count <= ScanLimit) {
        for (size_t i = 0; i < count; ++i)
            if (members[i].first == name) return &members[i].second;
        return nullptr;
    }
    while (index.Count() < count) index.Add(hash(members[index.Count()].first), index.Count());
    // Two names may share a hash, so the name itself is compared as well.
    const size_t at = index.Find(hash(name), [&](size_t position) { return members[position].first == name; });
    return at == PositionIndex::None ? nullptr : &members[at].second;
}

// A number by its value: a whole number that fits 64 bits as that integer, any other as its double,
// so 3 and 3.0 are one value and -1 is never 2^64 - 1.
struct NumberValue {
    enum class Kind { Negative, NonNegative, Real } kind;
    // The value itself for NonNegative, its two's complement for Negative and the raw bits of the
    // double for Real. -1 and 2^64 - 1 therefore have the same bits and differ by kind alone.
    uint64_t bits;
    bool operator==(const NumberValue&) const = default;
};

NumberValue ValueOf(const Json& number) {
    using Kind = NumberValue::Kind;
    // Has to come before the integer test, which the library also answers with true for unsigned
    // numbers. Read as int64_t, a value above 2^63 - 1 would turn negative.
    if (number.is_number_unsigned()) return {Kind::NonNegative, number.get<uint64_t>()};
    if (number.is_number_integer()) {
        const int64_t i = number.get<int64_t>();
        return i < 0 ? NumberValue{Kind::Negative, static_cast<uint64_t>(i)} : NumberValue{Kind::NonNegative, static_cast<uint64_t>(i)};
    }
    const double d = number.get<double>();
    // The range is checked before the casts below because converting a double that does not fit is
    // undefined. Both bounds are exact doubles: -2^63 still fits, 2^64 no longer does. NaN fails
    // the first test and infinity the range, so both end up as Real; -0.0 is not below zero and
    // becomes the integer 0.
    if (d == std::trunc(d) && d >= -0x1p63 && d < 0x1p64)
        return d < 0 ? NumberValue{Kind::Negative, static_cast<uint64_t>(static_cast<int64_t>(d))}
                     : NumberValue{Kind::NonNegative, static_cast<uint64_t>(d)};
    uint64_t bits;
    // Equality of Real numbers is equality of bits, so a NaN equals one with the same bits, unlike
    // with the double's own comparison.
    std::memcpy(&bits, &d, sizeof bits);
    return {Kind::Real, bits};
}

// Folds a value into a running hash. Seed and value are treated differently, so the order of
// folding matters, as the items of an array need.
size_t Mix(size_t seed, size_t value) { return PositionIndex::Spread(seed ^ (value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2))); }

// Equal for deep-equal values: members are summed, so their order does not count.
size_t HashOf(const Json& value) {
    // The three number types share one tag. With their own tags 3 and 3.0 would hash apart
    // although they compare equal, and a union would keep both.
    const size_t type = static_cast<size_t>(value.is_number() ? Json::value_t::number_float : value.type());
    switch (value.type()) {
        case Json::value_t::boolean: return Mix(type, value.get<bool>());
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned:
        case Json::value_t::number_float: {
            const NumberValue number = ValueOf(value);
            return Mix(Mix(type, static_cast<size_t>(number.kind)), number.bits);
        }
        case Json::value_t::string: return Mix(type, std::hash<std::string>{}(value.get_ref<const std::string&>()));
        case Json::value_t::array: {
            size_t hash = type;
            for (const Json& item : value) hash = Mix(hash, HashOf(item));
            return hash;
        }
        case Json::value_t::object: {
            size_t sum = 0;
            for (const auto& [key, member] : value.get_ref<const Json::object_t&>())
                sum += Mix(std::hash<std::string>{}(key), HashOf(member));
            return Mix(type, sum);
        }
        // Null, and also binary data, whose content is not hashed. Such values collide, and the
        // deep comparison that follows a hash match tells them apart.
        default: return type;
    }
}

// Needs equally many members on both sides, which JsonDeepEqual checks first: the first loop
// indexes y up to the size of x. As names within an object are distinct, finding each name of x in
// y then leaves nothing over in y. For names a, b, c against a, c, b the loop settles a and the
// map settles the other two.
bool ObjectsDeepEqual(const Members& x, const Members& y) {
    // Both usually list their members in one order; the rest is matched by name.
    size_t same = 0;
    for (; same < x.size() && x[same].first == y[same].first; ++same)
        if (!JsonDeepEqual(x[same].second, y[same].second)) return false;
    if (same == x.size()) return true;
    std::unordered_map<std::string_view, const Json*> rest;
    for (size_t i = same; i < y.size(); ++i) rest.emplace(y[i].first, &y[i].second);
    for (size_t i = same; i < x.size(); ++i) {
        const auto other = rest.find(x[i].first);
        if (other == rest.end() || !JsonDeepEqual(x[i].second, *other->second)) return false;
    }
    return true;
}

// Appends the source's items that are not there yet: [1, 2] and [2.0, 3, 3] give [1, 2, 3].
// Accepted items are indexed too, which is why the second 3 is dropped. Duplicates the target
// already had stay.
void UnionArray(Json& target, Json&& source) {
    Json::array_t& items = target.get_ref<Json::array_t&>();
    PositionIndex index;
    index.Reserve(items.size() + source.size());
    for (size_t i = 0; i < items.size(); ++i) index.Add(HashOf(items[i]), i);
    for (Json& item : source) {
        const size_t hash = HashOf(item);
        if (index.Find(hash, [&](size_t position) { return JsonDeepEqual(items[position], item); }) != PositionIndex::None)
            continue;
        // Must precede the push: items.size() is still the position the item is about to take.
        index.Add(hash, items.size());
        items.push_back(std::move(item));
    }
}

// Builds the tree as the parser reads it, refusing deep nesting before it is built. A name repeated
// in one object keeps its first place and takes the last value.
class TreeBuilder {
public:
    Json root;
    std::string error;

    // The handlers tell the parser whether to go on; a false return stops it and makes sax_parse
    // return false.
    bool null() { return Place(nullptr); }
    bool boolean(bool value) { return Place(value); }
    bool number_integer(Json::number_integer_t value) { return Place(value); }
    bool number_unsigned(Json::number_unsigned_t value) { return Place(value); }
    bool number_float(Json::number_float_t value, const Json::string_t&) { return Place(value); }
    bool string(Json::string_t& value) { return Place(std::move(value)); }
    bool binary(Json::binary_t& value) { return Place(Json::binary(std::move(value))); }
    bool start_object(size_t) { return Open(Json::object()); }
    bool start_array(size_t) { return Open(Json::array()); }
    // One pending name is enough for all levels: a nested container uses it up when it is placed
    // in its parent, before its own first key arrives.
    bool key(Json::string_t& name) {
        pendingName = std::move(name);
        return true;
    }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }
    bool parse_error(size_t, const std::string&, const Json::exception& e) {
        error = e.what();
        return false;
    }

private:
    struct Container {
        Json* value;
        PositionIndex index;  // of an object's members
    };

    // Stores a value where the innermost open container expects it, or as the root when none is
    // open. The reference returned is to its final place, which Open needs in order to fill a
    // nested container later.
    Json& Put(Json value) {
        if (open.empty()) return root = std::move(value);
        Container& parent = open.back();
        if (parent.value->is_array()) return parent.value->get_ref<Json::array_t&>().emplace_back(std::move(value));
        Members& members = parent.value->get_ref<Json::object_t&>();
        // For {"a":1,"b":2,"a":3} the third member overwrites the first, giving {"a":3,"b":2}.
        // Position and name do not change, so the index stays valid.
        if (Json* repeated = FindMember(members, members.size(), parent.index, pendingName)) return *repeated = std::move(value);
        return members.emplace_back(std::move(pendingName), std::move(value)).second;
    }
    bool Place(Json value) {
        Put(std::move(value));
        return true;
    }
    bool Open(Json container) {
        // With a limit of 512 the 512th nested container still opens and the 513th is refused.
        if (open.size() >= static_cast<size_t>(JsonMaxDepth)) {
            error = "nested deeper than " + std::to_string(JsonMaxDepth) + " levels";
            return false;
        }
        // A container's place stays put while it is open: its parent grows only after it closes.
        open.push_back({&Put(std::move(container)), {}});
        return true;
    }
    bool Close() {
        open.pop_back();
        return true;
    }

    std::vector<Container> open;
    std::string pendingName;
};

}  // namespace

std::string JsonDump(const Json& value) {
    std::string out;
    AppendValue(out, value);
    return out;
}

std::optional<Json> JsonParse(std::string_view text, std::string& error) {
    TreeBuilder builder;
    // False means either a syntax error or a refused nesting depth; both have left their reason in
    // the builder. On success the caller's error text is not touched.
    if (Json::sax_parse(text.begin(), text.end(), &builder)) return std::move(builder.root);
    error = builder.error;
    return std::nullopt;
}

bool JsonDeepEqual(const Json& a, const Json& b) {
    // Numbers come first because 3 and 3.0 have different library types and would fail the type
    // test below.
    if (a.is_number() && b.is_number()) return ValueOf(a) == ValueOf(b);
    if (a.type() != b.type() || a.size() != b.size()) return false;
    if (a.is_object()) return ObjectsDeepEqual(a.get_ref<const Json::object_t&>(), b.get_ref<const Json::object_t&>());
    if (a.is_array()) {
        for (size_t i = 0; i < a.size(); ++i)
            if (!JsonDeepEqual(a[i], b[i])) return false;
        return true;
    }
    return a == b;
}

// Merging {"a":null,"b":[1,2],"c":null} into {"a":1,"b":[1]} gives {"a":1,"b":[1,2],"c":null}: a
// null does not replace a value, but is added under a new name. If either side is not an object,
// nothing happens. The source's values are moved out, so it should not be read afterwards.
void JsonMerge(Json& target, Json&& source) {
    if (!target.is_object() || !source.is_object()) return;
    // Every member of the source would be added in its order: the result is the source.
    if (target.empty()) {
        target = std::move(source);
        return;
    }
    Members& members = target.get_ref<Json::object_t&>();
    Members& added = source.get_ref<Json::object_t&>();
    // The source's names differ from each other, so only the target's own members can match one.
    const size_t own = members.size();
    members.reserve(own + added.size());
    PositionIndex index;
    for (auto& [key, value] : added) {
        Json* existing = FindMember(members, own, index, key);
        if (!existing) {
            members.emplace_back(key, std::move(value));
        } else if (value.is_null()) {
            continue;
        } else if (existing->is_object() && value.is_object()) {
            JsonMerge(*existing, std::move(value));
        } else if (existing->is_array() && value.is_array()) {
            UnionArray(*existing, std::move(value));
        } else {
            *existing = std::move(value);
        }
    }
}

void JsonAppendMember(Json& object, std::string name, Json value) {
    // Goes through the underlying vector because the ordered map's own emplace searches for the
    // name first. A name that is already present would end up in the object twice.
    static_cast<Members&>(object.get_ref<Json::object_t&>()).emplace_back(std::move(name), std::move(value));
}

// Widening 0.1f directly gives 0.10000000149011612; going through its shortest text "0.1" gives
// the double 0.1. The plain conversion is the starting value and remains if the text cannot be
// read back.
double JsonFloat(float value) {
    char buffer[32];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
    double widened = value;
    std::from_chars(buffer, written.ptr, widened);
    return widened;
}

}  // namespace engine
