// Every colour set of the screens, each for colour and for monochrome displays (the
// monochrome one on a monochrome display or with /B): the widgets' (dialogs, message boxes,
// menus, help), the main screen's, the editors', the progress windows', the chart's and the
// banner's.
// Screens may change any field before they hand a set to a widget.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "terminal/screen.h"

namespace zel {

struct WidgetColours {
  Attribute frame = 0x7F;       // window frame
  Attribute title = 0x7F;       // title in the frame
  Attribute body = 0x70;        // text inside the window
  Attribute highlight = 0x74;   // "~" parts of texts and the hot letters of labels
  Attribute button = 0x30;      // a button without the focus
  Attribute button_hot = 0x34;  // its hot letter
  Attribute button_focus = 0x1F;
  Attribute button_focus_hot = 0x1E;
  Attribute field = 0x1F;  // a text field or memo field
  Attribute field_focus = 0x1E;
  Attribute list = 0x70;           // list items
  Attribute list_bar = 0x1F;       // the highlighted item of the list with the focus
  Attribute list_bar_idle = 0x7F;  // the highlighted item of a list without the focus
  Attribute scroll_bar = 0x71;
  Attribute hint = 0x71;  // row 25
  Attribute hint_highlight = 0x74;
};

// Dialog forms, pick lists, the file dialog and the browse window.
WidgetColours DialogColours(bool monochrome);
// Message boxes.
WidgetColours MessageColours(bool monochrome);
// Pull-down menus (button fields unused): bar, items, highlighted item.
WidgetColours MenuColours(bool monochrome);
// The help window: the dialog set in brown, or in reverse when the monochrome dialogs are.
WidgetColours HelpColours(bool monochrome, bool windows_in_reverse);

// The main screen (the log) and the screens drawn like it: the menu bar with its titles,
// the desktop, the lines and the marker.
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

// The full-screen editors and the function viewer: the main screen's bar, then their own.
struct EditorColours {
  LogColours bar;                    // row 1 and row 25 as on the main screen
  Attribute model_fill = 0x1F;       // rows 2 to 4
  Attribute model_label = 0x1E;      // "Model:" and the title
  Attribute box_fill = 0x3F;         // inside the box, rows 5 to 21
  Attribute frame = 0x30;            // the box and the scroll bar
  Attribute line = 0x30;             // the list lines
  Attribute current_text = 0x0F;     // the current line's text
  Attribute current_rest = 0x3F;     // the rest of the current line
  Attribute expression_fill = 0x1F;  // rows 22 to 24
  int expression_row = 23;           // the first of the two expression rows
  Attribute summary = 0x1F;          // the viewer's Checked and Total rows
};
EditorColours EditorColoursFor(bool monochrome);

// The colours of the data matrix editor.
struct DataMatrixColours {
  Attribute fill = 0x1F;     // rows 3-5 and the expression rows
  Attribute label = 0x1E;    // the file line and "Model:"
  Attribute rows = 0x30;     // box interior and data rows
  Attribute frame = 0x30;    // box frame, rule and scroll bar
  Attribute heading = 0x3F;  // row 7 headings and the current CaseID
  Attribute current = 0x0F;  // the current row's values
  int expression_row = 23;
};
DataMatrixColours DataMatrixColoursFor(bool monochrome);

// The colours of the hypothesis editor.
struct HypothesisColours {
  LogColours bar;
  Attribute title = 0x4F;    // " HYPOTHESIS EDITOR " on row 2
  Attribute frame = 0x30;    // the box, the rule under the heading, the scroll bar
  Attribute text = 0x30;     // the text area and the lines
  Attribute heading = 0x3F;  // the initials and the hint on row 7
  Attribute marker = 0x0F;   // the current line's characters
  Attribute model = 0x1F;    // file and model rows, expression rows
  int expression_row = 23;   // the first of the two expression rows
};

HypothesisColours HypothesisColoursFor(bool monochrome);

// The progress windows of long computations.
struct ProgressColours {
  Attribute normal = 0x1F;
  Attribute highlight = 0x1E;
};
ProgressColours ProgressColoursFor(bool monochrome);

// The prime implicant chart on screen.
struct ChartColours {
  Attribute normal = 0x1F;
  Attribute bright = 0x1E;
  Attribute bar = 0x71;  // the current row
};
ChartColours ChartColoursFor(bool monochrome);

// The map of a function: a cell's colour by what it holds (zero, one, don't care,
// contradictory, remainder, remainder used by the solution), the same with the chosen term's
// highlight, and the cursor.
struct MapColours {
  LogColours bar;           // row 1 and row 25
  Attribute fill = 0x1F;    // the window and the names
  Attribute labels = 0x1E;  // the Gray-code labels and the legend's symbols
  Attribute term = 0x1E;    // the chosen term on row 24
  std::array<Attribute, 6> cell = {0x17, 0x1F, 0x1B, 0x1C, 0x18, 0x1D};
  std::array<Attribute, 6> highlighted = {0x70, 0x71, 0x73, 0x74, 0x78, 0x75};
  Attribute cursor = 0x4F;
};
MapColours MapColoursFor(bool monochrome);

// The start-up banner: the shaded desktop behind it, its box and its title.
struct BannerColours {
  Attribute shade = 0x01;
  Attribute box = 0x17;
  Attribute bright = 0x1F;
};
BannerColours BannerColoursFor(bool monochrome);

}  // namespace zel
