// The reading texts as the command's messages and progress.
#include "cli/command_reading_ui.h"

#include "cli/message_text.h"
#include "model/function_record.h"
#include "truthtable/reading_texts.h"

namespace zel {

void CommandReadingUi::OpenWait(std::string_view text) {
  wait_text_ = std::string(text);
  progress_.Show(wait_text_, true);
}

void CommandReadingUi::ShowReadError(ResultCode code, const FunctionRecord& record) {
  message_ = MessageText(ReadErrorLines(code, record));
  const std::string cause = DosErrorCause(code);
  if (!cause.empty()) message_ += " (" + cause + ")";
}

void CommandReadingUi::ShowNameClash(const FunctionRecord& record, const NameClash& clash) {
  message_ = MessageText(NameClashLines(record, clash));
}

void CommandReadingUi::ShowNoCaseEntered(const DataSet& data) {
  message_ = MessageText(NoCaseEnteredLines(data));
}

bool CommandReadingUi::StopRequested() {
  // Asked for every case: the clock is looked at only now and then.
  if (++calls_ % 4096 == 0) {
    progress_.Show(wait_text_ + " " + std::to_string(data_.cases_read) + " cases");
  }
  return false;
}

}  // namespace zel
