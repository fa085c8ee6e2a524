// The text of a portable (export) file: 80-column lines read as one stream, and its
// tokens: fields ending in "/", counted texts and base-30 numbers.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "data/byte_input.h"
#include "system/result_codes.h"

namespace zel {

inline constexpr std::size_t kPortableLineWidth = 80;

struct PortableNumber {
  enum class Kind : std::uint8_t { kValue, kSystemMissing, kEndOfData };
  Kind kind = Kind::kValue;
  double value = 0.0;
};

// Parses one base-30 number ("-", digits 0-9 and A-T, "." and a fraction, an exponent
// after "+" or "-"), without its "/". False when the text is not such a number.
bool ParseBase30(const std::string& text, double& value);

// Errors: the end of the file inside a token is a read error; a token that is not what
// the structure needs (a bad number, a count that is not a whole number) is 304.
class PortableText {
 public:
  explicit PortableText(ByteInput& input) : input_(input) {}

  // Reads `line` lines (1-based) and puts the column pointer on `column` of the last one.
  ResultCode StartAt(int line, int column);

  // The next character; passing column 80 reads the next line. -1 with error() set.
  int Next();
  ResultCode error() const { return error_; }

  // The next character that is not a blank.
  ResultCode ReadTag(char& tag);
  // Characters up to and including the next "/".
  ResultCode SkipField();
  // A number field: "*." (system-missing), a "Z" (end of data, not consumed further) or
  // a base-30 number up to its "/".
  ResultCode ReadNumber(PortableNumber& number);
  // A whole, non-negative number field.
  ResultCode ReadCount(std::uint64_t& count);
  // Exactly `count` characters, blanks included, keeping the first `keep`.
  ResultCode ReadText(std::uint64_t count, std::size_t keep, std::string& text);
  // A count and its text. `end_of_data` (may be null) is set instead when the count field
  // begins with "Z".
  ResultCode ReadString(std::size_t keep, std::string& text, bool* end_of_data = nullptr);

 private:
  ResultCode ReadLine();
  ResultCode Fail(ResultCode code) {
    if (error_ == kOk) error_ = code;
    return error_;
  }

  ByteInput& input_;
  std::array<char, kPortableLineWidth> line_{};
  std::size_t column_ = kPortableLineWidth;  // 0-based; at the width the next line is due
  ResultCode error_ = kOk;
};

}  // namespace zel
