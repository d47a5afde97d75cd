#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace engine {

// The length of the well-formed UTF-8 sequence starting at `i` (1 for ASCII) and its code point, or
// 0 when the bytes there start none (a stray continuation, an overlong form, a surrogate, a cut end).
std::size_t DecodeUtf8(std::string_view s, std::size_t i, std::uint32_t& codePoint);

}  // namespace engine
