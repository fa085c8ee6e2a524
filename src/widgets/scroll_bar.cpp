// A vertical scroll bar.
#include "widgets/scroll_bar.h"

#include <algorithm>

#include "system/cp437.h"

namespace zel {

ScrollBar::ScrollBar(int column, int up_row, int down_row)
    : column_(column), up_row_(up_row), down_row_(std::max(down_row, up_row + 1)) {}

void ScrollBar::Draw(Screen& screen, Attribute attr, int current, int count) const {
  screen.WriteChar(column_, up_row_, attr, cp437::kArrowUp);
  screen.WriteChar(column_, down_row_, attr, cp437::kArrowDown);
  const int track = down_row_ - up_row_ - 1;
  if (track <= 0) return;
  for (int row = up_row_ + 1; row < down_row_; ++row)
    screen.WriteChar(column_, row, attr, cp437::kLightShade);
  // The first line marks the top cell of the track, the last line its bottom cell.
  int offset = 0;
  if (count > 1 && track > 1)
    offset = static_cast<int>(static_cast<long long>(std::clamp(current, 1, count) - 1) *
                              (track - 1) / (count - 1));
  screen.WriteChar(column_, up_row_ + 1 + offset, attr, cp437::kSquare);
}

KeyCode ScrollBar::Click(int column, int row, int count, int& line) const {
  line = 0;
  if (!Contains(column, row)) return keys::kNone;
  if (row == up_row_) return keys::kUp;
  if (row == down_row_) return keys::kDown;
  if (row == up_row_ + 1) return keys::kCtrlPgUp;
  if (row == down_row_ - 1) return keys::kCtrlPgDn;
  // The inverse of the mark's position in Draw.
  const int track = down_row_ - up_row_ - 1;
  line = 1 + static_cast<int>(static_cast<long long>(row - up_row_ - 1) * (count - 1) /
                              std::max(1, track - 1));
  line = std::clamp(line, 1, std::max(1, count));
  return keys::kNone;
}

}  // namespace zel
