// The GAUSS header and data records.
#include "data/gauss_format.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "data/little_endian.h"
#include "data/value_decoding.h"

namespace zel {

namespace {

// Decodes a GAUSS data set in two stages. ReadGaussDictionary checks the header, then derives
// types and offsets from one value size shared by the whole file. GaussCaseCursor relies on that
// dictionary: Next loads one record into a buffer, and Value decodes a variable from it on demand,
// so values must be fetched before the following Next. The cursor keeps references to the data
// file and the dictionary, and both must outlive it.
constexpr std::array<std::uint8_t, 4> kMissingSingle = {0xF8, 0xFF, 0xFF, 0x7F};
constexpr std::array<std::uint8_t, 8> kMissingDouble = {0x00, 0x00, 0x00, 0x00,
                                                        0xFF, 0xFF, 0xFF, 0x7F};

// Another size gives type 0 rather than an error: the names are still read, and the numeric
// variables of such a file then read as missing.
char TypeForValueSize(std::uint16_t size) {
  switch (size) {
    case 2:
      return 'i';
    case 4:
      return 'f';
    case 8:
      return 'd';
    default:
      return 0;
  }
}

}  // namespace

ResultCode ReadGaussDictionary(ByteInput& header, ForeignDictionary& dictionary) {
  dictionary = {};
  std::array<std::uint8_t, kGaussHeaderSize> head{};
  // The header is read in pieces, so a wrong signature or too large a count is reported even when
  // the rest of the header is short.
  ResultCode code = header.Read(head.data(), 2);
  if (code != kOk) return code;
  if (LittleU16(head.data()) != kGaussSignature) return kWrongFileSignature;
  code = header.Read(head.data() + 2, 6);
  if (code != kOk) return code;
  const std::uint16_t count = LittleU16(head.data() + 6);
  if (count > kMaxForeignVariables) return kTooManyVariables;
  code = header.Read(head.data() + 8, kGaussHeaderSize - 8);
  if (code != kOk) return code;
  const std::uint16_t value_size = LittleU16(head.data() + 12);
  const char numeric_type = TypeForValueSize(value_size);

  std::vector<std::uint8_t> names(static_cast<std::size_t>(count) * kGaussNameSize);
  code = header.Read(names.data(), names.size());
  if (code != kOk) return code;

  dictionary.variables.resize(count);
  for (std::size_t k = 0; k < count; ++k) {
    const std::uint8_t* field = names.data() + k * kGaussNameSize;
    ForeignVariable& variable = dictionary.variables[k];
    variable.name = NameFromField(field, kGaussNameSize);
    // A name written in lower case marks a character variable.
    variable.type = field[0] > 'Z' ? 'c' : numeric_type;
    // Every value takes a slot of the same size: with 8-byte values the third variable (k = 2)
    // starts at position 17.
    variable.position = static_cast<std::uint32_t>(k * value_size + 1);
  }
  dictionary.record_length = static_cast<std::uint64_t>(count) * value_size;
  // The cases are in a file of their own and start at its first byte.
  dictionary.data_position = 0;
  return kOk;
}

// The value size is recovered from the dictionary: 3 variables in a 24-byte record give 8. The
// buffer is capped because the size is a 16-bit number from the header, and 255 values of 65535
// bytes would need over 16 million bytes.
GaussCaseCursor::GaussCaseCursor(ByteInput& data, const ForeignDictionary& dictionary)
    : data_(data),
      dictionary_(dictionary),
      value_size_(
          dictionary.variables.empty()
              ? 0
              : static_cast<std::size_t>(dictionary.record_length / dictionary.variables.size())),
      record_(static_cast<std::size_t>(
          std::min<std::uint64_t>(dictionary.record_length, kGaussLongestKeptRecord))) {}

ResultCode GaussCaseCursor::Next(bool& have_case) {
  have_case = false;
  // Without bytes per record there are no cases to walk.
  if (dictionary_.record_length == 0 || data_.AtEnd()) return data_.error();
  // have_case is still false here, so a record cut short returns an error and no case. Skip passes
  // over what lies beyond the buffer, 0 bytes when the record fits.
  ResultCode code = data_.Read(record_.data(), record_.size());
  if (code == kOk) code = data_.Skip(dictionary_.record_length - record_.size());
  if (code != kOk) return code;
  have_case = true;
  return kOk;
}

RawValue GaussCaseCursor::Value(int variable) const {
  if (variable < 1 || static_cast<std::size_t>(variable) > dictionary_.variables.size()) {
    return RawValue::Missing();
  }
  const ForeignVariable& v = dictionary_.variables[static_cast<std::size_t>(variable - 1)];
  // Text uses at most the first 8 bytes of its slot; in a file of 4-byte values it has at most 4
  // characters.
  const std::size_t width =
      v.type == 'c' ? std::min<std::size_t>(value_size_, kGaussNameSize) : value_size_;
  // Only files of an unknown value size have values beyond the kept part of a record.
  if (v.position - 1 + width > record_.size()) return RawValue::Missing();
  const std::uint8_t* p = record_.data() + (v.position - 1);
  switch (v.type) {
    case 'i': {
      const std::int16_t value = LittleI16(p);
      // The lowest 16-bit number marks a missing value, leaving -32767 to 32767 for data.
      if (value == -32768) return RawValue::Missing();
      return RawValue::Integer(value);
    }
    case 'f':
      // The marker is matched byte for byte before decoding; a value with any other bits is passed
      // on as a number.
      if (std::equal(kMissingSingle.begin(), kMissingSingle.end(), p)) return RawValue::Missing();
      return RawValue::Single(LittleSingle(p));
    case 'd':
      if (std::equal(kMissingDouble.begin(), kMissingDouble.end(), p)) return RawValue::Missing();
      return RawValue::Double(LittleDouble(p));
    case 'c': {
      // Character values live in the variable's value slot, 8 bytes in a file of doubles.
      if (value_size_ == kMissingDouble.size() &&
          std::equal(kMissingDouble.begin(), kMissingDouble.end(), p)) {
        return RawValue::Missing();
      }
      std::string text;
      for (std::size_t i = 0; i < std::min<std::size_t>(value_size_, kGaussNameSize); ++i) {
        // Text ends at the first byte outside printable ASCII, such as a zero. A slot that starts
        // with one gives an empty text, not a missing value.
        if (p[i] < ' ' || p[i] > '~') break;
        text.push_back(static_cast<char>(p[i]));
      }
      return RawValue::Text(std::move(text));
    }
    default:
      return RawValue::Missing();
  }
}

}  // namespace zel
