// Fixed-length records of a foreign data file.
#include "data/foreign_record_cursor.h"

namespace zel {

ForeignRecordCursor::ForeignRecordCursor(ByteInput& data, const ForeignDictionary& dictionary)
    : data_(data),
      dictionary_(dictionary),
      record_(static_cast<std::size_t>(dictionary.record_length)) {}

ResultCode ForeignRecordCursor::ReadRecord() { return data_.Read(record_.data(), record_.size()); }

const std::uint8_t* ForeignRecordCursor::Field(int variable,
                                               const ForeignVariable*& variable_out) const {
  if (variable < 1 || static_cast<std::size_t>(variable) > dictionary_.variables.size()) {
    return nullptr;
  }
  variable_out = &dictionary_.variables[static_cast<std::size_t>(variable - 1)];
  return record_.data() + (variable_out->position - 1);
}

}  // namespace zel
