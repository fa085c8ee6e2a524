// The attribute sets of the main screen: one for colour displays, one for monochrome ones.
#pragma once

#include <cstdint>
#include <string_view>

#include "terminal/screen.h"

namespace zel {

struct LogColours {
  Attribute desktop = 0x17;
  std::uint8_t desktop_character = ' ';
  Attribute bar = 0x71;  // menu bar and status line
  Attribute bar_hot = 0x74;
  Attribute normal = 0x17;  // term lines and blank lines
  Attribute bright = 0x1F;  // descriptive lines and marks
  Attribute marker = 0x71;
  Attribute scroll_bar = 0x71;
  // Where the menu titles' hot letters stand on row 1.
  int file_column = 8;
  int edit_column = 18;
  int methods_column = 28;
  std::string_view bar_text = " ~F~ile      ~E~dit      ~M~ethods      ";
  std::string_view file_title = " ~F~ile     ";
  std::string_view edit_title = " ~E~dit     ";
  std::string_view methods_title = " ~M~ethods  ";
};

constexpr LogColours LogColoursFor(bool monochrome) {
  LogColours c;
  if (!monochrome) return c;
  c.desktop = 0x07;
  c.desktop_character = 176;
  c.bar = 0x70;
  c.bar_hot = 0x0F;
  c.normal = 0x07;
  c.bright = 0x0F;
  c.marker = 0x70;
  c.scroll_bar = 0x70;
  c.file_column = 11;
  c.edit_column = 23;
  c.methods_column = 35;
  c.bar_text = "    ~F~ile        ~E~dit        ~M~ethods      ";
  c.file_title = "   ~F~ile     ";
  c.edit_title = "   ~E~dit     ";
  c.methods_title = "   ~M~ethods   ";
  return c;
}

}  // namespace zel
