// The case loop of the foreign readers.
#include "data/foreign_case_loop.h"

#include <string>
#include <vector>

#include "data/foreign_select_if.h"
#include "data/memory_guard.h"
#include "data/value_decoding.h"
#include "model/function_record.h"

namespace zel {

ResultCode ReadForeignCases(DataSet& data, CaseSink& sink, ForeignCaseCursor& cursor,
                            char dont_care) {
  data.cases_read = 0;
  ResultCode code = CheckHeapReserve();
  if (code != kOk) return code;
  const int count = data.VariableCount();
  std::vector<int> model_columns;
  int case_id_column = 0;
  const SelectIfList* conditions = nullptr;
  if (data.truth_table != nullptr) {
    const FunctionRecord& record = *data.truth_table;
    for (int i = 0; i <= record.n && i < static_cast<int>(record.columns.size()); ++i) {
      const int column = record.columns[static_cast<std::size_t>(i)];
      if (column >= 1 && column <= count) model_columns.push_back(column);
    }
    if (record.case_ids >= 1 && record.case_ids <= count) case_id_column = record.case_ids;
    conditions = &record.select_if;
  }

  const ForeignSelectIfCase select_case(data, cursor);
  std::string values;
  std::string case_id;
  for (;;) {
    bool have_case = false;
    code = cursor.Next(have_case);
    if (code != kOk || !have_case) break;
    ++data.cases_read;
    // What the case takes on its way: its codes and its CaseID.
    code = CheckHeapReserve(static_cast<std::size_t>(count) + kForeignCaseIdLength);
    if (code != kOk) break;
    case_id.clear();
    if (conditions != nullptr && !CaseSelected(*conditions, select_case)) {
      values.clear();
    } else {
      values.assign(static_cast<std::size_t>(count), '.');
      for (const int column : model_columns) {
        values[static_cast<std::size_t>(column - 1)] = CodeFromRaw(cursor.Value(column), dont_care);
      }
      if (case_id_column != 0) case_id = CaseIdFromRaw(cursor.Value(case_id_column));
    }
    code = sink.TakeCase(values, case_id);
    if (code != kOk) break;
  }
  return code;
}

void FillDataSet(DataSet& data, const ForeignDictionary& dictionary) {
  data.variables.clear();
  data.variables.reserve(dictionary.variables.size());
  for (const ForeignVariable& source : dictionary.variables) {
    DataVariable variable;
    variable.name = source.name;
    variable.type = source.type;
    variable.position = source.position;
    data.variables.push_back(std::move(variable));
  }
  if (data.truth_table != nullptr) {
    data.truth_table->case_ids = static_cast<std::uint16_t>(CaseIdVariable(dictionary));
  }
  data.reader_scratch = {static_cast<std::uint32_t>(dictionary.record_length),
                         static_cast<std::uint32_t>(dictionary.data_position),
                         static_cast<std::uint32_t>(dictionary.case_count)};
}

}  // namespace zel
