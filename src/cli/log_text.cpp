// The log's lines as text.
#include "cli/log_text.h"

#include <iterator>

#include "log/log_listing.h"
#include "log/render_function.h"

namespace zel {

// Appends a function's rendering to the log's display and turns the display's lines into text. An
// empty display has no last line to render after, so `after` then stays unset.
void RenderAtEnd(Log& log, int index) {
  std::optional<LineIterator> after;
  if (!log.display.lines.empty()) after = std::prev(log.display.lines.end());
  RenderFunction(log, after, index);
}

std::string LogText(const Log& log) {
  std::string text = "\n";
  for (const DisplayLine& line : log.display.lines) text += LogListingText(line) + "\n";
  return text;
}

}  // namespace zel
