/*
 * Writes the editor's rows to a new native data file and finds the first row that still lacks an
 * output. Both jobs use the same test for rows that count, so the check and the save agree. Saving
 * opens the writer, writes in list order and commits only if every step succeeded; the first
 * failure ends the loop and becomes the result.
 */
#include "editors/data_matrix_file.h"

namespace zel {

namespace {

bool IsWritten(const DataRow& row) {
  return row.output != kRowOutputLogical && !HasNoConfiguration(row);
}

}  // namespace

int FirstRowWithoutOutput(const std::list<DataRow>& rows) {
  int number = 0;
  for (const DataRow& row : rows) {
    ++number;
    if (IsWritten(row) && row.output == kRowOutputNone) return number;
  }
  return 0;
}

DataFileSaveResult SaveDataMatrix(const std::list<DataRow>& rows, const FunctionRecord& record,
                                  const NewDataFileName& name) {
  const bool case_ids = record.case_ids != 0;
  std::vector<std::string> names;
  for (std::size_t i = 0; i <= record.n; ++i) names.push_back(record.variable_names[i]);
  NativeDataFileWriter writer;
  DataFileSaveResult result;
  result.code = writer.Open(name.directory, name.name + ".ZVN", case_ids, names);
  for (const DataRow& row : rows) {
    if (result.code != kOk) break;
    if (!IsWritten(row) || row.output == kRowOutputNone) continue;
    const std::string_view id = row.case_id.empty() ? std::string_view(".") : row.case_id;
    result.code = writer.WriteCase(case_ids ? id : std::string_view(), row.values);
  }
  if (result.code == kOk) result.code = writer.Commit();
  result.changed_case_ids = writer.ChangedCaseIds();
  return result;
}

}  // namespace zel
