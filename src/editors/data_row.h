// One case of the data matrix editor: its CaseID and its values of the model variables,
// with the masks and the output byte that always describe the values.
#pragma once

#include <cstdint>
#include <string>

#include "model/term_masks.h"

namespace zel {

// Output byte of a row.
inline constexpr std::uint8_t kRowOutputNone = 0;
inline constexpr std::uint8_t kRowOutputZero = 1;
inline constexpr std::uint8_t kRowOutputOne = 2;
inline constexpr std::uint8_t kRowOutputDontCare = 4;
inline constexpr std::uint8_t kRowOutputLogical = 128;

// The dependent character of a row whose output was never given. A "-" there would read as
// a don't-care case, which the row is not.
inline constexpr char kRowNoOutputMark = '?';

// CaseIDs of the native data file are cut to this length.
inline constexpr std::size_t kRowCaseIdLength = 12;

struct DataRow {
  std::string values;   // n independent characters "0" "1" "-", then the dependent character
  std::string case_id;  // "." for none (with CaseIDs), empty without CaseIDs
  Mask ones = 0;
  Mask zeros = 0;
  std::uint8_t output = kRowOutputNone;
};

// A new row: every independent value "-", no output yet.
DataRow MakeBlankRow(int n, bool with_case_ids);

// Sets cell `column` (1..n+1) to "0", "1" or "-"; the dependent column also takes "L"
// (any case). False, and nothing changed, for any other character or column.
bool SetCell(DataRow& row, int n, int column, char value);

// The independent values are all "-": such a row stands for no configuration.
bool HasNoConfiguration(const DataRow& row);

}  // namespace zel
