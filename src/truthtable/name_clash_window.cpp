// The window of names made unique.
#include "truthtable/name_clash_window.h"

#include <algorithm>
#include <string>
#include <vector>

#include "truthtable/reading_texts.h"
#include "widgets/message_box.h"
#include "widgets/text_view_window.h"

namespace zel {

void ShowNameClashWindow(Console& console, const FunctionRecord& record, const NameClash& clash) {
  // Lines a box holds on the screen, with its blank lines, buttons and frame.
  constexpr std::size_t kBoxLines = 17;
  std::vector<std::string> lines = NameClashLines(record, clash);
  if (lines.size() <= kBoxLines) {
    ShowMessage(console, "Warning", std::move(lines));
    return;
  }
  int width = 0;
  for (const std::string& line : lines) width = std::max(width, static_cast<int>(line.size()));
  width = std::min(width + 3, kScreenColumns - 2);  // the frame and the scroll bar
  const int left = (kScreenColumns - width) / 2 + 1;
  Screen& screen = console.screen();
  const Attribute status = screen.AttributeAt(1, kScreenRows);
  const SavedArea status_row = screen.Save(1, kScreenRows, kScreenColumns, kScreenRows);
  screen.Fill(1, kScreenRows, kScreenColumns, kScreenRows, status);
  screen.Write(3, kScreenRows, status, "Up, Down, PgUp, PgDn=See All Names   Esc=Close and Go On");
  TextViewWindow window(left, 3, left + width - 1, 22, "Warning");
  window.SetLines(std::move(lines));
  window.Run(console);
  screen.Restore(status_row);
}

}  // namespace zel
