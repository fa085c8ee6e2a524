// Walking the display lines by function.
#include "model/display_line.h"

namespace zel {

// Treats a line with a nonzero function index as the start of a function and the zero-index lines
// after it as the rest of it, so the walks are scans for such an index. The backward walks step
// off end() first, which needs a list that is not empty. Removal deletes up to the same boundary,
// then repairs the window's top, current line and number.
LineIterator FindFunctionStart(DisplayLines& lines, LineIterator line) {
  if (lines.empty()) return lines.end();
  if (line == lines.end()) --line;
  while (line != lines.begin() && line->function_index == 0) --line;
  return line;
}

LineIterator FunctionEnd(DisplayLines& lines, LineIterator line) {
  if (line == lines.end()) return line;
  for (auto next = std::next(line); next != lines.end() && next->function_index == 0; ++next) {
    line = next;
  }
  return line;
}

LineIterator PreviousFunctionStart(DisplayLines& lines, LineIterator line) {
  if (lines.empty()) return lines.end();
  if (line == lines.end()) --line;
  while (true) {
    if (line->function_index != 0) return line;
    // The first line was already tested above, so no function starts at or before the given line.
    if (line == lines.begin()) return lines.end();
    --line;
  }
}

LineIterator NextFunctionStart(DisplayLines& lines, LineIterator line) {
  while (line != lines.end() && line->function_index == 0) ++line;
  return line;
}

LineIterator RemoveFunctionLines(DisplayLineList& list, LineIterator first) {
  DisplayLines& lines = list.lines;
  if (first == lines.end()) return first;
  LineIterator last = std::next(first);
  while (last != lines.end() && last->function_index == 0) ++last;
  // Keep the window's top and current lines on lines that stay.
  bool moved_current = false;
  for (auto it = first; it != last; ++it) {
    // Must run before the erase, while the iterators to the run are valid; last stays valid, since
    // std::list invalidates only erased elements.
    if (it == list.top) list.top = last;
    if (it == list.current) moved_current = true;
  }
  LineIterator after = lines.erase(first, last);
  // When the run was the tail, last is end(), so top falls back to the last remaining line.
  if (list.top == lines.end() && !lines.empty()) list.top = std::prev(lines.end());
  if (moved_current)
    list.current = after != lines.end() ? after
                   : lines.empty()      ? lines.end()
                                        : std::prev(lines.end());
  // The current line's number follows from its position.
  list.current_number = 0;
  if (list.current != lines.end()) {
    list.current_number = static_cast<int>(std::distance(lines.begin(), list.current)) + 1;
  }
  return after;
}

}  // namespace zel
