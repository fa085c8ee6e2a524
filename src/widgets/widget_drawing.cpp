// Drawing shared by the widgets.
#include "widgets/widget_drawing.h"

#include <algorithm>
#include <cctype>

#include "system/cp437.h"

namespace zel {

// Each tilde is subtracted, paired or not: "~F~ile" has 6 characters and gives 4.
int VisibleLength(std::string_view text) {
  return static_cast<int>(text.size() - std::count(text.begin(), text.end(), '~'));
}

std::string WithoutTildes(std::string_view text) {
  std::string plain;
  for (char c : text)
    if (c != '~') plain += c;
  return plain;
}

char HotLetter(std::string_view text) {
  const std::size_t open = text.find('~');
  // No tilde, a tilde as the last character and an empty pair "~~" all give 0.
  if (open == std::string_view::npos || open + 1 >= text.size() || text[open + 1] == '~') return 0;
  // std::toupper is undefined for negative values, which a plain char above 127 can be, hence the
  // cast first.
  return static_cast<char>(std::toupper(static_cast<unsigned char>(text[open + 1])));
}

void DrawWindow(Screen& screen, int left, int top, int right, int bottom,
                const WidgetColours& colours, std::string_view title, bool close_mark) {
  screen.Box(left, top, right, bottom, colours.frame, BoxStyle::kDouble, true);
  screen.Fill(left + 1, top + 1, right - 1, bottom - 1, colours.body);
  screen.Shadow(left, top, right, bottom);
  if (!title.empty()) {
    std::string shown = " ";
    shown += title;
    shown += ' ';
    // The title overwrites part of the top edge, so it must come after Box.
    screen.WriteCenteredHighlighted(left + 1, right - 1, top, colours.title, colours.highlight,
                                    shown);
  }
  // Drawn last, so the mark stays whole even where a long title reaches these three cells.
  if (close_mark) {
    screen.Write(left + 1, top, colours.frame, "[");
    screen.WriteChar(left + 2, top, colours.frame, cp437::kSquare);
    screen.Write(left + 3, top, colours.frame, "]");
  }
}

bool CloseMarkHit(int left, int top, int column, int row) {
  // The same cells DrawWindow uses: with left = 10, columns 11 to 13. It doesn't know whether a
  // mark was drawn.
  return row == top && column >= left + 1 && column <= left + 3;
}

// Call it before DrawWindow, or the saved cells already show the window.
SavedArea SaveWindowArea(const Screen& screen, int left, int top, int right, int bottom) {
  // The shadow reaches two columns right and one row down.
  return screen.Save(left, top, std::min(right + 2, kScreenColumns),
                     std::min(bottom + 1, kScreenRows));
}

}  // namespace zel
