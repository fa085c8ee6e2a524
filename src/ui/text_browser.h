// The text browser: asks for a file name and lets the user look through the file.
#pragma once

#include <string>
#include <vector>

#include "platform/console.h"
#include "platform/widget_colours.h"
#include "ui/output_window.h"

namespace zel {

// The "Browse Text File" dialog (starting with the window's output file name) and the
// browser in the rectangle (frame included). A file that cannot be opened gives the output
// error box with code 2, too little memory for it code 1.
void BrowseTextFile(OutputWindow& window, int x1, int y1, int x2, int y2);

// The browse window over lines already read; ends with Esc or a click on the close mark.
class TextBrowseWindow {
 public:
  TextBrowseWindow(Console& console, int left, int top, int right, int bottom, std::string title,
                   std::vector<std::string> lines, WidgetColours colours);
  void Run();
  int FirstLine() const { return first_line_; }      // 0-based
  int FirstColumn() const { return first_column_; }  // 0-based

 private:
  int Rows() const { return bottom_ - top_ - 1; }
  int Columns() const { return right_ - left_ - 1; }
  int LastFirstLine() const;
  int LastFirstColumn() const;
  void Draw();

  Console& console_;
  int left_, top_, right_, bottom_;
  std::string title_;
  std::vector<std::string> lines_;
  WidgetColours colours_;
  int longest_ = 0;
  int first_line_ = 0;
  int first_column_ = 0;
};

// A line of a text file as the screen shows it: tabs expanded to every eighth column, UTF-8
// turned into code page 437, other bytes as they are.
std::string BrowseLineText(const std::string& raw);

}  // namespace zel
