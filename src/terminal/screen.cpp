// The 80x25 cell buffer that every screen draws into.
#include "terminal/screen.h"

#include <algorithm>

namespace zel {
namespace {

// Turns drawing calls into changes of one row-by-row array of cells, clipping to the screen as it
// goes. The text writers, WriteChar, Fill and Recolor touch the cells themselves; boxes, lines,
// centred text, shadows and clearing are built from them. A direct write raises the generation
// even when no cell ends up different, unless an early return skipped it. Save and Restore copy a
// rectangle out and back, so something drawn over it can be taken away again.
struct BoxChars {
  std::uint8_t top_left, top_right, bottom_left, bottom_right, horizontal, vertical;
};

// The numbers are code page 437 line characters in the order of the BoxChars fields. Styles
// without lines break out of the switch and get blanks, so kBlank still overwrites the edge.
BoxChars CharsOf(BoxStyle style) {
  switch (style) {
    case BoxStyle::kSingle:
      return {218, 191, 192, 217, 196, 179};
    case BoxStyle::kDouble:
      return {201, 187, 200, 188, 205, 186};
    case BoxStyle::kDoubleTop:
      return {213, 184, 212, 190, 205, 179};
    case BoxStyle::kDoubleSide:
      return {214, 183, 211, 189, 196, 186};
    case BoxStyle::kBlank:
    case BoxStyle::kNone:
      break;
  }
  return {' ', ' ', ' ', ' ', ' ', ' '};
}

// Counts as WriteHighlighted draws: each tilde is a switch and takes no column, so "~O~k" has
// length 2.
std::size_t VisibleLength(std::string_view text) {
  return static_cast<std::size_t>(
      std::count_if(text.begin(), text.end(), [](char c) { return c != '~'; }));
}

}  // namespace

// No method resizes the vector after this, and CellAt indexes it without a check, so it needs all
// 2000 cells from the start.
Screen::Screen() : cells_(static_cast<std::size_t>(kScreenColumns * kScreenRows)) {}

void Screen::Write(int column, int row, Attribute attr, std::string_view text) {
  if (row < 1 || row > kScreenRows) return;
  for (char ch : text) {
    if (column > kScreenColumns) break;
    // Characters left of the screen are skipped but still use up a column: text starting at column
    // -1 shows from its third character, at column 1.
    if (column >= 1) CellAt(column, row) = Cell{static_cast<std::uint8_t>(ch), attr};
    ++column;
  }
  ++generation_;
}

void Screen::WriteHighlighted(int column, int row, Attribute normal, Attribute highlight,
                              std::string_view text) {
  if (row < 1 || row > kScreenRows) return;
  bool high = false;
  for (char ch : text) {
    if (ch == '~') {
      // A tilde flips the attribute without advancing the column: "~O~k" at column 5 puts a
      // highlighted O in 5 and a normal k in 6.
      high = !high;
      continue;
    }
    if (column > kScreenColumns) break;
    if (column >= 1)
      CellAt(column, row) = Cell{static_cast<std::uint8_t>(ch), high ? highlight : normal};
    ++column;
  }
  ++generation_;
}

void Screen::WritePlain(int column, int row, std::string_view text) {
  if (row < 1 || row > kScreenRows) return;
  for (char ch : text) {
    if (column > kScreenColumns) break;
    if (column >= 1) CellAt(column, row).character = static_cast<std::uint8_t>(ch);
    ++column;
  }
  ++generation_;
}

void Screen::WriteCentered(int row, Attribute attr, std::string_view text) {
  WriteCentered(1, kScreenColumns, row, attr, text);
}

void Screen::WriteCentered(int left, int right, int row, Attribute attr, std::string_view text) {
  int width = right - left + 1;
  int length = static_cast<int>(text.size());
  // An odd spare column goes to the right: 11 characters in 80 columns start at 1 + 34 = 35. Text
  // wider than the range starts at `left` and may run past `right`, as only the screen edge cuts
  // it.
  Write(left + std::max(0, (width - length) / 2), row, attr, text);
}

void Screen::WriteCenteredHighlighted(int left, int right, int row, Attribute normal,
                                      Attribute highlight, std::string_view text) {
  int width = right - left + 1;
  int length = static_cast<int>(VisibleLength(text));
  WriteHighlighted(left + std::max(0, (width - length) / 2), row, normal, highlight, text);
}

void Screen::WriteChar(int column, int row, Attribute attr, std::uint8_t character, int count) {
  // Each cell is tested by itself, so a run that starts left of the screen still shows its visible
  // part; a count of 0 or less draws nothing.
  for (int i = 0; i < count; ++i)
    if (Inside(column + i, row)) CellAt(column + i, row) = Cell{character, attr};
  ++generation_;
}

void Screen::Fill(int left, int top, int right, int bottom, Attribute attr,
                  std::uint8_t character) {
  // Clamping the bounds first keeps CellAt in range and leaves nothing to loop over when the
  // rectangle is reversed or wholly off the screen.
  for (int row = std::max(top, 1); row <= std::min(bottom, kScreenRows); ++row)
    for (int column = std::max(left, 1); column <= std::min(right, kScreenColumns); ++column)
      CellAt(column, row) = Cell{character, attr};
  ++generation_;
}

void Screen::Recolor(int left, int top, int right, int bottom, Attribute attr) {
  for (int row = std::max(top, 1); row <= std::min(bottom, kScreenRows); ++row)
    for (int column = std::max(left, 1); column <= std::min(right, kScreenColumns); ++column)
      CellAt(column, row).attribute = attr;
  ++generation_;
}

void Screen::Clear(Attribute attr) { Fill(1, 1, kScreenColumns, kScreenRows, attr, ' '); }

void Screen::Box(int left, int top, int right, int bottom, Attribute attr, BoxStyle style,
                 bool fill) {
  if (right < left || bottom < top) return;
  // The fill covers the edge cells too, so it has to come before the frame.
  if (fill) Fill(left, top, right, bottom, attr, ' ');
  if (style == BoxStyle::kNone) return;
  BoxChars c = CharsOf(style);
  for (int column = left + 1; column < right; ++column) {
    WriteChar(column, top, attr, c.horizontal);
    WriteChar(column, bottom, attr, c.horizontal);
  }
  for (int row = top + 1; row < bottom; ++row) {
    WriteChar(left, row, attr, c.vertical);
    WriteChar(right, row, attr, c.vertical);
  }
  // Corners come last and the loops above leave them out. In a box one row high the bottom corners
  // overwrite the top ones; in one a single column wide the right corners win.
  WriteChar(left, top, attr, c.top_left);
  WriteChar(right, top, attr, c.top_right);
  WriteChar(left, bottom, attr, c.bottom_left);
  WriteChar(right, bottom, attr, c.bottom_right);
}

void Screen::HorizontalLine(int left, int right, int row, Attribute attr, bool double_line) {
  if (right < left) return;
  WriteChar(left, row, attr, double_line ? cp437::kDoubleHorizontal : cp437::kSingleHorizontal,
            right - left + 1);
}

void Screen::VerticalLine(int column, int top, int bottom, Attribute attr, bool double_line) {
  for (int row = top; row <= bottom; ++row)
    WriteChar(column, row, attr, double_line ? cp437::kDoubleVertical : cp437::kSingleVertical);
}

void Screen::Shadow(int left, int top, int right, int bottom) {
  // For a box from (3,3) to (78,21) this darkens columns 79-80 in rows 4-22, and the next call
  // columns 5-80 in row 22. The strips overlap at the lower right, which does no harm as
  // recolouring twice gives the same attribute.
  Recolor(right + 1, top + 1, right + 2, bottom + 1, 0x08);
  Recolor(left + 2, bottom + 1, right + 2, bottom + 1, 0x08);
}

Cell Screen::At(int column, int row) const {
  if (!Inside(column, row)) return Cell{};
  return cells_[static_cast<std::size_t>((row - 1) * kScreenColumns + (column - 1))];
}

std::string Screen::ReadRow(int row) const { return ReadText(1, row, kScreenColumns); }

// The result has exactly `length` characters, since positions off the screen read as blanks.
std::string Screen::ReadText(int column, int row, int length) const {
  std::string text;
  for (int i = 0; i < length; ++i) text += static_cast<char>(At(column + i, row).character);
  return text;
}

SavedArea Screen::Save(int left, int top, int right, int bottom) const {
  SavedArea area;
  // The clipped corners are stored, not the ones asked for, so they match the number of cells and
  // Restore can write to them without clipping again.
  area.left = std::max(left, 1);
  area.top = std::max(top, 1);
  area.right = std::min(right, kScreenColumns);
  area.bottom = std::min(bottom, kScreenRows);
  for (int row = area.top; row <= area.bottom; ++row)
    for (int column = area.left; column <= area.right; ++column)
      area.cells.push_back(At(column, row));
  return area;
}

void Screen::Restore(const SavedArea& area) {
  if (area.empty()) return;
  // Walks the cells in the same row-by-row order in which Save pushed them.
  std::size_t i = 0;
  for (int row = area.top; row <= area.bottom; ++row)
    for (int column = area.left; column <= area.right; ++column)
      if (i < area.cells.size()) CellAt(column, row) = area.cells[i++];
  ++generation_;
}

void Screen::SetCursor(int column, int row) {
  cursor_column_ = std::clamp(column, 1, kScreenColumns);
  cursor_row_ = std::clamp(row, 1, kScreenRows);
  ++generation_;
}

std::uint8_t Screen::LowerCase(std::uint8_t character) { return cp437::ToLower(character); }
std::uint8_t Screen::UpperCase(std::uint8_t character) { return cp437::ToUpper(character); }

}  // namespace zel
