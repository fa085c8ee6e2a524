// Feeds arbitrary text to the Select If parser and the variable-list parser of the build
// dialog: every input gives an error text or well-formed conditions, never a crash.
#include "truthtable/select_if_parser.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "data/data_set.h"
#include "data/variable_type.h"
#include "model/function_record.h"
#include "model/select_if_evaluation.h"
#include "truthtable/build_entries.h"

// Takes switches from the first input byte and treats the rest as text for both parsers, run over
// a fixed set of seven variables. What they accept is checked against the limits on operators,
// columns and lengths, and a breach aborts so that the fuzzer records it. For native files the
// parsed conditions are also evaluated on a sample case.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  if (size == 0) return 0;
  const std::uint8_t flags = bytes[0];
  const std::string_view text(reinterpret_cast<const char*>(bytes + 1), size - 1);

  zel::DataSet data;
  zel::FunctionRecord record;
  record.file_type = (flags & 1) != 0 ? zel::kFileNative : zel::kFileStata;
  record.case_ids = (flags & 2) != 0 ? 1 : 0;
  data.variables = {{"A", zel::kTypeByte},       {"B", zel::kTypeInteger}, {"C", zel::kTypeLong},
                    {"D", zel::kTypeSingle},     {"E", zel::kTypeDouble},  {"F", zel::kTypeString},
                    {"CASEID", zel::kTypeString}};
  // Every variable becomes Boolean for a native file, so the mixed types are exercised only with
  // the Stata type.
  if (record.file_type == zel::kFileNative) {
    for (auto& variable : data.variables) variable.type = zel::kTypeBoolean;
  }
  data.truth_table = &record;

  const std::string error = zel::ParseSelectIf(data, text);
  // A refused text must leave no conditions behind, not even those parsed before the error.
  if (!error.empty() && !record.select_if.empty()) std::abort();
  for (const zel::SelectIfCondition& condition : record.select_if) {
    // Columns count from 1, so 0 is out of range and 7 is the last.
    if (!zel::IsAcceptedSelectOperator(condition.op) || condition.column == 0 ||
        condition.column > data.VariableCount() || condition.condition_text.size() > 30 ||
        condition.text_value.size() > 14) {
      std::abort();
    }
  }
  if (record.file_type == zel::kFileNative) {
    (void)zel::CaseSelected(record.select_if, zel::NativeSelectIfCase("01-.1-0", text));
  }

  const zel::VariableList list = zel::ParseVariableList(data, text);
  // Checked first because the count bounds the loop over the columns.
  if (list.count < 0 || list.count > 13) std::abort();
  for (int k = 0; k < list.count; ++k) {
    if (list.columns[k] < 1 || list.columns[k] > data.VariableCount()) std::abort();
  }
  (void)zel::InsertPickedNames(zel::BuildField::kIndependent, text, {"A", "C"});
  return 0;
}
