// The SYSTAT data file.
#include "data/systat_format.h"

#include <array>

#include "data/little_endian.h"
#include "data/value_decoding.h"

namespace zel {

namespace {

// Reads a SYSTAT header, derives where each value lies in a record, and decodes records by that
// layout. ReadHeaderWords runs once, or a second time when comment lines stand before the real
// header words. ReadSystatDictionary then reads the names, which also tell strings from numbers,
// and lays out the record in two passes. SystatCaseCursor loads records of the computed length and
// picks values out by type.
ResultCode ReadHeaderWords(ByteInput& file, std::uint16_t& count, std::uint16_t& precision) {
  std::array<std::uint8_t, 8> words{};
  const ResultCode code = file.Read(words.data(), words.size());
  if (code != kOk) return code;
  count = LittleU16(words.data() + 2);
  precision = LittleU16(words.data() + 6);
  return kOk;
}

}  // namespace

ResultCode ReadSystatDictionary(ByteInput& file, ForeignDictionary& dictionary) {
  dictionary = {};
  std::uint16_t count = 0;
  std::uint16_t precision = 0;
  ResultCode code = ReadHeaderWords(file, count, precision);
  if (code != kOk) return code;
  // A fourth word other than 1 or 2 means that comment lines follow, and the count just read is
  // discarded with it.
  if (precision != 1 && precision != 2) {
    // Comment lines come first; the one whose third byte is "$" is the last of them.
    std::array<std::uint8_t, kSystatCommentBlock> block{};
    // A file without a closing "$" line ends this loop through the read error at its end.
    do {
      code = file.Read(block.data(), block.size());
      if (code != kOk) return code;
    } while (block[2] != '$');
    code = ReadHeaderWords(file, count, precision);
    if (code != kOk) return code;
  }
  if (count > kMaxForeignVariables) return kTooManyVariables;
  // Two bytes stand between the header words and the names; they are read just to move past them.
  std::array<std::uint8_t, 2> unused{};
  code = file.Read(unused.data(), unused.size());
  if (code != kOk) return code;
  std::vector<std::uint8_t> names(static_cast<std::size_t>(count) * kSystatNameSize);
  code = file.Read(names.data(), names.size());
  if (code != kOk) return code;
  // Taken right after the last name, so no other read may come between.
  dictionary.data_position = file.Position();

  const char numeric_type = precision == 1 ? 'f' : 'd';
  const std::uint64_t numeric_size = precision == 1 ? 4 : 8;
  dictionary.variables.resize(count);
  for (std::size_t k = 0; k < count; ++k) {
    // Starts as false for each variable, because NameFromField sets the flag but does not clear
    // it.
    bool is_string = false;
    ForeignVariable& variable = dictionary.variables[k];
    // Names lie 14 bytes apart, but 12 of them are searched. A "$" among these marks a string
    // variable and is left out of the name.
    variable.name = NameFromField(names.data() + k * kSystatNameSize, kSystatNameUsed, &is_string);
    variable.type = is_string ? 'c' : numeric_type;
  }

  // Numbers first, in variable order, then the strings; 2 bytes follow every value that
  // passes a block of 128 bytes.
  std::uint64_t offset = 0;
  std::uint64_t fill = 0;
  for (ForeignVariable& variable : dictionary.variables) {
    // A string gets a provisional position here, which the second pass replaces.
    variable.position = static_cast<std::uint32_t>(offset + 1);
    if (variable.type == 'c') continue;
    offset += numeric_size;
    if (fill + numeric_size > kSystatBlockSize) {
      offset += 2;
      fill = numeric_size;
    } else {
      fill += numeric_size;
    }
  }
  // Continues with the offset and fill the numbers left, so the dictionary keeps its variable
  // order while the strings lie behind the numbers.
  for (ForeignVariable& variable : dictionary.variables) {
    if (variable.type != 'c') continue;
    if (fill + kSystatStringSize > kSystatBlockSize) {
      offset += 2;
      fill = kSystatStringSize;
    } else {
      fill += kSystatStringSize;
    }
    variable.position = static_cast<std::uint32_t>(offset + 1);
    offset += kSystatStringSize;
  }
  // One double and one string take positions 1 and 9, the values end at 20, and the record length
  // is 22.
  dictionary.record_length = offset + 2;
  return kOk;
}

SystatCaseCursor::SystatCaseCursor(ByteInput& data, const ForeignDictionary& dictionary)
    : ForeignRecordCursor(data, dictionary) {}

ResultCode SystatCaseCursor::Next(bool& have_case) {
  have_case = false;
  // No announced case count exists, so the end of the input ends the cases; a pending input error
  // is passed on instead of kOk.
  if (data_.AtEnd()) return data_.error();
  const ResultCode code = ReadRecord();
  if (code != kOk) return code;
  have_case = true;
  return kOk;
}

RawValue SystatCaseCursor::Value(int variable) const {
  const ForeignVariable* field = nullptr;
  const std::uint8_t* p = Field(variable, field);
  if (p == nullptr) return RawValue::Missing();
  const ForeignVariable& v = *field;
  switch (v.type) {
    case 'f': {
      const float value = LittleSingle(p);
      // The limit is rounded to single as well, so a stored single of -1.0E36 compares equal to it
      // and counts as missing.
      if (value <= static_cast<float>(kSystatMissingLimit)) return RawValue::Missing();
      return RawValue::Single(value);
    }
    case 'd': {
      const double value = LittleDouble(p);
      if (value <= kSystatMissingLimit) return RawValue::Missing();
      return RawValue::Double(value);
    }
    default: {
      std::string text;
      for (std::size_t i = 0; i < kSystatStringSize && p[i] != 0; ++i) {
        text.push_back(static_cast<char>(p[i]));
      }
      // Strings are padded with blanks to their width; the padding is no part of the value.
      while (!text.empty() && text.back() == ' ') text.pop_back();
      return RawValue::Text(std::move(text));
    }
  }
}

}  // namespace zel
