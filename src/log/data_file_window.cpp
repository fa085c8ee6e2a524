// The "Current Data File" box.
#include "log/data_file_window.h"

#include "model/function_record.h"
#include "widgets/message_box.h"

namespace zel {

// Without a truth table the directory, name, type and CaseID lines come from a default record,
// which is static so that the reference stays valid. The numbers of variables and cases come from
// the data set in both cases.
std::vector<std::string> DataFileLines(const DataSet& data) {
  static const FunctionRecord kNoRecord;
  const FunctionRecord& record = data.truth_table != nullptr ? *data.truth_table : kNoRecord;
  return {
      "",
      " Directory: " + record.directory + " ",
      " Name:      " + record.file_name + " ",
      " Type:      " + std::string(FileTypeName(record.file_type)) + " ",
      " Variables: " + std::to_string(data.VariableCount()) + " ",
      " Cases:     " + std::to_string(data.cases_read) + " ",
      record.case_ids != 0 ? " CaseIds:   Yes " : " CaseIds:   No ",
      "",
  };
}

// Purely informative: the result of the box is dropped and the data set is not changed.
void ShowDataFileWindow(Console& console, const DataSet& data) {
  MessageBox box("Current Data File", DataFileLines(data));
  box.AddButton("   ~O~k   ", keys::kAltO, 0);
  box.SetEscapeResult(0);
  box.Run(console);
}

}  // namespace zel
