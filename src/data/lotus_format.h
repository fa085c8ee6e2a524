// A Lotus 1-2-3 worksheet read as a data set: names from row 1, one case per further row.
#pragma once

#include <cstdint>
#include <vector>

#include "data/byte_input.h"
#include "data/foreign_dictionary.h"
#include "data/lotus_records.h"

namespace zel {

// 304 when the file does not start with a BOF record, 305 above 255 names. Positions are
// column + 1; data_position is where the rows after the names start. Without `with_types`
// the variables stay untyped and the file is read only as far as the names.
ResultCode ReadLotusDictionary(ByteInput& file, ForeignDictionary& dictionary,
                               bool with_types = true);

// Each run of cell records with the same row is one case; a variable whose column has no
// cell in that row is missing. Reading starts at the dictionary's data position.
class LotusCaseCursor final : public ForeignCaseCursor {
 public:
  LotusCaseCursor(ByteInput& data, const ForeignDictionary& dictionary);
  ResultCode Next(bool& have_case) override;
  RawValue Value(int variable) const override;

 private:
  ByteInput& data_;
  // Slot of each named column, -1 for the others; a cell of a column lands in its slot.
  std::vector<int> slot_of_column_;
  std::vector<int> slot_of_variable_;
  std::vector<RawValue> cells_;
  LotusRecord record_;
  bool record_pending_ = false;
};

}  // namespace zel
