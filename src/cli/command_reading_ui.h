// What reading a data file shows, on the command line: the screens' error texts become the
// command's message, the wait text and the cases read so far the progress line.
#pragma once

#include <string>

#include "cli/progress_line.h"
#include "data/data_set.h"
#include "truthtable/case_reading_ui.h"

namespace zel {

class CommandReadingUi final : public CaseReadingUi {
 public:
  CommandReadingUi(const DataSet& data, ProgressLine& progress)
      : data_(data), progress_(progress) {}

  void OpenWait(std::string_view text) override;
  void CloseWait() override { progress_.Clear(); }
  // A new truth table carries no date to compare with; a changed file is never taken silently.
  bool ConfirmChangedFile() override { return false; }
  void ShowReadError(ResultCode code, const FunctionRecord& record) override;
  void ShowNameClash(const FunctionRecord& record, const NameClash& clash) override;
  void ShowNoCaseEntered(const DataSet& data) override;
  bool StopRequested() override;

  // The message of the last failure shown, "" when none.
  const std::string& Message() const { return message_; }

 private:
  const DataSet& data_;
  ProgressLine& progress_;
  std::string wait_text_;
  unsigned calls_ = 0;
  std::string message_;
};

}  // namespace zel
