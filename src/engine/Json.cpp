#include "engine/Json.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

namespace engine {

namespace {

constexpr char Hex[] = "0123456789abcdef";

void AppendUnicodeEscape(std::string& out, uint32_t codePoint) {
    out += "\\u";
    for (int shift = 12; shift >= 0; shift -= 4) out += Hex[(codePoint >> shift) & 0xF];
}

// Length of the well-formed UTF-8 sequence at `i` and its code point, or 0 when it is not one.
size_t DecodeUtf8(std::string_view s, size_t i, uint32_t& codePoint) {
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char lead = byte(i);
    size_t length;
    uint32_t minimum;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, minimum = 0x80, codePoint = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, minimum = 0x800, codePoint = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, minimum = 0x10000, codePoint = lead & 0x07;
    } else {
        return 0;
    }
    if (i + length > s.size()) return 0;
    for (size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return 0;
        codePoint = (codePoint << 6) | (byte(i + k) & 0x3F);
    }
    if (codePoint < minimum || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) return 0;
    return length;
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
    if (!std::isfinite(value)) {
        out += "null";
        return;
    }
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    const std::string_view text(buffer, static_cast<size_t>(result.ptr - buffer));
    out += text;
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
        default: out += "null"; break;
    }
}

void UnionArray(Json& target, const Json& source) {
    for (const Json& item : source) {
        bool present = false;
        for (const Json& existing : target) {
            if (JsonDeepEqual(existing, item)) {
                present = true;
                break;
            }
        }
        if (!present) target.push_back(item);
    }
}

}  // namespace

std::string JsonDump(const Json& value) {
    std::string out;
    AppendValue(out, value);
    return out;
}

std::optional<Json> JsonParse(std::string_view text, std::string& error) {
    bool tooDeep = false;
    const auto limitDepth = [&](int depth, Json::parse_event_t, Json&) {
        if (depth > JsonMaxDepth) tooDeep = true;
        return !tooDeep;
    };
    try {
        Json value = Json::parse(text.begin(), text.end(), limitDepth);
        if (!tooDeep) return value;
        error = "nested deeper than " + std::to_string(JsonMaxDepth) + " levels";
    } catch (const Json::exception& e) {
        error = e.what();
    }
    return std::nullopt;
}

bool JsonDeepEqual(const Json& a, const Json& b) {
    std::vector<std::pair<const Json*, const Json*>> pending{{&a, &b}};
    while (!pending.empty()) {
        const auto [x, y] = pending.back();
        pending.pop_back();
        if (x->is_number() && y->is_number()) {
            if (*x != *y) return false;
        } else if (x->type() != y->type() || x->size() != y->size()) {
            return false;
        } else if (x->is_object()) {
            for (const auto& [key, member] : x->items()) {
                const auto other = y->find(key);
                if (other == y->end()) return false;
                pending.emplace_back(&member, &*other);
            }
        } else if (x->is_array()) {
            for (size_t i = 0; i < x->size(); ++i) pending.emplace_back(&(*x)[i], &(*y)[i]);
        } else if (*x != *y) {
            return false;
        }
    }
    return true;
}

void JsonMerge(Json& target, const Json& source) {
    if (!target.is_object() || !source.is_object()) return;
    for (const auto& [key, value] : source.items()) {
        const auto existing = target.find(key);
        if (existing == target.end()) {
            target[key] = value;
        } else if (value.is_null()) {
            continue;
        } else if (existing->is_object() && value.is_object()) {
            JsonMerge(*existing, value);
        } else if (existing->is_array() && value.is_array()) {
            UnionArray(*existing, value);
        } else {
            *existing = value;
        }
    }
}

double JsonFloat(float value) {
    char buffer[32];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
    double widened = value;
    std::from_chars(buffer, written.ptr, widened);
    return widened;
}

}  // namespace engine
