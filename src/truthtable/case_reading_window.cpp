// The reading windows behind the loader steps.
#include "truthtable/case_reading_window.h"

#include "system/clock.h"
#include "truthtable/changed_file_window.h"
#include "truthtable/name_clash_window.h"
#include "truthtable/read_error_window.h"

namespace zel {

void ScreenCaseReadingUi::OpenWait(std::string_view text) {
  wait_.Open(text);
  escape_ = std::make_unique<EscapePoll>(console_);
  next_poll_ms_ = SteadyMilliseconds() + first_poll_ms_;
  calls_ = 0;
}

void ScreenCaseReadingUi::CloseWait() {
  wait_.Close();
  escape_.reset();
}

bool ScreenCaseReadingUi::StopRequested() {
  if (!escape_) return false;
  // Asked per case: the clock is read every 64 cases and the keyboard every 20 ms only (a
  // case costs a fraction of a microsecond, the clock about as much as the case).
  if ((++calls_ & 63) != 1) return false;
  const std::int64_t now = SteadyMilliseconds();
  if (now < next_poll_ms_) return false;
  next_poll_ms_ = now + 20;
  return escape_->CancelRequested();
}

bool ScreenCaseReadingUi::ConfirmChangedFile() { return ConfirmChangedFileWindow(console_); }

void ScreenCaseReadingUi::ShowOutOfMemory(const DataSet& data) {
  ShowOutOfMemoryWindow(console_, data);
}

void ScreenCaseReadingUi::ShowReadError(ResultCode code, const FunctionRecord& record) {
  ShowReadErrorWindow(console_, code, record);
}

void ScreenCaseReadingUi::ShowNoCaseEntered(const DataSet& data) {
  ShowNoCaseEnteredWindow(console_, data);
}

void ScreenCaseReadingUi::ShowNameClash(const FunctionRecord& record, const NameClash& clash) {
  ShowNameClashWindow(console_, record, clash);
}

}  // namespace zel
