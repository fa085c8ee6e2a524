// A read-only window on lines of text (a text file, a help topic, CaseID blocks): arrows
// scroll by line and column (no further right than the end of the longest line), Home and
// End go to the start and end of the lines, PgUp and PgDn by page, Ctrl-PgUp and Ctrl-PgDn
// to the start and end; Esc or a click on the close mark ends it. A scroll bar on the right
// edge shows the position.
#pragma once

#include <string>
#include <vector>

#include "system/output_error.h"
#include "system/result_codes.h"
#include "terminal/console.h"
#include "widgets/widget_colours.h"

namespace zel {

class TextViewWindow {
 public:
  // The window rectangle, frame included.
  TextViewWindow(int left, int top, int right, int bottom, std::string title);

  void SetLines(std::vector<std::string> lines);
  // Reads a text file (tabs expanded to every eighth column, LF or CR LF line ends, a Ctrl-Z
  // ending it, UTF-8 turned into code page 437): kOk, kFileNotFound when it cannot be opened
  // or read (also a directory), kLoadOutOfMemory when it is too large to hold.
  OutputError LoadFile(const std::string& path);
  const std::vector<std::string>& Lines() const { return lines_; }

  // "~" pairs in the lines mark highlighted parts (the tildes are not shown).
  void SetHighlighting(bool highlighting);
  // Without "~" highlighting: characters first..first+length-1 (1-based) of line k (0-based
  // index of the spans) are drawn highlighted. For texts whose "~" must show as it is.
  struct HighlightSpan {
    int first = 0;
    int length = 0;
  };
  void SetHighlightSpans(std::vector<HighlightSpan> spans) { spans_ = std::move(spans); }
  // For texts read by pages (help): Home and End go to the first and the last page.
  void SetHomeEndByPage(bool by_page) { home_end_by_page_ = by_page; }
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
  void MeasureLongest();
  void Draw(Screen& screen) const;
  void DrawLine(Screen& screen, int row, int line) const;
  void ScrollTo(int top, int column);

  int left_, top_row_, right_, bottom_;
  std::string title_;
  std::vector<std::string> lines_;
  int longest_ = 0;  // of all lines, as shown
  bool highlighting_ = false;
  std::vector<HighlightSpan> spans_;
  bool home_end_by_page_ = false;
  WidgetColours colours_;
  bool has_colours_ = false;
  int top_ = 1;
  int column_ = 1;
};

}  // namespace zel
