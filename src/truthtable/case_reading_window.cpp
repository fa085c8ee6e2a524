// The reading windows behind the loader steps.
#include "truthtable/case_reading_window.h"

#include "truthtable/changed_file_window.h"
#include "truthtable/read_error_window.h"

namespace zel {

bool ScreenCaseReadingUi::ConfirmChangedFile() { return ConfirmChangedFileWindow(console_); }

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
