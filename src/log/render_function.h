// Turns a function of the log into its block of display lines and links it into the log.
#pragma once

#include <optional>

#include "log/log.h"
#include "model/display_line.h"

namespace zel {

// The log window: lines are wrapped to 74 columns, and 21 rows of them are visible.
inline constexpr int kLogWrapWidth = 74;
inline constexpr int kLogVisibleRows = 21;

struct RenderLayout {
  int wrap_width = kLogWrapWidth;
  int visible_rows = kLogVisibleRows;  // rows of the window, for keeping the block in view
};

// Builds the lines of function `index` (1-based) and links them in after `insert_after`
// (none when the log has no lines yet, which also appends to a log that has lines). The
// record's header line then points at the block's first line, which becomes current.
void RenderFunction(Log& log, std::optional<LineIterator> insert_after, int index,
                    const RenderLayout& layout = {});

// The block of a record alone, in order, not linked anywhere.
DisplayLines RenderFunctionLines(const FunctionRecord& record, int index,
                                 const RenderLayout& layout = {});

}  // namespace zel
