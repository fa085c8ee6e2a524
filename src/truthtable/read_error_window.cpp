// The read error window.
#include "truthtable/read_error_window.h"

#include "truthtable/reading_texts.h"
#include "widgets/message_box.h"

namespace zel {

// Each function fills a message box with prepared lines, adds a single button and runs it; the
// result is dropped because one button leaves nothing to choose.
void ShowReadErrorWindow(Console& console, ResultCode code, const FunctionRecord& record) {
  MessageBox box("File Error", ReadErrorLines(code, record));
  // CaseReadingUi's default ShowNoCaseEntered passes this code on to ShowReadError, so it needs
  // its own button here.
  if (code == kNoCaseEntered) {
    box.AddButton(" ~A~gain ", keys::kAltA, 1);
  } else {
    box.AddButton(" ~C~ancel ", keys::kAltC, 1);
  }
  box.Run(console);
}

void ShowOutOfMemoryWindow(Console& console, const DataSet& data) {
  MessageBox box("File Error", OutOfMemoryLines(data));
  box.AddButton(" ~C~ancel ", keys::kAltC, 1);
  box.Run(console);
}

void ShowNoCaseEnteredWindow(Console& console, const DataSet& data) {
  MessageBox box("File Error", NoCaseEnteredLines(data));
  box.AddButton(" ~A~gain ", keys::kAltA, 1);
  box.Run(console);
}

}  // namespace zel
