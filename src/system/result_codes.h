// The 16-bit result codes that the operations called from the log answer with, and the
// families of answers that pass into them. Each family is a type of its own, so that a
// function of one family cannot answer another's number (101 is a full disk to a file
// service and incompatible functions to the intersection); every family keeps the numbers
// the screens and files show and widens to a ResultCode where the log takes the answer.
#pragma once

#include <cstdint>

#include "system/dos_error.h"

namespace zel {

using ResultCode = std::uint16_t;

inline constexpr ResultCode kOk = 0;

// Operations of every subsystem.
inline constexpr ResultCode kOutOfMemory = 301;
inline constexpr ResultCode kCancelled = 303;
inline constexpr ResultCode kTooManyVariables = 305;
inline constexpr ResultCode kLogFull = 307;  // the log already holds 128 functions

// Minimization by chart: the chart is stuck, continue by hand.
enum ChartOutcome : std::uint16_t { kChartStuck = 2 };

// The function algebra's refusals.
enum AlgebraError : std::uint16_t {
  kGraphNotCompatible = 1,
  kIntersectionNotCompatible = 101,
  kIntersectionEmpty = 102,
  kNoDontCareUsed = 306,
  kGraphTooManyFunctions = 310,  // more Y functions than there are letters to label them
};

// Reading a data file into a truth table (besides DOS errors, 301 and 305).
enum ReaderError : std::uint16_t {
  kWrongFileSignature = 304,
  kNoCaseEntered = 501,
  kChangedFileDeclined = 502,
};

// 1000 and above: a minimization was not carried out but the truth table is kept.
inline constexpr ResultCode kKeepTruthTable = 1000;

// The log drops the function it prepared on every non-zero result below 1000.
constexpr bool DropsFunction(ResultCode code) { return code != kOk && code < kKeepTruthTable; }

}  // namespace zel
