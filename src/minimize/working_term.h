// A term while prime implicants are searched: its group, literal count and masks, and the
// 10-byte record it has in a spill file.
#pragma once

#include <array>
#include <cstdint>

namespace zel {

// Group byte of a term that has combined with another: it is no longer a prime.
inline constexpr std::uint8_t kCombinedGroup = 13;
inline constexpr int kWorkingTermRecordSize = 10;

struct WorkingTerm {
  std::uint8_t group = 0;     // number of 1 literals, or kCombinedGroup
  std::uint8_t literals = 0;  // n for a configuration, one less per combination
  std::uint16_t ones = 0;
  std::uint16_t zeros = 0;

  friend bool operator==(const WorkingTerm&, const WorkingTerm&) = default;
};

using WorkingTermRecord = std::array<std::uint8_t, kWorkingTermRecordSize>;

// Group, literal count, ones and zeros little-endian, then the 4 link bytes (written as 0, ignored
// when read).
inline WorkingTermRecord EncodeWorkingTerm(const WorkingTerm& term) {
  return {term.group,
          term.literals,
          static_cast<std::uint8_t>(term.ones & 0xFF),
          static_cast<std::uint8_t>(term.ones >> 8),
          static_cast<std::uint8_t>(term.zeros & 0xFF),
          static_cast<std::uint8_t>(term.zeros >> 8),
          0,
          0,
          0,
          0};
}

inline WorkingTerm DecodeWorkingTerm(const std::uint8_t* record) {
  WorkingTerm term;
  term.group = record[0];
  term.literals = record[1];
  term.ones = static_cast<std::uint16_t>(record[2] | (record[3] << 8));
  term.zeros = static_cast<std::uint16_t>(record[4] | (record[5] << 8));
  return term;
}

}  // namespace zel
