// The "File Error" window of a failed read.
#pragma once

#include "data/name_clash.h"
#include "system/result_codes.h"
#include "terminal/console.h"

namespace zel {

struct DataSet;
struct FunctionRecord;

// 501 (no case entered) advises on the Select If conditions and has the one button Again;
// any other code names the file, its directory and type and has the one button Cancel.
void ShowReadErrorWindow(Console& console, ResultCode code, const FunctionRecord& record);

// The "File Error" window of a read that ran out of memory: after how many cases, what helps;
// the one button Cancel.
void ShowOutOfMemoryWindow(Console& console, const DataSet& data);

// The "File Error" window of a read that let no case in, saying why; Again goes back.
void ShowNoCaseEnteredWindow(Console& console, const DataSet& data);

// The "Warning" window of names that became equal when cut and were made unique: a box with
// the one button Ok, or a window that scrolls when the list is longer than a box can hold.
void ShowNameClashWindow(Console& console, const FunctionRecord& record, const NameClash& clash);

}  // namespace zel
