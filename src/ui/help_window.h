// The help viewer: one topic of the help file in a window, until Esc or the close mark.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "terminal/console.h"
#include "widgets/text_view_window.h"
#include "widgets/widget_colours.h"

namespace zel {

// Shows the topic at `topic_offset` of the help file; a missing or damaged file gives the
// "Error" box instead, every time. The screen, row 25 and the cursor are put back.
void ShowHelp(Console& console, const std::string& help_file_path, std::uint32_t topic_offset);

// The window of one loaded topic (ShowHelp's second half; tests drive it directly).
class HelpWindow {
 public:
  static constexpr int kLeft = 4;
  static constexpr int kTop = 4;
  static constexpr int kRight = 75;
  static constexpr int kBottom = 21;

  HelpWindow(Console& console, std::vector<std::string> lines, WidgetColours colours);
  // Shows the lines until Esc or a click on the close mark; Up, Down, PgUp, PgDn, Home and
  // End move through them.
  void Run();
  int FirstShownLine() const { return view_.TopLine() - 1; }  // 0-based

 private:
  Console& console_;
  TextViewWindow view_;
};

}  // namespace zel
