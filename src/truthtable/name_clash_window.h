// The window that lists the names made unique when a file is opened.
#pragma once

#include "data/name_clash.h"
#include "terminal/console.h"

namespace zel {

struct FunctionRecord;

// The "Warning" window of names that became equal when cut and were made unique: a box with
// the one button Ok, or a window that scrolls when the list is longer than a box can hold.
void ShowNameClashWindow(Console& console, const FunctionRecord& record, const NameClash& clash);

}  // namespace zel
