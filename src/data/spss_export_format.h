// The dictionary and the data of a portable (export) file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/foreign_dictionary.h"
#include "data/portable_text.h"

namespace zel {

// Where the product record's count stands in a file of the standard fixed start.
inline constexpr int kPortableStartLine = 7;
inline constexpr int kPortableStartColumn = 5;
inline constexpr std::size_t kPortableNumericSize = 8;
inline constexpr std::size_t kPortableStringSize = 12;
// String values longer than this are compared with missing values by their first part.
inline constexpr std::size_t kPortableLongestString = 255;

// One user-missing value record. A variable keeps all of its records; a value
// is missing when any one of them holds.
struct PortableMissing {
  enum class Kind : std::uint8_t { kValue, kLowThrough, kThroughHigh, kRange };
  Kind kind = Kind::kValue;
  double low = 0.0;   // the value; the upper end for kLowThrough
  double high = 0.0;  // the upper end of a range
  std::string text;   // the value of a string variable (kValue only)
};

struct PortableVariable {
  bool is_string = false;
  std::vector<PortableMissing> missing;
};

bool IsUserMissing(const PortableVariable& variable, double value);
bool IsUserMissing(const PortableVariable& variable, const std::string& value);

// Parses the dictionary from the fixed start up to the data's "F" tag. Variable labels,
// value labels and documents are passed over by their structure. 305 above 255 variables.
ResultCode ReadPortableDictionary(PortableText& text, ForeignDictionary& dictionary,
                                  std::vector<PortableVariable>& variables);

// Reads the cases after the "F" tag until a value begins with "Z". The end of the file
// before that mark, or the mark inside a case, is a read error.
class PortableCaseCursor final : public ForeignCaseCursor {
 public:
  PortableCaseCursor(PortableText& text, const ForeignDictionary& dictionary,
                     const std::vector<PortableVariable>& variables);
  ResultCode Next(bool& have_case) override;
  RawValue Value(int variable) const override;

 private:
  PortableText& text_;
  const std::vector<PortableVariable>& variables_;
  std::vector<RawValue> values_;
  bool ended_ = false;
};

}  // namespace zel
