// Text forms of terms and configurations.
#include "model/term_masks.h"

namespace zel {

// Converts between masks and text with bit 0 as the leftmost character: ones 5, zeros 2 and n 4
// give "101-". A bit in both masks reads as '1'.
std::string TermText(Mask ones, Mask zeros, int n) {
  std::string text(static_cast<std::size_t>(n), '-');
  for (int i = 0; i < n; ++i) {
    const Mask bit = static_cast<Mask>(1u << i);
    if (ones & bit) {
      text[static_cast<std::size_t>(i)] = '1';
    } else if (zeros & bit) {
      text[static_cast<std::size_t>(i)] = '0';
    }
  }
  return text;
}

void MasksFromText(std::string_view text, Mask& ones, Mask& zeros) {
  ones = 0;
  zeros = 0;
  // Mask has 16 bits, so later characters are ignored.
  for (std::size_t i = 0; i < text.size() && i < 16; ++i) {
    const Mask bit = static_cast<Mask>(1u << i);
    if (text[i] == '1') {
      ones |= bit;
    } else if (text[i] == '0') {
      zeros |= bit;
    }
  }
}

}  // namespace zel
