// The frame of the progress windows.
#include "ui/progress_frame.h"

#include <string>

#include "system/elapsed_time.h"

namespace zel {

ProgressFrame::ProgressFrame(Console& console)
    : console_(console), escape_(console, 1, kEscapeHintColumn, 3) {
  if (console_.IsMonochrome()) {
    normal_ = 0x70;
    highlight_ = 0x0F;
  }
}

ProgressFrame::~ProgressFrame() {
  if (!open_) return;
  console_.screen().Restore(under_);
  console_.Refresh();
}

void ProgressFrame::Open(const ProgressBox& box) {
  Screen& screen = console_.screen();
  if (!open_) {
    under_ = box.saved_bottom > 0 ? screen.Save(1, 1, kScreenColumns, box.saved_bottom)
                                  : screen.SaveAll();
  }
  open_ = true;
  if (box.clear_hint_row) screen.Fill(kEscapeHintColumn, 1, kScreenColumns, 1, normal_);
  screen.WriteHighlighted(kEscapeHintColumn, 1, normal_, highlight_, box.hint);
  screen.Box(box.left, box.top, box.right, box.bottom, normal_, BoxStyle::kDouble);
  screen.Write(box.title_column, box.top, normal_, box.title);
}

void ProgressFrame::WriteElapsed(int column, int row, std::int32_t start) {
  console_.screen().WriteHighlighted(column, row, normal_, highlight_,
                                     "~Elapsed Time:~ " + ElapsedTimeText(start));
}

bool ProgressFrame::CancelRequested() {
  console_.RefreshThrottled();
  return escape_.CancelRequested();
}

}  // namespace zel
