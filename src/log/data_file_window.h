// The "Current Data File" box: which data file the data set's record came from, with its
// type and the counts of the data set.
#pragma once

#include <string>
#include <vector>

#include "data/data_set.h"
#include "terminal/console.h"

namespace zel {

// The lines of the box, the blank first and last lines included.
std::vector<std::string> DataFileLines(const DataSet& data);

// Shows the box until its button (or Alt-O, Enter, Esc) closes it. Nothing changes.
void ShowDataFileWindow(Console& console, const DataSet& data);

}  // namespace zel
