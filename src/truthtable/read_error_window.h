// The "File Error" window of a failed read.
#pragma once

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

}  // namespace zel
