// The changed-file warning.
#include "truthtable/changed_file_window.h"

#include "truthtable/reading_texts.h"
#include "widgets/message_box.h"

namespace zel {

// Wraps the lines of ChangedFileWarningLines in a two-button box and reduces its answer to a bool;
// Esc shares the Cancel result.
bool ConfirmChangedFileWindow(Console& console) {
  enum { kLoad = 1, kDontLoad = 2 };
  MessageBox box("Warning", ChangedFileWarningLines());
  box.AddButton("    ~O~k    ", keys::kAltO, kLoad);
  box.AddButton("  ~C~ancel  ", keys::kAltC, kDontLoad);
  box.SetEscapeResult(kDontLoad);
  return box.Run(console) == kLoad;
}

}  // namespace zel
