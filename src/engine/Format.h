/*
 * Turns values into text through the ToText overloads and fills numbered placeholders with the
 * results. Format converts all its arguments to strings first, and FormatImpl then copies the
 * pattern in one pass, putting in those strings by index.
 */
#pragma once

#include <charconv>
#include <concepts>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/Math.h"

namespace engine {

// Text forms used by log lines and labels: whole numbers in decimal, reals in their shortest
// round-trip form ("0.25", "12"), booleans as "True"/"False", vectors as "(x, y)".
inline std::string ToText(std::string_view s) { return std::string(s); }
inline std::string ToText(const std::string& s) { return s; }
// A null pointer becomes empty text, since building a std::string from null is undefined.
inline std::string ToText(const char* s) { return s ? std::string(s) : std::string(); }
inline std::string ToText(char c) { return std::string(1, c); }
inline std::string ToText(bool b) { return b ? "True" : "False"; }
// Small integer types such as uint8_t land here and print as numbers: 65 gives "65", not "A".
template <std::integral T>
    requires(!std::same_as<T, bool> && !std::same_as<T, char>)
std::string ToText(T v) { return std::to_string(v); }
template <std::floating_point T>
std::string ToText(T v) {
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}
inline std::string ToText(Vector2 v) { return "(" + ToText(v.x) + ", " + ToText(v.y) + ")"; }
inline std::string ToText(Vector3 v) { return "(" + ToText(v.x) + ", " + ToText(v.y) + ", " + ToText(v.z) + ")"; }

namespace detail {
template <class... Args>
std::string FormatImpl(std::string_view pattern, const std::string* args, size_t count) {
    std::string out;
    out.reserve(pattern.size() + 16);
    for (size_t i = 0; i < pattern.size(); ++i) {
        char c = pattern[i];
        if (c == '{') {
            size_t close = pattern.find('}', i);
            if (close != std::string_view::npos && close > i + 1) {
                size_t index = 0;
                bool digits = true;
                for (size_t k = i + 1; k < close; ++k) {
                    if (pattern[k] < '0' || pattern[k] > '9') { digits = false; break; }
                    // "{12}" reads as 0 * 10 + 1 = 1, then 1 * 10 + 2 = 12.
                    index = index * 10 + static_cast<size_t>(pattern[k] - '0');
                }
                // An index past the last argument, or a non-digit as in "{0:x}", falls through and
                // the brace is copied. Inserted text is not scanned again, so a "{1}" inside an
                // argument stays.
                if (digits && index < count) {
                    out += args[index];
                    i = close;
                    continue;
                }
            }
        }
        out += c;
    }
    return out;
}
}  // namespace detail

// Replaces "{0}", "{1}", ... with the text forms of the arguments; other braces stay as they are.
template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
    // An array of zero length is not valid C++, hence the separate branch.
    if constexpr (sizeof...(Args) == 0) {
        return std::string(pattern);
    } else {
        const std::string texts[] = {ToText(args)...};
        return detail::FormatImpl(pattern, texts, sizeof...(Args));
    }
}

}  // namespace engine
