// Lotus 1-2-3 worksheets as data sets.
#include "data/lotus_format.h"

#include <algorithm>

#include "data/value_decoding.h"
#include "system/cp437.h"

namespace zel {

// Turns a worksheet's stream of records into a dictionary and cases. ReadLotusDictionary takes
// names from the labels of row 0, notes where the later rows start and, if asked, reads on to find
// types. LotusCaseCursor groups consecutive cells by row, so the file must stand at data_position
// before the first Next. A row's end shows only when the next row's cell or the end record has
// been read, and that record is kept for the following call.
ResultCode ReadLotusDictionary(ByteInput& file, ForeignDictionary& dictionary, bool with_types) {
  dictionary = {};
  LotusRecord record;
  ResultCode code = ReadLotusRecord(file, record);
  if (code != kOk) return code;
  if (record.type != kLotusBof) return kWrongFileSignature;

  // Everything before the first label is passed over, number cells included. A sheet without
  // labels gives no variables and no error.
  do {
    code = ReadLotusRecord(file, record);
    if (code != kOk) return code;
  } while (record.type != kLotusLabel && record.type != kLotusEof);

  // Labels of the first row are the names; other records of that row are passed over.
  dictionary.data_position = record.position;
  while (record.type != kLotusEof && (!record.IsCell() || record.Row() == 0)) {
    // A label longer than kLotusLongestName names no variable, and its column is then ignored.
    if (record.type == kLotusLabel && record.LabelLength() <= kLotusLongestName) {
      if (dictionary.variables.size() == kMaxForeignVariables) return kTooManyVariables;
      ForeignVariable variable;
      const RawValue text = record.CellValue(kVariableNameLength);
      for (const char c : text.text) variable.name.push_back(AsciiToUpper(c));
      variable.type = 0;
      variable.position = static_cast<std::uint32_t>(record.Column()) + 1;
      dictionary.variables.push_back(std::move(variable));
    }
    // Moved past each record of the name row, so it ends at the record that stops the loop. That
    // record has been read by then, which is why the case pass has to seek back.
    dictionary.data_position = file.Position();
    code = ReadLotusRecord(file, record);
    if (code != kOk) return code;
  }

  // The first value cell of a column gives its variable's type.
  std::size_t untyped = with_types ? dictionary.variables.size() : 0;
  // A named column without a filled cell makes this read to the end record and leaves its
  // variable's type at 0.
  while (untyped > 0 && record.type != kLotusEof) {
    if (record.IsCell() && record.type != kLotusBlank) {
      const std::uint32_t position = static_cast<std::uint32_t>(record.Column()) + 1;
      // The search goes on after a hit, since several variables may share a column and each must
      // be typed and counted.
      for (ForeignVariable& variable : dictionary.variables) {
        if (variable.position != position || variable.type != 0) continue;
        variable.type = record.type == kLotusLabel ? 'c' : 'd';
        --untyped;
      }
    }
    if (untyped == 0) break;
    code = ReadLotusRecord(file, record);
    if (code != kOk) return code;
  }
  return kOk;
}

// Variables of one column share a slot, so Next stores each cell once. Positions 1, 3 and 3 give
// slot_of_column_ {0, -1, 1} and slot_of_variable_ {0, 1, 1}.
LotusCaseCursor::LotusCaseCursor(ByteInput& data, const ForeignDictionary& dictionary)
    : data_(data) {
  std::uint32_t widest = 0;
  for (const ForeignVariable& variable : dictionary.variables) {
    widest = std::max(widest, variable.position);
  }
  slot_of_column_.assign(widest, -1);
  for (const ForeignVariable& variable : dictionary.variables) {
    int& slot = slot_of_column_[variable.position - 1];
    if (slot < 0) {
      slot = static_cast<int>(cells_.size());
      cells_.emplace_back();
    }
    slot_of_variable_.push_back(slot);
  }
}

ResultCode LotusCaseCursor::Next(bool& have_case) {
  have_case = false;
  ResultCode code = kOk;
  // After the first case record_ already holds the record that ended the previous row; reading
  // another here would lose it.
  if (!record_pending_) {
    code = ReadLotusRecord(data_, record_);
    if (code != kOk) return code;
    record_pending_ = true;
  }
  while (record_.type != kLotusEof && !record_.IsCell()) {
    code = ReadLotusRecord(data_, record_);
    if (code != kOk) return code;
  }
  if (record_.type == kLotusEof) return kOk;

  // Cleared for each row, or a column without a cell would keep the previous row's value.
  std::fill(cells_.begin(), cells_.end(), RawValue::Missing());
  // Any change of row ends the case, upwards or not: cells of rows 5, 6, 5 make three cases.
  const std::uint16_t row = record_.Row();
  for (;;) {
    if (record_.IsCell()) {
      if (record_.Row() != row) break;
      const std::uint16_t column = record_.Column();
      if (column < slot_of_column_.size() && slot_of_column_[column] >= 0) {
        cells_[static_cast<std::size_t>(slot_of_column_[column])] = record_.CellValue();
      }
    } else if (record_.type == kLotusEof) {
      break;
    }
    code = ReadLotusRecord(data_, record_);
    if (code != kOk) return code;
  }
  have_case = true;
  return kOk;
}

RawValue LotusCaseCursor::Value(int variable) const {
  if (variable < 1 || static_cast<std::size_t>(variable) > slot_of_variable_.size()) {
    return RawValue::Missing();
  }
  return cells_[static_cast<std::size_t>(
      slot_of_variable_[static_cast<std::size_t>(variable - 1)])];
}

}  // namespace zel
