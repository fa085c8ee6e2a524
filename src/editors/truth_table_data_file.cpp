// The truth table editor's save.
#include "editors/truth_table_data_file.h"

#include "editors/truth_table_editing.h"

namespace zel {

// Writes a truth table back out as single cases, undoing the grouping into configurations. With
// CaseIDs each entry becomes one case; without them each outcome's count is written as that many
// identical cases. The first error stops the writing and skips the commit. data.truth_table must
// not be null.
DataFileSaveResult SaveAsDataFile(const DataSet& data, const NewDataFileName& name) {
  const FunctionRecord& record = *data.truth_table;
  const bool case_ids = record.case_ids != 0;
  std::vector<std::string> names;
  // Runs to n inclusive: the n independent variables and then the dependent one.
  for (std::size_t i = 0; i <= record.n; ++i) names.push_back(record.variable_names[i]);

  NativeDataFileWriter writer;
  DataFileSaveResult result;
  result.code = writer.Open(name.directory, name.name + ".ZVN", case_ids, names);
  std::string codes;
  for (const ObservedConfiguration& configuration : data.configurations) {
    if (result.code != kOk) break;
    const std::string independent = configuration.text.substr(0, record.n);
    if (case_ids) {
      for (const CaseIdBlock& block : MergedCaseIds(configuration)) {
        for (std::string_view entry : CaseIdEntries(block)) {
          if (result.code != kOk) break;
          const std::string_view id = EntryCaseId(entry);
          codes = independent;
          codes += RecodedValue(configuration, EntryDependentCode(entry));
          // A case without an id is written with "." in its place.
          result.code = writer.WriteCase(id.empty() ? std::string_view(".") : id, codes);
        }
      }
    } else {
      // Counts of 2, 0 and 1 give three cases, each with its outcome's recoded value.
      for (std::size_t k = 0; k < 3; ++k) {
        codes = independent;
        codes += RecodedValue(configuration, kNoRecode[k]);
        for (std::uint32_t c = 0; c < configuration.count[k] && result.code == kOk; ++c) {
          result.code = writer.WriteCase({}, codes);
        }
      }
    }
  }
  if (result.code == kOk) result.code = writer.Commit();
  result.changed_case_ids = writer.ChangedCaseIds();
  return result;
}

}  // namespace zel
