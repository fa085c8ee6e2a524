// The early Stata layout.
#include "data/stata_format.h"

#include <algorithm>
#include <array>

#include "data/little_endian.h"
#include "data/value_decoding.h"

namespace zel {

// Recognises the early Stata layout, turns its header into a dictionary and decodes its records
// value by value. ReadStataDictionary asks StataValueSize for the width of each type code and sums
// the widths into positions within the record. StataCaseCursor then works from that dictionary:
// Next loads one record and counts it, and Value decodes a field of the loaded record by its type
// code.
bool IsEarlyStataLayout(std::span<const std::uint8_t> head) {
  // The size test must come first, because std::equal reads as many bytes from the head as the tag
  // has.
  if (head.size() >= kStataTagLength &&
      std::equal(kStataTag.begin(), kStataTag.end(), head.begin())) {
    return false;
  }
  if (head.empty()) return true;
  switch (head[0]) {
    case 105:
    case 108:
    case 110:
    case 111:
    case 112:
    case 113:
    case 114:
    case 115:
      return false;
    case 102:
    case 103:
    case 104:
      // Byte order 1 is high byte first.
      return head.size() < 2 || head[1] != 1;
    default:
      return true;
  }
}

std::size_t StataValueSize(std::uint8_t type_code) {
  switch (type_code) {
    case 'b':
      return 1;
    case 'i':
      return 2;
    case 'l':
    case 'f':
      return 4;
    case 'd':
      return 8;
    default:
      // String codes carry their width: 128 is a string of 1 byte, 255 one of 128 bytes. The
      // letters above lie below 128, so the two ranges cannot clash.
      return type_code >= 128 ? static_cast<std::size_t>(type_code - 127) : 0;
  }
}

// Reads on from the current position, so the file must stand at its start. After a failure the
// dictionary may be partly filled; use it only when kOk comes back.
ResultCode ReadStataDictionary(ByteInput& file, ForeignDictionary& dictionary) {
  dictionary = {};
  std::array<std::uint8_t, kStataHeaderSize> head{};
  // The first six bytes end with the variable count, which is checked before anything is sized by
  // it.
  ResultCode code = file.Read(head.data(), 6);
  if (code != kOk) return code;
  const std::uint16_t count = LittleU16(head.data() + 4);
  if (count > kMaxForeignVariables) return kTooManyVariables;
  code = file.Read(head.data() + 6, kStataHeaderSize - 6);
  if (code != kOk) return code;
  dictionary.case_count = LittleU32(head.data() + 6);

  std::vector<std::uint8_t> types(count);
  std::vector<std::uint8_t> names(static_cast<std::size_t>(count) * kStataNameSize);
  code = file.Read(types.data(), types.size());
  if (code == kOk) code = file.Read(names.data(), names.size());
  if (code != kOk) return code;

  std::uint64_t offset = 0;
  dictionary.variables.resize(count);
  for (std::size_t k = 0; k < count; ++k) {
    const std::size_t size = StataValueSize(types[k]);
    if (size == 0) return kWrongFileSignature;
    ForeignVariable& variable = dictionary.variables[k];
    variable.name = NameFromField(names.data() + k * kStataNameSize, kStataNameSize);
    // A string code above 127 does not fit a signed char as a positive number; Value casts it back
    // to an unsigned byte before comparing.
    variable.type = static_cast<char>(types[k]);
    // Positions count from 1: types b, d, i get 1, 2 and 10, and the record length is 11.
    variable.position = static_cast<std::uint32_t>(offset + 1);
    offset += size;
  }
  dictionary.record_length = offset;
  // Computed, not reached by reading: three variables give 44 + 180 = 224, counted from the start
  // of the file.
  dictionary.data_position = 44 + 60 * static_cast<std::uint64_t>(count);
  return kOk;
}

StataCaseCursor::StataCaseCursor(ByteInput& data, const ForeignDictionary& dictionary)
    : ForeignRecordCursor(data, dictionary) {}

ResultCode StataCaseCursor::Next(bool& have_case) {
  have_case = false;
  if (cases_read_ >= dictionary_.case_count) return kOk;
  // A file of no variables has records of no bytes: the count alone cannot be trusted.
  if (record_.empty()) return kOk;
  const ResultCode code = ReadRecord();
  if (code != kOk) return code;
  // Counted after a successful read, so a failed record does not use up one of the announced
  // cases.
  ++cases_read_;
  have_case = true;
  return kOk;
}

RawValue StataCaseCursor::Value(int variable) const {
  const ForeignVariable* field = nullptr;
  const std::uint8_t* p = Field(variable, field);
  if (p == nullptr) return RawValue::Missing();
  const ForeignVariable& v = *field;
  const auto type = static_cast<std::uint8_t>(v.type);
  switch (type) {
    case 'b': {
      // The byte is signed: 0xFF is -1, and the largest value, 127, stands for missing.
      const auto value = static_cast<std::int8_t>(p[0]);
      return value == 127 ? RawValue::Missing() : RawValue::Integer(value);
    }
    case 'i': {
      const std::int16_t value = LittleI16(p);
      return value == 32767 ? RawValue::Missing() : RawValue::Integer(value);
    }
    case 'l': {
      const std::int32_t value = LittleI32(p);
      return value == 2147483647 ? RawValue::Missing() : RawValue::Integer(value);
    }
    case 'f': {
      const float value = LittleSingle(p);
      return value == kStataMissingSingle ? RawValue::Missing() : RawValue::Single(value);
    }
    case 'd': {
      const double value = LittleDouble(p);
      if (value == kStataMissingDouble || value == kStataMissingDoubleOld) {
        return RawValue::Missing();
      }
      return RawValue::Double(value);
    }
    default: {
      const std::size_t length = StataValueSize(type);
      std::string text;
      // Text ends at its declared width, at a NUL or at kRawTextLength, whichever comes first; a
      // full-width string needs no NUL.
      for (std::size_t i = 0; i < length && p[i] != 0 && text.size() < kRawTextLength; ++i) {
        text.push_back(static_cast<char>(p[i]));
      }
      return RawValue::Text(std::move(text));
    }
  }
}

}  // namespace zel
