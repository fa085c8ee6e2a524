// The windows of reading a data file, on the screen: the wait window, the changed-file
// warning and the read error window.
#pragma once

#include "terminal/console.h"
#include "truthtable/case_reading_ui.h"
#include "truthtable/please_wait_window.h"

namespace zel {

class ScreenCaseReadingUi final : public CaseReadingUi {
 public:
  explicit ScreenCaseReadingUi(Console& console) : console_(console), wait_(console) {}
  void OpenWait(std::string_view text) override { wait_.Open(text); }
  void CloseWait() override { wait_.Close(); }
  bool ConfirmChangedFile() override;
  void ShowReadError(ResultCode code, const FunctionRecord& record) override;
  void ShowNoCaseEntered(const DataSet& data) override;
  void ShowNameClash(const FunctionRecord& record, const NameClash& clash) override;

 private:
  Console& console_;
  PleaseWaitWindow wait_;
};

}  // namespace zel
