// Portable (export) files: dictionary and data.
#include "data/spss_export_format.h"

#include <string_view>

#include "data/value_decoding.h"

namespace zel {

namespace {

// The text is walked once, front to back: first the dictionary records, then the cases from the
// same PortableText. Each record must be consumed to its exact end even where its content is
// dropped, because the next tag is found only by where the last record stopped. The dictionary and
// the list of PortableVariable grow in step, so that one index means the same variable in both.
// Reading the dictionary stops right after the "F" tag, where the case cursor has to go on,
// testing values against the user-missing records gathered on the way.
std::string_view WithoutTrailingBlanks(std::string_view text) {
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

// For places where the structure needs a real number: system-missing and the end mark are valid
// fields to ReadNumber but are refused here, and `value` is then left unchanged.
ResultCode ReadNumberValue(PortableText& text, double& value) {
  PortableNumber number;
  const ResultCode code = text.ReadNumber(number);
  if (code != kOk) return code;
  if (number.kind != PortableNumber::Kind::kValue) return kWrongFileSignature;
  value = number.value;
  return kOk;
}

// With a keep of 0 each text is read past without being stored. A count larger than the file holds
// ends with the read error of the text.
ResultCode SkipStrings(PortableText& text, std::uint64_t count) {
  std::string skipped;
  for (std::uint64_t i = 0; i < count; ++i) {
    const ResultCode code = text.ReadString(0, skipped);
    if (code != kOk) return code;
  }
  return kOk;
}

// A missing-value record (tags 8, 9, A, B) of the variable last defined.
ResultCode ReadMissing(PortableText& text, char tag, PortableVariable& variable) {
  PortableMissing missing;
  ResultCode code = kOk;
  if (variable.is_string) {
    // A string variable takes discrete values only.
    if (tag != '8') return kWrongFileSignature;
    // The kind stays at its default, kValue, the only one the string form of IsUserMissing looks
    // at.
    code = text.ReadString(kPortableLongestString, missing.text);
    if (code == kOk) variable.missing.push_back(std::move(missing));
    return code;
  }
  switch (tag) {
    case '8':
      missing.kind = PortableMissing::Kind::kValue;
      code = ReadNumberValue(text, missing.low);
      break;
    case '9':
      missing.kind = PortableMissing::Kind::kLowThrough;
      // The single number is the upper end, though it is stored in `low`: a 5 here makes 5 and
      // everything below it missing.
      code = ReadNumberValue(text, missing.low);
      break;
    case 'A':
      missing.kind = PortableMissing::Kind::kThroughHigh;
      code = ReadNumberValue(text, missing.low);
      break;
    // The caller passes only 8, 9, A and B, so this is B: two numbers, the lower end first.
    default:
      missing.kind = PortableMissing::Kind::kRange;
      code = ReadNumberValue(text, missing.low);
      if (code == kOk) code = ReadNumberValue(text, missing.high);
      break;
  }
  // Added only after every read has succeeded, so no half-read record is kept.
  if (code == kOk) variable.missing.push_back(missing);
  return code;
}

// Value labels: the variables they belong to, then value and label pairs; the values are
// strings when the variables are.
ResultCode SkipValueLabels(PortableText& text, const ForeignDictionary& dictionary,
                           const std::vector<PortableVariable>& variables) {
  std::uint64_t count = 0;
  ResultCode code = text.ReadCount(count);
  if (code != kOk) return code;
  bool strings = false;
  std::string name;
  for (std::uint64_t i = 0; i < count; ++i) {
    code = text.ReadString(kPortableLongestString, name);
    if (code != kOk) return code;
    // The first name settles the type for the whole record; the others are read only to get past
    // them.
    if (i > 0) continue;
    std::string upper;
    for (const char c : name) upper.push_back(c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c);
    // Stored names are in capitals and at most kVariableNameLength long, so this one has to be
    // brought to the same form before the comparison.
    if (upper.size() > kVariableNameLength) upper.resize(kVariableNameLength);
    // Searched from the latest variable back, so of two equal names the later counts. A name that
    // is not found leaves `strings` false, and the values are read as numbers.
    for (std::size_t k = dictionary.variables.size(); k > 0; --k) {
      if (dictionary.variables[k - 1].name == upper) {
        strings = variables[k - 1].is_string;
        break;
      }
    }
  }
  std::uint64_t labels = 0;
  code = text.ReadCount(labels);
  if (code != kOk) return code;
  std::string skipped;
  for (std::uint64_t i = 0; i < labels; ++i) {
    // The two forms end differently, so the wrong one would lose the place in the stream: read as
    // a number, the string value "3/ABC" would give 3 and leave "ABC" standing before the label.
    if (strings) {
      code = text.ReadString(0, skipped);
    } else {
      double value = 0;
      code = ReadNumberValue(text, value);
    }
    if (code == kOk) code = text.ReadString(0, skipped);
    if (code != kOk) return code;
  }
  return kOk;
}

}  // namespace

// Both ends of a range belong to it: with 90 to 99, the value 99 is missing and 99.5 is not. A
// variable without records has no user-missing values.
bool IsUserMissing(const PortableVariable& variable, double value) {
  for (const PortableMissing& missing : variable.missing) {
    switch (missing.kind) {
      case PortableMissing::Kind::kValue:
        if (value == missing.low) return true;
        break;
      case PortableMissing::Kind::kLowThrough:
        if (value <= missing.low) return true;
        break;
      case PortableMissing::Kind::kThroughHigh:
        if (value >= missing.low) return true;
        break;
      case PortableMissing::Kind::kRange:
        if (missing.low <= value && value <= missing.high) return true;
        break;
    }
  }
  return false;
}

// Trailing blanks are ignored on both sides, so "NA" matches a record of "NA  ", and a value of
// blanks alone matches an empty one.
bool IsUserMissing(const PortableVariable& variable, const std::string& value) {
  const std::string_view trimmed = WithoutTrailingBlanks(value);
  for (const PortableMissing& missing : variable.missing) {
    if (missing.kind == PortableMissing::Kind::kValue &&
        WithoutTrailingBlanks(missing.text) == trimmed) {
      return true;
    }
  }
  return false;
}

ResultCode ReadPortableDictionary(PortableText& text, ForeignDictionary& dictionary,
                                  std::vector<PortableVariable>& variables) {
  dictionary = {};
  variables.clear();
  std::string skipped;
  // The start is a fixed place counted in lines, so `text` must not have been read from before.
  ResultCode code = text.StartAt(kPortableStartLine, kPortableStartColumn);
  if (code == kOk) code = text.ReadString(0, skipped);  // product
  char tag = 0;
  if (code == kOk) code = text.ReadTag(tag);
  // Author and subproduct records may follow the product.
  while (code == kOk && (tag == '2' || tag == '3')) {
    code = text.ReadString(0, skipped);
    if (code == kOk) code = text.ReadTag(tag);
  }
  if (code != kOk) return code;
  if (tag != '4') return kWrongFileSignature;
  std::uint64_t announced = 0;
  code = text.ReadCount(announced);
  if (code != kOk) return code;
  // The announced count serves only to refuse a file early. The number of variables comes from the
  // "7" records, which are held to the same limit below.
  if (announced > kMaxForeignVariables) return kTooManyVariables;
  code = text.SkipField();  // precision
  if (code == kOk) code = text.ReadTag(tag);
  if (code == kOk && tag == '6') {  // weight variable
    code = text.ReadString(0, skipped);
    if (code == kOk) code = text.ReadTag(tag);
  }

  // Position in a record where a number takes 8 and a string 12: number, string, number get
  // positions 1, 9 and 21, and record_length becomes 28.
  std::uint32_t offset = 0;
  // At the top of each round `tag` has been read and its record has not. Every branch must consume
  // that record fully, so that the ReadTag at the end lands on the next tag.
  while (code == kOk && tag != 'F') {
    switch (tag) {
      case '7': {
        if (dictionary.variables.size() == kMaxForeignVariables) return kTooManyVariables;
        std::uint64_t width = 0;
        std::string name;
        code = text.ReadCount(width);
        if (code == kOk) code = text.ReadString(kVariableNameLength, name);
        for (int i = 0; i < 6 && code == kOk; ++i) code = text.SkipField();  // formats
        // This leaves only the switch; the loop then ends because `code` is no longer kOk.
        if (code != kOk) break;
        ForeignVariable variable;
        for (const char c : name) {
          variable.name.push_back(c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c);
        }
        variable.type = width == 0 ? 'd' : 'c';
        variable.position = offset + 1;
        offset += width == 0 ? kPortableNumericSize : kPortableStringSize;
        // Both lists grow only here, after all reads of the record have succeeded. SkipValueLabels
        // and the case cursor rely on their equal length and order.
        dictionary.variables.push_back(std::move(variable));
        PortableVariable info;
        info.is_string = width != 0;
        variables.push_back(std::move(info));
        break;
      }
      case '8':
      case '9':
      case 'A':
      case 'B':
        // The record belongs to the variable before it; ahead of the first "7" there is none, and
        // back() on an empty vector is undefined.
        if (variables.empty()) return kWrongFileSignature;
        code = ReadMissing(text, tag, variables.back());
        break;
      case 'C':  // variable label
        code = text.ReadString(0, skipped);
        break;
      case 'D':
        code = SkipValueLabels(text, dictionary, variables);
        break;
      case 'E': {  // documents: a count of lines, then the lines
        std::uint64_t lines = 0;
        code = text.ReadCount(lines);
        if (code == kOk) code = SkipStrings(text, lines);
        break;
      }
      // An unknown record cannot be passed over, since nothing tells where it ends.
      default:
        return kWrongFileSignature;
    }
    if (code == kOk) code = text.ReadTag(tag);
  }
  if (code != kOk) return code;
  dictionary.record_length = offset;
  return kOk;
}

// The text and the variables are held by reference and must outlive the cursor.
PortableCaseCursor::PortableCaseCursor(PortableText& text, const ForeignDictionary& dictionary,
                                       const std::vector<PortableVariable>& variables)
    : text_(text), variables_(variables), values_(dictionary.variables.size()) {}

// The end of the data is kOk with have_case false, and stays so on later calls. Values count only
// after a call that set have_case, since a call that ends or fails may have overwritten part of
// the row.
ResultCode PortableCaseCursor::Next(bool& have_case) {
  have_case = false;
  // Without variables no value would be read, so the end mark would never be met and each call
  // would report another case.
  if (ended_ || variables_.empty()) return kOk;
  std::string value;
  for (std::size_t k = 0; k < variables_.size(); ++k) {
    const PortableVariable& variable = variables_[k];
    bool end = false;
    if (variable.is_string) {
      const ResultCode code = text_.ReadString(kPortableLongestString, value, &end);
      if (code != kOk) return code;
      if (!end) {
        // Compared before the cut to kRawTextLength: a missing value of 14 characters could never
        // equal a text already cut to 12.
        if (IsUserMissing(variable, value)) {
          values_[k] = RawValue::Missing();
        } else {
          std::string_view kept = WithoutTrailingBlanks(value);
          if (kept.size() > kRawTextLength) kept = kept.substr(0, kRawTextLength);
          values_[k] = RawValue::Text(std::string(kept));
        }
      }
    } else {
      PortableNumber number;
      const ResultCode code = text_.ReadNumber(number);
      if (code != kOk) return code;
      end = number.kind == PortableNumber::Kind::kEndOfData;
      if (number.kind == PortableNumber::Kind::kSystemMissing ||
          (number.kind == PortableNumber::Kind::kValue && IsUserMissing(variable, number.value))) {
        values_[k] = RawValue::Missing();
      } else {
        values_[k] = RawValue::Double(number.value);
      }
    }
    if (end) {
      ended_ = true;
      // The end mark belongs between cases; inside one, the case is cut short.
      return k == 0 ? kOk : ResultCode{kDiskReadError};
    }
  }
  have_case = true;
  return kOk;
}

// Numbers count from 1; one outside the row gives a missing value.
RawValue PortableCaseCursor::Value(int variable) const {
  if (variable < 1 || static_cast<std::size_t>(variable) > values_.size()) {
    return RawValue::Missing();
  }
  return values_[static_cast<std::size_t>(variable - 1)];
}

}  // namespace zel
