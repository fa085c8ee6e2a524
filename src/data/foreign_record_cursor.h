// The part of a case cursor shared by the types whose cases are records of one fixed length.
#pragma once

#include <cstdint>
#include <vector>

#include "data/byte_input.h"
#include "data/foreign_dictionary.h"

namespace zel {

class ForeignRecordCursor : public ForeignCaseCursor {
 protected:
  ForeignRecordCursor(ByteInput& data, const ForeignDictionary& dictionary);

  // Reads the next record whole; a short one is a read error.
  ResultCode ReadRecord() { return data_.Read(record_.data(), record_.size()); }

  // The bytes of variable k (1-based) in the record last read, with the variable in
  // `variable_out`; nullptr beyond the variables. Inline: it runs for every value read.
  const std::uint8_t* Field(int variable, const ForeignVariable*& variable_out) const {
    if (variable < 1 || static_cast<std::size_t>(variable) > dictionary_.variables.size()) {
      return nullptr;
    }
    variable_out = &dictionary_.variables[static_cast<std::size_t>(variable - 1)];
    return record_.data() + (variable_out->position - 1);
  }

  ByteInput& data_;
  const ForeignDictionary& dictionary_;
  std::vector<std::uint8_t> record_;
};

}  // namespace zel
