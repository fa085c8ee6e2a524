// One product term of a function.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "model/term_masks.h"

namespace zel {

struct FunctionRecord;

// Label codes read by the rendering.
inline constexpr std::uint8_t kLabelNone = 0;
inline constexpr std::uint8_t kLabelGroupFirst = 1;  // first of a group of equivalent primes
inline constexpr std::uint8_t kLabelGroupLast = 2;
inline constexpr std::uint8_t kLabelBlankBefore = 8;
// 65..96: shown with "  =", the character and "=>"; 97 and above: "  [", character - 32, "]".
inline constexpr std::uint8_t kLabelEquivalentFirst = 65;
inline constexpr std::uint8_t kLabelBracketFirst = 97;

struct Term {
  std::uint8_t label = kLabelNone;
  std::string text;  // '1', '0' or '-' per independent variable
  Mask ones_mask = 0;
  Mask zeros_mask = 0;
  std::array<double, 4> reals{};  // zero when created
};

// A term with the given masks and its text for the record's n variables; label 0.
Term NewTerm(Mask ones, Mask zeros, const FunctionRecord& record);

}  // namespace zel
