// Codes, CaseIDs and names from the values of foreign data files.
#include "data/value_decoding.h"

#include <cmath>
#include <cstdio>

namespace zel {

// Turns raw values of data files into case codes, CaseIDs and variable names. CodeFromRaw and
// CaseIdFromRaw choose by the kind of the value, and real numbers are rounded half to even on both
// paths, by RoundHalfEven for codes and WholeNumberText for CaseIDs. What cannot be a code becomes
// '.', and a missing CaseID becomes an empty text.
std::optional<std::int64_t> RoundHalfEven(double value) {
  // Most values of a data file are whole already; the conversion is exact for them.
  if (value >= -0x1p53 && value <= 0x1p53) {
    // The cast cuts off decimals, so comparing back shows whether there were any: 2.5 gives 2,
    // differs, and goes on to the rounding below.
    const auto whole = static_cast<std::int64_t>(value);
    if (static_cast<double>(whole) == value) return whole;
  }
  // NaN fails both range comparisons above and is caught here. The limit lies below 2^63, so the
  // conversion that follows cannot overflow.
  if (!std::isfinite(value) || std::fabs(value) > 4.6e18) return std::nullopt;
  // The default rounding mode rounds ties to even.
  return static_cast<std::int64_t>(std::nearbyint(value));
}

char CodeFromInteger(std::int64_t value, char dont_care) {
  // A lookup, not a switch: the values of Boolean data defeat branch prediction.
  if (value < 0 || value > 2) return '.';
  const char codes[] = {'0', '1', dont_care};
  return codes[value];
}

char CodeFromNumber(double value, char dont_care) {
  // Rounding comes before the range test: 0.5 gives '0', while 1.5 and 2.5 both give the
  // don't-care code.
  const auto rounded = RoundHalfEven(value);
  return rounded ? CodeFromInteger(*rounded, dont_care) : '.';
}

char CodeFromText(std::string_view text, char dont_care) {
  if (text.empty()) return '.';
  // The rest of the text is ignored, so "10" gives '1' and a leading blank gives '.'.
  switch (text.front()) {
    case '0':
      return '0';
    case '1':
      return '1';
    case '-':
    case '2':
      return dont_care;
    default:
      return '.';
  }
}

char CodeFromRaw(const RawValue& value, char dont_care) {
  switch (value.kind) {
    case RawValue::Kind::kInteger:
      return CodeFromInteger(value.integer, dont_care);
    case RawValue::Kind::kSingle:
      return CodeFromNumber(value.single, dont_care);
    case RawValue::Kind::kDouble:
      return CodeFromNumber(value.real, dont_care);
    case RawValue::Kind::kText:
      return CodeFromText(value.text, dont_care);
    case RawValue::Kind::kMissing:
      break;
  }
  return '.';
}

std::string WholeNumberText(double value) {
  if (!std::isfinite(value)) return {};
  const double rounded = std::nearbyint(value);
  if (rounded == 0.0) return "0";  // no "-0"
  if (std::fabs(rounded) <= 0x1p53) return std::to_string(static_cast<std::int64_t>(rounded));
  // The largest double has 309 digits, so sign and NUL fit too.
  char text[400];
  std::snprintf(text, sizeof text, "%.0f", rounded);
  return text;
}

std::string CaseIdFromRaw(const RawValue& value) {
  std::string text;
  switch (value.kind) {
    case RawValue::Kind::kInteger:
      text = std::to_string(value.integer);
      break;
    case RawValue::Kind::kSingle:
      text = WholeNumberText(value.single);
      break;
    case RawValue::Kind::kDouble:
      text = WholeNumberText(value.real);
      break;
    case RawValue::Kind::kText:
      text = value.text;
      break;
    case RawValue::Kind::kMissing:
      break;
  }
  // Cut, not rejected: 1234567890123 becomes "123456789012", so long values that differ only at
  // the end give the same CaseID.
  if (text.size() > kForeignCaseIdLength) text.resize(kForeignCaseIdLength);
  return text;
}

std::string NameFromField(const std::uint8_t* field, std::size_t size, bool* dollar) {
  std::string name;
  for (std::size_t i = 0; i < size && field[i] != 0; ++i) {
    const std::uint8_t c = field[i];
    if (dollar != nullptr && c == '$') {
      *dollar = true;
      continue;
    }
    if (c < 0x21 || c > 0x7F) continue;
    // The loop runs on after eight characters are kept, so a "$" further along the field is still
    // reported.
    if (name.size() < kVariableNameLength) {
      name.push_back(c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A')
                                          : static_cast<char>(c));
    }
  }
  return name;
}

}  // namespace zel
