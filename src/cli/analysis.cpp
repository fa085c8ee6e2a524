// Reading a truth table from the command line through the core's steps.
#include "cli/analysis.h"

#include "cli/command_reading_ui.h"
#include "cli/message_text.h"
#include "data/file_types.h"
#include "model/function_record.h"
#include "system/cp437.h"
#include "system/file_services.h"
#include "truthtable/build_entries.h"
#include "truthtable/case_reading.h"
#include "truthtable/file_type.h"
#include "truthtable/reading_texts.h"

namespace zel {
namespace {

// Turns the command line's options into a completed truth table kept in the log. The file is
// checked and its type settled, the variable names are loaded, the entries are validated against
// them, and then the cases are read. The steps work on one shared data set that points to the
// log's record, so their order is fixed. The first step that fails ends the work with its message.
std::string TypeNames() {
  std::string names;
  for (const FileTypeRow& row : FileTypes())
    names += std::string(names.empty() ? "" : ", ") + row.name;
  return names;
}

}  // namespace

Analysis::Analysis(const Settings& settings, std::FILE* progress)
    : settings_(settings), progress_(progress) {}

CommandStatus Analysis::OpenDataFile(const AnalysisOptions& options, FunctionRecord& record) {
  file_ = options.file;
  if (DirectoryExists(options.file)) {
    return CommandStatus::Failure(options.file + " is a directory, not a data file");
  }
  if (!FileExists(options.file)) return CommandStatus::Usage("no such file: " + options.file);
  int type = 0;
  if (!options.type.empty()) {
    // A type of 0 means none was found. A type given by name wins, and the extension is then not
    // looked at.
    type = FileTypeNamed(options.type);
    if (type == 0) {
      return CommandStatus::Usage("unknown file type \"" + options.type + "\" (the types are " +
                                  TypeNames() + ")");
    }
  } else {
    type = FileTypeOfPath(settings_, options.file);
    if (type == 0) {
      return CommandStatus::Usage("the extension of " + options.file +
                                  " does not tell its type: name it with --type (" + TypeNames() +
                                  ")");
    }
  }
  record.file_name = FileNameOf(options.file);
  record.directory = DirectoryOf(options.file);
  // A file named without a directory gets the current one, or "./" when that cannot be read.
  if (record.directory.empty() && CurrentDirectory(record.directory) != kOk) {
    record.directory = "./";
  }
  record.file_type = static_cast<FileType>(type);
  // Cleared before the record is attached, so the loading starts without what an earlier read
  // left.
  ClearDataSet(data_);
  data_.truth_table = &record;
  CommandReadingUi ui(data_, progress_);
  const ResultCode names = LoadVariableNames(data_, ui);
  if (names != kOk) {
    // The UI's own message is preferred; the general one only fills in when it has none.
    return CommandStatus::Failure(ui.Message().empty() ? "cannot read " + options.file
                                                       : ui.Message());
  }
  return CommandStatus::Success();
}

CommandStatus Analysis::ReadTruthTable(const AnalysisOptions& options) {
  // Added before the file is opened, so the function stays in the log even when a later step
  // fails.
  truth_table_ = log_.AddFunction();
  FunctionRecord& record = log_.Record(truth_table_);
  record.data_set_serial = log_.TakeSerial();
  if (CommandStatus opened = OpenDataFile(options, record); !opened.Ok()) return opened;

  // The fields take what the terminal would have typed: code page 437.
  BuildEntries entries;
  entries.dependent = cp437::FromUtf8(options.outcome);
  entries.independent = cp437::FromUtf8(options.conditions);
  entries.missing = cp437::FromUtf8(options.missing_dont_care);
  entries.select_if = cp437::FromUtf8(options.select_if);
  const BuildProblem problem = ValidateBuildEntries(data_, entries);
  // Message number 0 means that the entries are valid.
  if (problem.message != 0) return CommandStatus::Failure(MessageText(BuildMessageLines(problem)));

  CommandReadingUi ui(data_, progress_);
  const ResultCode read = ReadBuiltTruthTable(data_, ui);
  if (read != kOk) {
    return CommandStatus::Failure(ui.Message().empty() ? "cannot read " + options.file
                                                       : ui.Message());
  }
  // Figures and summary are taken before CompleteTruthTable runs, so they describe the read
  // itself.
  cases_.read = data_.cases_read;
  cases_.dropped = data_.cases_dropped;
  cases_.converted = data_.cases_converted;
  // Four counts are copied, in the order 0, 1, '-', 'C'.
  for (std::size_t k = 0; k < cases_.by_output.size(); ++k) cases_.by_output[k] = data_.tally[k];
  file_summary_ = FileSummaryLines(data_);
  CompleteTruthTable(data_);
  return CommandStatus::Success();
}

}  // namespace zel
