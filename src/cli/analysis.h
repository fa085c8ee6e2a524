// The steps of an analysis from the command line, each the core's own: the data file opened
// and its names read, the build dialog's entries validated, the cases read into a truth
// table. The functions it makes are kept in a log, as the screens keep them.
#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "cli/analysis_options.h"
#include "cli/exit_status.h"
#include "cli/progress_line.h"
#include "data/data_set.h"
#include "log/log.h"
#include "model/settings.h"

namespace zel {

// The cases of the read, as the File Summary counts them.
struct CaseFigures {
  std::uint32_t read = 0;
  std::uint32_t dropped = 0;
  std::uint32_t converted = 0;
  std::array<std::uint32_t, 4> by_output{};  // outputs 0, 1, '-', 'C'
};

class Analysis {
 public:
  // `progress`: where the progress line goes (nullptr: nowhere).
  Analysis(const Settings& settings, std::FILE* progress);

  // Opens the file, reads its names, validates the entries and reads the truth table; on a
  // failure the message says why, as the screens would.
  CommandStatus ReadTruthTable(const AnalysisOptions& options);

  Log& GetLog() { return log_; }
  const Log& GetLog() const { return log_; }
  DataSet& Data() { return data_; }
  const DataSet& Data() const { return data_; }
  // The truth table's function in the log (1 once read).
  int TruthTableIndex() const { return truth_table_; }
  const FunctionRecord& TruthTable() const { return log_.Record(truth_table_); }
  const CaseFigures& Cases() const { return cases_; }
  // The File Summary's count lines.
  const std::vector<std::string>& FileSummary() const { return file_summary_; }
  ProgressLine& Progress() { return progress_; }
  // The data file as the command line named it.
  const std::string& FilePath() const { return file_; }

 private:
  CommandStatus OpenDataFile(const AnalysisOptions& options, FunctionRecord& record);

  Settings settings_;
  std::string file_;
  ProgressLine progress_;
  DataSet data_;
  Log log_{&data_};
  int truth_table_ = 0;
  CaseFigures cases_;
  std::vector<std::string> file_summary_;
};

}  // namespace zel
