// The 80-column lines through which the log (and every list window) is shown.
#pragma once

#include <cstdint>
#include <iterator>
#include <list>
#include <string>

#include "model/function_kind.h"
#include "model/row_list.h"

namespace zel {

inline constexpr std::size_t kDisplayLineWidth = 80;

// Line marks on a function's first line.
inline constexpr std::uint8_t kMarkNone = 0;
inline constexpr std::uint8_t kMarkIntersection = 6;
inline constexpr std::uint8_t kMarkX = 8;
inline constexpr std::uint8_t kMarkY = 9;

// A note line's text starts with this character.
inline constexpr char kNoteLineStart = '\r';

struct DisplayLine {
  std::string text;                 // at most 80 characters
  std::uint8_t emphasis = 0;        // 1: descriptive line drawn bright; 0: terms and blanks
  std::uint8_t function_index = 0;  // 1..128 on a function's first line, else 0
  FunctionKind kind = FunctionKind::kTruthTable;  // 0 on a function's separator line
  std::uint8_t mark = kMarkNone;                  // only on a function's first line
};

// A doubly linked list: iterators and pointers to lines stay valid while others are inserted
// or removed.
using DisplayLines = std::list<DisplayLine>;
using LineIterator = DisplayLines::iterator;

// The list of a list window: the lines, the top line shown and the current line.
using DisplayLineList = RowList<DisplayLine>;

// From `line` back to the nearest line with a function index (the first line if none).
LineIterator FindFunctionStart(DisplayLines& lines, LineIterator line);
// From `line` forward while the next line has function index 0: the function's last line.
LineIterator FunctionEnd(DisplayLines& lines, LineIterator line);
// From `line` (inclusive) back / forward to the nearest line with a function index; end()
// when there is none.
LineIterator PreviousFunctionStart(DisplayLines& lines, LineIterator line);
LineIterator NextFunctionStart(DisplayLines& lines, LineIterator line);
// Frees `first` and the lines after it up to the next function's first line or the end;
// returns the line after the removed run. top and current move off removed lines.
LineIterator RemoveFunctionLines(DisplayLineList& list, LineIterator first);

}  // namespace zel
