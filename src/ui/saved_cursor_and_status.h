// The cursor and the status line saved around a dialog or a viewer.
#pragma once

#include "terminal/screen.h"

namespace zel {

// The cursor and row 25 as they were before a dialog or viewer; row 25 is cleared for its
// own texts. The cursor is put back at the end of the scope, row 25 when asked.
class SavedCursorAndStatus {
 public:
  explicit SavedCursorAndStatus(Screen& screen);
  ~SavedCursorAndStatus();
  SavedCursorAndStatus(const SavedCursorAndStatus&) = delete;
  SavedCursorAndStatus& operator=(const SavedCursorAndStatus&) = delete;

  void RestoreStatusLine() { screen_.Restore(status_); }

 private:
  Screen& screen_;
  int column_;
  int row_;
  CursorShape shape_;
  SavedArea status_;
};

}  // namespace zel
