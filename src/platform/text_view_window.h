// A read-only window on lines of text (a text file, a help topic, CaseID blocks): arrows
// scroll by line and column, Home and End go to the start and end of the lines, PgUp and
// PgDn by page, Ctrl-PgUp and Ctrl-PgDn to the start and end; Esc or a click on the close
// mark ends it. A scroll bar on the right edge shows the position.
#pragma once

#include <string>
#include <vector>

#include "platform/console.h"
#include "platform/widget_colours.h"
#include "system/result_codes.h"

namespace zel {

class TextViewWindow {
 public:
  // The window rectangle, frame included.
  TextViewWindow(int left, int top, int right, int bottom, std::string title);

  void SetLines(std::vector<std::string> lines);
  // Reads a text file (tabs expanded, any line ends, UTF-8 turned into code page 437): kOk,
  // kFileNotFound when it cannot be opened (also a directory), kLoadOutOfMemory when it is
  // too large to hold.
  ResultCode LoadFile(const std::string& path);
  const std::vector<std::string>& Lines() const { return lines_; }

  // "~" pairs in the lines mark highlighted parts (the tildes are not shown).
  void SetHighlighting(bool highlighting) { highlighting_ = highlighting; }
  void SetColours(const WidgetColours& colours) {
    colours_ = colours;
    has_colours_ = true;
  }

  // Shows the window until Esc or a click on the close mark; returns keys::kEsc. The screen
  // under the window is put back.
  KeyCode Run(Console& console);

  // The first line and column shown (1-based).
  int TopLine() const { return top_; }
  int FirstColumn() const { return column_; }

 private:
  int Rows() const { return bottom_ - top_row_ - 1; }
  int Columns() const { return right_ - left_ - 1; }
  int LongestVisible() const;
  void Draw(Screen& screen) const;
  void DrawLine(Screen& screen, int row, const std::string& line) const;
  void ScrollTo(int top, int column);

  int left_, top_row_, right_, bottom_;
  std::string title_;
  std::vector<std::string> lines_;
  bool highlighting_ = false;
  WidgetColours colours_;
  bool has_colours_ = false;
  int top_ = 1;
  int column_ = 1;
};

}  // namespace zel
