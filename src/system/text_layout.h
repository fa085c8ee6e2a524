// Plain text laid out in fields: numbers right-aligned in a width, blanks trimmed.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zel {

// `value` right-aligned in `width` characters (wider numbers keep all their digits).
std::string RightAligned(std::uint64_t value, int width);

// `text` without the leading and trailing characters of `blanks`.
std::string_view Trimmed(std::string_view text, std::string_view blanks = " ");

}  // namespace zel
