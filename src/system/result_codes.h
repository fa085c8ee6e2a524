// The 16-bit result codes that operations, dialogs and readers answer with.
#pragma once

#include <cstdint>

namespace zel {

using ResultCode = std::uint16_t;

inline constexpr ResultCode kOk = 0;
inline constexpr ResultCode kGraphNotCompatible = 1;
inline constexpr ResultCode kChartStuck = 2;  // continue by hand
// Loading a file for a listing or the browser found too little memory (reported by the
// output error box as "File Error").
inline constexpr ResultCode kLoadOutOfMemory = 1;

// DOS file error numbers, as the file services report them.
inline constexpr ResultCode kFileNotFound = 2;
inline constexpr ResultCode kPathNotFound = 3;
inline constexpr ResultCode kTooManyOpenFiles = 4;
inline constexpr ResultCode kAccessDenied = 5;
inline constexpr ResultCode kDiskFull = 101;
inline constexpr ResultCode kDiskReadError = 100;
inline constexpr ResultCode kFileNotOpen = 103;
inline constexpr ResultCode kWriteProtected = 150;
inline constexpr ResultCode kDriveNotReady = 152;
inline constexpr ResultCode kPrinterOutOfPaper = 159;
inline constexpr ResultCode kPrinterNotReady = 198;  // sic: printer could not be started

// Intersection (same numbers as two DOS errors; the context tells them apart).
inline constexpr ResultCode kIntersectionNotCompatible = 101;
inline constexpr ResultCode kIntersectionEmpty = 102;

inline constexpr ResultCode kOutOfMemory = 301;
inline constexpr ResultCode kCancelled = 303;
inline constexpr ResultCode kWrongFileSignature = 304;
inline constexpr ResultCode kTooManyVariables = 305;
inline constexpr ResultCode kNoDontCareUsed = 306;
inline constexpr ResultCode kLogFull = 307;  // the log already holds 128 functions
// Two variable names of a data file become equal when cut to 8 characters.
inline constexpr ResultCode kVariableNamesClash = 308;
// A device, pipe or socket where a file was wanted: reading one may never end.
inline constexpr ResultCode kNotRegularFile = 309;
// A graph against more Y functions than there are letters to label them.
inline constexpr ResultCode kGraphTooManyFunctions = 310;
inline constexpr ResultCode kNoCaseEntered = 501;
inline constexpr ResultCode kChangedFileDeclined = 502;

// 1000 and above: a minimization was not carried out but the truth table is kept.
inline constexpr ResultCode kKeepTruthTable = 1000;

// The log drops the function it prepared on every non-zero result below 1000.
constexpr bool DropsFunction(ResultCode code) { return code != kOk && code < kKeepTruthTable; }

}  // namespace zel
