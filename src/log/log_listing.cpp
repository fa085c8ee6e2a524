// The text of a display line in a listing of the log.
#include "log/log_listing.h"

namespace zel {

std::string LogListingText(const DisplayLine& line) {
  const std::string& text = line.text;
  if (!text.empty() && text[0] == kNoteLineStart) return "#" + text.substr(1);  // the whole line
  return text;
}

}  // namespace zel
