// The 80x25 text screen: cells of a code-page-437 character and an attribute byte (low nibble
// foreground, high nibble background). Everything draws here; a terminal back end shows it.
// Positions are 1-based, column first, as the screens are specified: (1,1) is the top left.
// Everything is clipped to the screen; nothing wraps.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "system/cp437.h"

namespace zel {

using Attribute = std::uint8_t;

inline constexpr int kScreenColumns = 80;
inline constexpr int kScreenRows = 25;

constexpr Attribute MakeAttribute(int foreground, int background) {
  return static_cast<Attribute>((foreground & 0x0F) | ((background & 0x0F) << 4));
}
constexpr int Foreground(Attribute attr) { return attr & 0x0F; }
constexpr int Background(Attribute attr) { return (attr >> 4) & 0x0F; }

struct Cell {
  std::uint8_t character = ' ';  // code page 437
  Attribute attribute = 0x07;
  bool operator==(const Cell&) const = default;
};

enum class BoxStyle {
  kNone,        // no frame, just the filled interior
  kSingle,      // single lines all round
  kDouble,      // double lines all round
  kDoubleTop,   // double horizontal, single vertical lines
  kDoubleSide,  // single horizontal, double vertical lines
  kBlank,       // a frame of blanks
};

enum class CursorShape { kHidden, kUnderline, kHalf, kBlock };

// A rectangle of cells taken from the screen, to be put back later.
struct SavedArea {
  int left = 1, top = 1, right = 0, bottom = 0;  // empty when right < left
  std::vector<Cell> cells;                       // row by row
  bool empty() const { return right < left || bottom < top; }
};

class Screen {
 public:
  Screen();  // blank cells in attribute 0x07, cursor hidden at (1,1), colour display

  // Text in one attribute; bytes are code page 437.
  void Write(int column, int row, Attribute attr, std::string_view text);
  // "~" switches between the normal and the highlight attribute; the tildes are not shown.
  void WriteHighlighted(int column, int row, Attribute normal, Attribute highlight,
                        std::string_view text);
  // Text in the attributes already on screen.
  void WritePlain(int column, int row, std::string_view text);
  // Centred on the row across the whole width, or between two columns (inclusive).
  void WriteCentered(int row, Attribute attr, std::string_view text);
  void WriteCentered(int left, int right, int row, Attribute attr, std::string_view text);
  // Centred like the above, with "~" highlighting (tildes do not count for the width).
  void WriteCenteredHighlighted(int left, int right, int row, Attribute normal, Attribute highlight,
                                std::string_view text);
  // One character, `count` times to the right.
  void WriteChar(int column, int row, Attribute attr, std::uint8_t character, int count = 1);

  // Rectangles, corners inclusive.
  void Fill(int left, int top, int right, int bottom, Attribute attr, std::uint8_t character = ' ');
  void Recolor(int left, int top, int right, int bottom, Attribute attr);
  void Clear(Attribute attr = 0x07);
  // A frame on the rectangle's edge; the interior is filled with blanks in `attr` when `fill`.
  void Box(int left, int top, int right, int bottom, Attribute attr, BoxStyle style,
           bool fill = true);
  // Lines of box characters (single or double).
  void HorizontalLine(int left, int right, int row, Attribute attr, bool double_line = false);
  void VerticalLine(int column, int top, int bottom, Attribute attr, bool double_line = false);
  // A shadow right of and below the rectangle: the cells there keep their characters and get
  // attribute 0x08.
  void Shadow(int left, int top, int right, int bottom);

  // Reading back. Out-of-screen positions give a blank cell in 0x07.
  Cell At(int column, int row) const;
  std::uint8_t CharAt(int column, int row) const { return At(column, row).character; }
  Attribute AttributeAt(int column, int row) const { return At(column, row).attribute; }
  std::string ReadRow(int row) const;  // all 80 characters
  std::string ReadText(int column, int row, int length) const;

  SavedArea Save(int left, int top, int right, int bottom) const;
  SavedArea SaveAll() const { return Save(1, 1, kScreenColumns, kScreenRows); }
  void Restore(const SavedArea& area);

  void SetCursor(int column, int row);
  int CursorColumn() const { return cursor_column_; }
  int CursorRow() const { return cursor_row_; }
  void SetCursorShape(CursorShape shape) { cursor_shape_ = shape; }
  CursorShape GetCursorShape() const { return cursor_shape_; }

  // Colour or monochrome display (the back end detects it; /B forces monochrome).
  bool IsMonochrome() const { return monochrome_; }
  void SetMonochrome(bool monochrome) { monochrome_ = monochrome; }

  // Code-page-437 case mapping (national letters included), for lower-case names.
  static std::uint8_t LowerCase(std::uint8_t character);
  static std::uint8_t UpperCase(std::uint8_t character);

  // Counts every change; back ends use it to skip work when nothing changed.
  std::uint64_t Generation() const { return generation_; }

  const std::vector<Cell>& Cells() const { return cells_; }  // row by row, 80 x 25

 private:
  bool Inside(int column, int row) const {
    return column >= 1 && column <= kScreenColumns && row >= 1 && row <= kScreenRows;
  }
  Cell& CellAt(int column, int row) {
    return cells_[static_cast<std::size_t>((row - 1) * kScreenColumns + (column - 1))];
  }

  std::vector<Cell> cells_;
  int cursor_column_ = 1;
  int cursor_row_ = 1;
  CursorShape cursor_shape_ = CursorShape::kHidden;
  bool monochrome_ = false;
  std::uint64_t generation_ = 0;
};

}  // namespace zel
