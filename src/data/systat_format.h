// The SYSTAT data file (.SYS): header words, comment blocks, names and computed records.
#pragma once

#include <cstdint>

#include "data/byte_input.h"
#include "data/foreign_dictionary.h"
#include "data/foreign_record_cursor.h"

namespace zel {

inline constexpr std::size_t kSystatNameSize = 14;
inline constexpr std::size_t kSystatNameUsed = 12;
inline constexpr std::size_t kSystatCommentBlock = 74;
inline constexpr std::size_t kSystatStringSize = 12;
inline constexpr std::size_t kSystatBlockSize = 128;
inline constexpr double kSystatMissingLimit = -1.0E36;

// Reads the header and names and computes the record layout (values in blocks of 128
// bytes, 2 bytes between blocks; strings after the numbers). 305 above 255 variables.
ResultCode ReadSystatDictionary(ByteInput& file, ForeignDictionary& dictionary);

// Reads records until the end of the file; an incomplete last record is a read error.
class SystatCaseCursor final : public ForeignRecordCursor {
 public:
  SystatCaseCursor(ByteInput& data, const ForeignDictionary& dictionary);
  ResultCode Next(bool& have_case) override;
  RawValue Value(int variable) const override;
};

}  // namespace zel
