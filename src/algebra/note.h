// Notes on functions: the editing buffer of the NOTE window and the note lines kept in the
// function record and in the log's display, where they stand after the function's
// descriptive lines and before its terms.
#pragma once

#include <string>
#include <vector>

#include "log/log.h"
#include "model/display_line.h"
#include "model/function_record.h"

namespace zel {

inline constexpr int kNoteBufferLines = 64;
inline constexpr int kNoteBufferColumns = 70;

// The buffer lines of the function's note: each note line without its two leading
// characters.
std::vector<std::string> NoteBufferOf(const FunctionRecord& function);

// The note lines of a buffer: "  " and the buffer line, bright, of the given kind. An empty
// line is kept only before a non-empty one, so runs of empty lines become one and empty
// lines at the end go; the first line starts with the note marker. At most 64 lines of 70
// characters are taken.
std::vector<DisplayLine> NoteLinesFor(const std::vector<std::string>& buffer, FunctionKind kind);

// Replaces the note of function `index` in its record and, when it is shown, in the log's
// lines (an empty buffer removes the note).
void SaveNote(Log& log, int index, const std::vector<std::string>& buffer);

}  // namespace zel
