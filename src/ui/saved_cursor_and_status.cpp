// The cursor and the status line saved around a dialog or a viewer.
#include "ui/saved_cursor_and_status.h"

#include <string>

namespace zel {

SavedCursorAndStatus::SavedCursorAndStatus(Screen& screen)
    : screen_(screen),
      column_(screen.CursorColumn()),
      row_(screen.CursorRow()),
      shape_(screen.GetCursorShape()),
      status_(screen.Save(1, kScreenRows, kScreenColumns, kScreenRows)) {
  screen_.WritePlain(1, kScreenRows, std::string(kScreenColumns, ' '));
}

SavedCursorAndStatus::~SavedCursorAndStatus() {
  screen_.SetCursor(column_, row_);
  screen_.SetCursorShape(shape_);
}

}  // namespace zel
