// The windows of reading a data file, on the screen: the wait window, the changed-file
// warning and the read error window.
#pragma once

#include <cstdint>
#include <memory>

#include "terminal/console.h"
#include "terminal/escape_poll.h"
#include "truthtable/case_reading_ui.h"
#include "truthtable/please_wait_window.h"

namespace zel {

class ScreenCaseReadingUi final : public CaseReadingUi {
 public:
  // Esc is looked for once a read has taken `first_poll_ms`: a short read leaves the keys
  // typed ahead alone.
  explicit ScreenCaseReadingUi(Console& console, int first_poll_ms = 250)
      : console_(console), wait_(console), first_poll_ms_(first_poll_ms) {}
  void OpenWait(std::string_view text) override;
  void CloseWait() override;
  bool ConfirmChangedFile() override;
  void ShowReadError(ResultCode code, const FunctionRecord& record) override;
  void ShowNoCaseEntered(const DataSet& data) override;
  void ShowOutOfMemory(const DataSet& data) override;
  void ShowNameClash(const FunctionRecord& record, const NameClash& clash) override;
  // Esc; keys typed ahead meanwhile are given back when the wait window closes.
  bool StopRequested() override;

 private:
  Console& console_;
  PleaseWaitWindow wait_;
  std::unique_ptr<EscapePoll> escape_;
  int first_poll_ms_;
  std::int64_t next_poll_ms_ = 0;
  std::uint32_t calls_ = 0;
};

}  // namespace zel
