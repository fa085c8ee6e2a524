// The records of a Lotus 1-2-3 worksheet (.WKS, .WK1) and the cells among them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/byte_input.h"
#include "data/raw_value.h"
#include "system/result_codes.h"

namespace zel {

inline constexpr std::uint16_t kLotusBof = 0;
inline constexpr std::uint16_t kLotusEof = 1;
inline constexpr std::uint16_t kLotusBlank = 12;
inline constexpr std::uint16_t kLotusInteger = 13;
inline constexpr std::uint16_t kLotusNumber = 14;
inline constexpr std::uint16_t kLotusLabel = 15;
inline constexpr std::uint16_t kLotusFormula = 16;

// Label texts longer than this are no variable names.
inline constexpr std::size_t kLotusLongestName = 255;

struct LotusRecord {
  std::uint16_t type = 0;
  std::vector<std::uint8_t> body;
  std::uint64_t position = 0;  // file position of the record's first byte

  bool IsCell() const { return type >= kLotusBlank && type <= kLotusFormula; }
  std::uint16_t Column() const;  // cells only
  std::uint16_t Row() const;
  // The value of a cell: INTEGER and NUMBER/FORMULA as doubles, a LABEL's text after its
  // prefix (at most `text_length` characters kept), BLANK as missing.
  RawValue CellValue(std::size_t text_length = kRawTextLength) const;
  // The whole length of a LABEL's text after the prefix, up to its NUL.
  std::size_t LabelLength() const;
};

// Reads one record. A body that does not hold what its cell type needs is 304; a record
// cut short by the end of the file is a read error.
ResultCode ReadLotusRecord(ByteInput& file, LotusRecord& record);

}  // namespace zel
