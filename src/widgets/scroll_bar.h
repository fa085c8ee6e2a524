// A vertical scroll bar: an up arrow in its top cell, a down arrow in its bottom cell and a
// track between them with a mark at the position of the current line.
#pragma once

#include "terminal/key_codes.h"
#include "terminal/screen.h"

namespace zel {

class ScrollBar {
 public:
  // The bar fills one column from the up-arrow row to the down-arrow row.
  ScrollBar(int column, int up_row, int down_row);

  int Column() const { return column_; }
  int UpRow() const { return up_row_; }
  int DownRow() const { return down_row_; }

  // Draws the bar for line `current` (1-based) of `count` lines.
  void Draw(Screen& screen, Attribute attr, int current, int count) const;

  // What a left click at a screen position means: Up on the up arrow, Down on the down
  // arrow, Ctrl-PgUp on the cell below the up arrow, Ctrl-PgDn on the cell above the down
  // arrow, and for any other track cell keys::kNone with `line` set to the line at the same
  // proportion of the list. Positions off the bar give keys::kNone and line 0.
  KeyCode Click(int column, int row, int count, int& line) const;

  bool Contains(int column, int row) const {
    return column == column_ && row >= up_row_ && row <= down_row_;
  }

 private:
  int column_;
  int up_row_;
  int down_row_;
};

}  // namespace zel
