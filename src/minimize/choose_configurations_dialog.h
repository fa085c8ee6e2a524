// "SELECT CONFIGURATIONS TO MINIMIZE": which configuration sets the solution must imply and
// which may serve as don't cares, the Truth Table Summary, and the choice of algorithm for
// large truth tables.
#pragma once

#include "model/function_record.h"
#include "system/result_codes.h"
#include "terminal/console.h"
#include "truthtable/file_type_dialog.h"

namespace zel {

// Fills the new record's masks, letters and (above 7 variables) algorithm from the user's
// choice on the truth table. 0: minimize; 303: cancelled.
ResultCode ChooseConfigurations(Console& console, const FunctionRecord& truth_table,
                                FunctionRecord& minimized, const ShowHelpTopic& help);

// The "Truth Table Summary" box: file, type and the count of every set.
void ShowTruthTableSummary(Console& console, const FunctionRecord& truth_table);

}  // namespace zel
