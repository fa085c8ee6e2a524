// Lotus 1-2-3 worksheet records.
#include "data/lotus_records.h"

#include <array>

#include "data/little_endian.h"

namespace zel {

namespace {

// Format byte, column, row.
constexpr std::size_t kCellHead = 5;

// The smallest body that holds a type's fixed fields: 7 bytes for an integer cell, 13 for a number
// or formula. Other types have no minimum.
std::size_t LeastBody(std::uint16_t type) {
  switch (type) {
    case kLotusBlank:
      return kCellHead;
    case kLotusInteger:
      return kCellHead + 2;
    case kLotusNumber:
    case kLotusFormula:
      return kCellHead + 8;
    case kLotusLabel:
      return kCellHead;
    default:
      return 0;
  }
}

}  // namespace

// Column and Row read bytes 1 to 4 of the body, so they may be called only on a record with at
// least 5 bytes, as ReadLotusRecord ensures for the cell types listed in LeastBody.
std::uint16_t LotusRecord::Column() const { return LittleU16(body.data() + 1); }
std::uint16_t LotusRecord::Row() const { return LittleU16(body.data() + 3); }

std::size_t LotusRecord::LabelLength() const {
  std::size_t length = 0;
  // Text starts one byte after the cell head and ends at a zero byte or at the body's end, so a
  // label need not be terminated.
  for (std::size_t i = kCellHead + 1; i < body.size() && body[i] != 0; ++i) ++length;
  return length;
}

RawValue LotusRecord::CellValue(std::size_t text_length) const {
  switch (type) {
    case kLotusInteger:
      // Integers are widened to double, matching the type 'd' that ReadLotusDictionary gives every
      // column of numbers.
      return RawValue::Double(LittleI16(body.data() + kCellHead));
    case kLotusNumber:
    case kLotusFormula:
      return RawValue::Double(LittleDouble(body.data() + kCellHead));
    case kLotusLabel: {
      std::string text;
      for (std::size_t i = kCellHead + 1; i < body.size() && body[i] != 0; ++i) {
        if (text.size() == text_length) break;
        text.push_back(static_cast<char>(body[i]));
      }
      return RawValue::Text(std::move(text));
    }
    default:
      return RawValue::Missing();
  }
}

ResultCode ReadLotusRecord(ByteInput& file, LotusRecord& record) {
  // Taken before the head is read, so seeking here reads the same record again.
  record.position = file.Position();
  std::array<std::uint8_t, 4> head{};
  ResultCode code = file.Read(head.data(), head.size());
  if (code != kOk) return code;
  record.type = LittleU16(head.data());
  const std::uint16_t length = LittleU16(head.data() + 2);
  record.body.resize(length);
  code = file.Read(record.body.data(), record.body.size());
  if (code != kOk) return code;
  // Checked once here, so the accessors can index the fixed fields without testing the size.
  if (record.IsCell() && record.body.size() < LeastBody(record.type)) return kWrongFileSignature;
  return kOk;
}

}  // namespace zel
