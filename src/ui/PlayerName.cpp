/*
 * Walks the typed bytes one UTF-8 sequence at a time and copies whole sequences, so a cut never
 * splits a character.
 */
#include "ui/PlayerName.h"

#include <cstdint>

#include "engine/Utf8.h"

namespace PlayerName {

namespace {
bool IsControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029; }
}  // namespace

std::string Clean(std::string_view typed) {
    std::string kept;
    int count = 0;
    for (size_t at = 0, length = 1; at < typed.size() && count < kMaxLength; at += length) {
        std::uint32_t c = 0;
        const size_t decoded = engine::DecodeUtf8(typed, at, c);
        // A byte that starts no valid sequence is skipped alone.
        length = decoded == 0 ? 1 : decoded;
        if (decoded == 0 || IsControl(c)) continue;
        kept.append(typed.substr(at, length));
        // Skipped input uses up none of the limit: "A", a tab and "B" count as 2.
        ++count;
    }
    return kept;
}

}  // namespace PlayerName
