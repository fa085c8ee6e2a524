// Plain text laid out in fields.
#include "system/text_layout.h"

namespace zel {

std::string RightAligned(std::uint64_t value, int width) {
  std::string digits = std::to_string(value);
  // Compared as signed numbers, so a zero or negative width adds nothing; 42 in width 5 gets three
  // spaces.
  if (static_cast<int>(digits.size()) < width) {
    digits.insert(0, static_cast<std::size_t>(width) - digits.size(), ' ');
  }
  return digits;
}

std::string_view Trimmed(std::string_view text, std::string_view blanks) {
  const std::size_t first = text.find_first_not_of(blanks);
  if (first == std::string_view::npos) return {};
  // The second search cannot fail once the first has found something; "  ab " gives 3 - 2 + 1 = 2
  // characters.
  return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

}  // namespace zel
