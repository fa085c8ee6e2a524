// Notes on functions.
#include "algebra/note.h"

#include <algorithm>
#include <iterator>

namespace zel {
namespace {

// Turns a function's stored note into editable text and back, and splices the result into the
// log's display. The stored form gives each line a two-character prefix, which NoteBufferOf strips
// and NoteLinesFor puts back. SaveNote replaces the record's copy first, then erases the old lines
// from the display and inserts the new ones at the place NotePlace finds. The count of old lines
// has to be taken before the record changes, because it limits how much is erased.
bool IsNoteStart(const DisplayLine& line) {
  return !line.text.empty() && line.text[0] == kNoteLineStart;
}

// Where the note of the function starting at `first` stands: its first line, or the line it
// would go before (the blank before the terms, or the separator).
LineIterator NotePlace(DisplayLines& lines, LineIterator first) {
  // The search starts behind the header and passes bright lines that carry no function index. It
  // stops at a note, a term, the next function or the end of the list, so the result may be end().
  LineIterator it = std::next(first);
  while (it != lines.end() && it->function_index == 0 && it->emphasis == 1 && !IsNoteStart(*it)) {
    ++it;
  }
  return it;
}

}  // namespace

std::vector<std::string> NoteBufferOf(const FunctionRecord& function) {
  std::vector<std::string> buffer;
  for (const DisplayLine& line : function.note_lines) {
    // A blank note line holds just its two-character prefix and comes back as an empty string.
    buffer.push_back(line.text.size() > 2 ? line.text.substr(2) : std::string());
  }
  return buffer;
}

std::vector<DisplayLine> NoteLinesFor(const std::vector<std::string>& buffer, FunctionKind kind) {
  const std::size_t count = std::min<std::size_t>(buffer.size(), kNoteBufferLines);
  std::vector<DisplayLine> lines;
  for (std::size_t k = 0; k < count; ++k) {
    // For {"a", "", "", "b", ""} the first blank is skipped because another blank follows, the
    // second is kept before "b", and the last is dropped, which leaves three lines. The test stays
    // inside count, so text beyond the limit cannot keep a blank on the last line taken.
    const bool next_filled = k + 1 < count && !buffer[k + 1].empty();
    if (buffer[k].empty() && !next_filled) continue;
    DisplayLine line;
    line.text = "  " + buffer[k].substr(0, kNoteBufferColumns);
    line.emphasis = 1;
    line.kind = kind;
    lines.push_back(std::move(line));
  }
  // The marker overwrites one of the two blanks, so the prefix keeps its length and NoteBufferOf
  // can cut every line alike.
  if (!lines.empty()) lines.front().text[0] = kNoteLineStart;
  return lines;
}

void SaveNote(Log& log, int index, const std::vector<std::string>& buffer) {
  FunctionRecord& record = log.Record(index);
  const std::size_t old_count = record.note_lines.size();
  // The record points at the new lines, or at none when the note was emptied.
  record.note_lines = NoteLinesFor(buffer, record.kind);
  if (!record.header_line) return;

  DisplayLineList& display = log.display;
  DisplayLines& lines = display.lines;
  LineIterator place = NotePlace(lines, *record.header_line);
  bool top_gone = false;
  bool current_gone = false;
  if (place != lines.end() && IsNoteStart(*place)) {
    // Both limits matter: old_count stops the erasing at the old note's length, and the index test
    // stops it before another function's first line.
    for (std::size_t k = 0; k < old_count && place != lines.end() && place->function_index == 0;
         ++k) {
      // Compared before the erase, since afterwards the top or current position would refer to a
      // removed line.
      top_gone = top_gone || place == display.top;
      current_gone = current_gone || place == display.current;
      place = lines.erase(place);
    }
  }
  LineIterator first_new = place;
  // Inserting backwards, each line before the one just placed, leaves first_new at the first line
  // of the note. With an empty note it stays on the line that followed the old one.
  for (auto it = record.note_lines.rbegin(); it != record.note_lines.rend(); ++it) {
    first_new = lines.insert(first_new, *it);
  }
  if (top_gone) display.top = first_new;
  if (current_gone) display.current = first_new;
  // Counted afresh because lines added or removed above the current one shift its position; the
  // number starts at 1, and 0 stands for no current line.
  display.current_number =
      display.current == lines.end()
          ? 0
          : static_cast<int>(std::distance(lines.begin(), display.current)) + 1;
}

}  // namespace zel
