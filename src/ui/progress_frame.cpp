// The frame of the progress windows.
#include "ui/progress_frame.h"

#include <string>

#include "system/elapsed_time.h"

namespace zel {

// Draws a progress window over the screen and removes it when the object goes. A computation calls
// Open once, then WriteElapsed and CancelRequested as it runs; the latter also brings the drawing
// to the screen, so it must be called regularly.
ProgressFrame::ProgressFrame(Console& console)
    : console_(console),
      escape_(console, 1, kEscapeHintColumn, 3),
      colours_(ProgressColoursFor(console.IsMonochrome())) {}

ProgressFrame::~ProgressFrame() {
  if (!open_) return;
  console_.screen().Restore(under_);
  console_.Refresh();
}

void ProgressFrame::Open(const ProgressBox& box) {
  Screen& screen = console_.screen();
  // A second Open redraws but must not save again, or the destructor would put back the old frame
  // instead of the screen under it. For the same reason saved_bottom has to reach down to the
  // box's last row.
  if (!open_) {
    under_ = box.saved_bottom > 0 ? screen.Save(1, 1, kScreenColumns, box.saved_bottom)
                                  : screen.SaveAll();
  }
  open_ = true;
  if (box.clear_hint_row) screen.Fill(kEscapeHintColumn, 1, kScreenColumns, 1, colours_.normal);
  screen.WriteHighlighted(kEscapeHintColumn, 1, colours_.normal, colours_.highlight, box.hint);
  screen.Box(box.left, box.top, box.right, box.bottom, colours_.normal, BoxStyle::kDouble);
  screen.Write(box.title_column, box.top, colours_.normal, box.title);
}

void ProgressFrame::WriteElapsed(int column, int row, std::int32_t start) {
  console_.screen().WriteHighlighted(column, row, colours_.normal, colours_.highlight,
                                     "~Elapsed Time:~ " + ElapsedTimeText(start));
}

bool ProgressFrame::CancelRequested() {
  console_.RefreshThrottled();
  return escape_.CancelRequested();
}

}  // namespace zel
