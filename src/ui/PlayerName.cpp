#include "ui/PlayerName.h"

#include <cstdint>
#include <optional>

namespace PlayerName {

namespace {
// The code point starting at `at` and its length in bytes; none for a byte that starts no valid
// sequence (then one byte is skipped).
std::optional<char32_t> Decode(std::string_view text, size_t at, size_t& length) {
    const auto byte = [&](size_t i) { return static_cast<uint8_t>(text[i]); };
    const uint8_t lead = byte(at);
    length = 1;
    if (lead < 0x80) return lead;
    size_t count;
    char32_t value;
    char32_t least;
    if ((lead & 0xE0) == 0xC0) { count = 2; value = lead & 0x1F; least = 0x80; }
    else if ((lead & 0xF0) == 0xE0) { count = 3; value = lead & 0x0F; least = 0x800; }
    else if ((lead & 0xF8) == 0xF0) { count = 4; value = lead & 0x07; least = 0x10000; }
    else return std::nullopt;
    if (at + count > text.size()) return std::nullopt;
    for (size_t i = 1; i < count; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) return std::nullopt;
        value = (value << 6) | (byte(at + i) & 0x3F);
    }
    if (value < least || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return std::nullopt;
    length = count;
    return value;
}

bool IsControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029; }
}  // namespace

std::string Clean(std::string_view typed) {
    std::string kept;
    int count = 0;
    for (size_t at = 0, length = 1; at < typed.size() && count < kMaxLength; at += length) {
        std::optional<char32_t> c = Decode(typed, at, length);
        if (!c || IsControl(*c)) continue;
        kept.append(typed.substr(at, length));
        ++count;
    }
    return kept;
}

}  // namespace PlayerName
