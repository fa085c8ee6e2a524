// The "Please Wait" window.
#include "truthtable/please_wait_window.h"

#include <algorithm>
#include <string>

#include "widgets/widget_colours.h"
#include "widgets/widget_drawing.h"

namespace zel {

// Draws a message window over the screen and later puts back what it covered. Open centres a
// window sized to its text, while OpenAt takes the caller's frame. Both close an earlier window
// first, since there is one saved area and a second save would hold the old window's picture. The
// area must be saved before drawing.
void PleaseWaitWindow::Open(std::string_view text) {
  Close();
  Screen& screen = console_.screen();
  const std::string line = " " + std::string(text) + " ";
  // A 10-character text gets two blanks and still a width of 20; a long one is cut below.
  const int width = std::min(kScreenColumns - 4, std::max(VisibleLength(line), 20));
  const int left = (kScreenColumns - (width + 2)) / 2 + 1;
  const int top = 10;
  const int right = left + width + 1;
  const int bottom = top + 4;
  under_ = SaveWindowArea(screen, left, top, right, bottom);
  const WidgetColours colours = MessageColours(console_.IsMonochrome());
  DrawWindow(screen, left, top, right, bottom, colours, "Please Wait");
  screen.WriteCentered(left + 1, right - 1, top + 2, colours.body, line.substr(0, width));
  open_ = true;
  console_.Refresh();
}

void PleaseWaitWindow::OpenAt(int left, int top, int right, int bottom, int text_column,
                              std::string_view text) {
  Close();
  Screen& screen = console_.screen();
  under_ = SaveWindowArea(screen, left, top, right, bottom);
  const WidgetColours colours = MessageColours(console_.IsMonochrome());
  DrawWindow(screen, left, top, right, bottom, colours, "Please Wait");
  // The text is cut before the right border. A column beyond it would give a negative length,
  // which the cast would turn into a huge one, so it is held at 0.
  screen.Write(text_column, top + 2, colours.body,
               text.substr(0, static_cast<std::size_t>(std::max(0, right - text_column))));
  open_ = true;
  console_.Refresh();
}

void PleaseWaitWindow::Close() {
  // Without an open window the saved area is stale or empty and must not be restored.
  if (!open_) return;
  // Open and OpenAt call Refresh after drawing; no such call follows here.
  console_.screen().Restore(under_);
  open_ = false;
}

}  // namespace zel
