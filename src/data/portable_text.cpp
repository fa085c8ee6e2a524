// Lines and tokens of portable files.
#include "data/portable_text.h"

#include <cmath>

namespace zel {

namespace {

// Digits beyond any count this program can meet.
constexpr double kLargestCount = 9007199254740992.0;  // 2^53
constexpr std::size_t kLongestNumber = 256;

// Lower-case letters are no digits; -1 is what ends the digit loops in ParseBase30.
int Base30Digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'T') return c - 'A' + 10;
  return -1;
}

// Takes exponents from 0 up. The cap bounds the loop, and infinity then makes a product infinite
// and a quotient zero.
long double PowerOf30(long exponent) {
  if (exponent > 400) return HUGE_VALL;
  long double result = 1.0L;
  for (long i = 0; i < exponent; ++i) result *= 30.0L;
  return result;
}

}  // namespace

// Accepts an optional minus, digits with an optional point, and an optional signed exponent that
// is itself in base 30. "-1.F+1" gives mantissa 45, scale 1 and exponent 1, so power 0 and the
// value -45. `value` is untouched on failure.
bool ParseBase30(const std::string& text, double& value) {
  std::size_t i = 0;
  const bool negative = i < text.size() && text[i] == '-';
  if (negative) ++i;
  long double mantissa = 0.0L;
  long scale = 0;  // digits after the point
  int digits = 0;
  for (; i < text.size() && Base30Digit(text[i]) >= 0; ++i, ++digits) {
    mantissa = mantissa * 30.0L + Base30Digit(text[i]);
  }
  if (i < text.size() && text[i] == '.') {
    for (++i; i < text.size() && Base30Digit(text[i]) >= 0; ++i, ++digits, ++scale) {
      mantissa = mantissa * 30.0L + Base30Digit(text[i]);
    }
  }
  if (digits == 0) return false;
  long exponent = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    const bool exponent_negative = text[i] == '-';
    int exponent_digits = 0;
    for (++i; i < text.size() && Base30Digit(text[i]) >= 0; ++i, ++exponent_digits) {
      // Further digits are still consumed but no longer counted, so the exponent cannot overflow
      // and stays below 3,000,000.
      if (exponent < 100000) exponent = exponent * 30 + Base30Digit(text[i]);
    }
    if (exponent_digits == 0) return false;
    if (exponent_negative) exponent = -exponent;
  }
  if (i != text.size()) return false;
  const long power = exponent - scale;
  long double result = mantissa;
  // Zero is left unscaled because zero times an infinite power would be NaN.
  if (mantissa != 0.0L) {
    result = power >= 0 ? mantissa * PowerOf30(power) : mantissa / PowerOf30(-power);
  }
  value = static_cast<double>(negative ? -result : result);
  return true;
}

ResultCode PortableText::ReadLine() {
  line_.fill(' ');
  std::size_t length = 0;
  int c = input_.Get();
  // Running out before the first character is an error; a last line without a line feed is still
  // accepted.
  if (c < 0) return Fail(input_.error() != kOk ? input_.error() : ResultCode{kDiskReadError});
  // Whatever stands beyond column 80 is ignored; a short line is filled with blanks.
  while (c >= 0 && c != '\n') {
    if (length < kPortableLineWidth) line_[length] = static_cast<char>(c);
    ++length;
    c = input_.Get();
  }
  if (input_.error() != kOk) return Fail(input_.error());
  // The length also counts ignored characters, so this check cannot index past the line. A CR
  // after 80 full columns was never stored.
  if (length > 0 && length <= kPortableLineWidth && line_[length - 1] == '\r') {
    line_[length - 1] = ' ';
  }
  column_ = 0;
  return kOk;
}

// Reads `line` lines on from the current input position; `column` is 1-based, so it must be at
// least 1.
ResultCode PortableText::StartAt(int line, int column) {
  for (int i = 0; i < line; ++i) {
    const ResultCode code = ReadLine();
    if (code != kOk) return code;
  }
  column_ = static_cast<std::size_t>(column - 1);
  return kOk;
}

// Fields run on across line ends. The next line is loaded only when a character is wanted, so a
// file may end right after its last field. The unsigned cast keeps high bytes apart from the -1 of
// a failure.
int PortableText::Next() {
  if (error_ != kOk) return -1;
  if (column_ >= kPortableLineWidth && ReadLine() != kOk) return -1;
  return static_cast<unsigned char>(line_[column_++]);
}

ResultCode PortableText::ReadTag(char& tag) {
  int c = 0;
  do {
    c = Next();
    if (c < 0) return error_;
  } while (c == ' ');
  tag = static_cast<char>(c);
  return kOk;
}

ResultCode PortableText::SkipField() {
  int c = 0;
  do {
    c = Next();
    if (c < 0) return error_;
  } while (c != '/');
  return kOk;
}

// A number ends with "/", which is consumed, while "*." and "Z" have no slash. Blanks inside are
// dropped, including the padding of short lines.
ResultCode PortableText::ReadNumber(PortableNumber& number) {
  number = {};
  int c = 0;
  do {
    c = Next();
    if (c < 0) return error_;
  } while (c == ' ');
  if (c == '*') {
    if (Next() < 0) return error_;  // the "." after the asterisk
    number.kind = PortableNumber::Kind::kSystemMissing;
    return kOk;
  }
  if (c == 'Z') {
    number.kind = PortableNumber::Kind::kEndOfData;
    return kOk;
  }
  std::string text;
  while (c != '/') {
    if (c != ' ') {
      // Stops a field without its slash from collecting the rest of the file.
      if (text.size() == kLongestNumber) return Fail(kWrongFileSignature);
      text.push_back(static_cast<char>(c));
    }
    c = Next();
    if (c < 0) return error_;
  }
  if (!ParseBase30(text, number.value)) return Fail(kWrongFileSignature);
  return kOk;
}

// Up to 2^53 a double holds each whole number exactly, so the cast loses nothing. A missing value
// or the end mark is no count and fails.
ResultCode PortableText::ReadCount(std::uint64_t& count) {
  PortableNumber number;
  const ResultCode code = ReadNumber(number);
  if (code != kOk) return code;
  if (number.kind != PortableNumber::Kind::kValue || number.value < 0 ||
      number.value > kLargestCount || number.value != std::floor(number.value)) {
    return Fail(kWrongFileSignature);
  }
  count = static_cast<std::uint64_t>(number.value);
  return kOk;
}

// Characters beyond `keep` are still consumed, so the next field starts at the right place.
ResultCode PortableText::ReadText(std::uint64_t count, std::size_t keep, std::string& text) {
  text.clear();
  for (std::uint64_t i = 0; i < count; ++i) {
    const int c = Next();
    if (c < 0) return error_;
    if (text.size() < keep) text.push_back(static_cast<char>(c));
  }
  return kOk;
}

// The length comes first: "5/HELLO" with `keep` 3 gives "HEL" and leaves the position after the
// "O".
ResultCode PortableText::ReadString(std::size_t keep, std::string& text, bool* end_of_data) {
  text.clear();
  if (end_of_data != nullptr) *end_of_data = false;
  PortableNumber number;
  ResultCode code = ReadNumber(number);
  if (code != kOk) return code;
  // Without `end_of_data` the caller expects a string here, so a "Z" falls through to the check
  // below and fails.
  if (number.kind == PortableNumber::Kind::kEndOfData && end_of_data != nullptr) {
    *end_of_data = true;
    return kOk;
  }
  if (number.kind != PortableNumber::Kind::kValue || number.value < 0 ||
      number.value > kLargestCount || number.value != std::floor(number.value)) {
    return Fail(kWrongFileSignature);
  }
  return ReadText(static_cast<std::uint64_t>(number.value), keep, text);
}

}  // namespace zel
