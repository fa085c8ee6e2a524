// Configurations and terms as ones/zeros masks over the independent variables.
// Variable i (1-based) is bit i-1; a variable in neither mask is a dash (don't care).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zel {

using Mask = std::uint16_t;

// 2^n - 1: every independent variable's bit, also the highest configuration number.
constexpr Mask FullMask(int n) { return static_cast<Mask>((1u << n) - 1u); }

// The dash mask: variables in neither the ones nor the zeros mask.
constexpr Mask DashMask(Mask ones, Mask zeros, Mask configuration_mask) {
  return static_cast<Mask>(configuration_mask & ~(ones | zeros));
}

// n characters, character i being '1' (ones bit), else '0' (zeros bit), else '-'.
std::string TermText(Mask ones, Mask zeros, int n);

// Reads a text of '1', '0' and '-' (anything else counts as '-') into the two masks.
void MasksFromText(std::string_view text, Mask& ones, Mask& zeros);

// The text of configuration number `number` (fully specified).
inline std::string ConfigurationText(int number, int n) {
  return TermText(static_cast<Mask>(number), static_cast<Mask>(FullMask(n) & ~number), n);
}

// True when configuration number `number` lies inside the term (ones set, zeros clear).
constexpr bool TermCovers(Mask ones, Mask zeros, int number) {
  return (number & ones) == ones && (number & zeros) == 0;
}

}  // namespace zel
