// Output codes of configurations (one bit each) and the letters "01-CL" that name them.
#pragma once

#include <cstdint>
#include <string>

namespace zel {

using OutputCode = std::uint8_t;

inline constexpr OutputCode kOutputZero = 1;
inline constexpr OutputCode kOutputOne = 2;
inline constexpr OutputCode kOutputDontCare = 4;
inline constexpr OutputCode kOutputContradictory = 8;
inline constexpr OutputCode kOutputLogical = 16;
// Derived functions mark configurations to be covered or not to be covered.
inline constexpr OutputCode kOutputToBeCovered = 64;
inline constexpr OutputCode kOutputNotToBeCovered = 128;

// The set letters in order of their bits: kOutputZero is '0', ... kOutputLogical is 'L'.
inline constexpr char kOutputLetters[] = "01-CL";

// '0', '1', '-', 'C' or 'L' for one of the five codes; '?' for anything else.
char OutputLetter(OutputCode code);
// The code of one of the letters "01-CL" ('c' and 'l' too); 0 for anything else.
OutputCode OutputCodeOfLetter(char letter);
// The letters of every code set in `mask`, in the order "01-CL" (e.g. 1|4 gives "0-").
// Used for the "Outputs Minimized: " and "Using Don't Cares: " lines.
std::string OutputSetLetters(OutputCode mask);

}  // namespace zel
