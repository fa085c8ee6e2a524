// What every reader fuzz target does with a file: read the names, then every case with a
// model of all variables, their CaseIDs and a few Select If conditions.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "data/case_sink.h"
#include "data/data_set.h"
#include "data/foreign_case_loop.h"
#include "data/foreign_dictionary.h"
#include "model/function_record.h"

namespace zel::fuzz {

class CountingSink final : public CaseSink {
 public:
  ResultCode TakeCase(std::string_view values, std::string_view case_id) override {
    for (const char c : values) checksum += static_cast<unsigned char>(c);
    checksum += case_id.size();
    return kOk;
  }
  std::size_t checksum = 0;
};

// Runs the shared case loop over `cursor`, with the dictionary's variables as the data
// set's and conditions chosen from the input's first byte.
inline void ReadEveryCase(const ForeignDictionary& dictionary, ForeignCaseCursor& cursor,
                          std::uint8_t choice, char dont_care) {
  FunctionRecord record;
  DataSet data;
  data.truth_table = &record;
  FillDataSet(data, dictionary);
  const int count = data.VariableCount();
  record.n = static_cast<std::uint16_t>(count > 12 ? 12 : (count > 0 ? count - 1 : 0));
  for (int i = 0; i <= record.n && i < count; ++i) {
    record.columns[static_cast<std::size_t>(i)] = static_cast<std::uint16_t>(i + 1);
  }
  if (count > 0 && (choice & 1) != 0) {
    SelectIfCondition missing;
    missing.op = kOperatorEqual;
    missing.column = static_cast<std::int16_t>(1 + choice % count);
    missing.text_value = ".";
    record.select_if.push_back(missing);
    SelectIfCondition value;
    value.op = static_cast<std::uint8_t>(choice & 2 ? kOperatorGreaterOrEqual : kOperatorNotEqual);
    value.column = static_cast<std::int16_t>(1 + (choice / 3) % count);
    value.text_value = (choice & 4) != 0 ? "1" : "";
    value.double_value = 1.0;
    value.single_value = 1.0F;
    value.long_value = 1;
    record.select_if.push_back(value);
  }
  CountingSink sink;
  ReadForeignCases(data, sink, cursor, dont_care);
}

}  // namespace zel::fuzz
