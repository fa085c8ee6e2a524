// The early little-endian Stata layout (.DTA): header, type list, names and records.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "data/byte_input.h"
#include "data/foreign_dictionary.h"
#include "data/foreign_record_cursor.h"

namespace zel {

inline constexpr std::size_t kStataHeaderSize = 42;
inline constexpr std::size_t kStataNameSize = 9;

// The missing double as the writers of this layout store it (2^1023), and as the original
// reader named it (2^333): both are missing.
inline constexpr double kStataMissingDouble = 0x1p1023;
inline constexpr double kStataMissingDoubleOld = 0x1p333;
inline constexpr float kStataMissingSingle = 0x1p127F;

// Files of the layouts from 117 on begin with this tag.
inline constexpr std::string_view kStataTag = "<stata_dta>";
inline constexpr std::size_t kStataTagLength = 11;

// True for the early layout this reader knows, by the file's first bytes: false for the
// tagged layouts, for the binary layouts of the later releases (105 to 115) and for the
// early layout in big-endian byte order. A file of no known release stays with this
// reader, which does not check its format byte.
bool IsEarlyStataLayout(std::span<const std::uint8_t> head);

// Size in bytes of a value of this type code; 0 for a code the layout does not know.
std::size_t StataValueSize(std::uint8_t type_code);

// Reads header, type list and names; 305 above 255 variables, 304 for an unknown type code,
// a read error when the file is short. The data start at 44 + 60n.
ResultCode ReadStataDictionary(ByteInput& file, ForeignDictionary& dictionary);

// Reads exactly the announced number of observations; a short file is a read error.
class StataCaseCursor final : public ForeignRecordCursor {
 public:
  StataCaseCursor(ByteInput& data, const ForeignDictionary& dictionary);
  ResultCode Next(bool& have_case) override;
  RawValue Value(int variable) const override;

 private:
  std::uint64_t cases_read_ = 0;
};

}  // namespace zel
