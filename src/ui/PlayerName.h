#pragma once

#include <string>
#include <string_view>

// The rules of a name the player types.
namespace PlayerName {

// In code points, as the name field counts them.
inline constexpr int kMaxLength = 20;

// The typed text without control characters (C0, DEL, C1, the line and paragraph separators) and
// bytes that are no UTF-8, cut after kMaxLength code points at a whole one. Blanks stay.
std::string Clean(std::string_view typed);

}  // namespace PlayerName
