// The "File Summary" window after a truth table was read.
#pragma once

#include "data/data_set.h"
#include "terminal/console.h"

namespace zel {

enum class FileSummaryChoice { kMinimize, kAgain, kLog };

// Shows the counts of the read; Esc is Again (back to the fields, nothing lost).
FileSummaryChoice ShowFileSummary(Console& console, const DataSet& data);

}  // namespace zel
